#pragma once
// What the Main Menu asks of the rest of the program: the login it shows, the About window, a
// quiz or the Designer Page to go to, and the end of the program. The composition root answers;
// tests give their own.

class frmAbout;
class frmLogin;
struct QuizRequest;

enum class DesignerEntry { EditDatabase, NewQuestionnaire };

class MainMenuWindows {
public:
    virtual ~MainMenuWindows() = default;
    virtual frmLogin& Login() = 0;
    virtual frmAbout& About() = 0;
    // The quiz screen starts the request; the Main Menu hides.
    // False when the quiz did not start (the taker's name was not given): the menu stays.
    virtual bool StartQuiz(QuizRequest request) = 0;
    // The Designer Page over the open document; the Main Menu hides when it shows.
    virtual void ShowDesigner(DesignerEntry entry) = 0;
    // Exit was confirmed: every window closes.
    virtual void CloseAll() = 0;
};
