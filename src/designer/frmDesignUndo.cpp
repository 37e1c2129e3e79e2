// Undo and Redo of what changes the items (adding, confirming, deleting, pasting, moving,
// shuffling all choices, importing, the text editor's pass and the Quiz Generator), and Move Up
// and Move Down. Each step keeps the items and the list before and after; their copies share
// data until one side changes.
#include "frmDesign.h"

#include "QuestionListView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoCommand>

namespace {
class ItemsChange : public QUndoCommand {
public:
    ItemsChange(const QString& text, ItemsState before, ItemsState after,
                std::function<void(const ItemsState&)> restore)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
          m_restore(std::move(restore)) {}

    void undo() override { m_restore(m_before); }
    // The first redo is the change itself, already made.
    void redo() override {
        if (m_made)
            m_restore(m_after);
        m_made = true;
    }

private:
    ItemsState m_before;
    ItemsState m_after;
    std::function<void(const ItemsState&)> m_restore;
    bool m_made = false;
};
} // namespace

void frmDesign::ConnectUndo() {
    const DesignerMenus& m = m_c.menus;
    connect(m.mnuUndo, &QAction::triggered, this, [this] { UndoCommand(false); });
    connect(m.mnuRedo, &QAction::triggered, this, [this] { UndoCommand(true); });
    connect(&m_undo, &QUndoStack::canUndoChanged, m.mnuUndo, &QAction::setEnabled);
    connect(&m_undo, &QUndoStack::canRedoChanged, m.mnuRedo, &QAction::setEnabled);
    connect(&m_undo, &QUndoStack::undoTextChanged, m.mnuUndo, [action = m.mnuUndo](const QString& text) {
        action->setText(text.isEmpty() ? "&Undo" : "&Undo " + text);
    });
    connect(&m_undo, &QUndoStack::redoTextChanged, m.mnuRedo, [action = m.mnuRedo](const QString& text) {
        action->setText(text.isEmpty() ? "&Redo" : "&Redo " + text);
    });
    // Back at the state last saved, the file holds the items again. (Every step marks the
    // database changed itself, an Undo past a save included.)
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            m_session->MarkSaved();
        MirrorSaveCommand();
    });
    connect(m.mnuMoveUp, &QAction::triggered, this, [this] { MoveEntry(CurrentRow(), CurrentRow() - 1); });
    connect(m.mnuMoveDown, &QAction::triggered, this, [this] { MoveEntry(CurrentRow(), CurrentRow() + 1); });
    m.mnuUndo->setEnabled(false);
    m.mnuRedo->setEnabled(false);
}

frmDesign::UndoStep::UndoStep(frmDesign& designer, QString what)
    : m_designer(designer), m_what(std::move(what)) {
    // The tutorial's items are its own and are thrown away: nothing of them is kept for Undo.
    if (!designer.m_tutorialActive)
        m_before = designer.m_session->ItemsNow(designer.CurrentRow());
}

frmDesign::UndoStep::~UndoStep() {
    if (m_before && !m_designer.m_tutorialActive)
        m_designer.RecordChange(m_what, std::move(*m_before));
}

void frmDesign::Undoable(const QString& what, const std::function<void()>& command) {
    const UndoStep step(*this, what);
    command();
}

void frmDesign::RecordChange(const QString& what, ItemsState before) {
    ItemsState after = m_session->ItemsNow(CurrentRow());
    if (!DesignerSession::Differ(before, after))
        return;
    m_undo.push(new ItemsChange(what, std::move(before), std::move(after), [this](const ItemsState& state) {
        ApplyOutcome(m_session->Restore(state));
    }));
}

void frmDesign::ForgetUndo() {
    m_undo.clear();
    m_undo.setClean();
}

void frmDesign::UndoCommand(bool redo) {
    // In a text field the keys undo its typing, as everywhere else.
    QWidget* focus = QApplication::focusWidget();
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        redo ? text->redo() : text->undo();
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        redo ? line->redo() : line->undo();
        return;
    }
    // An open edit ends first, after its question when it holds work.
    if (!LeaveEditMode())
        return;
    redo ? m_undo.redo() : m_undo.undo();
}

void frmDesign::MoveEntry(int row, int to) {
    if (row < 0 || m_c.lstQuestion->SelectedCount() != 1 || m_session->Modes().EditMode())
        return;
    Undoable(to < row ? "Move Up" : "Move Down", [&] { ApplyOutcome(m_session->Move(row, to)); });
}
