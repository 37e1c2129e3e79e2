#pragma once
// The checks the Designer makes before it writes the edit fields into an item. Each failing check
// is a refusal: the message the user reads and where the focus goes next.

#include "ItemFields.h"
#include "Messages.h"
#include "QuestionList.h"

#include <QString>
#include <optional>

inline constexpr int ItemLimit = 10000;

enum class FocusTarget { None, QuestionField, List, AnswerD };

struct Refusal {
    QString text;
    MsgIcon icon = MsgIcon::Information;
    QString title;
    FocusTarget focus = FocusTarget::None;
    int matchRow = -1; // the entry with the same text, to be selected instead
    bool operator==(const Refusal&) const = default;
};

// Add to List's five checks in order: empty question, empty answer (skipped for a question
// typed with the True/False list mark), no correct answer, the item limit, a duplicate entry.
std::optional<Refusal> CheckAddToList(const EditFields& fields, const QuestionList& list);

// Confirm Changes refuses an empty answer and an empty question. The latter keeps an emptied
// item 1 from being taken for the empty database's blank item by the next Add to List.
std::optional<Refusal> CheckConfirmChanges(const EditFields& fields);

struct NumberingTagCheck {
    bool valid = true;
    int selectionStart = 0; // the text of the first bad tag, between "<ans=" and the next ">"
    int selectionLength = 0;
    bool operator==(const NumberingTagCheck&) const = default;
};

// Every "<ans=" in answer D (any case) must open "<ans=n>" with n from 1 to 4.
NumberingTagCheck CheckNumberingTags(const QString& answerD);

// The message for a failed numbering-tag check: titled "Add" while adding, "Edit" otherwise.
Refusal NumberingTagRefusal(bool adding);
