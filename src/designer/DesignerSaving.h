#pragma once
// Saving the Designer's database: over its file once it is sure no one else changed the file
// since, under another name through the database manager, or, for an emptied database, by
// deleting its file. A save that reaches the disk is told to the Designer as the manager tells
// it (DatabaseSaved).

class DesignerWindows;
class ManageDBDesigner;
class Program;
class QWidget;

class DesignerSaving {
public:
    DesignerSaving(Program& program, DesignerWindows& windows, ManageDBDesigner& designer, QWidget& owner);

    // The Save command. An emptied list asks "Delete database?" and deletes the file. True when
    // the changes are on disk (or the file was deleted as asked).
    bool Save(bool listEmpty);
    // Save As...: "Nothing to save." for an empty list.
    void SaveAs(bool listEmpty);
    // Saves the changes: over the file, after asking when someone else changed it, or through
    // the manager when there is no file yet. A failed save leaves the changes marked.
    bool SaveChanges();

private:
    bool SaveThroughManager();
    enum class SavingOver { Overwrite, SaveAs, Cancel };
    SavingOver AskBeforeSavingOver();

    Program& m_program;
    DesignerWindows& m_windows;
    ManageDBDesigner& m_designer;
    QWidget& m_owner;
};
