#pragma once
// Find Next and Count over the Designer's question list: which texts of an entry are searched in
// each scope, and the searches themselves.

#include "ToolsError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct QuizDatabase;
struct ListEntry;
class ToolsDesigner;

enum class SearchScope { QuestionList = 1, AnswerChoices = 2, Reviews = 3, Everywhere = 4 };

struct FindQuery {
    QString searchText;
    SearchScope scope = SearchScope::QuestionList;
    bool wholeWord = false;
    bool matchCase = false;
    bool pattern = false;
    bool ignoreBreaks = false; // CR LF in the searched texts reads as a space
};

// The texts searched for one entry, in the order they are tried: the display text; the four
// choices; the reviews; or everywhere the display text, the reviews, then the choices. Nothing
// when the entry's item is not in the database.
std::optional<QStringList> SearchedTexts(SearchScope scope, const ListEntry& entry,
                                         const QuizDatabase& database, bool ignoreBreaks);

struct RowSearch {
    int row = -1; // the matching row; -1 when the end of the list came first
    ToolsError error = ToolsError::None;
};

// The first row from `startRow` on whose texts match. `beforeEntry` runs before each entry (the
// window lets pending events run there).
RowSearch FindNextRow(const FindQuery& query, const ToolsDesigner& designer, const QuizDatabase& database,
                      int startRow, const std::function<void()>& beforeEntry = {});

struct CountOutcome {
    int count = 0; // entries with at least one match, each counted once
    ToolsError error = ToolsError::None;
};

// Counts the entries that match; not offered for SearchScope::Everywhere.
CountOutcome CountMatches(const FindQuery& query, const ToolsDesigner& designer,
                          const QuizDatabase& database);
