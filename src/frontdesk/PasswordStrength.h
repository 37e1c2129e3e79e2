#pragma once
// The strength meter under the new-password box of the Properties window: its colour, the width
// of its bar and its word, from the text typed so far. The meter only advises; any password of
// four characters or more is accepted.

#include <QString>
#include <optional>

inline constexpr int PasswordMaxLength = 35;

struct StrengthColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const StrengthColour&) const = default;
};

struct PasswordStrengthView {
    bool visible = false; // only while the text is not empty
    StrengthColour colour;
    int barWidth = 0;
    // Nothing where the word shown stays as it was (13 to 19 characters without the mix the
    // word asks for).
    std::optional<QString> word;
};

// From red through yellow to green as the text grows: c = 18 per character, full green from
// 20 characters on.
StrengthColour PasswordStrengthColour(int length);

// The word for the text. "Very Strong" (13 to 16 characters) and "Too Strong" (17 to 19) are
// only earned by a text that holds a digit and is not, as a whole, a number.
std::optional<QString> PasswordStrengthWord(const QString& text);

// The meter for the text typed into a box `boxWidth` pixels wide: the bar is
// boxWidth / PasswordMaxLength * length * 1.7 wide, and exactly boxWidth from 20 characters on.
PasswordStrengthView PasswordStrength(const QString& text, int boxWidth);
