#include "frmDesign.h"

#include "CLabel.h"
#include "DesignerWindows.h"
#include "FieldRoom.h"
#include "Helpers.h"
#include "Program.h"
#include "QuestionTypeSwitch.h"
#include "Tips.h"
#include "WidgetHelpers.h"
#include "clsPalette.h"
#include "frmFind.h"
#include "frmMainPictures.h"
#include "frmTextEditor.h"
#include "frmTip.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr const char* OrbPictures[2] = {":/designer/orb_unlit.svg", ":/designer/orb_lit.svg"};
constexpr int OrbSize = 16;
} // namespace

frmDesign::frmDesign(Program& program, DesignerWindows& windows)
    : QMainWindow(nullptr), m_program(program), m_windows(windows) {
    Q_INIT_RESOURCE(designer);
    // The review pages' arrows are the quiz screen's pictures.
    Q_INIT_RESOURCE(quiz);
    setObjectName("frmDesign");
    // The title marks unsaved changes, as editors do.
    setWindowTitle("Designer Page[*]");
    resize(820, 600);
    m_c = BuildDesignerControls(*this);
    NewSession();
    for (QLabel* orb : m_c.imgChoiceOrbs)
        orb->installEventFilter(this);
    for (QLabel* arrow : m_c.imgNavi)
        arrow->installEventFilter(this);
    for (QLineEdit* field : m_c.txtAns)
        field->installEventFilter(this);
    m_c.lstQuestion->installEventFilter(this);
    m_c.lstQuestion->viewport()->installEventFilter(this);
    ConnectItemCommands();
    ConnectFileCommands();
    ConnectTools();
    ConnectAuthoringTools();
    ConnectUndo();
    connect(&program.document(), &QuizDocument::modifiedChanged, this, &QWidget::setWindowModified);
    // Made once the controls exist: the tutorial finds them by name.
    m_tutorial = std::make_unique<DesignerTutorial>(*this, *this, program.services().messages,
                                                    program.services().clock, m_tutorialActive);
    ToggleOrb(0, 0);
    ToggleEditMode(false);
}

frmDesign::~frmDesign() = default;

void frmDesign::Load(DesignerEntry entry) {
    NewSession();
    ForgetUndo();
    m_closed = false;
    m_pager.InitArrows();
    m_session->Modes().SetKind(EditKind::Editing);
    m_session->Modes().suppressListClick = false;
    ClearAllTextFields();
    m_c.lblQuestion->SetCaption("");
    FillUps();
    ToggleEditMode(false);
    DesignerMenus& m = m_c.menus;
    const bool newQuestionnaire = entry == DesignerEntry::NewQuestionnaire;
    m.mnuProperties->setEnabled(!newQuestionnaire);
    m.mnuLogout->setEnabled(!newQuestionnaire);
    if (newQuestionnaire) {
        m.mnuTestItem->setEnabled(false);
        m_c.cmdTestItem->setEnabled(false);
    }
    for (QLineEdit* field : m_c.txtAns)
        field->setFrame(!m_session->List().IsEmpty());

    show();
    raise();
    activateWindow();
    const bool firstRun = m_program.session().FirstRun();
    if (ShowTipsOnDesignerOpen(m_program.services().settingsStore, firstRun))
        m_windows.Tip().ShowTips();
    if (firstRun)
        WelcomeFirstRun();
}

void frmDesign::FillUps() {
    const int row = m_session->FillUps();
    ShowListCount();
    if (row < 0) {
        ToggleOrb(0, 0);
        return;
    }
    SelectOnly(row);
    const QuestionList& list = m_session->List();
    cIndex = m_session->Database().Item(list.Entry(row).itemIndex).CorrectChoice;
    ToggleOrb(cIndex, 1);
    m_c.lblQNum->setText(list.CountLabel());
    m_c.menus.mnuStartQuiz->setEnabled(true);
}

void frmDesign::ToggleEditMode(bool bEditMode) {
    m_session->Modes().ToggleEditMode(bEditMode, !m_session->List().IsEmpty());
    MirrorMode();
    ShowCurrentItemMode();
}

void frmDesign::ShowCurrentItemMode() {
    const int row = CurrentRow();
    if (m_session->List().IsEmpty() || row < 0 || row >= m_session->List().Count())
        return;
    const DesignerModes& modes = m_session->Modes();
    const QuizItem& item = m_session->Database().Item(m_session->List().Entry(row).itemIndex);
    if (modes.Kind() == EditKind::Editing)
        PutFieldText(*m_c.txtAns[3],
                     modes.Commands().rawAnswerD ? item.Choices[3]
                                                 : TrimBlanks(RenderChoiceD(item.Choices[3])),
                     AnswerFieldLimit);
    // A new item starts with the type of the item selected when it was begun.
    m_c.picQModeHolder->SetTrueFalse(item.QuestionMode == QuizItem::TrueFalse);
}

