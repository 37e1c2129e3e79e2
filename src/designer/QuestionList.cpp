/*
 * Implements the question list model. Each entry pairs a displayed text with the number of its
 * item, and every change to m_entries is wrapped in the matching model begin and end calls, or in
 * dataChanged, so attached views follow. m_counted turns on with the first fill, append, reset or
 * removal, and switches the label from the plain caption to one that shows the count. Lookups are
 * linear scans from the first row.
 */
#include "QuestionList.h"

#include "ItemContentTags.h"

#include <QFileInfo>

bool QuestionList::FillUps(const QuizDatabase& database) {
    // A missing file returns before any model reset, so the view is left untouched.
    if (database.Path.isEmpty() || !QFileInfo::exists(database.Path))
        return false;
    beginResetModel();
    m_entries.clear();
    // The blank item of an empty database (every item deleted) is no item to list.
    if (database.ItemCount() != 1 || !database.Item(1).QuestionText.isEmpty()) {
        m_entries.reserve(database.ItemCount());
        for (int number = 1; number <= database.ItemCount(); ++number)
            m_entries.append({ListEntryText(database.Item(number)), number});
    }
    // The count is shown from now on, even when it is zero.
    m_counted = true;
    endResetModel();
    return true;
}

int QuestionList::Append(const QuizItem& item, int itemIndex) {
    return AppendEntries({{ListEntryText(item), itemIndex}});
}

int QuestionList::AppendEntries(const QList<ListEntry>& entries) {
    // The first new row is the count before insertion; an empty list of entries still marks the
    // list counted and sends no signal.
    const int first = Count();
    m_counted = true;
    if (entries.isEmpty())
        return first;
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    m_entries.append(entries);
    endInsertRows();
    return first;
}

void QuestionList::Rewrite(int row, const QuizItem& item) {
    SetText(row, ListEntryText(item));
}

void QuestionList::SetText(int row, const QString& text) {
    // Setting the same text again sends no signal.
    if (m_entries[row].text == text)
        return;
    m_entries[row].text = text;
    emit dataChanged(index(row), index(row), {Qt::DisplayRole});
}

void QuestionList::Clear() {
    // Clear leaves m_counted as it was, so the label keeps its count.
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void QuestionList::ResetEntries(const QList<ListEntry>& entries) {
    beginResetModel();
    m_entries = entries;
    m_counted = true;
    endResetModel();
}

void QuestionList::RemoveRows(const QList<bool>& removed) {
    m_counted = true;
    // Each run of removed rows goes in one removal, from the end so that earlier rows keep their
    // numbers; a long scattered removal is told as one reset instead of thousands of removals.
    QList<std::pair<int, int>> runs;
    // Rows past the end of `removed` are kept. Each run is found by stepping back from its last
    // row. With rows 2 to 4 and 7 flagged, the runs are (7, 7) and then (2, 4).
    for (int row = Count() - 1; row >= 0; --row) {
        if (row >= removed.size() || !removed[row])
            continue;
        int first = row;
        while (first > 0 && first - 1 < removed.size() && removed[first - 1])
            --first;
        runs.append({first, row});
        row = first;
    }
    // Above 64 runs, the removal becomes a single reset.
    if (runs.size() > 64) {
        beginResetModel();
        qsizetype kept = 0;
        for (qsizetype row = 0; row < m_entries.size(); ++row)
            if (row >= removed.size() || !removed[row])
                m_entries[kept++] = std::move(m_entries[row]);
        m_entries.resize(kept);
        endResetModel();
        return;
    }
    // The runs come in descending order, so the rows before each run keep their numbers.
    for (const auto& [first, last] : runs) {
        beginRemoveRows({}, first, last);
        m_entries.remove(first, last - first + 1);
        endRemoveRows();
    }
}

void QuestionList::RemoveRow(int row) {
    // row must lie within the list.
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void QuestionList::MoveRow(int from, int to) {
    if (from == to)
        return;
    // The model names the row the entry goes before, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_entries.move(from, to);
    endMoveRows();
}

int QuestionList::FindEntry(const QString& text) const {
    for (int row = 0; row < Count(); ++row)
        if (m_entries[row].text.compare(text, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int QuestionList::RowOfItem(int itemIndex) const {
    for (int row = 0; row < Count(); ++row)
        if (m_entries[row].itemIndex == itemIndex)
            return row;
    return -1;
}

QString QuestionList::CountLabel() const {
    if (!m_counted)
        return QStringLiteral("Question &List");
    // "&" marks the label's shortcut letter.
    return QStringLiteral("Question &List (%1):").arg(Count());
}

int QuestionList::rowCount(const QModelIndex& parent) const {
    // A flat list: no entry has children.
    return parent.isValid() ? 0 : Count();
}

QVariant QuestionList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    // Only the display role gives the entry's text; every other role gets an empty value.
    return role == Qt::DisplayRole ? QVariant(m_entries[index.row()].text) : QVariant();
}

Qt::ItemFlags QuestionList::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Entries may be dragged but are not drop targets, so a drop lands between entries rather than
    // onto one.
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}
