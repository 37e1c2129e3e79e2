#pragma once
// The windows the Main Menu opens. The program's window registry creates each on first use and
// keeps it for the whole run; tests give their own.

class frmAbout;
class frmLogin;
class frmMain;

enum class DesignerEntry { EditDatabase, NewQuestionnaire };

class MainMenuWindows {
public:
    virtual ~MainMenuWindows() = default;
    virtual frmMain& QuizScreen() = 0;
    virtual frmLogin& Login() = 0;
    virtual frmAbout& About() = 0;
    // The Designer Page over the database in memory; the Main Menu hides when it shows.
    virtual void ShowDesigner(DesignerEntry entry) = 0;
};
