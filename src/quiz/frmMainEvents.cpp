// The quiz screen's handlers: clicks, keys, the icons, the display modes, activation and closing.
#include "frmMain.h"

#include "AnswerKeys.h"

#include "Clock.h"
#include "ControlAccess.h"
#include "Lockout.h"
#include "Messages.h"
#include "Program.h"
#include "SettingsStore.h"
#include "SoundEffects.h"
#include "WidgetHelpers.h"
#include "clsLabelHover.h"
#include "frmHelp.h"
#include "frmHint.h"
#include "frmMainPictures.h"
#include "frmMainTitlePanel.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// In full screen, a pointer within this many pixels of the window's top, and left of the result
// link, brings the title panel in.
constexpr int TitlePanelReach = 40;

// Only the release of the left button counts as a click. eventFilter also requires the release to
// fall inside the control, so a press dragged off the control before release does nothing.
bool IsClick(const QEvent& event) {
    if (event.type() != QEvent::MouseButtonRelease)
        return false;
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// Keypad and group-switch flags are masked off, so comparisons such as `== Qt::AltModifier` still
// hold for arrow keys on the numeric keypad.
Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
} // namespace

// The buttons at positions 0 to 5 map to RunButton 1 to 6. Each lambda captures its own index by
// value.
void frmMain::ConnectControls() {
    for (int index = 0; index < 6; ++index)
        connect(m_controls.cmdButtons[index], &QPushButton::clicked, this,
                [this, index] { ClickButton(RunButton(index + 1)); });
    connect(m_controls.cmdNext, &QPushButton::clicked, this, [this] { Follow(m_run.NextQuestion()); });
    // The hover click and the accessible press share one lambda per link, so both paths act
    // identically.
    const auto viewResult = [this] { OpenResult(); };
    const auto toggleTray = [this] { Follow(m_run.ToggleReviewTray()); };
    connect(m_viewResultHover, &clsLabelHover::Click, this, viewResult);
    connect(m_hideRevHover, &clsLabelHover::Click, this, toggleTray);
    // A press from the keyboard or a screen reader does what a click does.
    connect(ControlAccess::Of(m_controls.lblViewResult), &ControlAccess::Pressed, this, viewResult);
    connect(ControlAccess::Of(m_controls.lblHideRev), &ControlAccess::Pressed, this, toggleTray);
    // These labels take keyboard and screen-reader presses through Clicked, the same routine that
    // mouse clicks reach from eventFilter.
    for (QLabel* control : PicturesAndChoices())
        connect(ControlAccess::Of(control), &ControlAccess::Pressed, this,
                [this, control] { Clicked(control); });
}

QList<QLabel*> frmMain::PicturesAndChoices() const {
    const frmMainControls& c = m_controls;
    return {c.lblAnswers[0], c.lblAnswers[1], c.lblAnswers[2], c.lblAnswers[3], c.lblTF[0], c.lblTF[1],
            c.imgNavi[0],    c.imgNavi[1],    c.imgFullscreen, c.imgHome,       c.imgAdmin, c.imgSound};
}

// Widgets whose top-level window is not this screen are left to the base filter. Key presses and
// releases return their handler's result, and true swallows the event so the focused widget does
// not act on it too. Clicks are not consumed and still go on to the base filter.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control->window() != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return HandleKeyPress(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease)
        return HandleKeyRelease(*static_cast<QKeyEvent*>(event));
    if (IsClick(*event) && control->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        Clicked(watched);
    return QWidget::eventFilter(watched, event);
}

// Each branch compares against a different control, so one object triggers at most one action.
// Answer slots and True/False labels are passed numbered from 1. An arrow changes only the review
// page, so only the tray is mirrored.
void frmMain::Clicked(QObject* watched) {
    for (int slot = 0; slot < 4; ++slot)
        if (watched == m_controls.lblAnswers[slot])
            ClickAnswer(slot + 1);
    for (int index = 0; index < 2; ++index)
        if (watched == m_controls.lblTF[index])
            ClickTrueFalse(index + 1);
    for (int arrow = 0; arrow < 2; ++arrow)
        if (watched == m_controls.imgNavi[arrow]) {
            m_run.NavigatePage(arrow == 0 ? PageDirection::Previous : PageDirection::Next);
            MirrorTray();
        }
    if (watched == m_controls.imgFullscreen)
        ToggleScreenMode();
    else if (watched == m_controls.imgHome)
        GoHome();
    else if (watched == m_controls.imgAdmin)
        OpenDesigner();
    else if (watched == m_controls.imgSound)
        SwitchSound();
}

