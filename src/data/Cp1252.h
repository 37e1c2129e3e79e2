#pragma once
// Windows-1252, the text form of every file the program reads or writes.
// Strict both ways: a character outside the code page is a failure, never a silent "?".

#include <QByteArray>
#include <QString>
#include <optional>

// Every byte maps to one character; the five undefined bytes map to U+0081, U+008D, ... and back.
QString FromCp1252(QByteArrayView bytes);
// One byte per character, or nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> ToCp1252(QStringView text);
