/*
 * Performs the bulk editor's string edits: marker translation, replacing the first whole-word
 * occurrence, replacing every occurrence, and replacing by position. Each function works on a copy
 * and returns the new text.
 */
#include "TextOperations.h"

namespace {
bool IsWordCharacter(QChar c) {
    // Only ASCII letters and digits join a word, so "_" and "é" count as boundaries.
    const QChar lower = c.toLower();
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
}
} // namespace

QString TranslateMarkers(const QString& text) {
    QString translated = text;
    translated.replace(QStringLiteral("[newline]"), QStringLiteral("|"));
    translated.replace(QStringLiteral("[tab]"), QStringLiteral("\t"));
    return translated;
}

QString ExactReplace(const QString& text, const QString& find, const QString& replacement, bool ignoreCase) {
    if (find.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Occurrences joined to a word are skipped: "cat" in "cats cat" leaves "cats" and replaces the
    // second one.
    for (qsizetype at = text.indexOf(find, 0, cs); at >= 0; at = text.indexOf(find, at + 1, cs)) {
        const qsizetype after = at + find.size();
        const bool joinedBefore = at > 0 && IsWordCharacter(text[at - 1]);
        const bool joinedAfter = after < text.size() && IsWordCharacter(text[after]);
        if (!joinedBefore && !joinedAfter)
            return text.first(at) + replacement + text.sliced(after);
    }
    return text;
}

QString ReplaceEvery(const QString& text, const QString& find, const QString& replacement, bool ignoreCase) {
    if (find.isEmpty())
        return text;
    QString replaced = text;
    return replaced.replace(find, replacement, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

std::optional<QString> ReplaceByPos(const QString& text, const QString& replacement, int start, int length) {
    if (start < 1)
        return std::nullopt;
    // Example: "abcdef", "X", start 2, length 3 keeps "a", adds "X", then takes mid(4) = "ef",
    // giving "aXef". A start past the end gives the whole text plus the replacement.
    return text.left(start - 1) + replacement + text.mid(qsizetype(start) - 1 + length);
}
