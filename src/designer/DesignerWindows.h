#pragma once
// What the Designer Page asks of the rest of the program: the shared windows it shows over
// itself, a quiz to start, and the results of its database. The composition root answers; tests give their
// own.

class frmAbout;
class frmLogin;
class frmTip;
struct QuizRequest;

class DesignerWindows {
public:
    virtual ~DesignerWindows() = default;
    virtual frmLogin& Login() = 0;
    virtual frmTip& Tip() = 0;
    virtual frmAbout& About() = 0;
    // The quiz screen starts the request: an item test over the hidden Designer, or Start This
    // Quiz, after which the Designer closes.
    // False when the quiz did not start (the taker's name was not given): the Designer stays.
    virtual bool StartQuiz(QuizRequest request) = 0;
    // The Results window of the open database, over the Designer; the results' own settings.
    virtual void ShowResults() = 0;
    virtual void ShowResultsSettings() = 0;
};
