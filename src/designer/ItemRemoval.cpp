/*
 * Removes items by filling each freed number with the last item, so the numbers stay contiguous
 * from 1 without shifting the rest. The entry that opens the moved item is pointed at its new
 * number, and the list order never changes. RemoveEntriesAndItems works from the bottom row up,
 * with a rowOfItem table that MoveLastItemInto keeps current, instead of searching the list for
 * every move.
 */
#include "ItemRemoval.h"

#include <algorithm>

namespace {
// Moves the last item into number n and points the entry of the last item at n.
// rowOfItem[k] is the row opening item k (-1 for none); it is kept up to date.
void MoveLastItemInto(QuizDatabase& database, QuestionList& list, QList<int>& rowOfItem, int itemNumber) {
    const int last = database.ItemCount();
    // When the item removed is the last one, nothing moves; the last slot is simply dropped.
    if (itemNumber != last) {
        database.Item(itemNumber) = std::move(database.Item(last));
        const int movedRow = rowOfItem[last];
        if (movedRow >= 0)
            list.SetItemIndex(movedRow, itemNumber);
        rowOfItem[itemNumber] = movedRow;
    }
    rowOfItem[last] = -1;
    database.Items.removeLast();
}

bool ValidItem(const QuizDatabase& database, int itemNumber) {
    return itemNumber >= 1 && itemNumber <= database.ItemCount();
}
} // namespace

void RemoveItemRecord(QuizDatabase& database, QuestionList& list, int itemNumber) {
    if (!ValidItem(database, itemNumber))
        return;
    // The only item is reset to blank, since it cannot be removed.
    if (database.ItemCount() == 1) {
        database.Items = {QuizItem{}};
        return;
    }
    const int last = database.ItemCount();
    if (itemNumber != last) {
        database.Item(itemNumber) = std::move(database.Item(last));
        // RowOfItem scans the list for the first entry that opens the last item.
        const int movedRow = list.RowOfItem(last);
        if (movedRow >= 0)
            list.SetItemIndex(movedRow, itemNumber);
    }
    database.Items.removeLast();
}

bool RemoveEntriesAndItems(QuizDatabase& database, QuestionList& list, const QList<int>& rows) {
    QList<int> order = rows;
    // Sorted downwards with duplicates dropped, so each row is handled once and from the bottom
    // up.
    std::sort(order.begin(), order.end(), std::greater<>());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    // Built once before any removal; from here on, MoveLastItemInto keeps it up to date.
    QList<int> rowOfItem(database.ItemCount() + 1, -1);
    for (int row = 0; row < list.Count(); ++row)
        if (ValidItem(database, list.Entry(row).itemIndex))
            rowOfItem[list.Entry(row).itemIndex] = row;

    QList<bool> removed(list.Count(), false);
    bool emptied = false;
    for (int row : order) {
        if (row < 0 || row >= list.Count())
            continue;
        const int itemNumber = list.Entry(row).itemIndex;
        // Only the row recorded for the item removes the item; any other row is just dropped.
        if (ValidItem(database, itemNumber) && rowOfItem[itemNumber] == row) {
            // The last remaining item is reset rather than removed, and the result reports it.
            if (database.ItemCount() == 1) {
                database.Items = {QuizItem{}};
                emptied = true;
            } else {
                MoveLastItemInto(database, list, rowOfItem, itemNumber);
            }
        }
        removed[row] = true;
    }
    // The rows go out together at the end, so the row numbers in `order` stay valid throughout the
    // loop.
    list.RemoveRows(removed);
    return emptied;
}
