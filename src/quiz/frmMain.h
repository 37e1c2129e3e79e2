#pragma once
// The quiz screen. It hosts the quiz-run engine (QuizRun), forwards every click and key to it
// and mirrors its value structs into the controls afterwards; it adds what belongs to the
// window itself: loading and closing, the keys, the icons, the sounds, the countdown timer, the
// two display modes and the windows it opens (Randolute, help, result).

#include "Countdown.h"
#include "QuizRequest.h"
#include "QuizRun.h"
#include "RunScreen.h"
#include "frmMainControls.h"
#include "frmMainLayout.h"
#include "frmResult.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

class AttemptSink;
class Program;
class clsLabelHover;
class frmHelp;
class frmHint;
class frmMainTitlePanel;

// Where the screen leads when it closes.
enum class QuizExit {
    MainMenu,   // Home, or Back to Main Menu on the result
    Designer,   // the close box after an item test: back to the Designer Page
    ProgramEnd, // the close box, confirmed: the program ends
    Dismissed   // given up by another window; it leads nowhere
};

class frmMain : public QWidget, public RunScreen, public ResultActions {
    Q_OBJECT
public:
    explicit frmMain(Program& program);

    // Starts the request's quiz on a screen readied afresh: totals zero, question 1, tray, icons,
    // buttons and the countdown from the request's time limit; then shows the screen. A run
    // still going on the screen is left. False, with nothing changed, when the taker cancelled
    // the box asking for the name: the quiz does not start.
    bool Start(QuizRequest request);
    // Each run of a quiz started from the Main Menu or the Designer's Start This Quiz is handed
    // to the sink once, when it ends or is left; null records nothing.
    void RecordAttemptsTo(AttemptSink* sink) { m_attemptSink = sink; }
    // How the quiz on the screen was started (its items are the run's).
    const QuizRequest& Request() const { return m_request; }
    // Closes the screen without asking and without leading anywhere: the run is given up.
    void Dismiss();

    // The administrator icon's picture: logged in or out.
    void ShowLogin(bool loggedIn);

    void RestartQuiz(bool bNoRandomize, int CustIndex);
    void DisplayReviewTray(bool bShow, bool bSetAll);

    void ApplyScreenMode(ScreenMode mode);
    ScreenMode Mode() const { return m_mode; }
    // One step of the countdown timer; public so tests can drive it without waiting.
    void CountdownStep();
    // In full screen, slides the title panel in while the pointer is near the top edge and out
    // when it is anywhere else; run by a timer, as the controls under the pointer would keep
    // its moves from the window. Public so tests can drive it without waiting.
    void FollowPointer();

    const QuizRun& Run() const { return m_run; }

    // RunScreen
    void PlaySound(SoundEffect effect) override;
    int TextWidth(const QString& caption) const override;
    void StopCountdown() override;
    void ShowRunState() override;

    // ResultActions
    void StartOver() override;
    void BackToMainMenu() override;
    void ResultClosed() override;

signals:
    // The screen is about to close for `exit`; the window it leads to shows first, so that
    // closing the screen does not end the program.
    void leaving(QuizExit exit);
    // The administrator icon: the Designer Page over the database, once the login allows it.
    void designerRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectControls();
    // The labels and pictures that take clicks, but for the two links.
    QList<QLabel*> PicturesAndChoices() const;
    // A click on a control, or a press of it from the keyboard or a screen reader.
    void Clicked(QObject* control);
    void ConnectProgram();
    // Without a taker the run is not recorded.
    void Ready(QuizRequest request, const std::optional<QString>& taker = std::nullopt);
    // The settings were changed: Later and Restart follow theirs, and the tray when it changed.
    void ApplySettings(bool reviewTrayChanged);
    void ShowSoundState();
    void ShowModeIcon();
    void StartCountdown();
    void LeaveTo(QuizExit exit);
    void Follow(RunStep step);
    void Mirror();
    void MirrorItem();
    void MirrorChoice(QLabel& label, const ChoiceSlotView& slot);
    void MirrorControls();
    void MirrorProgress();
    void MirrorTimer();
    void MirrorTray();
    void MirrorStatusIcons();
    void SetCaption();
    void CentreOnScreen();

    bool HandleKeyPress(const QKeyEvent& key);
    bool HandleKeyRelease(const QKeyEvent& key);
    void ClickAnswer(int slot);
    // A key's answer (AnswerSlotOfKey): false when it answers nothing on this item.
    bool AnswerByKey(int slot);
    void ClickTrueFalse(int label);
    void ClickButton(RunButton button);
    void ToggleScreenMode();
    void OpenHint();
    void OpenHelp();
    void OpenResult();
    void GoHome();
    void OpenDesigner();
    void SwitchSound();

    Program& m_program;
    QuizRun m_run;
    Countdown m_countdown;
    QTimer m_tmrDuration;
    QTimer m_pointerWatch;
    frmMainControls m_controls;
    frmMainTitlePanel* m_titlePanel = nullptr;
    clsLabelHover* m_viewResultHover = nullptr;
    clsLabelHover* m_hideRevHover = nullptr;
    ScreenMode m_mode = ScreenMode::Normal;
    bool m_trayShown = true;
    bool m_trayShownOpen = false;
    QuizRequest m_request;
    AttemptSink* m_attemptSink = nullptr;
    std::optional<QuizExit> m_leaving;
    QPointer<frmHint> m_hint;
    QPointer<frmHelp> m_help;
    QPointer<frmResult> m_result;
};
