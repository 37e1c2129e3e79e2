// The Designer Page's side of the Beginner's Tutorial: what the script reads of the window, the
// controls it switches, and the Designer's own part of its steps.
#include "frmDesign.h"

#include "CLabel.h"
#include "DesignerFields.h"
#include "DesignerPreview.h"
#include "DesignerSaving.h"
#include "Program.h"
#include "QuestionListView.h"
#include "QuestionTypeSwitch.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The tutorial's own controls carry a "W" as their fourth letter (picWizard, lblWNext...).
bool IsTutorialControl(const QObject& control) {
    // Names of three characters or fewer are never tutorial controls, and the size check keeps
    // name[3] in range; for "lblWNext", index 3 is 'W'.
    const QString name = control.objectName();
    return name.size() > 3 && name[3] == 'W';
}

// Decides what EnableAllControls switches: a named, non-tutorial widget that takes input (a
// button, line edit, plain text edit, list view or question type switch), or one whose name starts
// with "img". Unnamed widgets, labels and frames keep their state.
bool IsSwitchedControl(QWidget& widget) {
    if (widget.objectName().isEmpty() || IsTutorialControl(widget))
        return false;
    return qobject_cast<QAbstractButton*>(&widget) || qobject_cast<QLineEdit*>(&widget) ||
           qobject_cast<QPlainTextEdit*>(&widget) || qobject_cast<QListView*>(&widget) ||
           qobject_cast<QuestionTypeSwitch*>(&widget) || widget.objectName().startsWith("img");
}
} // namespace

void frmDesign::StartTutorial() {
    // The tutorial puts the open database away: work not yet saved is offered first, as Open does.
    if (!m_tutorial->Active()) {
        // When the tutorial is already running, the question is skipped. Staying open cancels the
        // start, and so does a chosen save that fails, so no work is lost. Any other answer goes
        // on without saving.
        const ClosingStep step = m_session->AskAboutUnsavedWork(
            FieldsOnShow(),
            "You haven't saved the changes made to the current database. \r\nSave it now before starting the "
            "tutorial?");
        if (step == ClosingStep::StayOpen || (step == ClosingStep::SaveAndClose && !m_saving->SaveChanges()))
            return;
    }
    // The database is put away: what was done to it can no longer be undone.
    ForgetUndo();
    m_tutorial->Start();
}

// The tutorial's Next label is handled by the tutorial object itself.
void frmDesign::lblWNext_Click() {
    m_tutorial->lblWNext_Click();
}

// A snapshot the tutorial script reads to check a step: the list count, the mode, the focused
// control's name (empty when nothing in the window has focus), the texts as shown and the correct
// choice held by the fields.
TutorialView frmDesign::View() const {
    TutorialView view;
    view.listCount = m_session->List().Count();
    view.editMode = m_session->Modes().EditMode();
    if (const QWidget* focused = focusWidget())
        view.focus = focused->objectName();
    view.questionText = m_c.txtQuestion->toPlainText();
    for (int i = 0; i < 4; ++i)
        view.answers[i] = m_c.txtAns[i]->text();
    view.cIndex = m_fields->CorrectChoice();
    return view;
}

// Each name is looked up as a menu, then an action, then a widget. A menu is switched through its
// menuAction, so its entry in the menu bar greys out. A name that matches nothing is skipped.
void frmDesign::SetEnabled(const QStringList& names, bool enabled) {
    for (const QString& name : names) {
        if (auto* menu = findChild<QMenu*>(name))
            menu->menuAction()->setEnabled(enabled);
        else if (auto* action = findChild<QAction*>(name))
            action->setEnabled(enabled);
        else if (auto* widget = findChild<QWidget*>(name))
            widget->setEnabled(enabled);
    }
}

// Only widgets are shown or hidden; a name of an action or an unknown name does nothing.
void frmDesign::SetShown(const QStringList& names, bool shown) {
    for (const QString& name : names)
        if (auto* widget = findChild<QWidget*>(name))
            widget->setVisible(shown);
}

// Three passes: the switched widgets, the actions whose names start with "mnu", and every menu's
// own entry. Actions with other names are left as they are.
void frmDesign::EnableAllControls(bool enabled) {
    for (QWidget* widget : findChildren<QWidget*>())
        if (IsSwitchedControl(*widget))
            widget->setEnabled(enabled);
    for (QAction* action : findChildren<QAction*>())
        if (action->objectName().startsWith("mnu"))
            action->setEnabled(enabled);
    for (QMenu* menu : findChildren<QMenu*>())
        menu->menuAction()->setEnabled(enabled);
}

