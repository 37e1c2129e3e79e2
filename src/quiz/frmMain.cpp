// Loading, the public procedures and mirroring the run into the controls. The handlers of
// clicks, keys, icons and closing are in frmMainEvents.cpp.
#include "frmMain.h"

#include "CLabel.h"
#include "ColorCodes.h"
#include "ControlAccess.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "Progress.h"
#include "SoundEffects.h"
#include "TakerPrompt.h"
#include "UiFont.h"
#include "WidgetHelpers.h"
#include "clsLabelHover.h"
#include "frmHint.h"
#include "frmMainPictures.h"
#include "frmMainTitlePanel.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Skips setText when the text is unchanged, since Mirror rewrites every label after each step and
// most of them have not changed.
void SetText(QLabel& label, const QString& text) {
    if (label.text() != text)
        label.setText(text);
}
} // namespace

// m_run gets this window as its RunScreen and calls back into PlaySound, TextWidth, StopCountdown
// and ShowRunState; m_program is declared before m_run, so it is ready here.
frmMain::frmMain(Program& program)
    : m_program(program), m_run(program.settings(), *this, program.services().messages,
                                program.services().clock, program.services().random) {
    // Registers the Qt resource collection named quiz before any control is built.
    Q_INIT_RESOURCE(quiz);
    setObjectName("frmMain");
    setWindowFlags(NormalWindowFlags);
    setFont(UiFont(NormalFontPoints));
    // Created before the labels they watch, so they are destroyed first: a label's destructor
    // still sends events through their filters.
    m_viewResultHover = new clsLabelHover(this);
    m_hideRevHover = new clsLabelHover(this);
    // All controls are parented to this window, so Qt deletes them with it; m_controls only holds
    // pointers.
    m_controls = BuildControls(*this);
    m_titlePanel = new frmMainTitlePanel(this);
    m_viewResultHover->SetLabelHover(m_controls.lblViewResult);
    m_hideRevHover->SetLabelHover(m_controls.lblHideRev);
    m_tmrDuration.setObjectName("tmrDuration");
    m_tmrDuration.setInterval(1000);
    connect(&m_tmrDuration, &QTimer::timeout, this, &frmMain::CountdownStep);

    m_pointerWatch.setInterval(50);
    connect(&m_pointerWatch, &QTimer::timeout, this, &frmMain::FollowPointer);

    // Runs after every control exists, so each relative font gets the base size; the size is fixed
    // before CentreOnScreen, which uses rect().
    ApplyFontSize(*this, NormalFontPoints);
    setFixedSize(NormalWindowSize);
    CentreOnScreen();
    // Keys reach the window before its controls.
    installEventFilter(this);
    // Covers only the children that exist now; a control created later would pass its keys by this
    // filter.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    ConnectControls();
    ConnectProgram();
    // Readies an empty request with no taker, so the controls are consistent before the first
    // Start and nothing is recorded.
    Ready({});
}

void frmMain::ConnectProgram() {
    ProgramSession& session = m_program.session();
    connect(&session, &ProgramSession::soundChanged, this, &frmMain::ShowSoundState);
    connect(&session, &ProgramSession::staysLoggedInChanged, this, &frmMain::ShowLogin);
    connect(&m_program, &Program::settingsChanged, this, &frmMain::ApplySettings);
}

bool frmMain::Start(QuizRequest request) {
    // An author trying an item from the Designer is no taker: that run is not recorded.
    std::optional<QString> taker;
    // With no sink, or for an item test, nobody is asked and the run goes unrecorded; a cancelled
    // box returns before Ready, so the run on the screen is untouched.
    if (m_attemptSink && request.origin != QuizOrigin::ItemTest) {
        taker = AskTaker(m_program.services().settingsStore, m_program.services().messages);
        if (!taker)
            return false;
    }
    // Readied before show, so the first paint already shows the new run.
    Ready(std::move(request), taker);
    show();
    raise();
    activateWindow();
    return true;
}

