#pragma once
// Who took a quiz, when the quiz does not ask: the computer account's full name when it has one,
// else its user name.

#include <QString>

// From the account's GECOS field (the full name is its first comma-separated part) and user name.
QString TakerName(const QString& gecos, const QString& userName);
// The account running the program.
QString DefaultTakerName();
