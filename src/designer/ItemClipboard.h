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

// The current item as the window shows it: the answer fields, the lit orb and the review body.
struct ShownItem {
    std::array<QString, 4> answers;
    qint16 cIndex = 0;
    QString reviewBody;
};

// The clipboard text of Copy. With fewer than two rows selected: the current entry's text and the
// item as shown; with more: every selected entry in list order with its item as stored. Nothing
// when no entry is current.
std::optional<QString> CopyItems(const QuestionList& list, const QuizDatabase& database, int currentRow,
                                 const QList<int>& selectedRows, const ShownItem& shown);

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
// trimmed of blanks, several keep them as they are. The blank item of an empty database is filled
// first. Makes no duplicate check and does not look at the item limit.
PasteOutcome PasteItems(const QString& clipboardText, QuizDatabase& database, QuestionList& list);

// Adds the items after the last (an empty database's blank item is taken over) with an entry
// each; returns the new entries' rows.
QList<int> AppendItems(const QList<QuizItem>& items, QuizDatabase& database, QuestionList& list);
