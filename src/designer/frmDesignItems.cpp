// The Designer Page's list and item commands: selection handling, the preview, New Question /
// Add to List, Edit / Cancel, Confirm Changes, Delete, the orbs and the answer fields' keys.
#include "frmDesign.h"

#include "CLabel.h"
#include "FieldRoom.h"
#include "Helpers.h"
#include "ItemContentTags.h"
#include "Messages.h"
#include "Program.h"
#include "QuestionTypeSwitch.h"
#include "TextFormat.h"
#include "WidgetHelpers.h"
#include "frmMainPictures.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

namespace {
// The edit fields hold LF line breaks; items and their limits count CR LF, as typed on Windows.
QString WithCrLf(const QString& fieldText) {
    QString text = fieldText;
    return text.replace("\r\n", "\n").replace('\n', "\r\n");
}

QString WithLf(const QString& itemText) {
    QString text = itemText;
    return text.replace("\r\n", "\n");
}

} // namespace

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
    connect(m_c.txtQuestion, &QPlainTextEdit::textChanged, this, [this] {
        KeepWithinRoom(*m_c.txtQuestion, QuestionFieldLimit, WithCrLf(m_c.txtQuestion->toPlainText()).size());
        ShowCharCounts();
    });
    connect(m_c.txtReviews, &QPlainTextEdit::textChanged, this, [this] {
        KeepWithinRoom(*m_c.txtReviews, ReviewsFieldLimit, WithCrLf(m_c.txtReviews->toPlainText()).size());
        ShowCharCounts();
    });
}

EditFields frmDesign::FieldsOnShow() const {
    EditFields fields;
    fields.question = WithCrLf(m_c.txtQuestion->toPlainText());
    fields.trueFalse = m_c.picQModeHolder->TrueFalse();
    for (int i = 0; i < 4; ++i)
        fields.answers[i] = m_c.txtAns[i]->text();
    fields.cIndex = cIndex;
    fields.reviews = WithCrLf(m_c.txtReviews->toPlainText());
    return fields;
}

void frmDesign::PutFields(const EditFields& fields) {
    PutFieldText(*m_c.txtQuestion, WithLf(fields.question), fields.question.size());
    PutFieldText(*m_c.txtReviews, WithLf(fields.reviews), fields.reviews.size());
    for (int i = 0; i < 4; ++i)
        PutFieldText(*m_c.txtAns[i], fields.answers[i], AnswerFieldLimit);
    m_c.picQModeHolder->SetTrueFalse(fields.trueFalse);
    cIndex = fields.cIndex;
    ToggleOrb(cIndex, 1);
}

void frmDesign::ClearAllTextFields() {
    m_c.txtQuestion->clear();
    m_c.txtReviews->clear();
    for (QLineEdit* field : m_c.txtAns)
        field->clear();
    cIndex = 0;
    ToggleOrb(0, 0);
}

