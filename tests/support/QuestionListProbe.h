#pragma once
// The Designer's question list as a test reads and drives it: rows of the list view over its
// model, selected through the view's own selection model as a click would.

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>

class QuestionListProbe {
public:
    explicit QuestionListProbe(QListView& view) : m_view(view) {}
    // So that a probe made on the spot reads like a pointer to the list.
    QuestionListProbe* operator->() { return this; }

    QListView& view() const { return m_view; }
    int count() const { return m_view.model()->rowCount(); }
    int currentRow() const { return m_view.currentIndex().row(); }
    QString text(int row) const { return Index(row).data().toString(); }
    bool isSelected(int row) const { return m_view.selectionModel()->isSelected(Index(row)); }
    int selectedCount() const { return int(m_view.selectionModel()->selectedIndexes().size()); }
    QList<int> selectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : m_view.selectionModel()->selectedIndexes())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    void setCurrentRow(int row,
                       QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect) {
        m_view.selectionModel()->setCurrentIndex(Index(row), how);
    }
    // Adds the row to the selection, as Ctrl+click does.
    void select(int row) { m_view.selectionModel()->select(Index(row), QItemSelectionModel::Select); }
    void clearSelection() { m_view.clearSelection(); }
    void setFocus() { m_view.setFocus(); }

private:
    QModelIndex Index(int row) const { return m_view.model()->index(row, 0); }

    QListView& m_view;
};

// The question list of the Designer window.
inline QuestionListProbe QuestionListOf(const QWidget& designer) {
    return QuestionListProbe(*designer.findChild<QListView*>("lstQuestion"));
}
