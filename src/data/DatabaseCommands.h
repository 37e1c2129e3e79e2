#pragma once
// The database operations as the windows use them: each runs the file operation and tells
// the user about failures with the program's messages. None of them ends the program, and
// a failure never changes the database in memory or the file on disk.

#include "QuizDatabase.h"

#include <optional>

class Messages;

// Reads the file at database.Path into the database. On failure shows the load message and
// leaves the database as it was. Texts that do not decode read "Error" and are told (a few one
// by one, the rest in one box).
bool LoadDatabase(QuizDatabase& database, Messages& messages);

// Writes the whole database to its Path and stamps it as written; false (after the message)
// when nothing was replaced.
bool SaveDatabase(QuizDatabase& database, Messages& messages);

// Reads the count and header of a file into the header. Unreadable fields are told and read
// "Error"; a file that cannot be read gives nothing and leaves the message to the caller.
std::optional<qint32> ReadDatabaseHeader(const QString& path, QuizHeader& header, Messages& messages);

// Writes the database's header into its file, keeping the stored count and records. The stamp
// moves on only when the file was as stamped before: records someone else saved meanwhile are
// not the database's, and its next save must still ask about them.
bool RewriteDatabaseHeader(QuizDatabase& database, Messages& messages);

// The message texts, shared with anyone who reports the same failures. The system's reason,
// when there is one, follows on its own line, as after a failed save.
QString LoadFailedMessage(int errorNumber, const QString& systemMessage = {});
inline constexpr char CorruptedMessage[] = "The database is corrupted and not readable.";
inline constexpr char CorruptedTitle[] = "Error Reading";
// Failing texts beyond this many are told together in one last box, listed in its details.
inline constexpr int FailingTextsShownOneByOne = 3;
// The start of the question asked before writing over a database file that someone else has
// changed since this program read or wrote it.
QString ChangedOnDiskMessage(const QString& path);
inline constexpr char SaveFailedMessage[] = "An error occured while saving the database.";
inline constexpr char SaveFailedTitle[] = "Error Saving DB";
