#pragma once
// The Designer Page: the question list on the left, the selected item on the right as a preview
// (view mode) or in edit fields (editing or adding). The rules live in DesignerSession; the window
// holds its parts (the list view, the edit fields with their tools, the preview), runs the
// commands between them and opens the other windows.

#include "DesignerSession.h"
#include "DesignerTutorial.h"
#include "ManageDBDesigner.h"
#include "ToolsDesigner.h"
#include "frmDesignControls.h"
#include "frmMainMenuWindows.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

class DesignerFields;
class DesignerPreview;
class DesignerSaving;
class DesignerWindows;
class QPlainTextEdit;
class frmFind;
class frmTextEditor;
class Program;

class frmDesign : public QMainWindow, public ManageDBDesigner, public ToolsDesigner, public TutorialHost {
    Q_OBJECT
public:
    frmDesign(Program& program, DesignerWindows& windows);
    ~frmDesign() override;

    // The opening steps over the database in memory; shows the window. A new questionnaire has
    // no file yet, so Properties, Log out and Test Selected Item start disabled.
    void Load(DesignerEntry entry);

    // Rebuilds the list from the open database and shows its first item.
    void FillUps();
    // The selection handling, as after a click in the list.
    void lstQuestion_Click();
    // The Save command. True when the database's changes are on disk (or the file of an
    // emptied database was deleted as asked).
    bool mnuSave_Click();
    void cmdAdd_Click();
    void ToggleEditMode(bool bEditMode);
    // Shows the item (its number in the database) as a click in the list would. An item being
    // edited keeps the fields, so nothing changes then, nor during a tutorial's step.
    void ChooseItem(int itemNumber);

    const DesignerSession& Session() const { return *m_session; }
    // The choice marked correct by the orbs, 0 for none.
    qint16 CorrectChoice() const;
    const DesignerTutorial& Tutorial() const { return *m_tutorial; }

    // ManageDBDesigner
    int QuestionCount() const override;
    bool SaveCommandEnabled() const override;
    bool SaveDatabaseCommand() override { return mnuSave_Click(); }
    void DatabaseSaved() override;
    void DatabaseOpened() override;

    // ToolsDesigner: the authoring tools' way into the list (frmDesignAuthoring.cpp)
    QWidget* OwnerWindow() const override { return const_cast<frmDesign*>(this); }
    int EntryCount() const override;
    ListEntry Entry(int row) const override;
    void SetEntryText(int row, const QString& text) override;
    int CurrentRow() const override;
    void DeselectAll() override;
    void SelectEntry(int row) override;
    void CenterSelection(int row) override;
    void FreezeList(bool frozen) override;
    void RunSelectionHandling() override { lstQuestion_Click(); }
    void ClearList() override;
    void AddEntries(const QList<ListEntry>& entries) override;
    void SetCountLabel(const QString& caption) override;
    bool SaveCommand() override { return mnuSave_Click(); }
    void EnableSave(bool starred) override;
    QString FindWhat() const override { return findWhat; }
    void SetFindWhat(const QString& text) override { findWhat = text; }

    // TutorialHost: the Beginner's Tutorial's way into the window (frmDesignTutorial.cpp)
    TutorialView View() const override;
    void SetEnabled(const QStringList& names, bool enabled) override;
    void SetShown(const QStringList& names, bool shown) override;
    void RunAction(TutorialAction action) override;
    // The tutorial's Next link.
    void lblWNext_Click();

