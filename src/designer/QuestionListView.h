#pragma once
// The Designer's question list on screen: a list view over the QuestionList model that owns the
// list's selection. The window's own changes of the selection are quiet; the user's changes, and
// the window's when it asks for them, are told once through selectionChanged(). Dragging an entry
// asks for a move instead of moving it itself, so that the item moves with it and Undo sees it.

#include <QList>
#include <QListView>

class QuestionList;
struct ListSelection;

class QuestionListView : public QListView {
    Q_OBJECT
public:
    explicit QuestionListView(QWidget* parent = nullptr);

    // Shows the list; the selection of a list shown before goes with it.
    void ShowList(QuestionList& list);

    int CurrentRow() const;
    int SelectedCount() const;
    // The current row and the selected rows in list order.
    ListSelection Selection() const;

    // Each of these changes the selection quietly, then tells it once.
    void SelectOnly(int row);
    // The rows become the selection, the first current and in sight.
    void SelectRows(const QList<int>& rows);
    // Select All, or Invert Selection; the list stays scrolled where it was.
    void SelectAllEntries(bool invert);
    // Quietly, without telling it.
    void DeselectAll();
    void CenterOn(int row);

    // A drop of the current entry at the point of the viewport: asks to move it there.
    void DropCurrentEntry(const QPoint& at);

    // While paused (a step of the tutorial), no change of the selection is told.
    void PauseHandling(bool paused) { m_handlingPaused = paused; }
    bool HandlingPaused() const { return m_handlingPaused; }

signals:
    void selectionChanged();
    void deletePressed();
    void copyPressed();
    void pastePressed();
    // An entry was dragged from `from` so that it ends at row `to`.
    void moveDropped(int from, int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void TellSelection();

    QuestionList* m_list = nullptr;
    // Set while this view changes the selection itself.
    bool m_quiet = false;
    bool m_handlingPaused = false;
};
