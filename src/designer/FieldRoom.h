#pragma once
// How much an edit field may hold. Typing and pasting never take a field over its limit, but a
// text the program puts in (a stored item, an import, a tool) stays whole even when it is longer:
// a longer text can only shrink, by the author's own hand, until it is back within the limit.
// Nothing the author stored is cut by merely opening it and confirming.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Shows the text whole in a field whose typing limit is `limit` characters.
void PutFieldText(QLineEdit& field, const QString& text, int limit);

// Keeps typing limits on a field: after every edit by the user its room shrinks back toward
// `limit` as the text gets shorter.
void LimitTyping(QLineEdit& field, int limit);

// The plain text fields count their length with `lengthOf` (line breaks as two). PutFieldText
// gives the text its room before showing it; KeepWithinRoom, run on every change, takes back
// whatever went over the room just before the caret.
void PutFieldText(QPlainTextEdit& field, const QString& text, qsizetype length);
void KeepWithinRoom(QPlainTextEdit& field, int limit, qsizetype length);
