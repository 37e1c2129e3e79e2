// The Designer Page's side of the authoring tools: the bulk text editor, Find and Count and the
// Quiz Generator reach the question list through these.
#include "frmDesign.h"

#include "DesignerFields.h"
#include "Program.h"
#include "QuestionListView.h"
#include "frmFind.h"
#include "frmGenerator.h"
#include "frmTextEditor.h"

#include <QAction>
#include <QLabel>

void frmDesign::ConnectAuthoringTools() {
    const DesignerMenus& m = m_c.menus;
    connect(m.mnuFind, &QAction::triggered, this, [this] {
        if (!m_find)
            m_find = new frmFind(m_program, *this, this);
        m_find->OpenFromDesigner();
    });
    // The editor and the generator rewrite items under the list: an open edit ends first, so
    // that its fields are never confirmed over what they wrote.
    connect(m.mnuTextEditor, &QAction::triggered, this, [this] {
        if (!LeaveEditMode())
            return;
        if (!m_textEditor)
            m_textEditor = new frmTextEditor(m_program, *this, this);
        m_textEditor->OpenFromDesigner();
    });
    connect(m.mnuQuizGenerator, &QAction::triggered, this, [this] {
        if (LeaveEditMode())
            Undoable("Quiz Generator", [this] { frmGenerator(m_program, *this, this).OpenFromDesigner(); });
    });
}

qint16 frmDesign::CorrectChoice() const {
    return m_fields->CorrectChoice();
}

int frmDesign::EntryCount() const {
    return m_session->List().Count();
}

ListEntry frmDesign::Entry(int row) const {
    return m_session->List().Entry(row);
}

void frmDesign::SetEntryText(int row, const QString& text) {
    m_session->List().SetText(row, text);
}

int frmDesign::CurrentRow() const {
    return m_c.lstQuestion->CurrentRow();
}

void frmDesign::ChooseItem(int itemNumber) {
    const int row = m_session->List().RowOfItem(itemNumber);
    if (row < 0 || m_session->Modes().EditMode() || m_c.lstQuestion->HandlingPaused())
        return;
    m_c.lstQuestion->SelectOnly(row);
    m_c.lstQuestion->CenterOn(row);
}

void frmDesign::SelectEntry(int row) {
    m_c.lstQuestion->SelectOnly(row);
}

void frmDesign::DeselectAll() {
    m_c.lstQuestion->DeselectAll();
}

void frmDesign::CenterSelection(int row) {
    m_c.lstQuestion->CenterOn(row);
}

void frmDesign::FreezeList(bool frozen) {
    // The text editor's pass runs between the two calls, while the Designer goes on.
    if (frozen && !m_tutorialActive)
        m_beforeTextEditor = m_session->ItemsNow(CurrentRow());
    if (!frozen && m_beforeTextEditor)
        RecordChange("Text Editor", *std::exchange(m_beforeTextEditor, std::nullopt));
    m_c.lstQuestion->setUpdatesEnabled(!frozen);
    if (!frozen)
        update();
}

void frmDesign::ClearList() {
    m_session->List().Clear();
    ShowListCount();
}

void frmDesign::AddEntries(const QList<ListEntry>& entries) {
    m_session->List().AppendEntries(entries);
    // A list that was empty had nothing to edit or delete.
    DesignerModes& modes = m_session->Modes();
    modes.ToggleEditMode(modes.EditMode(), !m_session->List().IsEmpty());
    MirrorCommands();
}

void frmDesign::SetCountLabel(const QString& caption) {
    m_c.lblQNum->setText(caption);
}

void frmDesign::EnableSave(bool starred) {
    m_session->MarkChanged(starred);
    MirrorCommands();
}
