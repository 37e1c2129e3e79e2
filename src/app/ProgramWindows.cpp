#include "ProgramWindows.h"

#include "Helpers.h"
#include "InstanceGuard.h"
#include "Messages.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "QuizRequest.h"
#include "WindowPlacement.h"
#include "frmAbout.h"
#include "frmDesign.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmTip.h"

#include <QApplication>
#include <QFileInfo>

ProgramWindows::ProgramWindows(Program& program, InstanceGuard& instance)
    : m_program(program), m_instance(instance) {
    // Queued: the socket is done with before a message may open over whatever shows.
    QObject::connect(
        &m_handover, &FileHandoverServer::fileHanded, &m_handover,
        [this](const QString& path) { OpenHandedFile(path); }, Qt::QueuedConnection);
}

ProgramWindows::~ProgramWindows() {
    // A run left going behind the Designer is recorded as unfinished while its sink is there.
    if (m_quizScreen)
        m_quizScreen->Dismiss();
}

bool ProgramWindows::HandToRunningCopy(const QString& file) {
    return !m_instance.TryAcquire() && HandOverFile(m_instance.SocketPath(), file);
}

bool ProgramWindows::Start(const QString& file) {
    // Listening before the menu is built: a copy started at the same moment (a file manager
    // opening several files) finds this one sooner.
    if (m_instance.TryAcquire())
        m_handover.Listen(m_instance.SocketPath());
    if (!MainMenu().Load())
        return false;
    if (!file.isEmpty())
        MainMenu().OpenFile(file);
    return true;
}

void ProgramWindows::OpenHandedFile(const QString& path) {
    if (!AtMainMenu()) {
        m_program.services().messages.ShowMessage(
            QString("Cannot open \"%1\" now: files open at the Main Menu only. Go back to the Main Menu and "
                    "open it again.")
                .arg(QFileInfo(path).fileName()),
            MsgIcon::Information, MsgButtons::OK, ProgramTitle, QApplication::activeWindow());
        return;
    }
    frmMainMenu& menu = MainMenu();
    menu.raise();
    menu.activateWindow();
    menu.OpenFile(path);
}

bool ProgramWindows::AtMainMenu() const {
    // The quiz screen and the Designer hide the menu while they show.
    return m_mainMenu && m_mainMenu->isVisible() && !QApplication::activeModalWidget();
}

frmMainMenu& ProgramWindows::MainMenu() {
    if (!m_mainMenu)
        m_mainMenu = std::make_unique<frmMainMenu>(m_program, *this, m_instance);
    return *m_mainMenu;
}

frmMain& ProgramWindows::QuizScreen() {
    if (m_quizScreen)
        return *m_quizScreen;
    m_quizScreen = std::make_unique<frmMain>(m_program);
    frmMain& quiz = *m_quizScreen;
    quiz.RecordAttemptsTo(&m_results.Sink());
    QObject::connect(&quiz, &frmMain::leaving, &quiz, [this](QuizExit exit) { QuizScreenLeaving(exit); });
    QObject::connect(&quiz, &frmMain::designerRequested, &quiz, [this] { OpenDesignerFromQuiz(); });
    return quiz;
}

frmDesign& ProgramWindows::Designer() {
    if (!m_designer) {
        m_designer = std::make_unique<frmDesign>(m_program, m_designerDoors);
        QObject::connect(m_designer.get(), &frmDesign::closed, m_designer.get(),
                         [this] { DesignerClosed(); });
    }
    return *m_designer;
}

frmLogin& ProgramWindows::Login() {
    if (!m_login)
        m_login = new frmLogin(m_program, &MainMenu());
    return *m_login;
}

frmTip& ProgramWindows::Tip() {
    if (!m_tip)
        m_tip = new frmTip(m_program, &MainMenu());
    return *m_tip;
}

frmAbout& ProgramWindows::About() {
    if (!m_about)
        m_about = new frmAbout(m_program, &MainMenu());
    return *m_about;
}

bool ProgramWindows::StartQuiz(QuizRequest request) {
    if (!QuizScreen().Start(std::move(request)))
        return false;
    if (m_mainMenu)
        m_mainMenu->hide();
    return true;
}

