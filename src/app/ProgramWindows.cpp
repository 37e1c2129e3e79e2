#include "ProgramWindows.h"

#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "WindowPlacement.h"
#include "frmAbout.h"
#include "frmDesign.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmTip.h"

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
    QObject::connect(&quiz, &frmMain::MainMenuRequested, &quiz, [this] {
        // A tested item's way home closes the Designer behind it too.
        if (m_program.flags().TestingItem && m_designer)
            m_designer->close();
        MainMenu().Load();
    });
    // After Test Selected Item the Designer comes back as it was; otherwise it opens on the run's
    // database.
    QObject::connect(&quiz, &frmMain::DesignerRequested, &quiz, [this] {
        if (m_program.flags().TestingItem)
            Designer().ReturnFromTest();
        else
            ShowDesigner(DesignerEntry::EditDatabase);
    });
    quiz.LoginRequested = [this, &quiz] {
        return Login().Ask(LoginCaller::QuizScreen, TrimField(m_program.database().Header.Password.Raw()),
                           &quiz);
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

frmDesign& ProgramWindows::Designer() {
    if (!m_designer) {
        m_designer = std::make_unique<frmDesign>(m_program, m_designerDoors);
        m_program.RegisterWindow(*m_designer);
    }
    return *m_designer;
}

void ProgramWindows::ShowDesigner(DesignerEntry entry) {
    frmDesign& designer = Designer();
    // A Designer already open closes first, with its questions; it may stay open.
    if (designer.isVisible() && !designer.close())
        return;
    designer.Load(entry);
    if (m_mainMenu)
        m_mainMenu->hide();
}

QWidget* ProgramWindows::MainMenuWindow() {
    return m_mainMenu.get();
}

void ProgramWindows::ShowMainMenu() {
    frmMainMenu& menu = MainMenu();
    menu.ListAllFiles();
    menu.show();
    menu.raise();
    menu.activateWindow();
}

frmMain& DesignerDoors::QuizScreen() {
    return m_windows.QuizScreen();
}

frmLogin& DesignerDoors::Login() {
    frmLogin& login = m_windows.Login();
    PlaceOver(login, m_windows.Designer());
    return login;
}

frmTip& DesignerDoors::Tip() {
    frmTip& tip = m_windows.Tip();
    SetOwner(tip, &m_windows.Designer());
    return tip;
}

frmAbout& DesignerDoors::About() {
    frmAbout& about = m_windows.About();
    PlaceOver(about, m_windows.Designer());
    return about;
}

QWidget* DesignerDoors::MainMenuWindow() {
    return m_windows.MainMenuWindow();
}

void DesignerDoors::ShowMainMenu() {
    m_windows.ShowMainMenu();
}
