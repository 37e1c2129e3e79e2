#pragma once
// The grade table "score_marks.dat" among the user's files: six lines "AA=...", "A=...", "B=...",
// "C=...", "D=...", "E=..." separated by CR LF, in Windows-1252. Line k holds the remark of the
// grade in row k (A+, A, B, C, D, E); only the positions count, the keys are not looked up.

#include "UserFiles.h"

#include <QByteArray>
#include <QStringList>

class AppPaths;

// The six lines used when the file is missing, unreadable or malformed.
QStringList BuiltInGradeTable();

// The text, upper-cased, begins with "AA=" and then has CR LF followed by "A=", "B=", "C=",
// "D=" and "E=", in this order, with anything in between.
bool PassesGradeTablePattern(const QString& text);

// The file's lines as written (not upper-cased) when its text passes the pattern, otherwise
// the built-in table. Always at least six lines.
QStringList ParseGradeTable(QByteArrayView bytes);

// Reads the user's grade table, or the shipped one while the user has none; a missing or
// unreadable file, or one that is not a regular file of at most MaximumGradeTableSize bytes,
// gives the built-in one.
QStringList ReadGradeTable(const AppPaths& paths);
