#pragma once
// The bulk text editor's pass: Replace, Change case and Insert, in that order, over the question
// text and the four choices of every item of the Designer's list, and the summary that follows.

#include "Messages.h"
#include "TextCase.h"
#include "ToolsError.h"

#include <QString>
#include <functional>
#include <optional>

struct QuizDatabase;
struct QuizItem;
class ToolsDesigner;

enum class InsertWhere { EndOfString = 0, CustomValue = 1 };

// The editor's settings when the pass starts; the defaults are those of a newly opened editor.
struct BulkEditSettings {
    bool replace = false;
    QString findText = QStringLiteral("\\n");
    QString replacement = QStringLiteral("[newline]");
    bool wholeWord = false;
    bool ignoreCase = true;
    bool changeCase = false;
    CaseMode caseMode = CaseMode::Sentence;
    bool exclusion = false;
    QString exclusionList = QStringLiteral("a, an, of, in, on, at, is, am, are");
    bool insert = false;
    InsertWhere insertWhere = InsertWhere::EndOfString;
    int insertPosition = 1;
    QString insertText = {};
    bool applyToQuestions = true;
    bool applyToChoices = true;
};

// Where the focus goes after a refusal to start.
enum class EditorFocus { None, ApplyToQuestions, InsertPosition, InsertText };

struct ExecuteRefusal {
    QString text;
    MsgIcon icon = MsgIcon::Information;
    EditorFocus focus = EditorFocus::None;
};

// The checks before the pass, in order; the first that fails. `insertPositionText` is the
// position box as typed, which must be all digits when a custom position is used.
std::optional<ExecuteRefusal> CheckExecute(const BulkEditSettings& settings,
                                           const QString& insertPositionText);

struct BulkEditCounts {
    int questionItems = 0; // question texts that the replace changed
    int answerChoices = 0; // answer choices that the replace changed
    bool operator==(const BulkEditCounts&) const = default;
};

struct BulkEditOutcome {
    BulkEditCounts counts;
    ToolsError error = ToolsError::None; // the pass stopped at the entry that failed
};

// Runs the pass over every entry of the Designer's list, in list order, selected or not.
// `betweenEntries` runs after each entry (the window lets pending events run there). Once the
// pass ends, also on an error, every entry whose question text the pass wrote shows its item's
// list text again. Items already changed keep their changes when the pass stops on an error.
BulkEditOutcome RunBulkEdit(const BulkEditSettings& settings, QuizDatabase& database, ToolsDesigner& designer,
                            const std::function<void()>& betweenEntries = {});

// The message after a pass, e.g. "2 Question Items and 3 Answer Choices have been Replaced."
QString BulkEditSummary(const BulkEditSettings& settings, const BulkEditCounts& counts, int itemCount);