// Returning true consumes the key; false lets it reach the focused widget. `letter` allows Shift
// but not Alt or Ctrl. Alt+N therefore returns false and is left to Next's access key, so Next
// acts once. While the result link is visible, N, R, S and L do nothing, but E still works when
// ending is enabled.
bool frmMain::HandleKeyPress(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = Modifiers(key);
    const RunControls& controls = m_run.Controls();
    const bool resultLink = m_run.Progress().ResultLinkVisible;
    // Alt and Ctrl with a letter belong to the buttons' access keys: one press acts once.
    const bool letter = !(modifiers & (Qt::AltModifier | Qt::ControlModifier));
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Page keys need Alt alone. Alt+Shift+Left returns false.
        if (modifiers != Qt::AltModifier)
            return false;
        m_run.NavigatePage(key.key() == Qt::Key_Left ? PageDirection::Previous : PageDirection::Next);
        MirrorTray();
        return true;
    case Qt::Key_N:
        if (!letter || resultLink || !controls.NextVisible)
            return false;
        Follow(m_run.NextQuestion());
        return true;
    case Qt::Key_R:
        if (!letter || resultLink || !controls.RandoluteEnabled)
            return false;
        Follow(m_run.Randolute());
        return true;
    case Qt::Key_S:
        if (!letter || resultLink || !controls.SlashEnabled)
            return false;
        Follow(m_run.Slash());
        return true;
    case Qt::Key_L:
        // Later is refused while Next is visible, the same condition HandleKeyRelease checks for
        // Ctrl+Space.
        if (!letter || !controls.LaterEnabled || resultLink || controls.NextVisible)
            return false;
        Follow(m_run.Later());
        return true;
    case Qt::Key_F1:
        // A nonzero setting turns the key off, and returning false passes it on unhandled.
        if (m_program.settings().HideReview != 0)
            return false;
        Follow(m_run.ToggleReviewTray());
        return true;
    case Qt::Key_F5:
        if (m_program.settings().DisableRestart != 0)
            return false;
        RestartQuiz(false, 0);
        return true;
    case Qt::Key_F11:
        ToggleScreenMode();
        return true;
    case Qt::Key_E:
        if (!letter || !controls.EndTestEnabled)
            return false;
        Follow(m_run.EndTest());
        return true;
    case Qt::Key_Space:
        // Ctrl+Space acts when released; the focused button must not take the press.
        return modifiers == Qt::ControlModifier;
    default:
        // A key that maps to no answer gives slot 0, which AnswerByKey rejects, so the key passes
        // through.
        return letter && AnswerByKey(AnswerSlotOfKey(key.key()));
    }
}

// A True/False item accepts only slots 1 and 2. For example, the key for slot 3 returns false
// there. The final return covers a value outside the listed areas.
bool frmMain::AnswerByKey(int slot) {
    if (slot == 0)
        return false;
    switch (m_run.Item().Area) {
    case AnswerArea::Choices:
        ClickAnswer(slot);
        return true;
    case AnswerArea::TrueFalse:
        if (slot > 2)
            return false;
        ClickTrueFalse(slot);
        return true;
    case AnswerArea::None:
        return false;
    }
    return false;
}

// Auto-repeated releases are ignored, so holding Ctrl+Space defers the question only once. The
// release is swallowed even when Later is not allowed at that moment.
bool frmMain::HandleKeyRelease(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Space || Modifiers(key) != Qt::ControlModifier || key.isAutoRepeat())
        return false;
    const RunControls& controls = m_run.Controls();
    if (controls.LaterEnabled && !m_run.Progress().ResultLinkVisible && !controls.NextVisible)
        Follow(m_run.Later());
    return true;
}

void frmMain::ClickAnswer(int slot) {
    Follow(m_run.AnswerChoice(slot));
}

void frmMain::ClickTrueFalse(int label) {
    Follow(m_run.AnswerTrueFalse(label));
}

// Restart and Help do not go through the run. Restart calls RestartQuiz with the same arguments as
// F5.
void frmMain::ClickButton(RunButton button) {
    switch (button) {
    case RunButton::Slash:
        Follow(m_run.Slash());
        break;
    case RunButton::Randolute:
        Follow(m_run.Randolute());
        break;
    case RunButton::Later:
        Follow(m_run.Later());
        break;
    case RunButton::Restart:
        RestartQuiz(false, 0);
        break;
    case RunButton::EndTest:
        Follow(m_run.EndTest());
        break;
    case RunButton::Help:
        OpenHelp();
        break;
    }
}

// The help window is built on first use, parented to this screen and reused afterwards.
void frmMain::OpenHelp() {
    if (!m_help)
        m_help = new frmHelp(m_program, this);
    m_program.services().messages.ShowModal(*m_help);
}

// The result window is likewise built once. Each opening passes it fresh counters, stats, the
// question count and the time limit.
void frmMain::OpenResult() {
    if (!m_result)
        m_result = new frmResult(m_program, *this, this);
    m_result->ShowResult({m_run.Counters(), m_run.Stats(), m_run.RunQuestionCount(), m_request.timeLimit});
}