void frmDesign::lstQuestion_Click() {
    DesignerModes& modes = m_session->Modes();
    if (modes.suppressListClick)
        return;
    const bool wasEditing = modes.EditMode();
    const int selected = SelectedCount();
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

void frmDesign::ShowSelectedItem() {
    const int row = CurrentRow();
    if (m_session->List().IsEmpty() || row < 0)
        return;
    const ItemPreview preview = m_session->ShowSelectedItem(row);
    m_c.lblQuestion->SetCaption(preview.question);
    m_pager.SetUpPages(preview.reviewsText);
    ShowReviewPage();
    for (int i = 0; i < 4; ++i)
        PutFieldText(*m_c.txtAns[i], preview.answers[i], AnswerFieldLimit);
    cIndex = preview.cIndex;
    ToggleOrb(cIndex, 1);
    m_c.picQModeHolder->SetTrueFalse(preview.trueFalse);
}

void frmDesign::ShowMultiSelection() {
    const int selected = SelectedCount();
    if (selected == 0) {
        lstQuestion_Click();
        return;
    }
    m_c.lblQuestion->SetCaption(QStringLiteral("(<b><i>%1 items selected</i></b>)").arg(selected));
    for (QLineEdit* field : m_c.txtAns)
        field->clear();
    m_c.lblReviews->SetCaption("");
    m_c.lblRevTitle->clear();
    ToggleOrb(0, 0);
}

void frmDesign::ShowReviewPage() {
    m_c.lblRevTitle->setText(m_pager.Title());
    m_c.lblReviews->SetCaption(m_pager.Body());
    const qreal ratio = devicePixelRatioF();
    m_c.imgNavi[0]->setPixmap(
        Picture(m_pager.PreviousEnabled() ? QuizPictures::PreviousEnabled : QuizPictures::PreviousDisabled,
                QuizPictures::IconSize, ratio));
    m_c.imgNavi[1]->setPixmap(
        Picture(m_pager.NextEnabled() ? QuizPictures::NextEnabled : QuizPictures::NextDisabled,
                QuizPictures::IconSize, ratio));
    m_c.imgNavi[0]->setEnabled(m_pager.PreviousEnabled());
    m_c.imgNavi[1]->setEnabled(m_pager.NextEnabled());
}

void frmDesign::NavigatePage(PageDirection direction) {
    m_pager.NavigatePage(direction);
    ShowReviewPage();
}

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
    const bool editEnabled = c.editEnabled && (c.editMode || SelectedCount() == 1);
    m_c.cmdEdit->setEnabled(editEnabled);
    m.mnuEditQ->setText(c.editMenuCaption);
    m.mnuEditQ->setEnabled(editEnabled);
    m_c.cmdConfirmChanges->setEnabled(c.confirmEnabled);
    m.mnuConfirm->setEnabled(c.confirmEnabled);
    m_c.cmdDelete->setEnabled(c.deleteEnabled && entries);
    m.mnuDeleteQ->setEnabled(c.deleteEnabled && entries);
    const bool testItem = c.testItemEnabled && entries && m_program.database().ItemCount() > 0;
    m_c.cmdTestItem->setEnabled(testItem);
    m.mnuTestItem->setEnabled(testItem);
    m.mnuStartQuiz->setEnabled(entries);
    // The orbs keep their colours in view mode; only their clicks stop.
    for (QLabel* orb : m_c.imgChoiceOrbs)
        orb->setCursor(c.editMode ? Qt::PointingHandCursor : Qt::ArrowCursor);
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

int frmDesign::SelectedCount() const {
    // The indexes, not selectedRows(): that asks every range about every row, which takes
    // seconds for thousands of scattered entries.
    return int(m_c.lstQuestion->selectionModel()->selectedIndexes().size());
}

void frmDesign::SelectOnly(int row) {
    QListView& list = *m_c.lstQuestion;
    if (row < 0 || row >= m_session->List().Count())
        return;
    {
        const QScopedValueRollback quiet(m_listQuiet, true);
        const QModelIndex entry = m_session->List().index(row);
        list.selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
        list.scrollTo(entry);
    }
    lstQuestion_Click();
}

void frmDesign::SelectAddedRows(const QList<int>& rows) {
    ShowListCount();
    QListView& list = *m_c.lstQuestion;
    const QuestionList& entries = m_session->List();
    {
        const QScopedValueRollback quiet(m_listQuiet, true);
        // One range per run of neighbouring rows: selecting entry by entry made a paste or an
        // import of many items take minutes.
        QItemSelection added;
        for (qsizetype at = 0; at < rows.size();) {
            qsizetype last = at;
            while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
                ++last;
            added.select(entries.index(rows[at]), entries.index(rows[last]));
            at = last + 1;
        }
        list.selectionModel()->select(added, QItemSelectionModel::ClearAndSelect);
        if (!rows.isEmpty()) {
            list.selectionModel()->setCurrentIndex(entries.index(rows.first()), QItemSelectionModel::Current);
            list.scrollTo(entries.index(rows.first()));
        }
    }
    lstQuestion_Click();
    MirrorCommands();
}

void frmDesign::SelectQuietly(int row) {
    DesignerModes& modes = m_session->Modes();
    const EditKind kind = modes.Kind();
    modes.SetKind(EditKind::Quiet);
    SelectOnly(row);
    modes.SetKind(kind);
}

void frmDesign::ApplyOutcome(const CommandOutcome& outcome) {
    if (outcome.clearFields)
        ClearAllTextFields();
    if (outcome.databaseEmptied) {
        ClearAllTextFields();
        m_c.lblQuestion->SetCaption("-");
        m_c.lblReviews->SetCaption("");
    }
    ShowListCount();
    if (outcome.showRow >= 0)
        ShowSelectedItem();
    MirrorMode();
    // A refused command leaves every field as the author left it.
    if (outcome.done)
        ShowCurrentItemMode();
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
    case FocusTarget::AnswerD:
        m_c.txtAns[3]->setFocus();
        break;
    case FocusTarget::None:
        break;
    }
}

void frmDesign::cmdAdd_Click() {
    const UndoStep step(*this, "Add");
    if (m_tutorial->Active() && !m_tutorial->NewQuestion())
        return;
    // A wrong numbering tag in answer D holds the author there first.
    if (m_session->Modes().EditMode() && !AnswerDTagsValid())
        return;
    ApplyOutcome(m_session->AddClicked(FieldsOnShow()));
}

void frmDesign::cmdEdit_Click() {
    if (m_tutorial->Active() && !m_tutorial->EditQuestion())
        return;
    const ListSelection selection = CurrentSelection();
    const bool startEditing = !m_session->Modes().EditMode();
    EditFields fields = FieldsOnShow();
    const CommandOutcome outcome = m_session->EditClicked(selection, fields);
    ApplyOutcome(outcome);
    if (startEditing && outcome.done)
        PutFields(fields);
}

