/*
 * Builds the Designer Page window and runs its opening, its mode switches and its answers to the
 * database manager. The constructor makes the controls into m_c and then the parts working on them
 * (fields, preview, saving). It then makes a DesignerSession over the program's document, wires
 * the commands, and makes the tutorial last. Load starts a fresh session on each opening, and
 * DatabaseOpened refills the current one from the document. Both forget Undo and end in view mode.
 * ToggleEditMode lets the session's modes switch, and then MirrorMode and ShowCurrentItemMode show
 * the result on the controls.
 */
#include "frmDesign.h"

#include "DesignerFields.h"
#include "DesignerPreview.h"
#include "DesignerSaving.h"
#include "DesignerWindows.h"
#include "Helpers.h"
#include "Program.h"
#include "QuestionListView.h"
#include "QuestionTypeSwitch.h"
#include "Tips.h"
#include "frmFind.h"
#include "frmTextEditor.h"
#include "frmTip.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmDesign::frmDesign(Program& program, DesignerWindows& windows)
    : QMainWindow(nullptr), m_program(program), m_windows(windows) {
    Q_INIT_RESOURCE(designer);
    // The review pages' arrows are the quiz screen's pictures.
    Q_INIT_RESOURCE(quiz);
    setObjectName("frmDesign");
    // The title marks unsaved changes, as editors do.
    setWindowTitle("Designer Page[*]");
    resize(820, 600);
    // The controls come first because DesignerFields, DesignerPreview and DesignerSaving all work
    // on them.
    m_c = BuildDesignerControls(*this);
    m_fields = std::make_unique<DesignerFields>(m_c, program.services().messages, *this);
    m_preview = std::make_unique<DesignerPreview>(m_c);
    m_saving = std::make_unique<DesignerSaving>(program, windows, *this, *this);
    // NewSession uses m_c.lstQuestion and m_fields, so it has to follow both.
    NewSession();
    ConnectItemCommands();
    ConnectFileCommands();
    ConnectTools();
    ConnectAuthoringTools();
    ConnectUndo();
    // The document's modified flag drives the [*] marker in the title.
    connect(&program.document(), &QuizDocument::modifiedChanged, this, &QWidget::setWindowModified);
    // Made once the controls exist: the tutorial finds them by name.
    m_tutorial = std::make_unique<DesignerTutorial>(*this, *this, program.services().messages,
                                                    program.services().clock, m_tutorialActive);
    // The window starts with no choice marked correct, and in view mode.
    m_fields->MarkCorrect(0);
    ToggleEditMode(false);
}

frmDesign::~frmDesign() = default;

void frmDesign::Load(DesignerEntry entry) {
    // Each opening starts over: a fresh session and empty Undo, the first preview page, the
    // Editing kind, list handling resumed, and empty fields and caption. Then FillUps runs and the
    // window switches to view mode.
    NewSession();
    ForgetUndo();
    m_closed = false;
    m_preview->ResetPages();
    m_session->Modes().SetKind(EditKind::Editing);
    // A pause left over from the last visit would make ChooseItem ignore every request.
    m_c.lstQuestion->PauseHandling(false);
    ClearAllTextFields();
    m_preview->ShowCaption("");
    FillUps();
    ToggleEditMode(false);
    DesignerMenus& m = m_c.menus;
    const bool newQuestionnaire = entry == DesignerEntry::NewQuestionnaire;
    m.mnuProperties->setEnabled(!newQuestionnaire);
    m.mnuLogout->setEnabled(!newQuestionnaire);
    // These are only disabled here. For any other entry they keep whatever state they had.
    if (newQuestionnaire) {
        m.mnuTestItem->setEnabled(false);
        m_c.cmdTestItem->setEnabled(false);
    }
    for (QLineEdit* field : m_c.txtAns)
        field->setFrame(!m_session->List().IsEmpty());

    show();
    raise();
    activateWindow();
    // Tips show once the window is up, and the first-run welcome comes after them.
    const bool firstRun = m_program.session().FirstRun();
    if (ShowTipsOnDesignerOpen(m_program.services().settingsStore, firstRun))
        m_windows.Tip().ShowTips();
    if (firstRun)
        WelcomeFirstRun();
}

void frmDesign::FillUps() {
    // The session gives the row to show, negative when the list is empty. In that case no orb is
    // lit and Start This Quiz keeps its state.
    const int row = m_session->FillUps();
    ShowListCount();
    if (row < 0) {
        m_fields->MarkCorrect(0);
        return;
    }
    SelectOnly(row);
    const QuestionList& list = m_session->List();
    // The row's entry names its item by index in the database, and that item's CorrectChoice
    // lights the orb.
    m_fields->MarkCorrect(m_session->Database().Item(list.Entry(row).itemIndex).CorrectChoice);
    m_c.lblQNum->setText(list.CountLabel());
    m_c.menus.mnuStartQuiz->setEnabled(true);
}

