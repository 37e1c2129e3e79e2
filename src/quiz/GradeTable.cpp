/*
 * Chooses the grade-table file, reads it within a size limit, and keeps its lines only when the
 * keys follow the expected pattern; otherwise it uses the built-in six.
 */
#include "GradeTable.h"

#include "AppPaths.h"
#include "Cp1252.h"
#include "RegularFile.h"

QStringList BuiltInGradeTable() {
    return {"AA=PERFECT!", "A=VERY GOOD", "B=GOOD", "C=FAIR", "D=POOR", "E=TOO LOW!"};
}

bool PassesGradeTablePattern(const QString& text) {
    const QString upper = text.toUpper();
    if (!upper.startsWith("AA="))
        return false;
    // Starts after "AA="; each search begins after the previous key, so the keys must come in
    // order.
    qsizetype from = 3;
    for (const char* key : {"\r\nA=", "\r\nB=", "\r\nC=", "\r\nD=", "\r\nE="}) {
        const qsizetype found = upper.indexOf(QLatin1String(key), from);
        if (found < 0)
            return false;
        from = found + qsizetype(qstrlen(key));
    }
    return true;
}

QStringList ParseGradeTable(QByteArrayView bytes) {
    const QString text = FromCp1252(bytes);
    // Splits the original text, so remarks keep their case; any lines beyond six are kept too.
    return PassesGradeTablePattern(text) ? text.split("\r\n") : BuiltInGradeTable();
}

QStringList ReadGradeTable(const AppPaths& paths) {
    QString path = paths.UserData(GradeTableFileName);
    // Only a missing user file falls back to the shipped one; an unreadable or oversized user file
    // gives the built-in table.
    if (KindOfFile(path) == FileKind::Missing)
        path = paths.ProgramData(GradeTableFileName);
    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaximumGradeTableSize);
    return bytes ? ParseGradeTable(*bytes) : BuiltInGradeTable();
}
