#pragma once
// The registry of the program's windows: each is created on first use, registered with the
// Program (so that UnloadAllWindows reaches it) and kept until the program ends. It wires the
// windows to one another: the quiz screen's way back to the Main Menu, its login and its door
// to the Designer Page, and the Designer's way back. The login, the Tip of the Day and the About
// window belong to whichever window opens them: the Designer reaches them through DesignerDoors,
// which hands them over to it.

#include "DesignerWindows.h"
#include "frmMainMenuWindows.h"

#include <memory>

class InstanceGuard;
class Program;
class QWidget;
class frmDesign;
class frmMainMenu;
class frmTip;

class ProgramWindows;

// The registry as the Designer Page sees it: the shared windows it asks for become its own.
class DesignerDoors : public DesignerWindows {
public:
    explicit DesignerDoors(ProgramWindows& windows) : m_windows(windows) {}
    frmMain& QuizScreen() override;
    frmLogin& Login() override;
    frmTip& Tip() override;
    frmAbout& About() override;
    QWidget* MainMenuWindow() override;
    void ShowMainMenu() override;

private:
    ProgramWindows& m_windows;
};

class ProgramWindows : public MainMenuWindows {
public:
    ProgramWindows(Program& program, InstanceGuard& instance);
    ~ProgramWindows() override;

    // Opens the Main Menu as the first window. False, after the message, when another copy of
    // the program runs: this one must end.
    bool Start();

    frmMainMenu& MainMenu();
    frmMain& QuizScreen() override;
    frmLogin& Login() override;
    frmTip& Tip();
    frmAbout& About() override;
    frmDesign& Designer();
    void ShowDesigner(DesignerEntry entry) override;
    // The Main Menu, or null while it was never created.
    QWidget* MainMenuWindow();
    // Shows the Main Menu with its folder list and database panel read anew.
    void ShowMainMenu();

private:
    Program& m_program;
    InstanceGuard& m_instance;
    DesignerDoors m_designerDoors{*this};
    // Owners come first, so they are destroyed last: the login, the tip and the About window may
    // belong to any of the three main windows.
    std::unique_ptr<frmMainMenu> m_mainMenu;
    std::unique_ptr<frmMain> m_quizScreen;
    std::unique_ptr<frmDesign> m_designer;
    std::unique_ptr<frmLogin> m_login;
    std::unique_ptr<frmTip> m_tip;
    std::unique_ptr<frmAbout> m_about;
};
