#pragma once
// The inline title and author editor's text rule, apart from its widget: its box holds at most a
// given number of characters, the way a one-line box of the desktop does.

#include <QString>

struct EditedText {
    QString text;
    int cursor = 0; // where typing or a paste ended
    bool operator==(const EditedText&) const = default;
};

// What the box keeps of a change that left `edited`: the characters past `maxLength` are dropped
// from just before the cursor, so that what the box held before stays whole, a key typed into a full
// box is refused and a paste is cut to fit. A text that was replaced whole, with the cursor too near
// its start for that, loses its end.
EditedText FitToLength(const EditedText& edited, int maxLength);