void frmMain::Ready(QuizRequest request, const std::optional<QString>& taker) {
    // Back to normal mode first, so the caption, icons and layouts below are worked out for it.
    if (m_mode != ScreenMode::Normal)
        ApplyScreenMode(ScreenMode::Normal);
    m_leaving.reset();
    // The label copies the request's fields before the items move into the run; m_request then
    // keeps the rest of the request.
    RunLabel label{request.fileName, request.title, taker.value_or(QString()), request.timeLimit};
    // The sink goes to the run only with a taker.
    m_run.Start(std::move(request.items), request.questionCount, taker ? m_attemptSink : nullptr,
                std::move(label));
    m_request = std::move(request);
    SetCaption();
    MirrorStatusIcons();
    ShowModeIcon();
    ShowPicture(*m_controls.imgHome, QuizPictures::Home, QuizPictures::IconSize);
    ShowSoundState();
    ShowLogin(m_program.session().StaysLoggedIn());
    // A HideReview setting of 0 shows the tray; any other value hides it.
    m_trayShown = m_program.settings().HideReview == 0;
    StartCountdown();
    // A firstItem above zero is passed with true, so the run starts on that item; zero passes
    // false.
    m_run.RandomQuestion(m_request.firstItem > 0, m_request.firstItem);
    // Mirrors last, once the run and countdown are set.
    Mirror();
}

void frmMain::Dismiss() {
    // Set before close, and unlike LeaveTo it emits no leaving signal.
    m_leaving = QuizExit::Dismissed;
    close();
}

void frmMain::StartCountdown() {
    // The timer only runs while the countdown reports Running; either way MirrorTimer shows its
    // starting label.
    m_countdown.Start(m_request.timeLimit);
    if (m_countdown.State().Running)
        m_tmrDuration.start();
    else
        m_tmrDuration.stop();
    MirrorTimer();
}

void frmMain::CountdownStep() {
    // Each tick is mirrored; only TimeUp stops the timer and hands the run's time-up step to
    // Follow.
    const ::CountdownStep step = m_countdown.Tick();
    MirrorTimer();
    if (step != ::CountdownStep::TimeUp)
        return;
    m_tmrDuration.stop();
    Follow(m_run.TimeUp());
}

// Called by the run through RunScreen.
void frmMain::StopCountdown() {
    m_countdown.Stop();
    m_tmrDuration.stop();
}

void frmMain::ShowRunState() {
    Mirror();
}

void frmMain::ShowSoundState() {
    const bool on = m_program.session().SoundOn();
    ShowPicture(*m_controls.imgSound, on ? QuizPictures::SoundOn : QuizPictures::SoundOff,
                QuizPictures::IconSize);
    m_controls.imgSound->setToolTip(QString(" Sound: ") + (on ? "ON " : "OFF "));
    ShowAccessibleName(*m_controls.imgSound, on ? "Sound on" : "Sound off");
}

void frmMain::ShowLogin(bool loggedIn) {
    ShowPicture(*m_controls.imgAdmin, loggedIn ? QuizPictures::LoggedIn : QuizPictures::LoggedOut,
                QuizPictures::IconSize);
    ShowAccessibleName(*m_controls.imgAdmin, loggedIn ? "Administrator (logged in)" : "Administrator login");
}

void frmMain::ShowModeIcon() {
    const bool full = m_mode == ScreenMode::FullScreen;
    ShowPicture(*m_controls.imgFullscreen, full ? QuizPictures::ToNormalScreen : QuizPictures::ToFullScreen,
                QuizPictures::IconSize);
    // Each mode icon offers the other mode.
    ShowAccessibleName(*m_controls.imgFullscreen, full ? "Normal screen" : "Full screen");
}

void frmMain::RestartQuiz(bool bNoRandomize, int CustIndex) {
    // The countdown starts over from the request's time limit as well.
    m_run.RestartQuiz(bNoRandomize, CustIndex);
    StartCountdown();
    Mirror();
}

