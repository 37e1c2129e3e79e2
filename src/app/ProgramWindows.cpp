#include "ProgramWindows.h"

#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmTip.h"

#include <QTimer>

ProgramWindows::ProgramWindows(Program& program, InstanceGuard& instance)
    : m_program(program), m_instance(instance) {}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::Start() {
    return MainMenu().Load();
}

frmMainMenu& ProgramWindows::MainMenu() {
    if (!m_mainMenu) {
        m_mainMenu = std::make_unique<frmMainMenu>(m_program, *this, m_instance);
        m_program.RegisterWindow(*m_mainMenu);
    }
    return *m_mainMenu;
}

frmMain& ProgramWindows::QuizScreen() {
    if (m_quizScreen)
        return *m_quizScreen;
    m_quizScreen = std::make_unique<frmMain>(m_program);
    frmMain& quiz = *m_quizScreen;
    m_program.RegisterWindow(quiz);
    // The menu comes back loaded anew, so its list and panel show the folder as it is now.
    QObject::connect(&quiz, &frmMain::MainMenuRequested, &quiz, [this] { MainMenu().Load(); });
    QObject::connect(&quiz, &frmMain::DesignerRequested, &quiz, [this, &quiz] {
        TellDesignerMissing(quiz);
        // The screen hides itself for the Designer Page; without one the run goes on where it was.
        QTimer::singleShot(0, &quiz, [&quiz] { quiz.show(); });
    });
    quiz.LoginRequested = [this] {
        return Login().Ask(LoginCaller::QuizScreen, TrimField(m_program.database().Header.Password.Raw()));
    };
    return quiz;
}

frmLogin& ProgramWindows::Login() {
    if (!m_login) {
        m_login = std::make_unique<frmLogin>(m_program, &MainMenu());
        m_program.RegisterWindow(*m_login);
    }
    return *m_login;
}

frmTip& ProgramWindows::Tip() {
    if (!m_tip) {
        m_tip = std::make_unique<frmTip>(m_program, &MainMenu());
        m_program.RegisterWindow(*m_tip);
    }
    return *m_tip;
}

frmAbout& ProgramWindows::About() {
    if (!m_about) {
        m_about = std::make_unique<frmAbout>(m_program, &MainMenu());
        m_program.RegisterWindow(*m_about);
    }
    return *m_about;
}

void ProgramWindows::ShowDesigner(DesignerEntry) {
    TellDesignerMissing(MainMenu());
}

void ProgramWindows::TellDesignerMissing(QWidget& owner) {
    m_program.services().messages.ShowMessage(
        "The Designer Page, where questionnaires are made and edited, is not part of this version yet.",
        MsgIcon::Information, MsgButtons::OK, ProgramTitle, &owner);
}
