#pragma once
// Items as clipboard text: per item seven fields joined by " || " (entry text, choices 1 to 4,
// the correct choice's number, reviews), and several items joined by " || " as well.

#include "QuestionList.h"
#include "QuizDatabase.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

inline constexpr char ClipboardFieldSeparator[] = " || ";

// The clipboard text of Copy: every selected entry in list order (the current entry alone when
// fewer than two are selected) with its whole item as stored, reviews and all, whatever the window
// shows or is editing. Nothing when no entry is current.
std::optional<QString> CopyItems(const QuestionList& list, const QuizDatabase& database, int currentRow,
                                 const QList<int>& selectedRows);

enum class PasteStatus {
    NothingToPaste, // no " || " in the text: nothing happens
    Pasted,         // the items and their entries were added
    Failed          // the text was not whole items (or a correct choice no number could hold); nothing
                    // was added, and the clipboard is to be emptied
};

struct PasteOutcome {
    PasteStatus status = PasteStatus::NothingToPaste;
    QList<int> addedRows{}; // the new entries, to be selected in place of the old selection
    bool operator==(const PasteOutcome&) const = default;
};

// Paste: adds an item and an entry for each seven fields. One item gets its question and reviews
// trimmed of blanks, several keep them as they are. An entry text with the True/False list mark
// gives a True/False item without the mark, as it was copied. The blank item of an empty database is filled
// first. Makes no duplicate check and does not look at the item limit.
PasteOutcome PasteItems(const QString& clipboardText, QuizDatabase& database, QuestionList& list);

// Adds the items after the last (an empty database's blank item is taken over) with an entry
// each; returns the new entries' rows.
QList<int> AppendItems(const QList<QuizItem>& items, QuizDatabase& database, QuestionList& list);