// The second parameter is ignored.
void frmMain::DisplayReviewTray(bool bShow, bool) {
    m_trayShown = bShow;
    MirrorTray();
}

void frmMain::ApplySettings(bool reviewTrayChanged) {
    // The tray is reset to the setting only when that setting changed, so a tray the taker toggled
    // is otherwise left alone.
    if (reviewTrayChanged)
        DisplayReviewTray(m_program.settings().HideReview == 0, false);
    m_run.ApplyButtonOptions();
    MirrorControls();
}

void frmMain::PlaySound(SoundEffect effect) {
    const Services& services = m_program.services();
    PlaySoundEffect(services.sound, m_program.session().SoundOn(), services.paths, effect);
}

int frmMain::TextWidth(const QString& caption) const {
    return fontMetrics().horizontalAdvance(caption);
}

void frmMain::StartOver() {
    RestartQuiz(false, 0);
}

void frmMain::BackToMainMenu() {
    LeaveTo(QuizExit::MainMenu);
}

// m_leaving is set before the signal and the close, so both see the exit.
void frmMain::LeaveTo(QuizExit exit) {
    m_leaving = exit;
    emit leaving(exit);
    close();
}

void frmMain::ResultClosed() {
    // The run is told first; only the progress row is mirrored afterwards.
    m_run.ResultWindowClosed();
    MirrorProgress();
}

void frmMain::SetCaption() {
    if (m_mode == ScreenMode::FullScreen) {
        setWindowTitle({});
        return;
    }
    const QString& title = m_request.title;
    // A title of "-" gives the program title alone; a title such as "Algebra" gives the program
    // title, " - " and "Algebra".
    setWindowTitle(title == "-" ? QString(ProgramTitle) : QString(ProgramTitle) + " - " + title);
}