    // The quiz screen closed after Test Selected Item: the Designer shows again as it was.
    void ReturnFromTest();
    // Closed since it was last opened: only Load shows it again.
    bool IsClosed() const { return m_closed; }

signals:
    // The Designer closed (not for the program's end); the window it was opened over comes back.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Items (frmDesignItems.cpp)
    void ConnectItemCommands();
    EditFields FieldsOnShow() const;
    void ClearAllTextFields();
    void ShowSelectedItem();
    void ShowMultiSelection();
    // Shows the parts of the mode the session is in; never writes a field.
    void MirrorMode();
    // On entering or leaving edit mode only: the switch takes the current item's type and, while
    // editing, answer D its raw (edit mode) or preview (view mode) form.
    void ShowCurrentItemMode();
    void MirrorCommands();
    // Save's caption and enabled state only: a change of items that leaves the modes as they are.
    void MirrorSaveCommand();
    // The list's count label; the list view follows the model by itself.
    void ShowListCount();
    // A new session over the open document, its list shown by the list view.
    void NewSession();
    void SelectOnly(int row);
    // Selects the row without leaving the edit mode and without showing its item.
    void SelectQuietly(int row);
    // Shows new entries at the end of the list, selected.
    void SelectAddedRows(const QList<int>& rows);
    void ApplyOutcome(const CommandOutcome& outcome);
    void FocusOn(FocusTarget target);
    void cmdEdit_Click();
    // Ends an open edit as Cancel does, after "Cancel editting?" when it holds work; false when
    // the author keeps editing.
    bool LeaveEditMode();
    void cmdConfirmChanges_Click();
    void cmdDelete_Click();
    // Select All and Invert Selection: of the focused field's text, or of the list.
    void ChangeSelection(bool invert);

    // Shuffling choices, copy and paste, Test Selected Item (frmDesignTools.cpp)
    void ConnectTools();
    void ShuffleSelectedItem();
    void ShuffleAllItems();
    void CopyItems();
    void PasteItems();
    void TestSelectedItem();

    // Undo, Redo and moving entries (frmDesignUndo.cpp)
    void ConnectUndo();
    // Held while a command runs that may change the items: a change becomes one step of Undo.
    class UndoStep {
    public:
        UndoStep(frmDesign& designer, QString what);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

    private:
        frmDesign& m_designer;
        QString m_what;
        std::optional<ItemsState> m_before;
    };
    void Undoable(const QString& what, const std::function<void()>& command);
    void RecordChange(const QString& what, ItemsState before);
    // A new database, or the tutorial's: nothing before it can be undone.
    void ForgetUndo();
    void UndoCommand(bool redo);
    // Move Up, Move Down and a drag in the list: one entry, in view mode.
    void MoveEntry(int row, int to);

    // Import, export and print (frmDesignInterchange.cpp)
    void ImportItems();
    void ExportDatabase();
    void PrintQuiz();

    // The tutorial (frmDesignTutorial.cpp)
    void StartTutorial();
    // Every control and menu item the tutorial switches, its own excepted.
    void EnableAllControls(bool enabled);
    // Which controls and menu items were enabled when the tutorial began; it gives them back.
    struct EnabledState {
        QPointer<QWidget> widget;
        QPointer<QAction> action;
        bool enabled = false;
    };
    QList<EnabledState> EnabledStates();
    static void RestoreEnabledStates(const QList<EnabledState>& states);
    // The tutorial's throw-away database, and the empty Designer it leaves when it ends.
    void ResetToEmptyDatabase();

    // File commands and the way in and out (frmDesignFile.cpp)
    void ConnectFileCommands();
    void ConnectAuthoringTools();
    void mnuOpen_Click();
    void Logout();
    void StartThisQuiz();
    void OpenHelpPages();
    void ReportErrors();
    void WelcomeFirstRun();

    Program& m_program;
    DesignerWindows& m_windows;
    // The last text searched by the Find window.
    QString findWhat;
    // The Beginner's Tutorial runs: the items are its own and are never saved.
    bool m_tutorialActive = false;
    std::unique_ptr<DesignerSession> m_session;
    DesignerControls m_c;
    std::unique_ptr<DesignerFields> m_fields;
    std::unique_ptr<DesignerPreview> m_preview;
    std::unique_ptr<DesignerSaving> m_saving;
    // Owned by this window, as its children.
    QPointer<frmFind> m_find;
    QPointer<frmTextEditor> m_textEditor;
    std::unique_ptr<DesignerTutorial> m_tutorial;
    QList<EnabledState> m_enabledBeforeTutorial;
    // Closed since it was last opened: only Load shows it again.
    bool m_closed = true;
    // Last, so that it goes first: its steps reach into the session.
    QUndoStack m_undo;
    // The items before a pass of the text editor, which runs while the Designer goes on.
    std::optional<ItemsState> m_beforeTextEditor;
};
