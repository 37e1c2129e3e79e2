#pragma once
// The Designer's modes: view, editing an item and adding one. The window shows the command state
// and forwards list clicks; the questions asked on leaving an edit go through Messages.

#include "Messages.h"

#include <QString>

// Editing and Adding say what the edit fields are for; Quiet marks a selection change made by
// the program itself, which asks nothing and shows nothing.
enum class EditKind : qint16 { Quiet = 0, Editing = 1, Adding = 2 };

struct CommandState {
    bool editMode = false; // edit fields shown, preview hidden
    QString addCaption = QStringLiteral("&New Question");
    bool addEnabled = true;
    QString addMenuCaption = QStringLiteral("Add &New Question...");
    QString editCaption = QStringLiteral("&Edit Question");
    QString editMenuCaption = QStringLiteral("&Edit Question...");
    QString editTooltip = QStringLiteral(" Edit selected item ");
    bool editEnabled = false;
    bool confirmEnabled = false;
    bool deleteEnabled = false;
    bool testItemEnabled = false;
    bool rawAnswerD = false; // answer D raw with its tags, else as RenderChoiceD shows it
    bool operator==(const CommandState&) const = default;
};

// What the window does after a change of the list's selection.
enum class SelectionDisplay { Nothing, MultiSelection, SelectedItem };

struct SelectionOutcome {
    SelectionDisplay display = SelectionDisplay::Nothing;
    bool restoreEditedEntry = false; // put the selection back on lastItemClicked, quietly
    bool focusQuestion = false;
    bool operator==(const SelectionOutcome&) const = default;
};

class DesignerModes {
public:
    const CommandState& Commands() const { return m_commands; }
    bool EditMode() const { return m_commands.editMode; }
    EditKind Kind() const { return m_kind; }
    void SetKind(EditKind kind) { m_kind = kind; }

    void ToggleEditMode(bool editMode, bool listHasEntries);
    // New Question in view mode; Edit Question in view mode.
    void StartAdding(bool listHasEntries);
    void StartEditing(bool listHasEntries);
    // Cancel Editing and Cancel Adding both leave the kind at Adding.
    void Cancel(bool listHasEntries);
    // The last entry is gone: nothing is left to edit, confirm or delete.
    void ListEmptied();

    // The selection handling. fieldsChanged says whether the fields on show hold work that leaving
    // edit mode would drop; then it asks "Cancel editting?" or "Cancel adding new question?".
    SelectionOutcome SelectionChanged(int selectedCount, bool fieldsChanged, bool listHasEntries,
                                      Messages& messages);
    // Asks "Cancel editting?" or "Cancel adding new question?"; true on Yes.
    bool ConfirmDroppingEdit(Messages& messages) const;

private:
    EditKind m_kind = EditKind::Editing;
    CommandState m_commands;
};
