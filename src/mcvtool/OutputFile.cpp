/*
 * Checks and performs the writing of a database file. OutputTaken is the early check against an
 * existing path, and StoreDatabase encodes the database and then creates or replaces the file as
 * overwrite says.
 */
#include "OutputFile.h"

#include "DatabaseFile.h"
#include "WholeFile.h"

#include <QFile>
#include <sys/stat.h>

bool OutputTaken(const QString& path, Overwrite overwrite, QTextStream& err) {
    struct stat status {};
    // lstat: a dangling link counts as taken too; writing would create its target.
    if (overwrite == Overwrite::Replace || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    err << path << ": already exists; not replaced (give --force to replace it)" << Qt::endl;
    return true;
}

int StoreDatabase(const QuizDatabase& database, Overwrite overwrite, QTextStream& err) {
    const EncodedDatabase encoded = EncodeDatabase(database);
    // Nothing is written if any text failed to encode; the first failure's reason heads the
    // message and every failure is then listed.
    if (!encoded.failedTexts.isEmpty()) {
        err << database.Path << ": not written: " << ErrorReason(encoded.failedTexts.first().why) << Qt::endl;
        for (const TextFailure& failure : encoded.failedTexts)
            err << "  " << DescribeText(failure.where) << ": " << ErrorReason(failure.why) << Qt::endl;
        return 1;
    }
    QString reason;
    // Creating fails on a name taken since OutputTaken looked, instead of replacing it.
    const bool written = overwrite == Overwrite::Replace
                             ? ReplaceFileWhole(database.Path, encoded.bytes, &reason)
                             : CreateFileWhole(database.Path, encoded.bytes, &reason);
    if (written)
        return 0;
    err << database.Path << ": not written: " << ErrorReason(DataError::WriteFailed) << Qt::endl
        << "  " << reason << Qt::endl;
    return 1;
}
