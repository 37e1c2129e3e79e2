// The Designer Page's File, Options and Help commands, and its way in and out: the first-run
// welcome, the questions before closing and the window it goes back to. Saving itself is
// DesignerSaving's.
#include "frmDesign.h"

#include "DesignerSaving.h"
#include "DesignerWindows.h"
#include "Messages.h"
#include "Program.h"
#include "QuizRequest.h"
#include "SettingsStore.h"
#include "frmAbout.h"
#include "frmConfigs.h"
#include "frmLogin.h"
#include "frmManageDB.h"
#include "frmManual.h"
#include "frmProperties.h"
#include "frmTip.h"

#include <QCloseEvent>

namespace {
// Built once when the program loads, with the contact put in through arg; the lines are broken
// with \r\n like the other message texts of this file.
const QString BugReportText =
    QString("Please send a message about any error you meet to %1.\r\n\r\n").arg(ContactAddress) +
    "I will appreciate this very much as it will help improve the program's performance and keep other users "
    "from experiencing the same error(s) in the future. Thanks a lot! :)\r\n\r\n"
    "P.S. The error to report does not have to be specific; in fact, simple things like, \"Oh look, I think "
    "this button over here is a bit too big that it covers some of this part.\" and so on. Please give me a "
    "good reason, though, of why something should be the other way around.";
} // namespace

// Wires the File, Options and Help menu items to their handlers. Close goes through
// QWidget::close, so it meets the same questions in closeEvent as closing the window any other
// way.
void frmDesign::ConnectFileCommands() {
    const DesignerMenus& m = m_c.menus;
    connect(m.mnuOpen, &QAction::triggered, this, &frmDesign::mnuOpen_Click);
    connect(m.mnuSave, &QAction::triggered, this, &frmDesign::mnuSave_Click);
    // Save As is told whether the list holds no entries, as Save is in mnuSave_Click.
    connect(m.mnuSaveAs, &QAction::triggered, this,
            [this] { m_saving->SaveAs(m_session->List().IsEmpty()); });
    connect(m.mnuProperties, &QAction::triggered, this,
            [this] { frmProperties(m_program, m_windows.Login().ForgotPass(), this).ShowModal(); });
    connect(m.mnuSettings, &QAction::triggered, this, [this] { frmConfigs(m_program, this).ShowModal(); });
    connect(m.mnuImport, &QAction::triggered, this, &frmDesign::ImportItems);
    connect(m.mnuExport, &QAction::triggered, this, &frmDesign::ExportDatabase);
    connect(m.mnuPrint, &QAction::triggered, this, &frmDesign::PrintQuiz);
    connect(m.mnuResults, &QAction::triggered, this, [this] { m_windows.ShowResults(); });
    connect(m.mnuResultsSettings, &QAction::triggered, this, [this] { m_windows.ShowResultsSettings(); });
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

// Returns early only when an edit holds work and the author keeps it. Otherwise the edit has
// already ended by the time the database manager opens.
void frmDesign::mnuOpen_Click() {
    // Another database replaces the fields as well: an edit holding work is offered first.
    if (!LeaveEditMode())
        return;
    frmManageDB manager(m_program, m_windows.Login(), *this, this);
    manager.OpenDatabase();
}

// Returns false when saving did not go through, and then leaves the commands as they were. After a
// save, MirrorCommands refreshes the Save caption and every other command.
bool frmDesign::mnuSave_Click() {
    if (!m_saving->Save(m_session->List().IsEmpty()))
        return false;
    MirrorCommands();
    return true;
}

// The stays-logged-in flag is cleared before close, so the close runs through closeEvent like any
// other close. It may still be refused there.
void frmDesign::Logout() {
    m_program.session().SetStaysLoggedIn(false);
    close();
}

// A row of -1 (nothing current) or past the list's end starts nothing. The quiz begins at the
// entry's itemIndex, which need not equal the row. The Designer closes only if the quiz window
// reports that it started.
void frmDesign::StartThisQuiz() {
    const int row = CurrentRow();
    if (row < 0 || row >= m_session->List().Count())
        return;
    QuizRequest request = RequestFor(m_program.database(), QuizOrigin::DesignerStart);
    request.firstItem = m_session->List().Entry(row).itemIndex;
    if (m_windows.StartQuiz(std::move(request)))
        close();
}

void frmDesign::OpenHelpPages() {
    OpenManual(m_program.services(), ManualPage::Designer, this);
}

void frmDesign::ReportErrors() {
    m_program.services().messages.ShowMessage(BugReportText, MsgIcon::Information, MsgButtons::OK,
                                              "Bug Report", this);
}

// Only a Yes answer starts the tutorial. Any other answer gets a note on where to find it later.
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

// AskBeforeClosing chooses the step from the tutorial flag and the fields on show. StayOpen, or
// SaveAndClose with a save that fails, ignores the event and keeps everything as it was.
void frmDesign::closeEvent(QCloseEvent* event) {
    const ClosingStep step = m_session->AskBeforeClosing(m_tutorialActive, FieldsOnShow());
    // Changes that did not reach the disk keep the Designer open, so that nothing is lost.
    if (step == ClosingStep::StayOpen || (step == ClosingStep::SaveAndClose && !m_saving->SaveChanges())) {
        event->ignore();
        return;
    }
    // Closing without saving drops the unsaved changes of a modified document, except while the
    // tutorial runs.
    if (step == ClosingStep::Close && m_program.document().IsModified() && !m_tutorialActive)
        m_session->DiscardUnsavedChanges();
    if (m_tutorial->Active())
        m_tutorial->Stop();
    // This cleanup runs only once the close is certain: the tutorial stops, the first run ends and
    // the modified flag clears. A refused close never reaches it.
    m_program.session().EndFirstRun();
    m_program.document().SetModified(false);
    m_tutorialActive = false;
    m_closed = true;
    event->accept();
    // No closed signal goes out while the whole program is quitting.
    if (!m_program.session().Quitting())
        emit closed();
}
