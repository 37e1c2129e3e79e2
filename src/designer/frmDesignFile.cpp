// The Designer Page's File, Options and Help commands, and its way in and out: the first-run
// welcome, the questions before closing and the window it goes back to.
#include "frmDesign.h"

#include "DatabaseCommands.h"
#include "DesignerWindows.h"
#include "FileStamp.h"
#include "Launcher.h"
#include "Messages.h"
#include "Program.h"
#include "QuizRequest.h"
#include "SettingsStore.h"
#include "frmAbout.h"
#include "frmConfigs.h"
#include "frmLogin.h"
#include "frmManageDB.h"
#include "frmProperties.h"
#include "frmTip.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QUrl>

namespace {
const QString HelpAddress = QString(WebsiteAddress) + "help/";

const QString BugReportText =
    QString("Please send a message about any error you meet to %1.\r\n\r\n").arg(ContactAddress) +
    "I will appreciate this very much as it will help improve the program's performance and keep other users "
    "from experiencing the same error(s) in the future. Thanks a lot! :)\r\n\r\n"
    "P.S. The error to report does not have to be specific; in fact, simple things like, \"Oh look, I think "
    "this button over here is a bit too big that it covers some of this part.\" and so on. Please give me a "
    "good reason, though, of why something should be the other way around.";
} // namespace

void frmDesign::ConnectFileCommands() {
    const DesignerMenus& m = m_c.menus;
    connect(m.mnuOpen, &QAction::triggered, this, &frmDesign::mnuOpen_Click);
    connect(m.mnuSave, &QAction::triggered, this, &frmDesign::mnuSave_Click);
    connect(m.mnuSaveAs, &QAction::triggered, this, &frmDesign::SaveAs);
    connect(m.mnuProperties, &QAction::triggered, this,
            [this] { frmProperties(m_program, m_windows.Login().ForgotPass(), this).ShowModal(); });
    connect(m.mnuSettings, &QAction::triggered, this, [this] { frmConfigs(m_program, this).ShowModal(); });
    connect(m.mnuImport, &QAction::triggered, this, &frmDesign::ImportItems);
    connect(m.mnuExport, &QAction::triggered, this, &frmDesign::ExportDatabase);
    connect(m.mnuPrint, &QAction::triggered, this, &frmDesign::PrintQuiz);
    connect(m.mnuLogout, &QAction::triggered, this, &frmDesign::Logout);
    connect(m.mnuClose, &QAction::triggered, this, &QWidget::close);
    connect(m.mnuStartQuiz, &QAction::triggered, this, &frmDesign::StartThisQuiz);
    connect(m.mnuShowTips, &QAction::triggered, this, [this] { m_windows.Tip().ShowTips(); });
    connect(m.mnuAbout, &QAction::triggered, this,
            [this] { m_program.services().messages.ShowModal(m_windows.About()); });
    connect(m.mnuOpenHelpLink, &QAction::triggered, this, &frmDesign::OpenHelpPages);
    connect(m.mnuReportBugs, &QAction::triggered, this, &frmDesign::ReportErrors);
    connect(m.mnuTutorial, &QAction::triggered, this, &frmDesign::StartTutorial);
}

void frmDesign::mnuOpen_Click() {
    // Another database replaces the fields as well: an edit holding work is offered first.
    if (!LeaveEditMode())
        return;
    frmManageDB manager(m_program, m_windows.Login(), *this, this);
    manager.OpenDatabase();
}

bool frmDesign::mnuSave_Click() {
    QuizDatabase& database = m_program.database();
    Messages& messages = m_program.services().messages;
    if (m_session->List().IsEmpty()) {
        if (messages.ShowMessage("Delete database?", MsgIcon::Question, MsgButtons::OKCancel, "Empty DB",
                                 this) != MsgResult::OK)
            return false;
        if (!database.Path.isEmpty() && QFileInfo(database.Path).isFile()) {
            if (QFile::remove(database.Path))
                return true;
            messages.ShowMessage(QString("The file \"%1\" could not be deleted.").arg(database.Path),
                                 MsgIcon::Exclamation, MsgButtons::OK, "Empty DB", this);
            return false;
        }
    }
    if (!SaveUnsavedChanges())
        return false;
    MirrorCommands();
    return true;
}

void frmDesign::SaveAs() {
    if (m_session->List().IsEmpty()) {
        m_program.services().messages.ShowMessage("Nothing to save.", MsgIcon::Information, MsgButtons::OK,
                                                  "Save As...", this);
        return;
    }
    SaveThroughManager();
}

bool frmDesign::SaveThroughManager() {
    frmManageDB manager(m_program, m_windows.Login(), *this, this);
    return manager.SaveDatabaseAs();
}

void frmDesign::Logout() {
    m_program.session().SetStaysLoggedIn(false);
    close();
}

