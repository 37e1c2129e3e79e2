#pragma once
// The administrator's password prompt, shared by the Main Menu, the quiz screen and the
// database manager. Wrong passwords count toward the session's lock-out.

#include <QDialog>
#include <memory>

class Program;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmForgotPass;

enum class LoginCaller { MainMenu, QuizScreen, ManagerHeaderEdit, ManagerOpen };

class frmLogin : public QDialog {
    Q_OBJECT
public:
    frmLogin(Program& program, QWidget* owner);
    ~frmLogin() override;

    // Sets the window up for the caller (caption, button, stay-logged-in, forgot link), runs it
    // modally through Messages::ShowModal and returns whether the typed password equalled
    // passCheck. The caller checks the lock-out before asking. The window opens empty and unticked, centred
    // on `owner` (the window it is asked from) and owned by it while it is open; without one, on its own
    // owner.
    bool Ask(LoginCaller caller, const QString& passCheck, QWidget* owner = nullptr);

    // The recovery window, created on first use; the Properties window edits the security
    // question through it.
    frmForgotPass& ForgotPass();

private:
    void SetUpFor(LoginCaller caller);
    void cmdLogin_Click();
    void lblForgot_Click();
    bool CountFailure(QWidget& window);

    Program& m_program;
    LoginCaller m_caller = LoginCaller::MainMenu;
    QString m_passCheck;
    bool m_forgotClicked = false;
    std::unique_ptr<frmForgotPass> m_forgotPass;

    QLineEdit* m_txtPass = nullptr;
    QWidget* m_optionsRow = nullptr;
    QCheckBox* m_chkStayLogged = nullptr;
    QLabel* m_lblForgot = nullptr;
    QPushButton* m_cmdLogin = nullptr;
};
