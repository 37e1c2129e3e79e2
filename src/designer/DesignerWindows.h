#pragma once
// What the Designer Page asks of the rest of the program: the shared windows it shows over
// itself, and a quiz to start. The composition root answers; tests give their own.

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
    virtual void StartQuiz(QuizRequest request) = 0;
};
