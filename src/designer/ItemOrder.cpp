/*
 * Keeps the item numbers in list order when entries are removed or moved. Both functions rewrite
 * each entry's item index through SetItemIndex before the rows change, so every entry names its
 * item's new number afterwards. Removal compacts the items in one pass; a move shifts the numbers
 * that lie between the two places by one.
 */
#include "ItemOrder.h"

namespace {
bool ValidItem(const QuizDatabase& database, int itemNumber) {
    return itemNumber >= 1 && itemNumber <= database.ItemCount();
}
} // namespace

bool RemoveEntriesAndItems(QuizDatabase& database, QuestionList& list, const QList<int>& rows) {
    // Flags by row and by item number, with slot 0 of the item flags unused; rows out of range are
    // skipped, and a repeated row only sets the same flags again.
    QList<bool> removedRow(list.Count(), false);
    QList<bool> removedItem(database.ItemCount() + 1, false);
    for (int row : rows) {
        if (row < 0 || row >= list.Count())
            continue;
        removedRow[row] = true;
        if (const int item = list.Entry(row).itemIndex; ValidItem(database, item))
            removedItem[item] = true;
    }
    // New number of every item that stays: its old number less the removed items before it.
    QList<int> newNumber(database.ItemCount() + 1, 0);
    QList<QuizItem> kept;
    kept.reserve(database.ItemCount());
    for (int item = 1; item <= database.ItemCount(); ++item) {
        if (removedItem[item])
            continue;
        // The items are moved out of the database; it is replaced as a whole further down, so the
        // moved-from items are never read.
        kept.append(std::move(database.Item(item)));
        // For items 1 to 5 with 2 and 4 removed, 1 stays 1, 3 becomes 2 and 5 becomes 3.
        newNumber[item] = int(kept.size());
    }
    // ValidItem still sees the old count here, because Items is only replaced after this loop.
    for (int row = 0; row < list.Count(); ++row)
        if (const int item = list.Entry(row).itemIndex; !removedRow[row] && ValidItem(database, item))
            list.SetItemIndex(row, newNumber[item]);
    list.RemoveRows(removedRow);
    const bool emptied = kept.isEmpty();
    // An empty result leaves one blank item in place of none.
    database.Items = emptied ? QList<QuizItem>{QuizItem{}} : std::move(kept);
    return emptied;
}

bool MoveEntryAndItem(QuizDatabase& database, QuestionList& list, int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= list.Count() || to >= list.Count())
        return false;
    const int fromItem = list.Entry(from).itemIndex;
    const int toItem = list.Entry(to).itemIndex;
    if (!ValidItem(database, fromItem) || !ValidItem(database, toItem))
        return false;
    database.Items.move(fromItem - 1, toItem - 1);
    // The items between the two places shift by one toward the place the moved item left.
    const int low = std::min(fromItem, toItem);
    const int high = std::max(fromItem, toItem);
    // For fromItem 2 and toItem 5, item 2 becomes 5 and items 3 to 5 become 2 to 4; the other way
    // round, item 5 becomes 2 and items 2 to 4 become 3 to 5.
    const int shift = fromItem < toItem ? -1 : 1;
    for (int row = 0; row < list.Count(); ++row) {
        const int item = list.Entry(row).itemIndex;
        if (item == fromItem)
            list.SetItemIndex(row, toItem);
        else if (item >= low && item <= high)
            list.SetItemIndex(row, item + shift);
    }
    // The row moves only after every index has been renumbered.
    list.MoveRow(from, to);
    return true;
}
