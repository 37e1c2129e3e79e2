#pragma once
// The Designer's question list as a Qt model: one entry per item, shown by the Designer's list
// view with its own selection model. Every way from an entry to its item goes through the entry's
// index; ItemOrder keeps the items in the list's order. Every change is told to the view through
// the model's signals, so nothing keeps the view in step by hand.

#include "ListEntry.h"
#include "QuizDatabase.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class QuestionList : public QAbstractListModel {
    Q_OBJECT
public:
    const QList<ListEntry>& Entries() const { return m_entries; }
    const ListEntry& Entry(int row) const { return m_entries[row]; }
    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.isEmpty(); }

    // Rebuilds the list from every item, in item order, when the database's file exists (the
    // blank item of an empty database gives no entry);
    // otherwise leaves the list as it is and returns false.
    bool FillUps(const QuizDatabase& database);
    // Adds an entry for the item at the end and returns its row.
    int Append(const QuizItem& item, int itemIndex);
    // Adds the entries as they are at the end, in one insertion; returns the first new row.
    int AppendEntries(const QList<ListEntry>& entries);
    // The entry's text follows the item again.
    void Rewrite(int row, const QuizItem& item);
    void SetText(int row, const QString& text);
    void Clear();
    // The list becomes these entries, as a whole.
    void ResetEntries(const QList<ListEntry>& entries);
    void SetItemIndex(int row, int itemIndex) { m_entries[row].itemIndex = itemIndex; }
    // Drops the rows flagged true, keeping the order of the rest.
    void RemoveRows(const QList<bool>& removed);
    void RemoveRow(int row);
    // Moves the entry at `from` so that it ends at row `to`.
    void MoveRow(int from, int to);

    // First row whose text equals the text without regard to case; -1 when none does.
    int FindEntry(const QString& text) const;
    // Row of the entry that opens the item; -1 when none does.
    int RowOfItem(int itemIndex) const;

    // "Question &List (n):", or "Question &List" before the list was first filled.
    QString CountLabel() const;

    // QAbstractListModel: each entry's text. Entries can be dragged and dropped between others;
    // the list view asks for the move instead of letting the model move them.
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    QList<ListEntry> m_entries;
    bool m_counted = false;
};
