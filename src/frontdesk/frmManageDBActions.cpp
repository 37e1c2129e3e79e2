// The manager's commands: Save, Open, Delete and the password check for other authors' files.
#include "frmManageDB.h"

#include "Clock.h"
#include "DatabaseCommands.h"
#include "DatabaseFolder.h"
#include "Helpers.h"
#include "ManageDBDesigner.h"
#include "ManageDBRules.h"
#include "Messages.h"
#include "Program.h"
#include "frmLogin.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
constexpr char NotAFileNameMessage[] =
    "Please type a file name only: it cannot start with \".\" or contain \"/\", \"\\\", \"..\" or control "
    "characters.";
constexpr char ActionFailedMessage[] = "An error occured while trying to perform the last operation.";
} // namespace

void frmManageDB::cmdAction_Click() {
    // A title or author still being typed is part of what is saved.
    if (m_editedLabel)
        ConfirmLabelEdit();
    if (m_action == Action::Save)
        Save();
    else
        Open();
}

void frmManageDB::Save() {
    Messages& messages = m_program.services().messages;
    const QString typed = m_txtFilename->text();
    switch (CheckSaveName(typed)) {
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

    QString name = DatabaseFileName(typed);
    QStringList listed;
    for (int row = 0; row < m_lstFiles->count(); ++row)
        listed.append(m_lstFiles->item(row)->text());
    if (const int row = FindListEntry(listed, name, Qt::CaseInsensitive); row >= 0) {
        const MsgResult answer = messages.ShowMessage("File with specified name already exists. Replace it?\n"
                                                      "(WARNING: This action cannot be undone).",
                                                      MsgIcon::Information, MsgButtons::YesNo, "Save", this);
        // The title, author and name the user gave stay for the next name tried.
        if (answer != MsgResult::Yes) {
            SelectListEntry(row, EntryShown::HeaderOnly);
            return;
        }
        // The listed file is the one replaced, also where names differ in case only.
        name = listed[row];
    }

    // Saved from a copy, so that a failed save leaves the open database, its Path included, as it was.
    QuizDatabase saved = m_program.database();
    saved.Header.Title = StoredHeaderField(m_lblTitle->text());
    saved.Header.Author = StoredHeaderField(m_lblAuthor->text());
    saved.Header.Created = CreatedStamp(m_program.services().clock.Now());
    saved.Path = PathOf(name);
    if (!SaveDatabase(saved, messages)) {
        TellActionFailed();
        return;
    }
    m_program.document().Adopt(std::move(saved));
    m_designer.DatabaseSaved();
    m_done = true;
    accept();
}

void frmManageDB::Open() {
    const QString name = SelectedName();
    if (name.isEmpty() || m_program.RefuseDuringLockout(this))
        return;
    if (!ProtectedForeignFileUnlocked(LoginCaller::ManagerOpen))
        return;
    Messages& messages = m_program.services().messages;
    if (m_designer.SaveCommandEnabled()) {
        const MsgResult answer = messages.ShowMessage(
            "You haven't saved the changes made to the current database.\n"
            "Do you want to save it now before loading the new one? If you choose NO, all your "
            "modifications will not be saved.",
            MsgIcon::Information, MsgButtons::YesNo, windowTitle(), this);
        if (answer == MsgResult::Yes && !m_designer.SaveDatabaseCommand())
            return;
    }

    QuizDatabase loaded;
    loaded.Path = PathOf(name);
    if (!LoadDatabase(loaded, messages)) {
        TellActionFailed();
        return;
    }
    // What was just read from its file has no unsaved changes.
    m_program.document().Adopt(std::move(loaded));
    m_designer.DatabaseOpened();
    m_done = true;
    accept();
}

void frmManageDB::TellActionFailed() {
    m_program.services().messages.ShowMessage(ActionFailedMessage, MsgIcon::Exclamation, MsgButtons::OK,
                                              windowTitle(), this);
}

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
        messages.ShowMessage("The file might have been deleted or removed from the folder.",
                             MsgIcon::Critical, MsgButtons::OK, "Error Deleting", this);
    RefreshFileList();
    if (m_lstFiles->count() > 0)
        SelectListEntry(0);
}

void frmManageDB::LabelClicked(QLabel* label) {
    if (ProtectedForeignFileUnlocked(LoginCaller::ManagerHeaderEdit))
        BeginLabelEdit(label);
}

bool frmManageDB::ProtectedForeignFileUnlocked(LoginCaller caller) {
    const QString password = m_header.Password.Trimmed();
    if (password.isEmpty() || !SelectedFileIsForeign())
        return true;
    // Every way into the password prompt honours the lock-out, or it could be used to guess on.
    if (caller != LoginCaller::ManagerOpen && m_program.RefuseDuringLockout(this))
        return false;
    return m_login.Ask(caller, password, this);
}
