// Paste reads whatever text the clipboard holds: it adds whole items or nothing, and every
// entry of the list still opens its own item afterwards.

#include "FuzzInput.h"
#include "ItemClipboard.h"
#include "QuestionList.h"

#include <QSet>

namespace {

// Each entry must name an existing item, 1 to ItemCount, and no item may be opened by two entries.
void CheckEntriesOpenTheirItems(const QuestionList& list, const QuizDatabase& database) {
    QSet<int> opened;
    for (const ListEntry& entry : list.Entries()) {
        FUZZ_ASSERT(entry.itemIndex >= 1 && entry.itemIndex <= database.ItemCount());
        FUZZ_ASSERT(!opened.contains(entry.itemIndex));
        opened.insert(entry.itemIndex);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // The first flag picks an empty start or one listed item, so paste is tried both into nothing
    // and after an entry that must keep working.
    const bool startEmpty = input.Flag();
    const QString clipboard = input.Text();

    QuizDatabase database;
    QuestionList list;
    if (!startEmpty) {
        QuizItem& first = database.Item(1);
        first.QuestionText = QStringLiteral("Which planet is red?");
        first.Choices = {QStringLiteral("Mars"), QStringLiteral("Venus"), QStringLiteral("Earth"),
                         QStringLiteral("Jupiter")};
        first.CorrectChoice = 1;
        list.Append(first, 1);
    }
    // A full copy of the items, so a refused paste can be checked to leave every item unchanged,
    // not just their count.
    const QuizDatabase before = database;
    const int entriesBefore = list.Count();

    const PasteOutcome outcome = PasteItems(clipboard, database, list);
    if (outcome.status != PasteStatus::Pasted) {
        FUZZ_ASSERT(database.Items == before.Items);
        FUZZ_ASSERT(list.Count() == entriesBefore);
        return 0;
    }
    // A successful paste adds at least one row and one list entry per row, and the list still
    // holds exactly one entry per item.
    FUZZ_ASSERT(!outcome.addedRows.isEmpty());
    FUZZ_ASSERT(list.Count() == entriesBefore + outcome.addedRows.size());
    FUZZ_ASSERT(list.Count() == database.ItemCount());
    CheckEntriesOpenTheirItems(list, database);

    return 0;
}
