#pragma once
// What an item becomes in the formats of other tools (Aiken, GIFT, Moodle XML), whatever their
// syntax: a multiple-choice question; a True/False item with "[ans]" becomes a question with a
// gap whose answers are its four choices (right is the correct choice); the True/False item an
// import makes of a fixed statement ('"..." is [ans].' with true/false choices) becomes a
// true/false statement again. Choices are written as the quiz shows them: a static choice D
// with its "<ans=#>" letters filled in for the stored order.

#include "InterchangeReport.h"
#include "QuizDatabase.h"
#include "RichText.h"

#include <array>
#include <optional>

enum class OutgoingKind { MultipleChoice, Gap, Statement };

struct OutgoingItem {
    int number = 0;
    OutgoingKind kind = OutgoingKind::MultipleChoice;
    RichText question; // Gap: GapMark stands where "[ans]" was; Statement: the statement alone
    std::array<QString, 4> choices;
    int right = 1; // 1 to 4
    bool statementTrue = false;
    QList<RichPage> reviews;
    bool staticChoiceD = false;
};

// The gap as a format without one shows it, as Moodle does for a missing word.
inline constexpr char GapText[] = "_____";

// True, after noting it as skipped, for an item no format can take: one without a question,
// without a correct choice 1 to 4, or of an unknown question type.
bool RefusedForExport(const QuizItem& item, int number, QList<ReportNote>& notes);

// Nothing when the item is refused for export.
std::optional<OutgoingItem> PrepareItem(const QuizItem& item, int number, QList<ReportNote>& notes);

// The question with its gap written as "_____".
RichText WithGapText(const RichText& question);

// Adds an export note for the item.
void NoteChange(QList<ReportNote>& notes, const OutgoingItem& item, const QString& reason);
