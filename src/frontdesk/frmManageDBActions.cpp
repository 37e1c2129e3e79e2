// The manager's commands: Save, Open, Delete and the password check for other authors' files.
#include "frmManageDB.h"

#include "Clock.h"
#include "DatabaseFolder.h"
#include "InlineEditor.h"
#include "ManageDBDesigner.h"
#include "ManageDBRules.h"
#include "Messages.h"
#include "Program.h"
#include "frmLogin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace {
// Shown when ChooseSaveAsTarget reports NotAFileName for the typed name.
constexpr char NotAFileNameMessage[] =
    "Please type a file name only: it cannot start with \".\" or contain \"/\", \"\\\", \"..\" or control "
    "characters.";
constexpr char ActionFailedMessage[] = "An error occured while trying to perform the last operation.";
} // namespace

// Reached from the action button and from a double-click on a list entry. m_action, set by Run,
// picks the handler.
void frmManageDB::cmdAction_Click() {
    // A title or author still being typed is part of what is saved.
    m_editor->Confirm();
    if (m_action == Action::Save)
        Save();
    else
        Open();
}

void frmManageDB::Save() {
    Messages& messages = m_program.services().messages;
    // target.fileName is the name that is saved. target.listedRow is the row of a listed file with
    // that name, or negative when there is none.
    const SaveAsTarget target = ChooseSaveAsTarget(m_txtFilename->text(), ListedFiles());
    switch (target.check) {
    // An empty name gets no message; focus just returns to the box.
    case SaveNameCheck::Empty:
        m_txtFilename->setFocus();
        return;
    case SaveNameCheck::NotAFileName:
        messages.ShowMessage(NotAFileNameMessage, MsgIcon::Exclamation, MsgButtons::OK, windowTitle(), this);
        m_txtFilename->setFocus();
        return;
    case SaveNameCheck::Ok:
        break;
    }
    if (target.listedRow >= 0) {
        const MsgResult answer = messages.ShowMessage("File with specified name already exists. Replace it?\n"
                                                      "(WARNING: This action cannot be undone).",
                                                      MsgIcon::Information, MsgButtons::YesNo, "Save", this);
        // The title, author and name the user gave stay for the next name tried.
        if (answer != MsgResult::Yes) {
            // The selection moves to the clashing file, and m_header and the count now come from
            // that file.
            SelectListEntry(target.listedRow, EntryShown::HeaderOnly);
            return;
        }
    }
    // Title and author are taken from the labels as shown, and the time from the program's clock.
    const SaveAsHeader header{m_lblTitle->text(), m_lblAuthor->text(), m_program.services().clock.Now()};
    // On failure the dialog stays open and m_done stays false, so another name can be tried.
    if (!SaveDocumentAs(m_program.document(), PathOf(target.fileName), header, messages)) {
        TellActionFailed();
        return;
    }
    // The Designer is told before the window closes. m_done makes SaveDatabaseAs return true.
    m_designer.DatabaseSaved();
    m_done = true;
    accept();
}

// Opens the selected entry only. The name box's text plays no part, and with no selection nothing
// happens.
void frmManageDB::Open() {
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // The checks depend on the selected file's header (m_header), the open database's header and
    // whether the Designer's Save command is enabled.
    const QList<ManagerCheck> checks =
        OpenChecks(m_header, m_program.database().Header, m_designer.SaveCommandEnabled());
    if (!PassChecks(checks, LoginCaller::ManagerOpen))
        return;
    if (!OpenDocument(m_program.document(), PathOf(name), m_program.services().messages)) {
        TellActionFailed();
        return;
    }
    m_designer.DatabaseOpened();
    m_done = true;
    accept();
}

bool frmManageDB::PassChecks(const QList<ManagerCheck>& checks, LoginCaller caller) {
    // all_of stops at the first failing check, so no later check, or its prompt, runs after a
    // refusal.
    return std::all_of(checks.begin(), checks.end(),
                       [&](ManagerCheck check) { return Passes(check, caller); });
}

bool frmManageDB::Passes(ManagerCheck check, LoginCaller caller) {
    switch (check) {
    case ManagerCheck::Lockout:
        return !m_program.RefuseDuringLockout(this);
    case ManagerCheck::Password:
        // The password asked for is the trimmed one stored in the selected file's header, not the
        // open database's.
        return m_login.Ask(caller, m_header.Password.Trimmed(), this);
    case ManagerCheck::UnsavedChanges:
        return MayLeaveUnsavedChanges();
    }
    // Only reached for a value outside the enum's listed ones, which then fails.
    return false;
}

bool frmManageDB::MayLeaveUnsavedChanges() {
    const MsgResult answer = m_program.services().messages.ShowMessage(
        "You haven't saved the changes made to the current database.\n"
        "Do you want to save it now before loading the new one? If you choose NO, all your "
        "modifications will not be saved.",
        MsgIcon::Information, MsgButtons::YesNo, windowTitle(), this);
    // Any answer other than Yes passes. Yes passes only when the Designer's save succeeds.
    return answer != MsgResult::Yes || m_designer.SaveDatabaseCommand();
}

void frmManageDB::TellActionFailed() {
    m_program.services().messages.ShowMessage(ActionFailedMessage, MsgIcon::Exclamation, MsgButtons::OK,
                                              windowTitle(), this);
}

// Runs from the Delete key on the list and asks for confirmation first. With nothing selected
// nothing happens.
void frmManageDB::DeleteSelectedFile() {
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    Messages& messages = m_program.services().messages;
    const MsgResult answer =
        messages.ShowMessage(QString("Delete \"%1\"?\n\nOperation cannot be undone. Proceed?").arg(name),
                             MsgIcon::Exclamation, MsgButtons::YesNo, "Delete", this);
    if (answer != MsgResult::Yes)
        return;
    if (!QFile::remove(PathOf(name)))
        messages.ShowMessage(QString("The file might have been deleted or removed from the folder \"%1\".")
                                 .arg(QDir::toNativeSeparators(DatabaseFolder(m_program.services().paths))),
                             MsgIcon::Critical, MsgButtons::OK, "Error Deleting", this);
    // The list is refilled whether or not the removal worked, so it matches the folder. Its first
    // entry is then selected as if clicked.
    RefreshFileList();
    if (m_lstFiles->count() > 0)
        SelectListEntry(0);
}

void frmManageDB::LabelClicked(QLabel* label) {
    // Uses the header-edit checks with the ManagerHeaderEdit caller. The editor opens only when
    // every check passes.
    if (PassChecks(HeaderEditChecks(m_header, m_program.database().Header), LoginCaller::ManagerHeaderEdit))
        BeginLabelEdit(label);
}
