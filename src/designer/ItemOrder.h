#pragma once
// Keeping the items in the list's order. A removed entry takes its item along and the items
// after it close up; a moved entry moves its item; every entry follows its item's new number.
// So the file is saved, printed and exported in the order the author sees in the list.

#include "QuestionList.h"
#include "QuizDatabase.h"

#include <QList>

// Removes the rows and their items in one pass; the other items keep their order. The database
// never has fewer than one element: with every item gone it is one empty item, and the result
// is true.
bool RemoveEntriesAndItems(QuizDatabase& database, QuestionList& list, const QList<int>& rows);

// Moves the entry at row `from` to row `to` (both within the list), and its item to the number
// the entry now at `to` had. False, changing nothing, for a row out of range or no move.
bool MoveEntryAndItem(QuizDatabase& database, QuestionList& list, int from, int to);