void frmDesign::StartThisQuiz() {
    const int row = CurrentRow();
    if (row < 0 || row >= m_session->List().Count())
        return;
    QuizRequest request = RequestFor(m_program.database(), QuizOrigin::DesignerStart);
    request.firstItem = m_session->List().Entry(row).itemIndex;
    m_windows.StartQuiz(std::move(request));
    close();
}

void frmDesign::OpenHelpPages() {
    if (m_program.services().messages.ShowMessage("This will open the Help page in your internet "
                                                  "browser.\r\nEverything that hasn't been covered here "
                                                  "(e.g. further instructions and descriptions) in the "
                                                  "program can be found there.\r\n\r\nContinue?",
                                                  MsgIcon::Question, MsgButtons::OKCancel, "",
                                                  this) == MsgResult::OK)
        m_program.services().launcher.OpenAddress(QUrl(HelpAddress));
}

void frmDesign::ReportErrors() {
    m_program.services().messages.ShowMessage(BugReportText, MsgIcon::Information, MsgButtons::OK,
                                              "Bug Report", this);
}

void frmDesign::WelcomeFirstRun() {
    Messages& messages = m_program.services().messages;
    if (messages.ShowMessage(
            "This is your first time entering the Designer Page of the program.\r\nIt is strongly "
            "recommended for you to take the quick Step-by-Step Tutorial for starters.\r\nDo you "
            "want to take the tutorial now?",
            MsgIcon::Question, MsgButtons::YesNo, "Designer Page - Welcome", this) == MsgResult::Yes)
        StartTutorial();
    else
        messages.ShowMessage(
            "You access the Beginner's Tutorial anytime by clicking on the menu Help > Beginner's "
            "Tutorial.",
            MsgIcon::Information, MsgButtons::OK, "Designer Page", this);
}

bool frmDesign::SaveUnsavedChanges() {
    QuizDatabase& database = m_program.database();
    if (database.Path.isEmpty())
        return SaveThroughManager();
    switch (AskBeforeSavingOver()) {
    case SavingOver::Cancel:
        return false;
    case SavingOver::SaveAs:
        return SaveThroughManager();
    case SavingOver::Overwrite:
        break;
    }
    // A failed save leaves the changes marked, so that they are offered again.
    if (!SaveDatabase(database, m_program.services().messages))
        return false;
    m_session->MarkSaved();
    // Undo from here marks the database changed again.
    m_undo.setClean();
    return true;
}

frmDesign::SavingOver frmDesign::AskBeforeSavingOver() {
    const QuizDatabase& database = m_program.database();
    const QString name = QFileInfo(database.Path).fileName();
    Messages& messages = m_program.services().messages;
    switch (CompareWithDisk(database.Path, database.OnDisk)) {
    case DiskState::AsStamped:
        return SavingOver::Overwrite;
    case DiskState::Missing:
        messages.ShowMessage(QString("\"%1\" has been deleted or moved since it was opened here.\r\n"
                                     "It will be saved again under its name.")
                                 .arg(name),
                             MsgIcon::Information, MsgButtons::OK, "Save Database", this);
        return SavingOver::Overwrite;
    case DiskState::Changed:
        break;
    }
    MessageRequest question;
    question.text = ChangedOnDiskMessage(database.Path) +
                    "\r\nSaving over it loses those changes.\r\n\r\n"
                    "Overwrite it, save this copy under another name, or cancel?";
    question.icon = MsgIcon::Exclamation;
    question.buttons = MsgButtons::YesNoCancel;
    question.buttonTexts = {"&Overwrite", "Save &As...", "Cancel"};
    question.defaultButton = MsgResult::Cancel;
    question.title = "Save Database";
    question.owner = this;
    switch (messages.Ask(question)) {
    case MsgResult::Yes:
        return SavingOver::Overwrite;
    case MsgResult::No:
        return SavingOver::SaveAs;
    default:
        return SavingOver::Cancel;
    }
}

void frmDesign::closeEvent(QCloseEvent* event) {
    const ClosingStep step = m_session->AskBeforeClosing(m_tutorialActive, FieldsOnShow());
    // Changes that did not reach the disk keep the Designer open, so that nothing is lost.
    if (step == ClosingStep::StayOpen || (step == ClosingStep::SaveAndClose && !SaveUnsavedChanges())) {
        event->ignore();
        return;
    }
    if (step == ClosingStep::Close && m_program.document().IsModified() && !m_tutorialActive)
        m_session->DiscardUnsavedChanges();
    if (m_tutorial->Active())
        m_tutorial->Stop();
    m_program.session().EndFirstRun();
    m_program.document().SetModified(false);
    m_tutorialActive = false;
    m_closed = true;
    event->accept();
    if (!m_program.session().Quitting())
        emit closed();
}
