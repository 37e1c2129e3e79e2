/*
 * Computes the new-password meter's colour, bar width and word from the typed text. Colour and
 * width follow the length alone; the word for 13 to 19 characters also needs a digit in a text
 * that is not, as a whole, a number.
 */
#include "PasswordStrength.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
constexpr int StepPerCharacter = 18;
// 360 / 18 = 20 characters reach full green and the full bar width.
constexpr int FullGreenStep = 360;

bool HasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A decimal number, with sign, fraction and exponent, blanks around it allowed.
const QRegularExpression WholeNumber(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
} // namespace

StrengthColour PasswordStrengthColour(int length) {
    const int c = StepPerCharacter * length;
    if (c < 180)
        return {180, c, 5};
    if (c < FullGreenStep)
        return {FullGreenStep - c, 180, 5};
    return {0, 180, 5};
}

std::optional<QString> PasswordStrengthWord(const QString& text) {
    const qsizetype n = text.size();
    // A text made only of a number, such as "1234567890123", holds a digit but is not mixed.
    const bool mixed = HasDigit(text) && !WholeNumber.match(text).hasMatch();
    if (n <= 5)
        return QStringLiteral("Weak");
    if (n <= 8)
        return QStringLiteral("Fair");
    if (n <= 12)
        return QStringLiteral("Strong");
    if (n <= 16)
        return mixed ? std::optional<QString>(QStringLiteral("Very Strong")) : std::nullopt;
    if (n <= 19)
        return mixed ? std::optional<QString>(QStringLiteral("Too Strong")) : std::nullopt;
    if (n <= 23)
        return QStringLiteral("Unbreakable!");
    if (n <= 28)
        return QStringLiteral("I won't remember that");
    if (n <= 32)
        return QStringLiteral("Would you?");
    return QStringLiteral("Seriously?!");
}

PasswordStrengthView PasswordStrength(const QString& text, int boxWidth) {
    const int n = int(text.size());
    PasswordStrengthView view;
    view.visible = n > 0;
    view.colour = PasswordStrengthColour(n);
    view.barWidth = StepPerCharacter * n >= FullGreenStep
                        ? boxWidth
                        : int(std::lround(double(boxWidth) / PasswordMaxLength * n * 1.7));
    view.word = PasswordStrengthWord(text);
    return view;
}