bool ProgramWindows::StartQuizFromDesigner(QuizRequest request) {
    frmMain& quiz = QuizScreen();
    const bool itemTest = request.origin == QuizOrigin::ItemTest;
    const bool runBehind = m_designerOverQuiz && !itemTest;
    if (runBehind) {
        request.timeLimit = quiz.Request().timeLimit;
        request.questionCount = quiz.Request().questionCount;
    } else {
        request.timeLimit = 0;
        request.questionCount = MainMenu().QuestionCount();
    }
    // The run left behind the Designer is given up either way: Start This Quiz takes its place,
    // and a tested item runs on the same screen (kept waiting, the finished test came back when
    // the Designer closed, and closing it reopened the Designer).
    if (!StartQuiz(std::move(request)))
        return false;
    m_designerOverQuiz = false;
    if (itemTest)
        Designer().hide();
    return true;
}

void ProgramWindows::ShowDesigner(DesignerEntry entry) {
    frmDesign& designer = Designer();
    // A Designer already open closes first, with its questions; it may stay open.
    if (designer.isVisible() && !designer.close())
        return;
    m_designerOverQuiz = m_quizScreen && m_quizScreen->isVisible();
    if (m_designerOverQuiz)
        m_quizScreen->hide();
    // Hidden first: the Designer's opening may ask the author something over it.
    if (m_mainMenu)
        m_mainMenu->hide();
    designer.Load(entry);
}

void ProgramWindows::CloseAll() {
    for (QWidget* window :
         {static_cast<QWidget*>(m_mainMenu.get()), static_cast<QWidget*>(m_quizScreen.get()),
          static_cast<QWidget*>(m_designer.get())})
        if (window && window->isVisible())
            window->close();
}

void ProgramWindows::QuizScreenLeaving(QuizExit exit) {
    switch (exit) {
    case QuizExit::MainMenu:
        // A tested item's way home closes the Designer behind it too.
        if (m_quizScreen->Request().origin == QuizOrigin::ItemTest && m_designer && !m_designer->IsClosed())
            m_designer->close();
        m_designerOverQuiz = false;
        MainMenu().Load();
        break;
    case QuizExit::Designer:
        Designer().ReturnFromTest();
        break;
    case QuizExit::ProgramEnd:
    case QuizExit::Dismissed:
        break;
    }
}

void ProgramWindows::OpenDesignerFromQuiz() {
    frmMain& quiz = QuizScreen();
    if (m_program.RefuseDuringLockout(&quiz))
        return;
    const QString password = TrimField(m_program.database().Header.Password.Raw());
    if (!password.isEmpty() && !m_program.session().StaysLoggedIn() &&
        !Login().Ask(LoginCaller::QuizScreen, password, &quiz))
        return;
    ShowDesigner(DesignerEntry::EditDatabase);
}

void ProgramWindows::DesignerClosed() {
    frmMain* quiz = m_quizScreen.get();
    if (quiz && quiz->isVisible()) {
        quiz->raise();
        quiz->activateWindow();
        return;
    }
    if (quiz && m_designerOverQuiz) {
        m_designerOverQuiz = false;
        // A quiz left behind the Designer cannot go on over an emptied database.
        if (m_program.database().ItemCount() == 1 && m_program.database().Item(1).QuestionText.isEmpty()) {
            quiz->Dismiss();
        } else {
            quiz->show();
            quiz->raise();
            quiz->activateWindow();
            return;
        }
    }
    ShowMainMenu();
}

void ProgramWindows::ShowMainMenu() {
    frmMainMenu& menu = MainMenu();
    menu.ListAllFiles();
    menu.show();
    menu.raise();
    menu.activateWindow();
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

bool DesignerDoors::StartQuiz(QuizRequest request) {
    return m_windows.StartQuizFromDesigner(std::move(request));
}

void DesignerDoors::ShowResults() {
    frmDesign& designer = m_windows.Designer();
    m_windows.Results().ShowResults(&designer,
                                    [&designer](int itemNumber) { designer.ChooseItem(itemNumber); });
}

void DesignerDoors::ShowResultsSettings() {
    m_windows.Results().ShowSettings(&m_windows.Designer());
}
