#pragma once
// The import rules, one set for every format. A reader turns its syntax into ForeignQuestions;
// the rules decide what each becomes:
//   - another question type (short answer, numerical, matching, essay, ...) is skipped;
//   - several right answers, or none, is skipped; partial credit counts as wrong (noted);
//   - fewer than four choices is skipped; more than four keeps the right one and the first
//     three wrong ones (noted);
//   - a true/false statement, and a question whose only choices are True and False, becomes the
//     True/False item '"statement" is [ans].' with the choices "true", "false", and the wrong one
//     twice more; right is "true" (choice 1) or "false" (choice 2). The quiz puts one of the
//     choices into [ans] and judges True exactly when it put the right one, so the item is
//     judged as the statement was, and with shuffling off it always reads "... is true." (noted);
//   - a missing-word question becomes a True/False item with [ans] at the gap;
//   - choices are plain text, so their formatting is dropped (noted); feedback becomes the
//     reviews: the general feedback first, then a "Feedback" page with each answer's feedback;
//   - characters a database cannot store are replaced (noted), and an empty question or choice,
//     or a text beyond the file's 65535 bytes, is skipped.

#include "InterchangeReport.h"
#include "QuizDatabase.h"
#include "RichText.h"

#include <optional>

struct ForeignAnswer {
    RichText text;
    bool right = false; // full credit
    double credit = 0;  // percent of the question's score; partial credit lies between 0 and 100
    RichText feedback;
};

enum class ForeignKind { MultipleChoice, Statement, Other };

// A question as an outside format holds it.
struct ForeignQuestion {
    int line = 0;
    ForeignKind kind = ForeignKind::MultipleChoice;
    QString typeName;             // Other: the question type, as the report names it
    RichText question;            // a missing-word question holds GapMark at its gap
    QList<ForeignAnswer> answers; // multiple choice
    bool statementTrue = false;   // statement
    RichText feedbackOnTrue;      // statement: the feedback for answering True
    RichText feedbackOnFalse;
    QList<RichPage> generalFeedback;
    bool droppedPictures = false;
    bool flattenedScripts = false;
};

// The item the question becomes, or nothing when it is skipped. Every skip and change is added
// to the notes under the question's line.
std::optional<QuizItem> ItemFromQuestion(const ForeignQuestion& question, QList<ReportNote>& notes);

enum class EmptyChoices {
    Refused,
    // As the Designer's Add to List, which takes a True/False item written with the "<mode=tf>"
    // list mark without its empty-answers check: our own table keeps such items.
    AllowedForTrueFalse,
};

// The checks every imported item passes last, CSV items too. Characters that cannot be stored
// are replaced in place; false (with its note) when the item is skipped.
bool AcceptItem(QuizItem& item, int line, QList<ReportNote>& notes,
                EmptyChoices empty = EmptyChoices::Refused);

// The title of the review page that holds the answers' feedback.
inline constexpr char FeedbackPageTitle[] = "Feedback";