void frmMain::ToggleScreenMode() {
    // Nothing is drawn half-way through the switch.
    setUpdatesEnabled(false);
    ApplyScreenMode(m_mode == ScreenMode::Normal ? ScreenMode::FullScreen : ScreenMode::Normal);
    setUpdatesEnabled(true);
    update();
}

// The title panel is stopped before any geometry changes. Visibility is read first because
// changing window flags hides a Qt window, so it must be shown again afterwards. Full screen lifts
// the size limits before taking the screen's geometry; normal mode restores the fixed size and
// then centres. The pointer watch runs only in full screen. The layout comes after the font change
// because heights are measured from fonts.
void frmMain::ApplyScreenMode(ScreenMode mode) {
    m_titlePanel->Stop();
    const bool shown = isVisible();
    m_mode = mode;
    const bool full = mode == ScreenMode::FullScreen;
    if (full) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(screen()->geometry());
        setWindowState(Qt::WindowFullScreen);
        m_pointerWatch.start();
    } else {
        m_pointerWatch.stop();
        setWindowState(Qt::WindowNoState);
        setWindowFlags(NormalWindowFlags);
        setFixedSize(NormalWindowSize);
        CentreOnScreen();
    }
    SetCaption();
    ApplyFontSize(*this, NormalFontPoints + (full ? FullScreenExtraPoints : 0));
    MirrorStatusIcons();
    ShowModeIcon();
    if (shown)
        show();
    LayOutScreen(m_controls, size(), m_mode);
    // The same item stays on screen, answered or not; only its choices are measured anew.
    m_run.Relayout();
    Mirror();
}

// Any size change, including the one a window-state change brings later, lays the controls out
// again and mirrors the run.
void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutScreen(m_controls, size(), m_mode);
    Mirror();
}

// The cursor position is read directly, so this works only when called repeatedly. For example,
// with the result link at x=500, a pointer at (300, 20) slides the panel in, while (600, 20)
// slides it out. A title of "-" gets no panel, and a panel already moving or shown is not
// restarted.
void frmMain::FollowPointer() {
    if (m_mode != ScreenMode::FullScreen || !isVisible())
        return;
    const QPoint at = mapFromGlobal(QCursor::pos());
    const bool nearTop =
        rect().contains(at) && at.y() < TitlePanelReach && at.x() < m_controls.lblViewResult->x();
    if (!nearTop) {
        m_titlePanel->SlideOut();
        return;
    }
    if (m_request.title == "-" || m_titlePanel->MovingOrShown())
        return;
    m_titlePanel->SlideIn(m_request.title, m_request.author, width());
    // The icons stay above the panel, so they can be seen and clicked at any time.
    for (QLabel* icon :
         {m_controls.imgAdmin, m_controls.imgFullscreen, m_controls.imgHome, m_controls.imgSound})
        icon->raise();
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Coming back to the screen puts the Randolute pop-up away.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_hint && m_hint->isVisible())
        m_hint->close();
}

// Cancel is the default, so any answer but OK keeps the quiz open.
void frmMain::GoHome() {
    const MsgResult answer = m_program.services().messages.ShowMessage(
        "Are you sure you want to leave the quiz and return to the Main Menu?", MsgIcon::Information,
        MsgButtons::OKCancel, "Return", this, MsgResult::Cancel);
    if (answer != MsgResult::OK)
        return;
    LeaveTo(QuizExit::MainMenu);
}

void frmMain::OpenDesigner() {
    emit designerRequested();
}

void frmMain::SwitchSound() {
    const Services& services = m_program.services();
    if (!m_program.session().SwitchSound(services.paths))
        services.messages.ShowMessage("Missing sound files.", MsgIcon::Exclamation, MsgButtons::OK, "Sound",
                                      this);
}

// A set m_leaving, or a quit already under way, skips the questions and the signal. An item test
// returns to the designer without asking. Otherwise, with AskOnExit set, anything but Yes ignores
// the close. The cleanup runs for every accepted close. Resetting m_leaving at the end makes the
// next close decide again.
void frmMain::closeEvent(QCloseEvent* event) {
    ProgramSession& session = m_program.session();
    if (!m_leaving && !session.Quitting()) {
        if (m_request.origin == QuizOrigin::ItemTest) {
            m_leaving = QuizExit::Designer;
        } else {
            if (m_program.settings().AskOnExit != 0 &&
                m_program.services().messages.ShowMessage("End the quiz and exit the program now?",
                                                          MsgIcon::Question, MsgButtons::YesNo, "Exit", this,
                                                          MsgResult::No) != MsgResult::Yes) {
                event->ignore();
                return;
            }
            session.BeginQuitting();
            m_leaving = QuizExit::ProgramEnd;
        }
        emit leaving(*m_leaving);
    }
    StopCountdown();
    m_run.Leave();
    m_pointerWatch.stop();
    m_titlePanel->Stop();
    if (m_hint)
        m_hint->close();
    session.SaveLockout();
    m_leaving.reset();
    event->accept();
}
