#pragma once
// The registry of the program's windows: each is created on first use, registered with the
// Program (so that UnloadAllWindows reaches it) and kept until the program ends. It wires the
// windows to one another: the quiz screen's way back to the Main Menu, its login and its door
// to the Designer Page, and the Designer's way back.

#include "DesignerWindows.h"
#include "frmMainMenuWindows.h"

#include <memory>

class InstanceGuard;
class Program;
class QWidget;
class frmDesign;
class frmMainMenu;
class frmTip;

class ProgramWindows : public MainMenuWindows, public DesignerWindows {
public:
    ProgramWindows(Program& program, InstanceGuard& instance);
    ~ProgramWindows() override;

    // Opens the Main Menu as the first window. False, after the message, when another copy of
    // the program runs: this one must end.
    bool Start();

    frmMainMenu& MainMenu();
    frmMain& QuizScreen() override;
    frmLogin& Login() override;
    frmTip& Tip() override;
    frmAbout& About() override;
    frmDesign& Designer();
    void ShowDesigner(DesignerEntry entry) override;
    QWidget* MainMenuWindow() override;
    void ShowMainMenu() override;

private:
    Program& m_program;
    InstanceGuard& m_instance;
    // Owners come first, so they are destroyed last.
    std::unique_ptr<frmMainMenu> m_mainMenu;
    std::unique_ptr<frmMain> m_quizScreen;
    std::unique_ptr<frmLogin> m_login;
    std::unique_ptr<frmTip> m_tip;
    std::unique_ptr<frmAbout> m_about;
    std::unique_ptr<frmDesign> m_designer;
};