// The list that EnableAll restores: every named widget that is not a tutorial control, and every
// action, named or not. Each entry sets exactly one of its two pointers.
QList<frmDesign::EnabledState> frmDesign::EnabledStates() {
    QList<EnabledState> states;
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !IsTutorialControl(*widget))
            states.append({widget, nullptr, widget->isEnabled()});
    for (QAction* action : findChildren<QAction*>())
        states.append({nullptr, action, action->isEnabled()});
    return states;
}

void frmDesign::RestoreEnabledStates(const QList<EnabledState>& states) {
    for (const EnabledState& state : states) {
        if (state.widget)
            state.widget->setEnabled(state.enabled);
        else if (state.action)
            state.action->setEnabled(state.enabled);
    }
}

// The items become one default item with no file path. The session is made afresh only after the
// database changes, so it is built over the new items. Undo, the list count, the fields and the
// caption then follow.
void frmDesign::ResetToEmptyDatabase() {
    QuizDatabase& database = m_program.database();
    database.Items = {QuizItem{}};
    database.Path.clear();
    NewSession();
    ForgetUndo();
    ShowListCount();
    ClearAllTextFields();
    m_preview->ShowCaption("-");
}

// Carries out the Designer's part of a tutorial step.
void frmDesign::RunAction(TutorialAction action) {
    // Not held across the switch: clearing the Designer makes a new session.
    auto modes = [this]() -> DesignerModes& { return m_session->Modes(); };
    switch (action) {
    case TutorialAction::ClearDesigner:
        // Taken before anything is switched, so that EnableAll can put back the state from before
        // the tutorial.
        m_enabledBeforeTutorial = EnabledStates();
        m_c.cmdTestItem->hide();
        ResetToEmptyDatabase();
        modes().SetKind(EditKind::Editing);
        break;
    case TutorialAction::DisableAll:
        EnableAllControls(false);
        break;
    case TutorialAction::EnableAll:
        // The tutorial is over: every control and menu item as it was before, the commands as the
        // modes now say.
        EnableAllControls(true);
        RestoreEnabledStates(m_enabledBeforeTutorial);
        MirrorCommands();
        break;
    case TutorialAction::ShowAddQuestionPart:
        // Whether the list already holds items is passed along to StartAdding.
        modes().StartAdding(!m_session->List().IsEmpty());
        MirrorMode();
        // The tutorial brings in the question and reviews fields at their own steps.
        m_c.txtQuestion->hide();
        m_c.txtReviews->hide();
        break;
    case TutorialAction::ShowEditTools:
        for (QWidget* tools : {m_c.questionTools, m_c.answerTools, m_c.reviewTools})
            tools->show();
        break;
    case TutorialAction::AnswersEditable:
    case TutorialAction::AnswersLocked:
    case TutorialAction::UnlockAnswers:
        // AnswersEditable gives writable fields with a frame, and AnswersLocked gives read-only
        // fields with a frame. UnlockAnswers only makes them writable and leaves the frame as it
        // is.
        for (QLineEdit* field : m_c.txtAns) {
            field->setReadOnly(action == TutorialAction::AnswersLocked);
            if (action != TutorialAction::UnlockAnswers)
                field->setFrame(true);
        }
        break;
    case TutorialAction::AddingKind:
        modes().SetKind(EditKind::Adding);
        break;
    case TutorialAction::SuppressListClick:
    case TutorialAction::AllowListClick:
        // Suppress pauses the list's click handling, and Allow resumes it.
        m_c.lstQuestion->PauseHandling(action == TutorialAction::SuppressListClick);
        break;
    case TutorialAction::EmptyReviewTitle:
        m_c.lblRevTitle->clear();
        break;
    case TutorialAction::SelectAllQuestion:
        m_c.txtQuestion->setFocus();
        m_c.txtQuestion->selectAll();
        break;
    case TutorialAction::FinishDesigner:
        // Leaves an empty, unmodified database, shown in view mode with the list focused and
        // Delete off.
        ResetToEmptyDatabase();
        m_program.document().SetModified(false);
        m_c.lstQuestion->setEnabled(true);
        modes().SetKind(EditKind::Adding);
        ToggleEditMode(false);
        m_c.lblQNum->setText("Question &List (0):");
        m_c.cmdDelete->setEnabled(false);
        m_c.menus.mnuDeleteQ->setEnabled(false);
        m_c.lstQuestion->setFocus();
        break;
    }
}
