#pragma once
// How the tool writes a database: an existing OUT is replaced only when asked with --force, so a
// mistyped name cannot overwrite a quiz, and the rules of ReplaceFileWhole keep every write
// inside OUT's folder.

#include "QuizDatabase.h"

#include <QString>
#include <QTextStream>

enum class Overwrite { Refuse, Replace };

// Whether something (a file, a link, anything) is at the path that --force would be needed for;
// tells so on `err`.
bool OutputTaken(const QString& path, Overwrite overwrite, QTextStream& err);

// Writes the database to database.Path and returns the exit code, telling every failure on `err`.
int StoreDatabase(const QuizDatabase& database, Overwrite overwrite, QTextStream& err);
