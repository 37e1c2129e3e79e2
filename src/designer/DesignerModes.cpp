/*
 * Keeps the Designer's command captions and enabled flags in step with the mode and the edit kind.
 * The start and cancel calls set the kind before calling ToggleEditMode, which reads it.
 * SelectionChanged decides whether a list click may leave edit mode, asking first when the fields
 * hold changes, and tells the window what to show.
 */
#include "DesignerModes.h"

void DesignerModes::ToggleEditMode(bool editMode, bool listHasEntries) {
    CommandState& c = m_commands;
    c.editMode = editMode;
    c.testItemEnabled = !editMode;
    c.editTooltip = editMode ? " Cancel editing selected item " : " Edit selected item ";
    // Only the Editing and Adding kinds set the captions, the add and confirm flags and
    // rawAnswerD; under Quiet they keep their previous values.
    if (m_kind == EditKind::Editing) {
        c.addEnabled = !editMode;
        c.addCaption = "&New Question";
        c.editCaption = editMode ? "&Cancel Editing" : "&Edit Question";
        c.editMenuCaption = c.editCaption;
        c.confirmEnabled = editMode;
        c.rawAnswerD = editMode;
    } else if (m_kind == EditKind::Adding) {
        c.addEnabled = true;
        // While adding, Confirm stays off and the Add button itself becomes "Add to List".
        c.confirmEnabled = false;
        c.addCaption = editMode ? "Add t&o List" : "&New Question";
        c.editCaption = editMode ? "&Cancel Adding" : "&Edit Question";
        c.addMenuCaption = c.addCaption;
        c.editMenuCaption = c.editCaption;
        c.rawAnswerD = editMode;
    }
    // Nothing to edit on an empty list, whichever kind of edit came last.
    c.editEnabled = listHasEntries || editMode;
    // Delete is only switched on here, never off; ListEmptied is what turns it off.
    if (!editMode && listHasEntries)
        c.deleteEnabled = true;
}

void DesignerModes::StartAdding(bool listHasEntries) {
    m_kind = EditKind::Adding;
    ToggleEditMode(true, listHasEntries);
}

void DesignerModes::StartEditing(bool listHasEntries) {
    m_kind = EditKind::Editing;
    ToggleEditMode(true, listHasEntries);
}

void DesignerModes::Cancel(bool listHasEntries) {
    m_kind = EditKind::Adding;
    ToggleEditMode(false, listHasEntries);
}

void DesignerModes::ListEmptied() {
    m_commands.editEnabled = false;
    m_commands.deleteEnabled = false;
    m_commands.confirmEnabled = false;
    m_commands.testItemEnabled = false;
}

SelectionOutcome DesignerModes::SelectionChanged(int selectedCount, bool fieldsChanged, bool listHasEntries,
                                                 Messages& messages) {
    if (EditMode()) {
        // Unchanged fields leave edit mode without asking. Changed fields under a Quiet change ask
        // nothing and stay in edit mode.
        if (!fieldsChanged) {
            ToggleEditMode(false, listHasEntries);
        } else if (m_kind != EditKind::Quiet) {
            if (!ConfirmDroppingEdit(messages))
                return {SelectionDisplay::Nothing, m_kind == EditKind::Editing, true};
            ToggleEditMode(false, listHasEntries);
        }
    }
    // Edit is enabled only when exactly one entry is selected, whatever the mode.
    m_commands.editEnabled = selectedCount == 1;
    if (selectedCount >= 2)
        return {SelectionDisplay::MultiSelection};
    if (m_kind != EditKind::Quiet)
        return {SelectionDisplay::SelectedItem};
    // A Quiet change with one entry or none selected tells the window to show nothing.
    return {};
}

bool DesignerModes::ConfirmDroppingEdit(Messages& messages) const {
    const bool editing = m_kind == EditKind::Editing;
    return messages.ShowMessage(editing ? "Cancel editting?" : "Cancel adding new question?",
                                MsgIcon::Question, MsgButtons::YesNo,
                                editing ? "Edit" : "Add") == MsgResult::Yes;
}
