#pragma once
// The windows the Designer Page works with. The program's window registry creates each on first
// use and keeps it for the whole run; tests give their own.

class QWidget;
class frmAbout;
class frmLogin;
class frmMain;
class frmTip;

class DesignerWindows {
public:
    virtual ~DesignerWindows() = default;
    virtual frmMain& QuizScreen() = 0;
    virtual frmLogin& Login() = 0;
    virtual frmTip& Tip() = 0;
    virtual frmAbout& About() = 0;
    // The Main Menu, or null while it was never created.
    virtual QWidget* MainMenuWindow() = 0;
    // Shows the Main Menu with its folder list and database panel read anew.
    virtual void ShowMainMenu() = 0;
};
