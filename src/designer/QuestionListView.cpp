#include "QuestionListView.h"

#include "DesignerSession.h"
#include "QuestionList.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

QuestionListView::QuestionListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

void QuestionListView::ShowList(QuestionList& list) {
    QItemSelectionModel* earlierSelection = selectionModel();
    setModel(&list);
    delete earlierSelection;
    m_list = &list;
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_quiet)
            TellSelection();
    });
}

void QuestionListView::TellSelection() {
    if (!m_handlingPaused)
        emit selectionChanged();
}

int QuestionListView::CurrentRow() const {
    return currentIndex().row();
}

int QuestionListView::SelectedCount() const {
    // The indexes, not selectedRows(): that asks every range about every row, which takes
    // seconds for thousands of scattered entries.
    return int(selectionModel()->selectedIndexes().size());
}

ListSelection QuestionListView::Selection() const {
    ListSelection selection{CurrentRow(), {}};
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selection.selectedRows.append(index.row());
    std::sort(selection.selectedRows.begin(), selection.selectedRows.end());
    return selection;
}

void QuestionListView::SelectOnly(int row) {
    if (row < 0 || row >= m_list->Count())
        return;
    {
        const QScopedValueRollback quiet(m_quiet, true);
        const QModelIndex entry = m_list->index(row);
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
        scrollTo(entry);
    }
    TellSelection();
}

void QuestionListView::SelectRows(const QList<int>& rows) {
    {
        const QScopedValueRollback quiet(m_quiet, true);
        // One range per run of neighbouring rows: selecting entry by entry made a paste or an
        // import of many items take minutes.
        QItemSelection added;
        for (qsizetype at = 0; at < rows.size();) {
            qsizetype last = at;
            while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
                ++last;
            added.select(m_list->index(rows[at]), m_list->index(rows[last]));
            at = last + 1;
        }
        selectionModel()->select(added, QItemSelectionModel::ClearAndSelect);
        if (!rows.isEmpty()) {
            selectionModel()->setCurrentIndex(m_list->index(rows.first()), QItemSelectionModel::Current);
            scrollTo(m_list->index(rows.first()));
        }
    }
    TellSelection();
}

void QuestionListView::SelectAllEntries(bool invert) {
    const int top = verticalScrollBar()->value();
    {
        const QScopedValueRollback quiet(m_quiet, true);
        if (!m_list->IsEmpty()) {
            const QItemSelection all(m_list->index(0), m_list->index(m_list->Count() - 1));
            selectionModel()->select(all, invert ? QItemSelectionModel::Toggle : QItemSelectionModel::Select);
        }
        verticalScrollBar()->setValue(top);
    }
    TellSelection();
}

void QuestionListView::DeselectAll() {
    const QScopedValueRollback quiet(m_quiet, true);
    clearSelection();
}

void QuestionListView::CenterOn(int row) {
    scrollTo(m_list->index(row), QAbstractItemView::PositionAtCenter);
}

void QuestionListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deletePressed();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_C || event->key() == Qt::Key_V)) {
        event->key() == Qt::Key_C ? emit copyPressed() : emit pastePressed();
        return;
    }
    QListView::keyPressEvent(event);
}

bool QuestionListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    // The entry under the pointer, or " Empty " below the entries.
    if (m_list && !m_list->IsEmpty()) {
        const auto& help = static_cast<const QHelpEvent&>(*event);
        const QModelIndex entry = indexAt(help.pos());
        QToolTip::showText(help.globalPos(),
                           entry.isValid() ? " " + m_list->Entry(entry.row()).text + " " : " Empty ",
                           viewport());
    }
    return true;
}

void QuestionListView::DropCurrentEntry(const QPoint& at) {
    // One entry moves at a time, as Move Up and Move Down move it.
    const int from = CurrentRow();
    if (from < 0 || SelectedCount() != 1)
        return;
    // The entry goes before the entry under the pointer, or after it below its middle, as the
    // drop indicator shows it; below the last entry it goes to the end.
    const QModelIndex under = indexAt(at);
    int before = m_list->Count();
    if (under.isValid())
        before = at.y() < visualRect(under).center().y() ? under.row() : under.row() + 1;
    const int to = before > from ? before - 1 : before;
    if (to != from)
        emit moveDropped(from, to);
}

void QuestionListView::dragMoveEvent(QDragMoveEvent* event) {
    // Only the list's own entries, one at a time.
    if (event->source() != this || SelectedCount() != 1) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
}

void QuestionListView::dropEvent(QDropEvent* event) {
    // The view never moves or removes an entry itself: the drag ends without a move of its own,
    // and the move is asked for.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    DropCurrentEntry(event->position().toPoint());
}
