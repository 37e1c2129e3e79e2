#pragma once
// Find's matching rule: a text against a search text or a wildcard pattern.
//
// The pattern language: "?" any one character, "*" any run of characters (also none), "#" any
// one digit, "[list]" one character of the list, "[!list]" one character not in it; a list may
// hold ranges such as "a-z", and a "-" at either end of it stands for itself. Every other
// character stands for itself, and so does a "[" that is never closed. "[]" stands for nothing;
// a range whose ends are reversed ("z-a") holds no character.

#include <QList>
#include <QString>
#include <QStringView>

class WildcardPattern {
public:
    explicit WildcardPattern(QStringView pattern);
    // Whether the whole text fits the pattern; compared exactly, character by character.
    bool Fits(QStringView text) const;

private:
    struct Range {
        char16_t first;
        char16_t last;
    };
    enum class Kind { Literal, AnyCharacter, Digit, AnyRun, List, NotInList };
    struct Token {
        Kind kind;
        char16_t character = 0;
        QList<Range> ranges;
    };

    static bool Accepts(const Token& token, QChar c);

    QList<Token> m_tokens;
};

// The search text and the three switches of one search, set up once for many texts.
class TextMatcher {
public:
    TextMatcher(const QString& searchText, bool matchCase, bool wholeWord, bool pattern);
    bool Matches(const QString& text) const;

private:
    bool WholeWordFound(const QString& text) const;
    bool FitsWordByWord(const QString& text) const;

    QString m_searchText;
    bool m_matchCase;
    bool m_wholeWord;
    bool m_pattern;
    WildcardPattern m_wildcard;
};

// Whole word and pattern: one word between single spaces fits the pattern (a text that opens
// with a space does not match when its empty first word is the first to fit). Whole word alone:
// an occurrence whose neighbours, upper-cased, are not A to Z (digits are boundaries). Pattern
// alone: the pattern fits anywhere in the text. Neither: the text contains the search text.
// Letter case counts only with `matchCase`.
bool TextMatches(const QString& text, const QString& searchText, bool matchCase, bool wholeWord,
                 bool pattern);
