#pragma once
// The escapes of GIFT: "\~", "\=", "\#", "\{", "\}", "\:" and "\\" stand for the character
// itself, "\n" for a line break. A backslash before any other character is kept.

#include <QString>

// The position of the first occurrence of `what` at or after `from` that no backslash escapes;
// -1 when there is none. `from` must not fall inside an escape.
qsizetype FindUnescaped(QStringView text, QStringView what, qsizetype from = 0);

QString GiftUnescape(QStringView text);
// Every special character escaped, and line breaks (CR LF, LF, CR) as "\n".
QString GiftEscape(QStringView text);
