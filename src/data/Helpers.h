#pragma once
// Small procedures shared by many windows. None keeps state of its own.

#include <QString>
#include <QStringList>
#include <array>

// Removes the blanks (spaces only, not tabs or line breaks) at both ends.
QString TrimBlanks(const QString& text);

// Removes every NUL, then the blanks at both ends.
QString TrimField(const QString& text);

// "mm:ss", or "hh:mm:ss" when there are whole hours (hours wrap at 24).
QString FormatDuration(double seconds);

// Index of the first entry equal to the text under the comparison; -1 when none is.
int FindListEntry(const QStringList& entries, const QString& text, Qt::CaseSensitivity comparison);

// Major, minor, build, revision.
std::array<int, 4> ProgramVersion();
