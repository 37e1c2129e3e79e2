#pragma once
// The composition root of the windows. It creates each window on first use and owns it until
// the program ends, answers what the windows ask of the rest of the program (MainMenuWindows,
// DesignerWindows) and follows their exit signals to decide where each one leads: the quiz screen
// back to the Main Menu or the Designer Page, the Designer back to the window it was opened over.
// The login, the Tip of the Day and the About window belong to one window at a time, the one they
// were last asked over, which owns them (a window made again when its owner is gone).
// A file to open comes from the command line or, handed over by a second copy of the program,
// from the local socket the running copy listens at; it opens at the Main Menu only.

#include "DesignerWindows.h"
#include "FileHandover.h"
#include "ProgramResults.h"
#include "frmMainMenuWindows.h"

#include <QPointer>
#include <memory>

class InstanceGuard;
class Program;
class QWidget;
class frmDesign;
class frmMain;
class frmMainMenu;
enum class QuizExit;

class ProgramWindows;

// The composition root as the Designer Page sees it: the shared windows it asks for come up over it.
class DesignerDoors : public DesignerWindows {
public:
    explicit DesignerDoors(ProgramWindows& windows) : m_windows(windows) {}
    frmLogin& Login() override;
    frmTip& Tip() override;
    frmAbout& About() override;
    bool StartQuiz(QuizRequest request) override;
    void ShowResults() override;
    void ShowResultsSettings() override;

private:
    ProgramWindows& m_windows;
};

class ProgramWindows : public MainMenuWindows {
public:
    ProgramWindows(Program& program, InstanceGuard& instance);
    ~ProgramWindows() override;

    // Hands the file to the copy of the program already running for this user; true when it
    // took it: this copy has nothing more to do.
    bool HandToRunningCopy(const QString& file);
    // Opens the Main Menu as the first window, with the file (when one is given) selected. False,
    // after the message, when another copy of the program runs: this one must end.
    bool Start(const QString& file = {});
    // A file handed over while the program runs: selected at the Main Menu, else refused with a
    // message telling how to open it.
    void OpenHandedFile(const QString& path);

    frmMainMenu& MainMenu();
    frmMain& QuizScreen();
    frmDesign& Designer();
    frmTip& Tip();
    ProgramResults& Results() { return m_results; }

    // MainMenuWindows
    frmLogin& Login() override;
    frmAbout& About() override;
    bool StartQuiz(QuizRequest request) override;
    void ShowDesigner(DesignerEntry entry) override;
    void CloseAll() override;

    // A quiz asked for by the Designer Page: the run's count is the Main Menu's, and Start This
    // Quiz over a run left going behind the Designer keeps that run's time limit and count.
    bool StartQuizFromDesigner(QuizRequest request);

private:
    void QuizScreenLeaving(QuizExit exit);
    // The administrator icon: the Designer over the run's database, once the lock-out and the
    // login allow it.
    void OpenDesignerFromQuiz();
    void DesignerClosed();
    void ShowMainMenu();
    // The Main Menu is the window on show and nothing modal is open over it.
    bool AtMainMenu() const;

    Program& m_program;
    InstanceGuard& m_instance;
    ProgramResults m_results{m_program};
    DesignerDoors m_designerDoors{*this};
    std::unique_ptr<frmMainMenu> m_mainMenu;
    std::unique_ptr<frmMain> m_quizScreen;
    std::unique_ptr<frmDesign> m_designer;
    QPointer<frmLogin> m_login;
    QPointer<frmTip> m_tip;
    QPointer<frmAbout> m_about;
    FileHandoverServer m_handover;
    // The Designer was opened over a quiz that is still going on behind it.
    bool m_designerOverQuiz = false;
};
