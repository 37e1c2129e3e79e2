/*
 * Wraps the database file operations for the windows. Each command runs one operation, then
 * reports through Messages: first any texts that failed, then the overall failure. The database in
 * memory takes a result only when the operation succeeded.
 */
#include "DatabaseCommands.h"

#include "DatabaseFile.h"
#include "Messages.h"

#include <QFileInfo>

namespace {

// One box for each of the first few failing texts, then one box for all the rest, which names
// every failing text in its details: a badly damaged file has thousands of them.
void TellFailingTexts(const QStringList& boxTexts, const QStringList& descriptions, const char* failure,
                      Messages& messages) {
    // With ten failing texts, three boxes come up one by one and the summary says "... and 7 more
    // texts"; with two, two boxes and no summary; with none, nothing is shown at all.
    const qsizetype shown = qMin<qsizetype>(boxTexts.size(), FailingTextsShownOneByOne);
    for (qsizetype i = 0; i < shown; ++i)
        messages.ShowMessage(boxTexts[i], MsgIcon::Critical, MsgButtons::OK, CorruptedTitle);
    const qsizetype rest = boxTexts.size() - shown;
    if (rest == 0)
        return;
    MessageRequest summary;
    summary.text = QString("%1\n... and %2 more %3 %4.")
                       .arg(CorruptedMessage)
                       .arg(rest)
                       .arg(rest == 1 ? "text" : "texts", failure);
    summary.icon = MsgIcon::Critical;
    summary.title = CorruptedTitle;
    // The details list every failing text, including the ones already shown one by one, because
    // descriptions is never cut down to the rest.
    summary.details = descriptions.join('\n');
    messages.Ask(summary);
}

void TellUnreadable(const QList<TextLocation>& unreadable, Messages& messages) {
    QStringList descriptions;
    for (const TextLocation& where : unreadable)
        descriptions.append(DescribeText(where));
    // Each box carries the same corrupted-database text, and locations appear only in the
    // summary's details, so with three or fewer unreadable texts no location is shown.
    TellFailingTexts(QStringList(unreadable.size(), CorruptedMessage), descriptions, "could not be read",
                     messages);
}

bool TellSaveResult(const SaveResult& result, Messages& messages) {
    if (result.Ok())
        return true;
    // A failure without failing texts, such as WriteFailed, reaches only the save-failed box,
    // because TellFailingTexts shows nothing for an empty list.
    QStringList boxTexts, descriptions;
    for (const TextFailure& failure : result.failedTexts) {
        descriptions.append(QString("%1: %2").arg(DescribeText(failure.where), ErrorReason(failure.why)));
        boxTexts.append(QString("%1\n%2").arg(CorruptedMessage, descriptions.last()));
    }
    TellFailingTexts(boxTexts, descriptions, "cannot be stored", messages);
    QString text = SaveFailedMessage;
    if (!result.systemMessage.isEmpty())
        text += '\n' + result.systemMessage;
    messages.ShowMessage(text, MsgIcon::Critical, MsgButtons::OK, SaveFailedTitle);
    return false;
}

} // namespace

QString ChangedOnDiskMessage(const QString& path) {
    return QString("\"%1\" has been changed on disk since it was opened here, perhaps by another copy of the "
                   "program.")
        .arg(QFileInfo(path).fileName());
}

QString LoadFailedMessage(int errorNumber, const QString& systemMessage) {
    QString text = QString("An error occured while loading the database. Please report this to the author.\n"
                           "Error Description: %1 (ELDB)")
                       .arg(errorNumber);
    if (!systemMessage.isEmpty())
        text += '\n' + systemMessage;
    return text;
}

bool LoadDatabase(QuizDatabase& database, Messages& messages) {
    LoadResult result = ReadDatabaseFile(database.Path);
    if (result.error != DataError::None) {
        messages.ShowMessage(LoadFailedMessage(ErrorNumber(result.error), result.systemMessage),
                             MsgIcon::Critical, MsgButtons::OK, "Error");
        return false;
    }
    // Unreadable texts already read "Error" in the result, so they are told and the load still
    // succeeds; the move brings the Path and disk stamp set by the read.
    TellUnreadable(result.unreadable, messages);
    database = std::move(result.database);
    return true;
}

bool SaveDatabase(QuizDatabase& database, Messages& messages) {
    const SaveResult result = WriteDatabaseFile(database);
    if (result.Ok())
        database.OnDisk = result.stamp;
    return TellSaveResult(result, messages);
}

std::optional<qint32> ReadDatabaseHeader(const QString& path, QuizHeader& header, Messages& messages) {
    HeaderResult result = ReadDatabaseHeaderFile(path);
    // An unreadable file shows nothing here and leaves header untouched. The count returned is the
    // stored value, which DecodeDatabaseHeader does not check against the file.
    if (result.error != DataError::None)
        return std::nullopt;
    TellUnreadable(result.unreadable, messages);
    header = result.header;
    return result.itemCount;
}

bool RewriteDatabaseHeader(QuizDatabase& database, Messages& messages) {
    // This is compared before the write, because after it the file no longer matches the old
    // stamp, whoever else changed it.
    const bool asStamped = CompareWithDisk(database.Path, database.OnDisk) == DiskState::AsStamped;
    const SaveResult result = WriteHeaderInPlace(database.Path, database.Header);
    if (result.Ok() && asStamped)
        database.OnDisk = result.stamp;
    return TellSaveResult(result, messages);
}
