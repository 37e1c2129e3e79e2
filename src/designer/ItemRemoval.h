#pragma once
// Removing items while keeping their numbers contiguous from 1: the last item moves into the
// freed number and the entry that opened it follows; the list order stays as it was.

#include "QuestionList.h"
#include "QuizDatabase.h"

#include <QList>

// Removes item n (1 to the count). The only item is reset to an empty one instead, since the
// database never has fewer than one element. The entries are not removed.
void RemoveItemRecord(QuizDatabase& database, QuestionList& list, int itemNumber);

// Removes the items of the rows and the rows themselves, as if each row were removed alone from
// the last to the first, in one pass over the list. Returns true when the database was left as
// one empty item.
bool RemoveEntriesAndItems(QuizDatabase& database, QuestionList& list, const QList<int>& rows);
