// The Designer Page's list and item commands: selection handling, New Question / Add to List,
// Edit / Cancel, Confirm Changes, Delete, and Select All / Invert Selection.
#include "frmDesign.h"

#include "DesignerFields.h"
#include "DesignerPreview.h"
#include "Program.h"
#include "QuestionListView.h"
#include "TextFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Each button and its menu item go to one slot, so both behave the same. Select All is
// ChangeSelection(false) and Invert Selection is ChangeSelection(true). The list's own keys and
// drag moves reach the same copy, paste, delete and move handlers.
void frmDesign::ConnectItemCommands() {
    const DesignerMenus& m = m_c.menus;
    connect(m_c.cmdAdd, &QPushButton::clicked, this, &frmDesign::cmdAdd_Click);
    connect(m.mnuAddNew, &QAction::triggered, this, &frmDesign::cmdAdd_Click);
    connect(m_c.cmdEdit, &QPushButton::clicked, this, &frmDesign::cmdEdit_Click);
    connect(m.mnuEditQ, &QAction::triggered, this, &frmDesign::cmdEdit_Click);
    connect(m_c.cmdConfirmChanges, &QPushButton::clicked, this, &frmDesign::cmdConfirmChanges_Click);
    connect(m.mnuConfirm, &QAction::triggered, this, &frmDesign::cmdConfirmChanges_Click);
    connect(m_c.cmdDelete, &QPushButton::clicked, this, &frmDesign::cmdDelete_Click);
    connect(m.mnuDeleteQ, &QAction::triggered, this, &frmDesign::cmdDelete_Click);
    connect(m.mnuClearAll, &QAction::triggered, this, &frmDesign::ClearAllTextFields);
    connect(m.mnuSelection[0], &QAction::triggered, this, [this] { ChangeSelection(false); });
    connect(m.mnuSelection[1], &QAction::triggered, this, [this] { ChangeSelection(true); });
    QuestionListView& list = *m_c.lstQuestion;
    connect(&list, &QuestionListView::selectionChanged, this, &frmDesign::lstQuestion_Click);
    connect(&list, &QuestionListView::deletePressed, this, &frmDesign::cmdDelete_Click);
    connect(&list, &QuestionListView::copyPressed, this, &frmDesign::CopyItems);
    connect(&list, &QuestionListView::pastePressed, this, &frmDesign::PasteItems);
    connect(&list, &QuestionListView::moveDropped, this, &frmDesign::MoveEntry);
}

EditFields frmDesign::FieldsOnShow() const {
    return m_fields->OnShow();
}

void frmDesign::ClearAllTextFields() {
    m_fields->ClearAll();
}

// Does nothing while the list pauses its handling. Edit mode is read before and after
// SelectionChanged, so MirrorMode runs only when the session entered or left edit mode. The
// outcome then decides the reselection, focus and view, and the commands are mirrored last in
// every case.
void frmDesign::lstQuestion_Click() {
    if (m_c.lstQuestion->HandlingPaused())
        return;
    const DesignerModes& modes = m_session->Modes();
    const bool wasEditing = modes.EditMode();
    const int selected = m_c.lstQuestion->SelectedCount();
    const SelectionOutcome outcome = m_session->SelectionChanged(selected, FieldsOnShow());
    if (wasEditing != modes.EditMode())
        MirrorMode();
    if (outcome.restoreEditedEntry)
        SelectQuietly(m_session->lastItemClicked);
    if (outcome.focusQuestion)
        m_c.txtQuestion->setFocus();
    if (outcome.display == SelectionDisplay::MultiSelection)
        ShowMultiSelection();
    else if (outcome.display == SelectionDisplay::SelectedItem)
        ShowSelectedItem();
    MirrorCommands();
}

// Shows nothing with an empty list or no current row. Otherwise the preview gets the question and
// reviews, and the fields get the answers with the correct index and the true/false flag.
void frmDesign::ShowSelectedItem() {
    const int row = CurrentRow();
    if (m_session->List().IsEmpty() || row < 0)
        return;
    const ItemPreview preview = m_session->ShowSelectedItem(row);
    m_preview->ShowItem(preview.question, preview.reviewsText);
    m_fields->ShowChoices(preview.answers, preview.cIndex, preview.trueFalse);
}

