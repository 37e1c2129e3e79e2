// The Main Menu's commands: Start Quiz (with and without Ctrl), Create New Questionnaire,
// Sound, Exit Program and About.
#include "frmMainMenu.h"

#include "DatabaseCommands.h"
#include "Helpers.h"
#include "Lockout.h"
#include "MainMenuStartup.h"
#include "Messages.h"
#include "Program.h"
#include "QuizRequest.h"
#include "RegularFile.h"
#include "WindowPlacement.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMainMenuWindows.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

void frmMainMenu::StartQuiz() {
    if (m_ctrlHeld && m_ctrlHeld()) {
        EnterDesigner();
        return;
    }
    QuizDatabase database;
    if (!LoadSelectedDatabase(database, "Start Quiz"))
        return;
    QuizRequest request = RequestFor(database, QuizOrigin::MainMenu);
    request.timeLimit = TimeLimit(Mode(), ChosenTimeOption(), m_questionCount);
    request.questionCount = m_questionCount;
    m_program.document().Adopt(std::move(database));
    if (m_windows.StartQuiz(std::move(request)))
        hide();
}

// The database chosen in the list, read afresh: a load that fails leaves the menu as it was.
bool frmMainMenu::LoadSelectedDatabase(QuizDatabase& database, const QString& caption) {
    const QString path = SelectedPath();
    // Anything else at the name (a FIFO, a device) gets the load message with its reason.
    if (KindOfFile(path) == FileKind::Missing) {
        m_program.services().messages.ShowMessage(
            QString("The selected MCV file may have been moved or deleted from the folder \"%1\".")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
            MsgIcon::Exclamation, MsgButtons::OK, caption, this);
        return false;
    }
    database.Path = path;
    return LoadDatabase(database, m_program.services().messages);
}

void frmMainMenu::EnterDesigner() {
    if (m_program.RefuseDuringLockout(this))
        return;
    // The password is the one of the file as it is read now, never of a header shown earlier.
    QuizDatabase database;
    database.Path = SelectedPath();
    if (!LoadDatabase(database, m_program.services().messages))
        return;
    // The login's password recovery reads the open document's header, so the file is opened
    // while the login asks; a refused login gives the earlier database back.
    QuizDatabase& open = m_program.database();
    std::swap(open, database);
    const QString password = TrimField(open.Header.Password.Raw());
    if (!password.isEmpty() && !m_windows.Login().Ask(LoginCaller::MainMenu, password, this)) {
        std::swap(open, database);
        return;
    }
    m_program.document().SetModified(false);
    m_windows.ShowDesigner(DesignerEntry::EditDatabase);
}

void frmMainMenu::CreateNewQuestionnaire() {
    // A new questionnaire starts blank. Keeping the selected file's header would hand its password
    // to the new database, and the manager would then open that file as one of the same author's.
    m_program.document().Adopt(QuizDatabase());
    m_windows.ShowDesigner(DesignerEntry::NewQuestionnaire);
}

void frmMainMenu::SwitchSound() {
    if (!m_program.session().SwitchSound(m_program.services().paths))
        m_program.services().messages.ShowMessage("Missing sound files.", MsgIcon::Exclamation,
                                                  MsgButtons::OK, "Sound", this);
}

bool frmMainMenu::ConfirmExit() {
    const Services& services = m_program.services();
    if (m_program.settings().AskOnExit != 0 &&
        services.messages.ShowMessage("Exit program?", MsgIcon::Question, MsgButtons::YesNo, "Exit", this) !=
            MsgResult::Yes)
        return false;
    m_program.session().SaveLockout();
    m_program.session().BeginQuitting();
    return true;
}

void frmMainMenu::ExitProgram() {
    if (ConfirmExit())
        m_windows.CloseAll();
}

void frmMainMenu::closeEvent(QCloseEvent* event) {
    // Without a close box only the window manager closes the menu this way; it counts as
    // Exit Program, so that a running lock-out is kept.
    if (m_program.session().Quitting() || ConfirmExit())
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
