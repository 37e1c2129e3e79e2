#include "ItemClipboard.h"

#include "Helpers.h"
#include "ItemContentTags.h"
#include "NumberText.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {
constexpr int FieldsPerItem = 7;

QStringList ItemFields(const QString& entryText, const std::array<QString, 4>& choices, qint16 correct,
                       const QString& reviews) {
    return {entryText, choices[0], choices[1], choices[2], choices[3], QString::number(correct), reviews};
}

// The item of seven fields from `first` on; nothing when its correct choice is no 16-bit number.
std::optional<QuizItem> ItemFromFields(const QStringList& fields, qsizetype first, bool trim) {
    const std::optional<qint16> correct = RoundToInt16(LeadingNumber(fields[first + 5]));
    if (!correct)
        return std::nullopt;
    QuizItem item;
    QString question = fields[first];
    // The entry text of a True/False item carries the list's mark; the item it came from had none.
    if (question.startsWith(TrueFalseListMark)) {
        question.remove(0, QString(TrueFalseListMark).size());
        item.QuestionMode = QuizItem::TrueFalse;
    }
    item.QuestionText = trim ? TrimBlanks(question) : question;
    for (int n = 1; n <= 4; ++n)
        item.Choice(n) = fields[first + n];
    item.CorrectChoice = *correct;
    item.ReviewsText = trim ? TrimBlanks(fields[first + 6]) : fields[first + 6];
    return item;
}
} // namespace

std::optional<QString> CopyItems(const QuestionList& list, const QuizDatabase& database, int currentRow,
                                 const QList<int>& selectedRows) {
    if (currentRow < 0 || currentRow >= list.Count())
        return std::nullopt;
    QList<int> rows = selectedRows.size() < 2 ? QList<int>{currentRow} : selectedRows;
    std::sort(rows.begin(), rows.end());
    QStringList fields;
    for (const int row : rows) {
        if (row < 0 || row >= list.Count())
            continue;
        const ListEntry& entry = list.Entry(row);
        if (entry.itemIndex < 1 || entry.itemIndex > database.ItemCount())
            continue;
        const QuizItem& item = database.Item(entry.itemIndex);
        fields += ItemFields(entry.text, item.Choices, item.CorrectChoice, item.ReviewsText);
    }
    return fields.join(ClipboardFieldSeparator);
}

PasteOutcome PasteItems(const QString& clipboardText, QuizDatabase& database, QuestionList& list) {
    if (!clipboardText.contains(ClipboardFieldSeparator))
        return {};
    // Every item is read before any is added, so a text that is not whole items adds nothing.
    const QStringList fields = clipboardText.split(ClipboardFieldSeparator);
    if (fields.size() % FieldsPerItem != 0)
        return {.status = PasteStatus::Failed};
    const bool single = fields.size() == FieldsPerItem;
    QList<QuizItem> items;
    for (qsizetype first = 0; first < fields.size(); first += FieldsPerItem) {
        const std::optional<QuizItem> item = ItemFromFields(fields, first, single);
        if (!item)
            return {.status = PasteStatus::Failed};
        items.append(*item);
    }

    return {.status = PasteStatus::Pasted, .addedRows = AppendItems(items, database, list)};
}

QList<int> AppendItems(const QList<QuizItem>& items, QuizDatabase& database, QuestionList& list) {
    QList<ListEntry> entries;
    entries.reserve(items.size());
    // Only the blank item of an empty database is taken over; an item that has an entry never is.
    bool fillBlank =
        database.ItemCount() == 1 && database.Item(1).QuestionText.isEmpty() && list.RowOfItem(1) < 0;
    for (const QuizItem& item : items) {
        if (fillBlank)
            database.Item(1) = item;
        else
            database.Items.append(item);
        fillBlank = false;
        entries.append({ListEntryText(item), database.ItemCount()});
    }
    // The view takes the new entries in one insertion.
    const int first = list.AppendEntries(entries);
    QList<int> rows(entries.size());
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}
