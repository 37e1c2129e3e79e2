#pragma once
// Small procedures shared by many windows. None keeps state of its own.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class Clock;
class QObject;

// Removes the blanks (spaces only, not tabs or line breaks) at both ends.
QString TrimBlanks(const QString& text);

// Removes every NUL, then the blanks at both ends.
QString TrimField(const QString& text);

// "mm:ss", or "hh:mm:ss" when there are whole hours (hours wrap at 24).
QString FormatDuration(double seconds);

// Index of the first entry equal to the text under the comparison; -1 when none is.
int FindListEntry(const QStringList& entries, const QString& text, Qt::CaseSensitivity comparison);

// Sets the property only when its text form differs, so controls are not redrawn for nothing.
void SetPropertyIfChanged(QObject& object, const char* name, const QVariant& value = true);

// Lets pending events run until the seconds have passed or `quitting` turns true.
// Measured on the epoch clock, so a wait across midnight ends on time.
void WaitSeconds(const Clock& clock, double seconds, const bool& quitting);

// Major, minor, build, revision.
std::array<int, 4> ProgramVersion();
