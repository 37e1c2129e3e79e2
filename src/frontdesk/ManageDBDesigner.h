#pragma once
// What the database manager needs from the Designer Page, which opens it. The Designer
// implements it; tests give their own.

class ManageDBDesigner {
public:
    virtual ~ManageDBDesigner() = default;

    // The number of items in the Designer's question list.
    virtual int QuestionCount() const = 0;
    // Whether "&Save Database" is enabled, that is the open database has unsaved changes.
    virtual bool SaveCommandEnabled() const = 0;
    // The Designer's Save command (mnuSave_Click), run before another database is loaded.
    // True when the changes are on disk; false stops the loading, so nothing is lost.
    virtual bool SaveDatabaseCommand() = 0;
    // The manager has saved the database under its Path and cleared DatabaseDirty: disable
    // "&Save Database" (caption without "*") and enable "Properties...".
    virtual void DatabaseSaved() = 0;
    // The manager has loaded another database and cleared DatabaseDirty: FillUps, disable
    // "&Save Database" (caption without "*") and enable "Properties...".
    virtual void DatabaseOpened() = 0;
};
