/*
 * Checks an item's figures against fixed thresholds and returns the text of each flag it earns.
 * The flags come in a fixed order: difficulty, negative discrimination, then unchosen distractors
 * from A to D.
 */
#include "ItemFlags.h"

namespace {
constexpr int FewestForFacility = 10;
constexpr int FewestForDistractors = 20;
constexpr double HardBelow = 20;
constexpr double EasyAbove = 95;
} // namespace

QStringList ItemFlags(const ItemFigures& figures) {
    QStringList flags;
    // Hard and easy exclude each other, and a facility of exactly 20 or 95 raises neither.
    if (figures.presented >= FewestForFacility && figures.facility) {
        if (*figures.facility < HardBelow)
            flags.append(QStringLiteral("hard"));
        else if (*figures.facility > EasyAbove)
            flags.append(QStringLiteral("easy"));
    }
    if (figures.presented >= FewestForFacility && figures.discrimination && *figures.discrimination < 0)
        flags.append(QStringLiteral("works against the test"));
    const QString letters = QStringLiteral("ABCD");
    // Only a single letter from A to D counts as a right choice. Anything else skips the
    // distractor check.
    const bool rightIsAChoice = figures.rightChoice.size() == 1 && letters.contains(figures.rightChoice);
    if (figures.presented >= FewestForDistractors && rightIsAChoice) {
        for (int choice = 0; choice < 4; ++choice) {
            // With right choice B and shares 40, 60, 0, 0, the check flags C and D.
            if (letters[choice] != figures.rightChoice[0] && figures.choiceShares[choice] == 0)
                flags.append(QStringLiteral("distractor never chosen (%1)").arg(letters[choice]));
        }
    }
    return flags;
}