void frmDesign::ToggleEditMode(bool bEditMode) {
    // The second argument tells the modes whether the list has any entries.
    m_session->Modes().ToggleEditMode(bEditMode, !m_session->List().IsEmpty());
    MirrorMode();
    ShowCurrentItemMode();
}

void frmDesign::ShowCurrentItemMode() {
    const int row = CurrentRow();
    // Nothing is shown without a valid current row, for example -1 when nothing is selected, or a
    // row past Count.
    if (m_session->List().IsEmpty() || row < 0 || row >= m_session->List().Count())
        return;
    const DesignerModes& modes = m_session->Modes();
    const QuizItem& item = m_session->Database().Item(m_session->List().Entry(row).itemIndex);
    // While editing, answer D goes in raw when rawAnswerD is set. Otherwise it goes in as
    // RenderChoiceD renders it, with blanks trimmed.
    if (modes.Kind() == EditKind::Editing)
        m_fields->PutChoice(3, modes.Commands().rawAnswerD ? item.Choices[3]
                                                           : TrimBlanks(RenderChoiceD(item.Choices[3])));
    // A new item starts with the type of the item selected when it was begun.
    m_c.picQModeHolder->SetTrueFalse(item.QuestionMode == QuizItem::TrueFalse);
}

void frmDesign::MirrorMode() {
    const DesignerModes& modes = m_session->Modes();
    const bool editMode = modes.EditMode();
    const bool entries = !m_session->List().IsEmpty();
    // Edit mode shows the text fields and tool bars and hides the preview frames. View mode does
    // the reverse and hides the colour palette too.
    m_c.picViewMode->setVisible(!editMode);
    m_c.shpQBorder->setVisible(!editMode);
    for (QWidget* part : {static_cast<QWidget*>(m_c.txtQuestion), static_cast<QWidget*>(m_c.txtReviews),
                          static_cast<QWidget*>(m_c.lblQCharCount), static_cast<QWidget*>(m_c.lblCharCount),
                          m_c.questionTools, m_c.reviewTools, m_c.answerTools})
        part->setVisible(editMode);
    if (!editMode)
        m_fields->HidePalette();
    for (QLineEdit* field : m_c.txtAns) {
        field->setReadOnly(!editMode);
        // The answer fields get a frame when editing, or in view mode when there are entries to
        // show.
        field->setFrame(editMode || entries);
    }
    MirrorCommands();
    // The focus moves only to an enabled question field.
    if (editMode && m_c.txtQuestion->isEnabled())
        m_c.txtQuestion->setFocus();
    m_fields->ShowCharCounts();
}

void frmDesign::NewSession() {
    // The view shows the new list before the old one goes.
    auto session = std::make_unique<DesignerSession>(m_program.document(), m_program.services().messages,
                                                     m_program.settings());
    m_c.lstQuestion->ShowList(session->List());
    // The fields follow the new modes before the move below destroys the old session.
    m_fields->FollowModes(session->Modes());
    m_session = std::move(session);
}

int frmDesign::QuestionCount() const {
    return m_session->List().Count();
}

bool frmDesign::SaveCommandEnabled() const {
    // Save's state is read back from its menu item.
    return m_c.menus.mnuSave->isEnabled();
}

void frmDesign::DatabaseSaved() {
    // The session and the Undo stack both take the current state as the saved one. Properties
    // becomes available as well, since the database now has a file.
    m_session->MarkSaved();
    m_undo.setClean();
    MirrorCommands();
    m_c.menus.mnuProperties->setEnabled(true);
}

void frmDesign::DatabaseOpened() {
    // Undo is forgotten before the list is refilled from the opened database.
    ForgetUndo();
    FillUps();
    if (m_session->List().IsEmpty()) {
        // Nothing of the database shown before stays: its question, nor its reviews.
        ClearAllTextFields();
        m_preview->ShowCaption("");
    }
    ToggleEditMode(false);
    // The database just read is what is on disk, so it counts as saved, and Log out becomes
    // available.
    DatabaseSaved();
    m_c.menus.mnuLogout->setEnabled(true);
}

void frmDesign::keyPressEvent(QKeyEvent* event) {
    // Escape with no modifier closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_S && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Ctrl+Shift+S is handled here rather than by the menu item, and SaveAs is told whether
        // the list is empty.
        m_saving->SaveAs(m_session->List().IsEmpty());
        return;
    }
    // Any other key goes to QMainWindow's own handling.
    QMainWindow::keyPressEvent(event);
}
