#pragma once
// The database manager: the Designer Page's file dialog for "Open MCV..." and "Save As...".
// It lists the database folder, shows the selected file's title, author and number of
// questions, edits the title and author of the database being saved in place, and deletes
// files with the Delete key. The Designer creates one for each command (a Save run from within
// Open may need a second one) and shows it through one of the two entries below.

#include "QuizDatabase.h"

#include <QDialog>

class InlineEditor;
class ManageDBDesigner;
class Program;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmLogin;
enum class LoginCaller;
enum class ManagerCheck;

class frmManageDB : public QDialog {
    Q_OBJECT
public:
    frmManageDB(Program& program, frmLogin& login, ManageDBDesigner& designer, QWidget* owner);

    // "Open MCV...": modal, with an empty name box. Loads the chosen file into the program-wide
    // database (after the password of another author's protected file and the question about
    // unsaved changes) and tells the Designer. True when another database was loaded.
    bool OpenDatabase();
    // "Save As...", and Save of a database that was never saved: modal, without the question
    // count. Saves the program-wide database under the typed name with the title and author of
    // the labels and tells the Designer. True when the database was saved.
    bool SaveDatabaseAs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Action { Open, Save };

    void BuildControls();
    bool Run(Action action);
    void RefreshFileList();
    QStringList ListedFiles() const;
    QString SelectedName() const;
    QString PathOf(const QString& fileName) const;
    // A selected entry shows its header in the labels and its name in the name box.
    void SelectEntry();
    // Reads the selected file's header into the window's own header and its count into the
    // question count; false, after "Error opening file.", when it cannot be read.
    bool ReadSelectedHeader();
    // Whole: as if the user selected the entry. HeaderOnly: the labels and the name box keep what
    // the user gave them.
    enum class EntryShown { Whole, HeaderOnly };
    void SelectListEntry(int row, EntryShown shown = EntryShown::Whole);
    void DeleteSelectedFile();
    void LabelClicked(QLabel* label);
    void BeginLabelEdit(QLabel* label);
    // Runs the checks in their order; false at the first that fails.
    bool PassChecks(const QList<ManagerCheck>& checks, LoginCaller caller);
    bool Passes(ManagerCheck check, LoginCaller caller);
    // "You haven't saved the changes..."; false when the user chose to save and the save failed.
    bool MayLeaveUnsavedChanges();
    void cmdAction_Click();
    void Save();
    void Open();
    // After the failed save's or load's own message: the window stays open.
    void TellActionFailed();

    Program& m_program;
    frmLogin& m_login;
    ManageDBDesigner& m_designer;
    Action m_action = Action::Open;
    bool m_done = false;
    QuizHeader m_header;

    QListWidget* m_lstFiles = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblNumLabel = nullptr;
    QLabel* m_lblNum = nullptr;
    QLabel* m_lblAuthor = nullptr;
    QLineEdit* m_txtFilename = nullptr;
    QPushButton* m_cmdAction = nullptr;
    InlineEditor* m_editor = nullptr;
};
