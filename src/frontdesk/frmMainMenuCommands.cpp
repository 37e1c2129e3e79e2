// The Main Menu's commands: Start Quiz (with and without Ctrl), Create New Questionnaire,
// Sound, Exit Program and About.
#include "frmMainMenu.h"

#include "DatabaseCommands.h"
#include "Helpers.h"
#include "Lockout.h"
#include "MainMenuStartup.h"
#include "Messages.h"
#include "Program.h"
#include "RegularFile.h"
#include "WindowPlacement.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenuWindows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

void frmMainMenu::StartQuiz() {
    if (CtrlHeld && CtrlHeld()) {
        EnterDesigner();
        return;
    }
    const qint16 limit = TimeLimit(Mode(), ChosenTimeOption(), m_program.flags().RunQuestionCount);
    QuizDatabase& database = m_program.database();
    const QString path = SelectedPath();
    // Anything else at the name (a FIFO, a device) gets the load message with its reason.
    if (KindOfFile(path) == FileKind::Missing) {
        m_program.services().messages.ShowMessage(
            "The selected MCV file may have been moved or deleted from the folder.", MsgIcon::Exclamation,
            MsgButtons::OK, "Start Quiz", this);
        database.Path.clear();
        return;
    }
    database.Path = path;
    // The quiz screen is readied only once the database is in: a load that fails leaves the
    // menu as it was and nothing running behind a hidden screen.
    if (!LoadDatabase(database, m_program.services().messages)) {
        database.Path.clear();
        return;
    }
    frmMain& quiz = m_windows.QuizScreen();
    quiz.Load();
    quiz.qTime = limit;
    quiz.StartCountdown();
    quiz.ShowSoundState();
    quiz.RandomQuestion(false, 0);
    quiz.show();
    hide();
}

void frmMainMenu::EnterDesigner() {
    if (m_program.RefuseDuringLockout(this))
        return;
    QuizDatabase& database = m_program.database();
    const QString password = TrimField(database.Header.Password.Raw());
    if (!password.isEmpty() && !m_windows.Login().Ask(LoginCaller::MainMenu, password, this))
        return;
    database.Path = SelectedPath();
    if (!LoadDatabase(database, m_program.services().messages)) {
        database.Path.clear();
        return;
    }
    m_windows.ShowDesigner(DesignerEntry::EditDatabase);
}

void frmMainMenu::CreateNewQuestionnaire() {
    // A new questionnaire starts blank. Keeping the selected file's header would hand its password
    // to the new database, and the manager would then open that file as one of the same author's.
    QuizDatabase& database = m_program.database();
    database.Path.clear();
    database.Header = QuizHeader();
    database.Items = {QuizItem{}};
    m_windows.ShowDesigner(DesignerEntry::NewQuestionnaire);
}

void frmMainMenu::SwitchSound() {
    bool& soundOn = m_program.flags().SoundOn;
    if (!soundOn && !SoundFilesPresent(m_program.services().paths)) {
        m_program.services().messages.ShowMessage("Missing sound files.", MsgIcon::Exclamation,
                                                  MsgButtons::OK, "Sound", this);
        return;
    }
    soundOn = !soundOn;
    ShowSoundCaption();
}

bool frmMainMenu::ConfirmExit() {
    const Services& services = m_program.services();
    if (m_program.settings().AskOnExit != 0 &&
        services.messages.ShowMessage("Exit program?", MsgIcon::Question, MsgButtons::YesNo, "Exit", this) !=
            MsgResult::Yes)
        return false;
    ProgramFlags& flags = m_program.flags();
    if (flags.LockoutStart)
        SaveLockoutStart(services.settingsStore, flags.LockoutStart);
    flags.Quitting = true;
    return true;
}

void frmMainMenu::ExitProgram() {
    if (ConfirmExit())
        m_program.UnloadAllWindows();
}

void frmMainMenu::closeEvent(QCloseEvent* event) {
    // Without a close box only the window manager closes the menu this way; it counts as
    // Exit Program, so that a running lock-out is kept.
    if (m_program.flags().Quitting || ConfirmExit())
        event->accept();
    else
        event->ignore();
}

void frmMainMenu::keyPressEvent(QKeyEvent* event) {
    // Enter starts the quiz from wherever the focus is, unless a focused button takes it
    // itself; a plain window has no default button of its own.
    QPushButton* start = m_controls.Command(MenuCommand::StartQuiz);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && start->isEnabled()) {
        start->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMainMenu::OpenAbout() {
    frmAbout& about = m_windows.About();
    PlaceOver(about, *this);
    m_program.services().messages.ShowModal(about);
}
