/*
 * Searches the Designer's list for Find Next and Count. Each search builds one TextMatcher from
 * the query and reuses it for every entry. SearchedTexts gathers an entry's texts for the scope,
 * and an entry matches when any of them does. Both searches stop at the first entry whose item is
 * missing and report NoSuchItem.
 */
#include "FindSearch.h"

#include "QuizDatabase.h"
#include "TextMatching.h"
#include "ToolsDesigner.h"

#include <algorithm>

namespace {
TextMatcher MatcherOf(const FindQuery& query) {
    return TextMatcher(query.searchText, query.matchCase, query.wholeWord, query.pattern);
}

// Whether the entry matches; nothing when its item is missing.
std::optional<bool> EntryMatches(const FindQuery& query, const TextMatcher& matcher, const ListEntry& entry,
                                 const QuizDatabase& database) {
    const std::optional<QStringList> texts = SearchedTexts(query.scope, entry, database, query.ignoreBreaks);
    if (!texts)
        return std::nullopt;
    return std::any_of(texts->begin(), texts->end(),
                       [&](const QString& text) { return matcher.Matches(text); });
}
} // namespace

std::optional<QStringList> SearchedTexts(SearchScope scope, const ListEntry& entry,
                                         const QuizDatabase& database, bool ignoreBreaks) {
    QStringList texts;
    // The question-list scope needs only the display text, so it never looks up the item and
    // cannot fail; every other scope checks the 1-based item index first.
    if (scope == SearchScope::QuestionList || scope == SearchScope::Everywhere)
        texts.append(entry.text);
    if (scope != SearchScope::QuestionList) {
        if (entry.itemIndex < 1 || entry.itemIndex > database.ItemCount())
            return std::nullopt;
        const QuizItem& item = database.Item(entry.itemIndex);
        if (scope == SearchScope::Reviews || scope == SearchScope::Everywhere)
            texts.append(item.ReviewsText);
        if (scope == SearchScope::AnswerChoices || scope == SearchScope::Everywhere)
            texts.append({item.Choices.begin(), item.Choices.end()});
    }
    // Only CR LF pairs are replaced, and only in the copies gathered here; a lone LF stays as it
    // is.
    if (ignoreBreaks)
        for (QString& text : texts)
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return texts;
}

RowSearch FindNextRow(const FindQuery& query, const ToolsDesigner& designer, const QuizDatabase& database,
                      int startRow, const std::function<void()>& beforeEntry) {
    const TextMatcher matcher = MatcherOf(query);
    // A negative start row is treated as 0.
    for (int row = std::max(startRow, 0); row < designer.EntryCount(); ++row) {
        if (beforeEntry)
            beforeEntry();
        // The list may have changed while events ran.
        if (row >= designer.EntryCount())
            break;
        const std::optional<bool> matches = EntryMatches(query, matcher, designer.Entry(row), database);
        // The row of the missing item comes back with the error, and the search goes no further.
        if (!matches)
            return {row, ToolsError::NoSuchItem};
        if (*matches)
            return {row};
    }
    return {};
}

CountOutcome CountMatches(const FindQuery& query, const ToolsDesigner& designer,
                          const QuizDatabase& database) {
    const TextMatcher matcher = MatcherOf(query);
    CountOutcome outcome;
    for (int row = 0; row < designer.EntryCount(); ++row) {
        const std::optional<bool> matches = EntryMatches(query, matcher, designer.Entry(row), database);
        if (!matches)
            return {outcome.count, ToolsError::NoSuchItem};
        outcome.count += *matches ? 1 : 0;
    }
    return outcome;
}
