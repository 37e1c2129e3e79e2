/*
 * Carries out Save and Save As for the Designer's database. On Save with an empty list, an
 * existing database file is deleted after the user confirms. A database with no path, or the
 * choice of Save As, goes through the database manager dialog. Before an existing path is
 * overwritten, the file is compared with its stamp on disk, and the user is asked first when it
 * has changed since.
 */
#include "DesignerSaving.h"

#include "DatabaseCommands.h"
#include "DesignerWindows.h"
#include "FileStamp.h"
#include "ManageDBDesigner.h"
#include "Messages.h"
#include "Program.h"
#include "frmManageDB.h"

#include <QFile>
#include <QFileInfo>

DesignerSaving::DesignerSaving(Program& program, DesignerWindows& windows, ManageDBDesigner& designer,
                               QWidget& owner)
    : m_program(program), m_windows(windows), m_designer(designer), m_owner(owner) {}

bool DesignerSaving::Save(bool listEmpty) {
    QuizDatabase& database = m_program.database();
    Messages& messages = m_program.services().messages;
    if (listEmpty) {
        if (messages.ShowMessage("Delete database?", MsgIcon::Question, MsgButtons::OKCancel, "Empty DB",
                                 &m_owner) != MsgResult::OK)
            return false;
        // With no path or no file on disk, an empty list falls through to SaveChanges, and nothing
        // is deleted.
        if (!database.Path.isEmpty() && QFileInfo(database.Path).isFile()) {
            // A removed file counts as a successful save.
            if (QFile::remove(database.Path))
                return true;
            messages.ShowMessage(QString("The file \"%1\" could not be deleted.").arg(database.Path),
                                 MsgIcon::Exclamation, MsgButtons::OK, "Empty DB", &m_owner);
            return false;
        }
    }
    return SaveChanges();
}

void DesignerSaving::SaveAs(bool listEmpty) {
    if (listEmpty) {
        m_program.services().messages.ShowMessage("Nothing to save.", MsgIcon::Information, MsgButtons::OK,
                                                  "Save As...", &m_owner);
        return;
    }
    SaveThroughManager();
}

bool DesignerSaving::SaveThroughManager() {
    // The manager dialog lives only for this call, and its SaveDatabaseAs result becomes the
    // result of the save.
    frmManageDB manager(m_program, m_windows.Login(), m_designer, &m_owner);
    return manager.SaveDatabaseAs();
}

bool DesignerSaving::SaveChanges() {
    QuizDatabase& database = m_program.database();
    // A database that has never been saved has no path, so it can only be saved under a new name.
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
    // DatabaseSaved is called only after SaveDatabase has succeeded.
    if (!SaveDatabase(database, m_program.services().messages))
        return false;
    m_designer.DatabaseSaved();
    return true;
}

DesignerSaving::SavingOver DesignerSaving::AskBeforeSavingOver() {
    const QuizDatabase& database = m_program.database();
    const QString name = QFileInfo(database.Path).fileName();
    Messages& messages = m_program.services().messages;
    switch (CompareWithDisk(database.Path, database.OnDisk)) {
    // The file still matches database.OnDisk, so it is overwritten without asking.
    case DiskState::AsStamped:
        return SavingOver::Overwrite;
    case DiskState::Missing:
        messages.ShowMessage(QString("\"%1\" has been deleted or moved since it was opened here.\r\n"
                                     "It will be saved again under its name.")
                                 .arg(name),
                             MsgIcon::Information, MsgButtons::OK, "Save Database", &m_owner);
        // A missing file is written again at the same path after an information message.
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
    question.owner = &m_owner;
    // The Yes, No and Cancel buttons carry the Overwrite, Save As and Cancel captions. Closing the
    // box or any other result cancels, and Cancel is also the default button.
    switch (messages.Ask(question)) {
    case MsgResult::Yes:
        return SavingOver::Overwrite;
    case MsgResult::No:
        return SavingOver::SaveAs;
    default:
        return SavingOver::Cancel;
    }
}
