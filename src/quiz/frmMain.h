#pragma once
// The quiz screen. It hosts the quiz-run engine (QuizRun), forwards every click and key to it
// and mirrors its value structs into the controls afterwards; it adds what belongs to the
// window itself: loading and closing, the keys, the icons, the sounds, the countdown timer, the
// two display modes and the windows it opens (Randolute, help, result).

#include "Countdown.h"
#include "QuizRun.h"
#include "RunScreen.h"
#include "frmMainControls.h"
#include "frmMainLayout.h"
#include "frmResult.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class Program;
class clsLabelHover;
class frmHelp;
class frmHint;
class frmMainTitlePanel;

class frmMain : public QWidget, public RunScreen, public ResultActions {
    Q_OBJECT
public:
    explicit frmMain(Program& program);

    // The run's time limit in seconds (below 1: untimed) and the seconds left.
    qint16 qTime = 0;
    qint16 T = 0;
    // Set when the screen closes to go back to the Main Menu.
    bool ToMainMenu = false;
    // Asked before the Designer opens when the database has a password; true when the login
    // was granted. Without it the Designer stays shut.
    std::function<bool()> LoginRequested;

    // Readies the screen for a new run: totals zero, question 1, tray, icons and buttons.
    void Load();
    // Starts the countdown from qTime, or shows "-:-" for an untimed run.
    void StartCountdown();
    // The sound icon's picture and tooltip from the program's sound switch.
    void ShowSoundState();
    // The administrator icon's picture: logged in or out.
    void ShowLogin(bool loggedIn);

    bool RandomQuestion(bool NoRandomize, int CustomIndex);
    void RestartQuiz(bool bNoRandomize, int CustIndex);
    void ResetControls();
    void DisplayReviewTray(bool bShow, bool bSetAll);
    // The configuration dialog closed with OK: Later and Restart follow their settings.
    void ApplyButtonOptions();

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
    void MainMenuRequested();
    void DesignerRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectControls();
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
    bool m_loggedIn = false;
    QPointer<frmHint> m_hint;
    QPointer<frmHelp> m_help;
    QPointer<frmResult> m_result;
};