void frmMain::CentreOnScreen() {
    // Without a screen the window stays where it is.
    if (QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
}

void frmMain::Follow(RunStep step) {
    // Mirrors before acting, so the result or Randolute window opens over current controls;
    // AwaitNext puts the focus on Next so the keyboard can press it.
    Mirror();
    switch (step) {
    case RunStep::AwaitNext:
        m_controls.cmdNext->setFocus();
        break;
    case RunStep::ShowResult:
        OpenResult();
        break;
    case RunStep::ShowRandolute:
        OpenHint();
        break;
    case RunStep::Nothing:
    case RunStep::Updated:
    case RunStep::Presented:
    case RunStep::RunEnded:
        break;
    }
}

void frmMain::Mirror() {
    // Each part reads its own view from the run; the tray comes last.
    MirrorItem();
    MirrorControls();
    MirrorProgress();
    MirrorTimer();
    MirrorTray();
}

void frmMain::MirrorItem() {
    const ItemView& item = m_run.Item();
    // The caption is only replaced when it differs.
    if (m_controls.lblQuestion->Caption() != item.QuestionCaption)
        m_controls.lblQuestion->SetCaption(item.QuestionCaption);
    // At most one answer area shows, and neither shows for any other area; each is enabled only
    // when shown and the item enables its area.
    m_controls.pctField->setVisible(item.Area == AnswerArea::Choices);
    m_controls.pctField->setEnabled(item.Area == AnswerArea::Choices && item.AreaEnabled);
    m_controls.pctTrueFalse->setVisible(item.Area == AnswerArea::TrueFalse);
    m_controls.pctTrueFalse->setEnabled(item.Area == AnswerArea::TrueFalse && item.AreaEnabled);
    for (int slot = 0; slot < 4; ++slot)
        MirrorChoice(*m_controls.lblAnswers[slot], item.Slots[slot]);
    // True and False keep their own text and always show; only their marks change.
    for (int index = 0; index < 2; ++index)
        MirrorChoice(*m_controls.lblTF[index],
                     {m_controls.lblTF[index]->text(), true, item.TrueFalseMarks[index]});
    LayOutItem(m_controls, size(), m_mode, item.Area, item.Layout);
}

// Marks are cleared before either mark is drawn, so Right and Wrong never stack. After ClearMarks
// the label has the style's colours, so Right keeps the standard text colour on
// RightAnswerBackColor, and Wrong keeps the standard button background with WrongChoiceForeColor
// text struck out.
void frmMain::MirrorChoice(QLabel& label, const ChoiceSlotView& slot) {
    SetText(label, slot.Caption);
    label.setVisible(slot.Visible);
    switch (slot.Mark) {
    case ChoiceMark::None:
        ClearMarks(label);
        break;
    case ChoiceMark::Right:
        ClearMarks(label);
        ShowMarks(label, RightAnswerBackColor, ToColorCode(label.palette().color(QPalette::WindowText)),
                  false);
        break;
    case ChoiceMark::Wrong:
        ClearMarks(label);
        ShowMarks(label, ToColorCode(label.palette().color(QPalette::Window)), WrongChoiceForeColor, true);
        break;
    }
}

void frmMain::MirrorControls() {
    const RunControls& controls = m_run.Controls();
    Button(m_controls, RunButton::Slash)->setEnabled(controls.SlashEnabled);
    Button(m_controls, RunButton::Randolute)->setEnabled(controls.RandoluteEnabled);
    Button(m_controls, RunButton::Later)->setEnabled(controls.LaterEnabled);
    Button(m_controls, RunButton::Restart)->setEnabled(controls.RestartEnabled);
    Button(m_controls, RunButton::EndTest)->setEnabled(controls.EndTestEnabled);
    m_controls.cmdNext->setVisible(controls.NextVisible);

    const RunCounters& counters = m_run.Counters();
    // The same order as the status rows built in BuildStatus: correct, wrong, disputes, streak.
    const std::array<int, 4> values{counters.Correct, counters.Wrong, counters.Disputes, counters.Streak};
    for (int index = 0; index < 4; ++index)
        SetText(*m_controls.lblCounters[index], QString::number(values[index]));
    // Any streak colour other than DarkRed passes code 0 to SetForeColor.
    SetForeColor(*m_controls.lblCounters[3],
                 m_run.StreakLabelColor() == StreakColor::DarkRed ? LosingStreakForeColor : 0);
}

void frmMain::MirrorProgress() {
    const RunProgress progress = m_run.Progress();
    // A complete run shows ProgressComplete whatever its question number.
    const ProgressState shown =
        progress.Complete ? ProgressComplete() : ProgressAt(progress.QuestionNumber, progress.QuestionCount);
    SetText(*m_controls.lblRemaining, RemainingText(progress.QuestionNumber, progress.QuestionCount));
    // Sized to its text first, so the move below can right-align it.
    m_controls.lblRemaining->adjustSize();
    SetText(*m_controls.lblPercentage, shown.Percentage);
    m_controls.lblPercentage->adjustSize();
    // Right-aligns the percentage with the separator's right edge: with the separator ending at x
    // 399 and the label 80 wide, the label moves to x 320.
    m_controls.lblPercentage->move(m_controls.fraSeparator->geometry().right() + 1 -
                                       m_controls.lblPercentage->width(),
                                   m_controls.lblPercentage->y());
    m_controls.lblPercentage->setVisible(progress.PercentageVisible);
    m_controls.lblViewResult->setVisible(progress.ResultLinkVisible);
    LayOutProgress(m_controls, shown.Fraction);
    // The separator reports progress in 0 to 100: a fraction of 0.375 gives 38.
    ControlAccess::Of(m_controls.fraSeparator)->SetValue(qRound(shown.Fraction * 100), 100);
}

void frmMain::MirrorTimer() {
    const CountdownState& state = m_countdown.State();
    SetText(*m_controls.lblTimer, state.Label);
    SetForeColor(*m_controls.lblTimer, state.LabelColor);
}

void frmMain::MirrorTray() {
    const ReviewTrayView tray = m_run.Tray();
    const ReviewPager& pages = m_run.Pages();
    // The frame, link and lock follow only whether the tray is shown at all.
    for (QWidget* control :
         {static_cast<QWidget*>(m_controls.Shape1), static_cast<QWidget*>(m_controls.lblHideRev),
          static_cast<QWidget*>(m_controls.imgLock)})
        control->setVisible(m_trayShown);
    // Title, text and arrows only show inside an open tray.
    const bool contents = m_trayShown && tray.Open;
    for (QWidget* control :
         {static_cast<QWidget*>(m_controls.lblRevTitle), static_cast<QWidget*>(m_controls.scrReviews),
          static_cast<QWidget*>(m_controls.imgNavi[0]), static_cast<QWidget*>(m_controls.imgNavi[1])})
        control->setVisible(contents);

    ShowPicture(*m_controls.imgLock, tray.Locked ? QuizPictures::LockClosed : QuizPictures::LockOpen,
                QuizPictures::IconSize);
    ShowAccessibleName(*m_controls.imgLock, tray.Locked ? "Reviews locked" : "Reviews unlocked");
    SetText(*m_controls.lblHideRev, tray.LinkText);
    SetText(*m_controls.lblRevTitle, pages.Title());
    // A page shows from its top when it comes and whenever the tray opens.
    if (m_controls.lblReviews->Caption() != pages.Body() || (tray.Open && !m_trayShownOpen)) {
        m_controls.lblReviews->SetCaption(pages.Body());
        m_controls.scrReviews->verticalScrollBar()->setValue(0);
    }
    // Remembers the last mirrored open state, so the scroll goes back to the top only when the
    // tray opens, not on each Mirror.
    m_trayShownOpen = tray.Open;
    const std::array<bool, 2> enabled{pages.PreviousEnabled(), pages.NextEnabled()};
    const std::array<const char*, 2> on{QuizPictures::PreviousEnabled, QuizPictures::NextEnabled};
    const std::array<const char*, 2> off{QuizPictures::PreviousDisabled, QuizPictures::NextDisabled};
    // An enabled arrow gets its picture and the hand cursor, a disabled one the plain arrow.
    for (int arrow = 0; arrow < 2; ++arrow) {
        QLabel& image = *m_controls.imgNavi[arrow];
        ShowPicture(image, enabled[arrow] ? on[arrow] : off[arrow], QuizPictures::IconSize);
        image.setCursor(enabled[arrow] ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Laid out last, with the current window size and mode.
    LayOutTray(m_controls, size(), m_mode, tray.Open);
}

void frmMain::MirrorStatusIcons() {
    // Status signs are larger in full screen.
    const int size =
        m_mode == ScreenMode::FullScreen ? QuizPictures::LargeSignSize : QuizPictures::SmallSignSize;
    for (int index = 0; index < 4; ++index)
        ShowPicture(*m_controls.img16px[index], QuizPictures::StatusSigns[index], size);
}

void frmMain::OpenHint() {
    // Created once and reused; the QPointer goes null if the window is deleted, and a new one is
    // made next time.
    if (!m_hint)
        m_hint = new frmHint(m_program, this);
    // While minimized the pop-up keeps its last position. In full screen it sits inside the
    // window, its right edge 190 pixels from the window's right: for x 0, width 1920 and a
    // 216-wide pop-up, x = 1514. Otherwise it sits just right of the window frame.
    if (!isMinimized()) {
        if (m_mode == ScreenMode::FullScreen)
            m_hint->move(x() + width() - (m_hint->width() + 190), y() + m_controls.fraSeparator->y() + 10);
        else
            m_hint->move(frameGeometry().right() + 1 + 2, frameGeometry().top()); // 25 twips
    }
    m_hint->Open(m_run.VisibleSlots(), m_run.ranAnswer());
}