// With none selected it hands back to the selection handling to choose the view. With 3 selected
// the caption reads "(3 items selected)" in bold italics, and the answer choices are cleared.
void frmDesign::ShowMultiSelection() {
    const int selected = m_c.lstQuestion->SelectedCount();
    if (selected == 0) {
        lstQuestion_Click();
        return;
    }
    m_preview->ShowCaption(QStringLiteral("(<b><i>%1 items selected</i></b>)").arg(selected));
    m_fields->ClearChoices();
}

// Copies the session's command state onto both each button and its menu item. Delete and Start
// Quiz also need at least one entry in the list.
void frmDesign::MirrorCommands() {
    const CommandState& c = m_session->Modes().Commands();
    const DesignerMenus& m = m_c.menus;
    const bool entries = !m_session->List().IsEmpty();
    m_c.cmdAdd->setText(c.addCaption);
    m_c.cmdAdd->setEnabled(c.addEnabled);
    m.mnuAddNew->setText(c.addMenuCaption);
    m.mnuAddNew->setEnabled(c.addEnabled);
    m_c.cmdEdit->setText(c.editCaption);
    m_c.cmdEdit->setToolTip(c.editTooltip);
    // In view mode Edit opens exactly one entry: never with several or none selected.
    const bool editEnabled = c.editEnabled && (c.editMode || m_c.lstQuestion->SelectedCount() == 1);
    m_c.cmdEdit->setEnabled(editEnabled);
    m.mnuEditQ->setText(c.editMenuCaption);
    m.mnuEditQ->setEnabled(editEnabled);
    m_c.cmdConfirmChanges->setEnabled(c.confirmEnabled);
    m.mnuConfirm->setEnabled(c.confirmEnabled);
    m_c.cmdDelete->setEnabled(c.deleteEnabled && entries);
    m.mnuDeleteQ->setEnabled(c.deleteEnabled && entries);
    // Test Item needs its flag, an entry in the list and at least one item in the database, all
    // three.
    const bool testItem = c.testItemEnabled && entries && m_program.database().ItemCount() > 0;
    m_c.cmdTestItem->setEnabled(testItem);
    m.mnuTestItem->setEnabled(testItem);
    m.mnuStartQuiz->setEnabled(entries);
    m_fields->ShowOrbsClickable(c.editMode);
    MirrorSaveCommand();
    m_c.lblQNum->setText(m_session->List().CountLabel());
}

void frmDesign::MirrorSaveCommand() {
    m_c.menus.mnuSave->setEnabled(m_session->SaveEnabled());
    m_c.menus.mnuSave->setText(m_session->SaveCaption());
}

void frmDesign::ShowListCount() {
    m_c.lblQNum->setText(m_session->List().CountLabel());
}

void frmDesign::SelectOnly(int row) {
    m_c.lstQuestion->SelectOnly(row);
}

void frmDesign::SelectAddedRows(const QList<int>& rows) {
    ShowListCount();
    m_c.lstQuestion->SelectRows(rows);
    MirrorCommands();
}

// The edit kind is set to Quiet only for this one selection, then the earlier kind is put back,
// whatever it was.
void frmDesign::SelectQuietly(int row) {
    DesignerModes& modes = m_session->Modes();
    const EditKind kind = modes.Kind();
    modes.SetKind(EditKind::Quiet);
    SelectOnly(row);
    modes.SetKind(kind);
}

// The steps run in order: fields are cleared, an emptied database shows "-" as the caption, the
// count is refreshed, the current row is shown, the mode is mirrored, the current item's mode is
// shown when done, the row is selected and focus is set. A showRow of 0 or more only decides
// whether the current row is shown.
void frmDesign::ApplyOutcome(const CommandOutcome& outcome) {
    if (outcome.clearFields)
        ClearAllTextFields();
    if (outcome.databaseEmptied) {
        ClearAllTextFields();
        m_preview->ShowCaption("-");
    }
    ShowListCount();
    if (outcome.showRow >= 0)
        ShowSelectedItem();
    MirrorMode();
    // A refused command leaves every field as the author left it.
    if (outcome.done)
        ShowCurrentItemMode();
    // A selectRow of -1 leaves the selection alone.
    if (outcome.selectRow >= 0)
        SelectOnly(outcome.selectRow);
    FocusOn(outcome.focus);
}

