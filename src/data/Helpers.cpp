/*
 * Small text and number helpers with no state: trimming, duration text, list lookup and the
 * version numbers.
 */
#include "Helpers.h"

#include "ProgramInfo.h"

#include <cmath>

QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only U+0020 counts as a blank; the second loop stops at start, so an all-blank text gives an
    // empty slice.
    while (start < end && text[start] == ' ')
        ++start;
    while (end > start && text[end - 1] == ' ')
        --end;
    return text.sliced(start, end - start);
}

QString TrimField(const QString& text) {
    QString cleaned = text;
    // NULs go first so that blanks they hid are trimmed too: " a\0 " becomes " a " and then "a".
    cleaned.remove(QChar(0));
    return TrimBlanks(cleaned);
}

QString FormatDuration(double seconds) {
    const auto whole = [seconds](double unit, qint64 modulus) {
        // Floor, then modulus per unit: 3725 s gives hours 1, minutes 2, seconds 5, so "01:02:05";
        // 90000 s (25 h) shows hours 1.
        return qint64(std::floor(seconds / unit)) % modulus;
    };
    const qint64 hours = whole(3600, 24);
    const QString minutesAndSeconds =
        QString("%1:%2").arg(whole(60, 60), 2, 10, QChar('0')).arg(whole(1, 60), 2, 10, QChar('0'));
    if (hours > 0)
        return QString("%1:").arg(hours, 2, 10, QChar('0')) + minutesAndSeconds;
    return minutesAndSeconds;
}

int FindListEntry(const QStringList& entries, const QString& text, Qt::CaseSensitivity comparison) {
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(text, comparison) == 0)
            return i;
    return -1;
}

std::array<int, 4> ProgramVersion() {
    return ProgramVersionNumbers;
}