ListSelection frmDesign::CurrentSelection() const {
    ListSelection selection{CurrentRow(), {}};
    // The indexes, not selectedRows(): that asks every range about every row, which takes
    // seconds for thousands of scattered entries.
    for (const QModelIndex& index : m_c.lstQuestion->selectionModel()->selectedIndexes())
        selection.selectedRows.append(index.row());
    std::sort(selection.selectedRows.begin(), selection.selectedRows.end());
    return selection;
}

bool frmDesign::LeaveEditMode() {
    if (!m_session->Modes().EditMode())
        return true;
    if (m_session->EditHoldsWork(FieldsOnShow()) &&
        !m_session->Modes().ConfirmDroppingEdit(m_program.services().messages))
        return false;
    EditFields unused;
    ApplyOutcome(m_session->EditClicked(CurrentSelection(), unused));
    return true;
}

void frmDesign::cmdConfirmChanges_Click() {
    const UndoStep step(*this, "Confirm Changes");
    if (!AnswerDTagsValid())
        return;
    ApplyOutcome(m_session->ConfirmChanges(FieldsOnShow(), CurrentRow()));
}

void frmDesign::cmdDelete_Click() {
    const UndoStep step(*this, "Delete");
    ApplyOutcome(m_session->Delete(CurrentSelection(), m_tutorialActive, FieldsOnShow()));
}

void frmDesign::OrbPressed(int orb) {
    if (!m_session->Modes().EditMode())
        return;
    if (m_c.imgChoiceOrbs[orb - 1]->property("lit").toBool()) {
        cIndex = 0;
        ToggleOrb(orb, 0);
    } else {
        cIndex = qint16(orb);
        ToggleOrb(orb, 1);
    }
}

bool frmDesign::AnswerDTagsValid() {
    if (!m_session->Modes().EditMode())
        return true;
    QLineEdit& field = *m_c.txtAns[3];
    const NumberingTagCheck check = CheckNumberingTags(field.text());
    if (check.valid)
        return true;
    field.setSelection(check.selectionStart, check.selectionLength);
    const Refusal refusal = NumberingTagRefusal(m_session->Modes().Kind() == EditKind::Adding);
    m_program.services().messages.ShowMessage(refusal.text, refusal.icon, MsgButtons::OK, refusal.title,
                                              this);
    // The focus comes back once the message has gone.
    QTimer::singleShot(0, &field, [&field, check] {
        field.setFocus();
        field.setSelection(check.selectionStart, check.selectionLength);
    });
    return false;
}

bool frmDesign::AnswerFieldKey(int field, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Up && key.modifiers() == Qt::NoModifier) {
        if (field > 0)
            m_c.txtAns[field - 1]->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_Down && key.modifiers() == Qt::NoModifier) {
        if (field < 3)
            m_c.txtAns[field + 1]->setFocus();
        return true;
    }
    if (key.key() == Qt::Key_A && key.modifiers() == Qt::ControlModifier) {
        SelectAllText(*m_c.txtAns[field], false);
        return true;
    }
    return false;
}

void frmDesign::ChangeSelection(bool invert) {
    QWidget* focused = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        if (!invert) {
            line->selectAll();
            return;
        }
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
            FormatField(*text, [](const FieldText& field) { return MakeFormat(field, FormatKind::Italic); });
        else
            text->selectAll();
        return;
    }
    // The list's selection changes without the selection handling: an open edit ends first, as a
    // click in the list would end it, instead of losing its fields to the multi-selection view.
    if (!LeaveEditMode())
        return;
    QListView& list = *m_c.lstQuestion;
    const QuestionList& entries = m_session->List();
    const int top = list.verticalScrollBar()->value();
    {
        const QScopedValueRollback quiet(m_listQuiet, true);
        if (!entries.IsEmpty()) {
            const QItemSelection all(entries.index(0), entries.index(entries.Count() - 1));
            list.selectionModel()->select(all,
                                          invert ? QItemSelectionModel::Toggle : QItemSelectionModel::Select);
        }
        list.verticalScrollBar()->setValue(top);
    }
    // The selection handling: the multi-selection view, and Edit only for a single entry.
    lstQuestion_Click();
}

bool frmDesign::ShowListHoverTip(const QHelpEvent& event) {
    const QuestionList& entries = m_session->List();
    if (entries.IsEmpty())
        return true;
    const QModelIndex entry = m_c.lstQuestion->indexAt(event.pos());
    QToolTip::showText(event.globalPos(),
                       entry.isValid() ? " " + entries.Entry(entry.row()).text + " " : " Empty ",
                       m_c.lstQuestion->viewport());
    return true;
}

void frmDesign::ShowCharCounts() {
    m_c.lblQCharCount->setText(QuestionCounterText(WithCrLf(m_c.txtQuestion->toPlainText())));
    m_c.lblCharCount->setText(ReviewsCounterText(WithCrLf(m_c.txtReviews->toPlainText())));
}