void frmDesign::FocusOn(FocusTarget target) {
    switch (target) {
    case FocusTarget::QuestionField:
        m_c.txtQuestion->setFocus();
        break;
    case FocusTarget::List:
        m_c.lstQuestion->setFocus();
        break;
    // Answer D is the fourth answer field, txtAns[3].
    case FocusTarget::AnswerD:
        m_c.txtAns[3]->setFocus();
        break;
    case FocusTarget::None:
        break;
    }
}

// The undo step, labelled Add, lives for the whole method, even on the early returns. A running
// tutorial may refuse the new question.
void frmDesign::cmdAdd_Click() {
    const UndoStep step(*this, "Add");
    if (m_tutorial->Active() && !m_tutorial->NewQuestion())
        return;
    // A wrong numbering tag in answer D holds the author there first.
    if (!m_fields->AnswerDTagsValid())
        return;
    ApplyOutcome(m_session->AddClicked(FieldsOnShow()));
}

// startEditing is read before EditClicked, because EditClicked can switch the mode. EditClicked
// gets the fields by reference, and Put writes them back only when an edit has just begun and the
// command went through.
void frmDesign::cmdEdit_Click() {
    if (m_tutorial->Active() && !m_tutorial->EditQuestion())
        return;
    const ListSelection selection = m_c.lstQuestion->Selection();
    const bool startEditing = !m_session->Modes().EditMode();
    EditFields fields = FieldsOnShow();
    const CommandOutcome outcome = m_session->EditClicked(selection, fields);
    ApplyOutcome(outcome);
    if (startEditing && outcome.done)
        m_fields->Put(fields);
}

// Returns true when no edit is open or the edit has ended. It returns false only when the edit
// holds work and the author declines to drop it. The edit ends through the same EditClicked as
// Edit/Cancel, and its fields go into an unused holder.
bool frmDesign::LeaveEditMode() {
    if (!m_session->Modes().EditMode())
        return true;
    if (m_session->EditHoldsWork(FieldsOnShow()) &&
        !m_session->Modes().ConfirmDroppingEdit(m_program.services().messages))
        return false;
    EditFields unused;
    ApplyOutcome(m_session->EditClicked(m_c.lstQuestion->Selection(), unused));
    return true;
}

// The undo step is labelled Confirm Changes. Answer D's numbering tags must be valid before the
// fields are confirmed against the current row.
void frmDesign::cmdConfirmChanges_Click() {
    const UndoStep step(*this, "Confirm Changes");
    if (!m_fields->AnswerDTagsValid())
        return;
    ApplyOutcome(m_session->ConfirmChanges(FieldsOnShow(), CurrentRow()));
}

// Delete passes the selection, the tutorial flag and the fields, so the session can decide what to
// remove and what to ask.
void frmDesign::cmdDelete_Click() {
    const UndoStep step(*this, "Delete");
    ApplyOutcome(m_session->Delete(m_c.lstQuestion->Selection(), m_tutorialActive, FieldsOnShow()));
}

// The focused widget decides what happens. In a line or text field, Select All selects its text
// and Invert Selection italicises it instead. Only with neither field focused does the list
// selection change.
void frmDesign::ChangeSelection(bool invert) {
    QWidget* focused = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        if (!invert) {
            line->selectAll();
            return;
        }
        // selectionStart is -1 when nothing is selected, so the cursor stands in with a length of
        // 0. For example, "abc" with the cursor at 2 becomes {"abc", 2, 0}.
        const FieldText italic = MakeFormat(
            {line->text(), line->selectionStart() < 0 ? line->cursorPosition() : line->selectionStart(),
             int(line->selectedText().size())},
            FormatKind::Italic);
        line->setText(italic.text);
        line->setSelection(italic.selStart, italic.selLength);
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focused)) {
        if (invert)
            m_fields->FormatField(
                *text, [](const FieldText& field) { return MakeFormat(field, FormatKind::Italic); });
        else
            text->selectAll();
        return;
    }
    // The list's selection changes without the selection handling: an open edit ends first, as a
    // click in the list would end it, instead of losing its fields to the multi-selection view.
    if (!LeaveEditMode())
        return;
    // The multi-selection view, and Edit only for a single entry.
    m_c.lstQuestion->SelectAllEntries(invert);
}
