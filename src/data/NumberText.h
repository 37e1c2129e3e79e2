#pragma once
// Reading numbers from stored texts, in the forms users and old files write them.

#include <QString>
#include <optional>

// The number at the start of a text: blanks skipped, an optional sign, digits with an optional
// fraction and exponent, or "&H" hex / "&O" octal digits. A text without one reads as 0.
double LeadingNumber(QStringView text);

// The nearest 16-bit integer, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4);
// nothing when it does not fit.
std::optional<qint16> RoundToInt16(double value);

// The whole text as a 16-bit integer, rounded half to even; nothing when the text is not a
// number or the value does not fit.
std::optional<qint16> ToInt16(QStringView text);
