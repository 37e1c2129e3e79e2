/*
 * Implements Find's matching. WildcardPattern compiles a pattern once into tokens, and Fits walks
 * a text through them, falling back to the last "*" when a token fails. TextMatcher keeps the
 * search text and the three switches, compiles the wildcard only when pattern matching is on, and
 * Matches picks one of four strategies. Without match case, both the pattern and the text are
 * lower-cased first, because Fits compares exactly. TextMatches builds a matcher for a single
 * call.
 */
#include "TextMatching.h"

WildcardPattern::WildcardPattern(QStringView pattern) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        if (c == u'?') {
            m_tokens.append({Kind::AnyCharacter, 0, {}});
        } else if (c == u'#') {
            m_tokens.append({Kind::Digit, 0, {}});
        } else if (c == u'*') {
            // Consecutive "*" collapse into one AnyRun token, so "a**b" compiles like "a*b".
            if (m_tokens.isEmpty() || m_tokens.back().kind != Kind::AnyRun)
                m_tokens.append({Kind::AnyRun, 0, {}});
        } else if (const qsizetype close = c == u'[' ? pattern.indexOf(u']', i + 1) : -1; close >= 0) {
            QStringView list = pattern.sliced(i + 1, close - i - 1);
            // The loop's increment then steps past the "]".
            i = close;
            // "[]" adds no token, so it matches no character at all.
            if (list.isEmpty())
                continue;
            Token token{Kind::List, 0, {}};
            // Only a leading "!" negates the list. "[!]" leaves an empty NotInList token, which
            // accepts any one character.
            if (list.front() == u'!') {
                token.kind = Kind::NotInList;
                list = list.sliced(1);
            }
            for (qsizetype at = 0; at < list.size(); ++at) {
                const char16_t first = list[at].unicode();
                // A range needs a character after the "-", so in "[a-c-]" the trailing "-" and in
                // "[-a]" the leading "-" are single characters.
                const bool range = at + 2 < list.size() && list[at + 1] == u'-';
                if (range) {
                    // The ends are stored as written. When first is greater than last, as in
                    // "z-a", no code can lie between them.
                    token.ranges.append({first, list[at + 2].unicode()});
                    at += 2;
                } else {
                    token.ranges.append({first, first});
                }
            }
            m_tokens.append(token);
        } else {
            m_tokens.append({Kind::Literal, c, {}});
        }
    }
}

bool WildcardPattern::Accepts(const Token& token, QChar c) {
    const char16_t code = c.unicode();
    switch (token.kind) {
    case Kind::Literal:
        return code == token.character;
    case Kind::AnyCharacter:
        return true;
    case Kind::Digit:
        return code >= u'0' && code <= u'9';
    // Fits handles AnyRun itself before it calls Accepts, so this case only falls through to
    // false.
    case Kind::AnyRun:
        break;
    case Kind::List:
    case Kind::NotInList: {
        bool inList = false;
        for (const Range& range : token.ranges)
            inList = inList || (code >= range.first && code <= range.last);
        // For NotInList the answer is inverted: a character accepts exactly when it is not in any
        // range.
        return inList == (token.kind == Kind::List);
    }
    }
    return false;
}

bool WildcardPattern::Fits(QStringView text) const {
    // Greedy matching that falls back to the last "*", which may then take one character more.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starToken = -1;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (p < m_tokens.size() && m_tokens[p].kind == Kind::AnyRun) {
            starToken = p++;
            starText = t;
        } else if (p < m_tokens.size() && Accepts(m_tokens[p], text[t])) {
            ++p;
            ++t;
        } else if (starToken >= 0) {
            // The token after the "*" is tried again, with the "*" now covering one more text
            // character.
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing "*" tokens match the empty rest, so "abc*" fits "abc".
    while (p < m_tokens.size() && m_tokens[p].kind == Kind::AnyRun)
        ++p;
    return p == m_tokens.size();
}

namespace {
bool IsLetterAZ(QChar c) {
    // Letters are upper-cased before the range test, so lower-case letters count as letters, while
    // letters outside A to Z such as "é" act as boundaries.
    const QChar upper = c.toUpper();
    return upper >= 'A' && upper <= 'Z';
}

QString Compared(const QString& text, bool matchCase) {
    return matchCase ? text : text.toLower();
}

QString WildcardOf(const QString& searchText, bool matchCase, bool wholeWord) {
    const QString pattern = Compared(searchText, matchCase);
    // Without whole word, the "*" on each side lets the pattern fit anywhere in the text.
    return wholeWord ? pattern : '*' + pattern + '*';
}
} // namespace

TextMatcher::TextMatcher(const QString& searchText, bool matchCase, bool wholeWord, bool pattern)
    : m_searchText(searchText), m_matchCase(matchCase), m_wholeWord(wholeWord), m_pattern(pattern),
      m_wildcard(pattern ? WildcardOf(searchText, matchCase, wholeWord) : QString()) {}

bool TextMatcher::Matches(const QString& text) const {
    // The combined case has to be tested first; the single-switch branches below would otherwise
    // take it.
    if (m_pattern && m_wholeWord)
        return FitsWordByWord(text);
    if (m_wholeWord)
        return WholeWordFound(text);
    if (m_pattern)
        return m_wildcard.Fits(Compared(text, m_matchCase));
    return text.contains(m_searchText, m_matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool TextMatcher::FitsWordByWord(const QString& text) const {
    const QString compared = Compared(text, m_matchCase);
    qsizetype start = 0;
    // The loop runs up to end == size so that the last word ends there as if a space followed it.
    for (qsizetype end = 0; end <= compared.size(); ++end) {
        if (end < compared.size() && compared[end] != ' ')
            continue;
        // The first fitting word decides. Pattern "*" fits the empty word before the space of "
        // cat" at end 0, giving false; an empty text also yields false.
        if (m_wildcard.Fits(QStringView(compared).sliced(start, end - start)))
            return end > 0; // an empty first word decides against the text
        start = end + 1;
    }
    return false;
}

bool TextMatcher::WholeWordFound(const QString& text) const {
    const Qt::CaseSensitivity cs = m_matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The next search starts at at + 1, so in "concat cat" the joined occurrence at 3 is skipped
    // and the one at 7, bounded by a space and the end, matches.
    for (qsizetype at = text.indexOf(m_searchText, 0, cs); at >= 0;
         at = text.indexOf(m_searchText, at + 1, cs)) {
        const qsizetype after = at + m_searchText.size();
        const bool openBefore = at == 0 || !IsLetterAZ(text[at - 1]);
        const bool openAfter = after >= text.size() || !IsLetterAZ(text[after]);
        if (openBefore && openAfter)
            return true;
    }
    return false;
}

bool TextMatches(const QString& text, const QString& searchText, bool matchCase, bool wholeWord,
                 bool pattern) {
    // The matcher is rebuilt, wildcard included, on every call.
    return TextMatcher(searchText, matchCase, wholeWord, pattern).Matches(text);
}
