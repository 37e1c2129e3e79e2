#include "DatabaseCommands.h"

#include "DatabaseFile.h"
#include "Messages.h"

namespace {

void TellUnreadable(const QList<TextLocation>& unreadable, Messages& messages) {
    for (qsizetype i = 0; i < unreadable.size(); ++i)
        messages.ShowMessage(CorruptedMessage, MsgIcon::Critical, MsgButtons::OK, CorruptedTitle);
}

bool TellSaveResult(const SaveResult& result, Messages& messages) {
    if (result.Ok())
        return true;
    for (const TextFailure& failure : result.failedTexts)
        messages.ShowMessage(
            QString("%1\n%2: %3")
                .arg(CorruptedMessage, DescribeText(failure.where), ErrorReason(failure.why)),
            MsgIcon::Critical, MsgButtons::OK, CorruptedTitle);
    QString text = SaveFailedMessage;
    if (!result.systemMessage.isEmpty())
        text += '\n' + result.systemMessage;
    messages.ShowMessage(text, MsgIcon::Critical, MsgButtons::OK, SaveFailedTitle);
    return false;
}

} // namespace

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
    TellUnreadable(result.unreadable, messages);
    database = std::move(result.database);
    return true;
}

bool SaveDatabase(const QuizDatabase& database, Messages& messages) {
    return TellSaveResult(WriteDatabaseFile(database), messages);
}

std::optional<qint32> ReadDatabaseHeader(const QString& path, QuizHeader& header, Messages& messages) {
    HeaderResult result = ReadDatabaseHeaderFile(path);
    if (result.error != DataError::None)
        return std::nullopt;
    TellUnreadable(result.unreadable, messages);
    header = result.header;
    return result.itemCount;
}

bool RewriteDatabaseHeader(const QuizDatabase& database, Messages& messages) {
    return TellSaveResult(WriteHeaderInPlace(database.Path, database.Header), messages);
}