void frmDesign::MirrorMode() {
    const DesignerModes& modes = m_session->Modes();
    const bool editMode = modes.EditMode();
    const bool entries = !m_session->List().IsEmpty();
    m_c.picViewMode->setVisible(!editMode);
    m_c.shpQBorder->setVisible(!editMode);
    for (QWidget* part : {static_cast<QWidget*>(m_c.txtQuestion), static_cast<QWidget*>(m_c.txtReviews),
                          static_cast<QWidget*>(m_c.lblQCharCount), static_cast<QWidget*>(m_c.lblCharCount),
                          m_c.questionTools, m_c.reviewTools, m_c.answerTools})
        part->setVisible(editMode);
    if (!editMode)
        m_palette->Hide();
    for (QLineEdit* field : m_c.txtAns) {
        field->setReadOnly(!editMode);
        field->setFrame(editMode || entries);
    }
    MirrorCommands();
    if (editMode && m_c.txtQuestion->isEnabled())
        m_c.txtQuestion->setFocus();
    ShowCharCounts();
}

void frmDesign::ToggleOrb(int orbIndex, int iValue) {
    for (int orb = 1; orb <= 4; ++orb) {
        QLabel& image = *m_c.imgChoiceOrbs[orb - 1];
        const bool lit = orb == orbIndex && iValue == 1;
        image.setProperty("lit", lit);
        image.setPixmap(Picture(OrbPictures[lit ? 1 : 0], OrbSize, devicePixelRatioF()));
        image.setToolTip(orb == orbIndex ? " Correct answer " : " Wrong answer ");
    }
}

void frmDesign::NewSession() {
    auto session = std::make_unique<DesignerSession>(m_program.document(), m_program.services().messages,
                                                     m_program.settings());
    QItemSelectionModel* earlierSelection = m_c.lstQuestion->selectionModel();
    m_c.lstQuestion->setModel(&session->List());
    delete earlierSelection;
    connect(m_c.lstQuestion->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_listQuiet)
            lstQuestion_Click();
    });
    m_session = std::move(session);
}

int frmDesign::QuestionCount() const {
    return m_session->List().Count();
}

bool frmDesign::SaveCommandEnabled() const {
    return m_c.menus.mnuSave->isEnabled();
}

void frmDesign::DatabaseSaved() {
    m_session->MarkSaved();
    m_undo.setClean();
    MirrorCommands();
    m_c.menus.mnuProperties->setEnabled(true);
}

void frmDesign::DatabaseOpened() {
    ForgetUndo();
    FillUps();
    if (m_session->List().IsEmpty()) {
        ClearAllTextFields();
        m_c.lblQuestion->SetCaption("");
    }
    ToggleEditMode(false);
    DatabaseSaved();
    m_c.menus.mnuLogout->setEnabled(true);
}

bool frmDesign::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int orb = 0; orb < 4; ++orb)
            if (watched == m_c.imgChoiceOrbs[orb]) {
                OrbPressed(orb + 1);
                return true;
            }
        for (int arrow = 0; arrow < 2; ++arrow)
            if (watched == m_c.imgNavi[arrow]) {
                NavigatePage(arrow == 0 ? PageDirection::Previous : PageDirection::Next);
                return true;
            }
    }
    const bool inQuestion = watched == m_c.txtQuestion->viewport();
    if (type == QEvent::MouseButtonPress && (inQuestion || watched == m_c.txtReviews->viewport()))
        m_palette->Hide();
    if (type == QEvent::MouseButtonRelease && inQuestion)
        QuestionClicked();
    if (type == QEvent::FocusOut && watched == m_c.txtReviews)
        m_palette->Hide();
    if (type == QEvent::ToolTip && watched == m_c.lstQuestion->viewport())
        return ShowListHoverTip(static_cast<QHelpEvent&>(*event));
    if (type == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == m_c.lstQuestion && key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
            cmdDelete_Click();
            return true;
        }
        if (watched == m_c.lstQuestion && key.modifiers() == Qt::ControlModifier &&
            (key.key() == Qt::Key_C || key.key() == Qt::Key_V)) {
            key.key() == Qt::Key_C ? CopyItems() : PasteItems();
            return true;
        }
        for (QPlainTextEdit* field : {m_c.txtQuestion, m_c.txtReviews})
            if (watched == field && TextFieldKey(*field, key))
                return true;
        for (int field = 0; field < 4; ++field)
            if (watched == m_c.txtAns[field] && AnswerFieldKey(field, key))
                return true;
    }
    // Only a move to another control validates: opening a menu, or a message box taking the
    // focus, does not (that showed the message twice and blocked the menu).
    if (type == QEvent::FocusOut && watched == m_c.txtAns[3]) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            reason != Qt::ActiveWindowFocusReason && !AnswerDTagsValid())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmDesign::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_S && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        SaveAs();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
