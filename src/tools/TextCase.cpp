/*
 * Changes the letter case of texts, either whole or word by word, and never turns a character that
 * Windows-1252 can store into one it cannot. Every case change goes through Upper and Lower, which
 * fall back to the original character when its other case would leave that set. CaseChange decides
 * in its constructor whether Apply works on the whole text or on the space-separated words,
 * leaving excluded words as they are. Sentence case and the word-by-word pass both finish through
 * EndWithPeriod.
 */
#include "TextCase.h"

#include "Cp1252.h"

#include <algorithm>

namespace {
bool Storable(QChar c) {
    // Characters below 0x100 count as storable without asking ToCp1252; any other character counts
    // only when ToCp1252 returns a value for it.
    return c.unicode() < 0x100 || ToCp1252(QStringView(&c, 1)).has_value();
}

// A stored letter never turns into one that cannot be stored again.
QChar Mapped(QChar c, QChar mapped) {
    // Keeps the mapped character when it is unchanged, when it is storable, or when the original
    // could not be stored either; only a storable character whose other case is unstorable is kept
    // as it was.
    return mapped == c || Storable(mapped) || !Storable(c) ? mapped : c;
}

QChar Upper(QChar c) {
    return Mapped(c, c.toUpper());
}

QChar Lower(QChar c) {
    return Mapped(c, c.toLower());
}

bool IsWhiteSpace(QChar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

const QString PeriodEndings = QStringLiteral(".,;:!?'\"");
} // namespace

QString ToUpperCase(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        c = Upper(c);
    return result;
}

QString ToLowerCase(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        c = Lower(c);
    return result;
}

QString ToSentenceCase(const QString& text) {
    QString result = ToLowerCase(text);
    // The first letter or digit opens the sentence: a leading quote or bracket is not raised.
    const auto first =
        std::find_if(result.begin(), result.end(), [](QChar c) { return c.isLetterOrNumber(); });
    if (first != result.end())
        *first = Upper(*first);
    return EndWithPeriod(result);
}

QString ToggleCase(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        c = Upper(c) == c ? Lower(c) : Upper(c);
    return result;
}

QString ToTitleCase(const QString& text) {
    QString result = text;
    // A word opens at its first letter or digit, so "(hello)" and a quoted word are raised too;
    // marks before it leave the opening pending, marks inside the word ("o'neil") do not.
    bool wordStart = true;
    // Only white space reopens a word, and punctuation leaves the flag as it is, so "x-ray y"
    // becomes "X-ray Y".
    for (QChar& c : result) {
        if (IsWhiteSpace(c)) {
            wordStart = true;
        } else if (c.isLetterOrNumber()) {
            c = wordStart ? Upper(c) : Lower(c);
            wordStart = false;
        }
    }
    return result;
}

QString EndWithPeriod(const QString& text) {
    if (!text.isEmpty() && PeriodEndings.contains(text.back()))
        return text;
    return text + '.';
}

QString TidyExclusionList(const QString& list) {
    QString tidy = list;
    // Spaces go first so that the comma step sees bare commas: "a,an , of" becomes "a,an,of" and
    // then "a, an, of".
    tidy.remove(' ');
    tidy.replace(',', QStringLiteral(", "));
    tidy.remove(QStringLiteral("\r\n"));
    return tidy;
}

namespace {
QString ChangeWholeText(const QString& text, CaseMode mode) {
    switch (mode) {
    case CaseMode::Sentence:
        return ToSentenceCase(text);
    case CaseMode::Upper:
        return ToUpperCase(text);
    case CaseMode::Lower:
        return ToLowerCase(text);
    case CaseMode::Title:
        return ToTitleCase(text);
    case CaseMode::Toggle:
        return ToggleCase(text);
    }
    // Reached only for a value outside the enumerators; the text is returned unchanged.
    return text;
}

QString ChangeWord(const QString& word, CaseMode mode, bool firstWord) {
    if (mode == CaseMode::Sentence)
        return firstWord ? ToTitleCase(word) : ToLowerCase(word);
    return ChangeWholeText(word, mode);
}
} // namespace

// A list without a comma keeps the whole-text mode even when the exclusion is on. The pieces are
// split at ", " exactly, so they match only a list in the form TidyExclusionList produces.
CaseChange::CaseChange(CaseMode mode, bool exclusionOn, const QString& exclusionList)
    : m_mode(mode), m_byWords(exclusionOn && exclusionList.contains(',')),
      m_excluded(exclusionList.split(QStringLiteral(", "))) {}

bool CaseChange::IsNotExcluded(const QString& word) const {
    // Only the word is lower-cased; the pieces are compared as they stand.
    return !m_excluded.contains(ToLowerCase(word));
}

QString CaseChange::Apply(const QString& text) const {
    if (!m_byWords)
        return ChangeWholeText(text, m_mode);
    // Splitting at single spaces keeps runs of spaces as empty words, so join(' ') gives back the
    // original spacing.
    QStringList words = text.split(' ');
    for (qsizetype i = 0; i < words.size(); ++i)
        if (IsNotExcluded(words[i]))
            words[i] = ChangeWord(words[i], m_mode, i == 0);
    // The period is added in every mode, so upper mode turns "the end" into "THE END.".
    return EndWithPeriod(words.join(' '));
}
