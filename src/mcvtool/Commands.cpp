#include "Commands.h"
#include "ToolStreams.h"

#include "DatabaseFile.h"
#include "JsonDatabase.h"
#include "RegularFile.h"

#include <QJsonDocument>
#include <QTextStream>

namespace {

// Far more than any quiz takes; a larger or endless input is refused before it fills memory.
constexpr qint64 MaximumJsonBytes = qint64(64) << 20;

int Fail(const QString& path, const QString& reason) {
    Err() << path << ": " << reason << Qt::endl;
    return 1;
}

// A file that could not be read: the reason, then the system's own words when there are any.
int FailToRead(const QString& path, DataError error, const QString& systemMessage) {
    Fail(path, ErrorReason(error));
    if (!systemMessage.isEmpty())
        Err() << "  " << systemMessage << Qt::endl;
    return 1;
}

// Undecodable texts read "Error" in place of their content, which no caller should take for real.
int ReportUnreadable(const QString& path, const QList<TextLocation>& unreadable) {
    if (unreadable.isEmpty())
        return 0;
    Err() << path << ": " << unreadable.size() << " text(s) could not be decoded:" << Qt::endl;
    for (const TextLocation& where : unreadable)
        Err() << "  " << DescribeText(where) << Qt::endl;
    return 1;
}

} // namespace

int InfoCommand(const QString& path) {
    const HeaderResult result = ReadDatabaseHeaderFile(path);
    if (result.error != DataError::None)
        return FailToRead(path, result.error, result.systemMessage);
    const QuizHeader& header = result.header;
    Out() << "Items: " << result.itemCount << '\n';
    const auto fields = header.FieldsInFileOrder();
    for (size_t i = 0; i < fields.size(); ++i) {
        const TextLocation where{0, TextField(i)};
        // The answer opens the password through recovery, so it is as secret as the password.
        const bool secret = where.field == TextField::Password || where.field == TextField::SecurityAnswer;
        const QString value =
            secret ? (fields[i]->Trimmed().isEmpty() ? "(none)" : "(set)") : fields[i]->Trimmed();
        Out() << DescribeText(where) << ": " << value << '\n';
    }
    Out().flush();
    return ReportUnreadable(path, result.unreadable);
}

int DumpCommand(const QString& path) {
    const LoadResult result = ReadDatabaseFile(path);
    if (result.error != DataError::None)
        return FailToRead(path, result.error, result.systemMessage);
    Out() << QJsonDocument(DatabaseToJson(result.database)).toJson();
    Out().flush();
    return ReportUnreadable(path, result.unreadable);
}

int MakeCommand(const QString& jsonPath, const QString& outPath, Overwrite overwrite) {
    if (OutputTaken(outPath, overwrite, Err()))
        return 1;
    QString reason;
    const std::optional<QByteArray> json = ReadRegularFile(jsonPath, MaximumJsonBytes, &reason);
    if (!json)
        return Fail(jsonPath, reason);
    JsonDatabase parsed = DatabaseFromJson(*json);
    if (!parsed.error.isEmpty())
        return Fail(jsonPath, parsed.error);
    parsed.database.Path = outPath;
    return StoreDatabase(parsed.database, overwrite, Err());
}

int CheckCommand(const QString& path) {
    const LoadResult result = ReadDatabaseFile(path);
    if (result.error != DataError::None)
        return FailToRead(path, result.error, result.systemMessage);
    if (ReportUnreadable(path, result.unreadable) != 0)
        return 1;
    Out() << "ok: " << result.database.ItemCount() << " items" << Qt::endl;
    return 0;
}
