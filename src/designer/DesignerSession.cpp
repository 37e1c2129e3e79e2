/*
 * Carries out the Designer Page's commands on the shared QuizDatabase and on the QuestionList that
 * mirrors it, where each entry's itemIndex points at a 1-based item of m_database. A command
 * checks its row through ItemOfRow and changes the items and the list together. It then either
 * calls MarkChanged or, when the list empties, turns Save off, and it returns a CommandOutcome for
 * the window to apply. DesignerModes holds the edit state, and lastItemClicked keeps the row whose
 * edit was opened last, which EditHoldsWork and EditedItem read back.
 */
#include "DesignerSession.h"

#include "DatabaseCommands.h"

#include "Helpers.h"
#include "ItemContentTags.h"
#include "ItemOrder.h"
#include "Messages.h"
#include "ProgramSettings.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// Puts a refusal from the item checks in front of the author with its own text, icon and title,
// and only an OK button.
void Show(Messages& messages, const Refusal& refusal) {
    messages.ShowMessage(refusal.text, refusal.icon, MsgButtons::OK, refusal.title);
}
} // namespace

DesignerSession::DesignerSession(QuizDocument& document, Messages& messages, const ProgramSettings& settings)
    : m_document(document), m_database(document.Database()), m_messages(messages), m_settings(settings) {}

// starred can only turn the caption's star on; only MarkSaved clears it, so an unstarred change
// after a starred one keeps the star.
void DesignerSession::MarkChanged(bool starred) {
    m_document.SetModified(true);
    m_saveEnabled = true;
    m_saveStarred = m_saveStarred || starred;
}

PasteOutcome DesignerSession::Paste(const QString& clipboardText) {
    // Paste and AddItems touch the modes and Save only when something was added; a refused paste
    // leaves them as they were.
    PasteOutcome outcome = PasteItems(clipboardText, m_database, m_list);
    if (outcome.status == PasteStatus::Pasted)
        EntriesAdded();
    return outcome;
}

QList<int> DesignerSession::AddItems(const QList<QuizItem>& items) {
    const QList<int> rows = AppendItems(items, m_database, m_list);
    if (!rows.isEmpty())
        EntriesAdded();
    return rows;
}

void DesignerSession::EntriesAdded() {
    // An empty list was in view mode with nothing to delete; its new entries can be.
    m_modes.ToggleEditMode(m_modes.EditMode(), true);
    MarkChanged();
}

void DesignerSession::DiscardUnsavedChanges() {
    // The fresh database takes only the path, so a file that fails to load leaves m_database as it
    // was rather than half filled.
    QuizDatabase stored;
    stored.Path = m_database.Path;
    // With no path or no file on disk, the database goes back to a single blank item.
    if (stored.Path.isEmpty() || !QFileInfo(stored.Path).isFile())
        m_database.Items = {QuizItem{}};
    else if (LoadDatabase(stored, m_messages))
        m_database = stored;
    MarkSaved();
}

void DesignerSession::MarkSaved() {
    m_document.SetModified(false);
    m_saveEnabled = false;
    m_saveStarred = false;
}

const QuizItem* DesignerSession::ItemOfRow(int row) const {
    if (row < 0 || row >= m_list.Count())
        return nullptr;
    // Item numbers start at 1; an entry whose index falls outside 1..ItemCount (0, or 5 in a
    // four-item database) gives null rather than a bad reference.
    const int number = m_list.Entry(row).itemIndex;
    return number >= 1 && number <= m_database.ItemCount() ? &m_database.Item(number) : nullptr;
}

int DesignerSession::FillUps() {
    m_list.FillUps(m_database);
    return m_list.IsEmpty() ? -1 : 0;
}

ItemPreview DesignerSession::ShowSelectedItem(int row) const {
    const QuizItem* item = ItemOfRow(row);
    // A row without an item gives a default preview: empty texts, index 0, not true/false.
    if (!item)
        return {};
    return {
        ExpandQuestionBreaks(item->QuestionText),
        {item->Choices[0], item->Choices[1], item->Choices[2], TrimBlanks(RenderChoiceD(item->Choices[3]))},
        item->CorrectChoice,
        item->ReviewsText,
        item->QuestionMode == QuizItem::TrueFalse};
}

bool DesignerSession::EditHoldsWork(const EditFields& fields) const {
    if (!m_modes.EditMode())
        return false;
    // A new item is compared with the empty form it started from, not with an item of the list.
    if (m_modes.Kind() == EditKind::Adding) {
        EditFields blank;
        // The blank form takes the fields' true/false switch, so choosing True/False alone does
        // not count as work.
        blank.trueFalse = fields.trueFalse;
        return fields != blank;
    }
    // While editing, work is judged against the item of lastItemClicked; if that item is gone,
    // nothing counts as held.
    const QuizItem* item = ItemOfRow(lastItemClicked);
    return item && ::ItemFieldsChanged(fields, *item);
}

const QuizItem* DesignerSession::EditedItem() const {
    return m_modes.EditMode() && m_modes.Kind() == EditKind::Editing ? ItemOfRow(lastItemClicked) : nullptr;
}

SelectionOutcome DesignerSession::SelectionChanged(int selectedCount, const EditFields& fields) {
    return m_modes.SelectionChanged(selectedCount, EditHoldsWork(fields), !m_list.IsEmpty(), m_messages);
}

CommandOutcome DesignerSession::AddClicked(const EditFields& fields) {
    if (!m_modes.EditMode()) {
        // New Question only enters adding mode, with cleared fields and the focus on the question.
        m_modes.StartAdding(!m_list.IsEmpty());
        return {.done = true, .focus = FocusTarget::QuestionField, .clearFields = true};
    }
    if (const std::optional<Refusal> refusal = CheckAddToList(fields, m_list)) {
        Show(m_messages, *refusal);
        // A refused add stays in edit mode; the window focuses the refusal's field and selects its
        // matchRow.
        return {.focus = refusal->focus, .selectRow = refusal->matchRow};
    }
    const QuizItem item = BuildItem(fields, BuildKind::AddToList);
    // Only the blank item of an empty database is taken over; an item that has an entry never is.
    const bool emptyDatabase =
        m_database.ItemCount() == 1 && m_database.Item(1).QuestionText.isEmpty() && m_list.RowOfItem(1) < 0;
    if (emptyDatabase)
        m_database.Item(1) = item;
    else
        m_database.Items.append(item);
    // The new item's number is ItemCount after the change: 1 in the takeover case, the appended
    // position otherwise.
    const int row = m_list.Append(item, m_database.ItemCount());
    m_modes.ToggleEditMode(false, true);
    MarkChanged();
    return {.done = true, .selectRow = row};
}

CommandOutcome DesignerSession::EditClicked(const ListSelection& selection, EditFields& fields) {
    // The row is remembered even when this click cancels an edit.
    lastItemClicked = selection.currentRow;
    if (!m_modes.EditMode()) {
        const QuizItem* item = ItemOfRow(selection.currentRow);
        if (!item)
            return {};
        fields = FieldsForEditing(*item);
        m_modes.StartEditing(true);
        return {.done = true, .focus = FocusTarget::QuestionField, .showRow = selection.currentRow};
    }
    CommandOutcome outcome{.done = true};
    // Cancel shows the current row again only when one row or none is selected.
    if (selection.selectedRows.size() <= 1)
        outcome.showRow = selection.currentRow;
    m_modes.Cancel(!m_list.IsEmpty());
    return outcome;
}

CommandOutcome DesignerSession::ConfirmChanges(const EditFields& fields, int currentRow) {
    if (const std::optional<Refusal> refusal = CheckConfirmChanges(fields)) {
        Show(m_messages, *refusal);
        return {.focus = refusal->focus};
    }
    // The fields pass their checks before the row is looked at; a row without an item ends quietly
    // with nothing done.
    if (!ItemOfRow(currentRow))
        return {};
    const QuizItem item = BuildItem(fields, BuildKind::ConfirmChanges);
    // The item is written through the entry's itemIndex, because its place in the database may
    // differ from its list row.
    m_database.Item(m_list.Entry(currentRow).itemIndex) = item;
    m_list.Rewrite(currentRow, item);
    m_modes.ToggleEditMode(false, true);
    MarkChanged();
    return {.done = true, .showRow = currentRow};
}

CommandOutcome DesignerSession::Delete(const ListSelection& selection, bool tutorialActive,
                                       const EditFields& fields) {
    if (tutorialActive) {
        m_messages.ShowMessage("We don't need this right now.", MsgIcon::Information, MsgButtons::OK,
                               "Beginner's Tutorial");
        return {};
    }
    // Fewer than two selected rows means that only the current row is deleted.
    const bool single = selection.selectedRows.size() < 2;
    if (m_list.IsEmpty() || (single && (selection.currentRow < 0 || selection.currentRow >= m_list.Count())))
        return {};
    CommandOutcome leftEdit;
    if (m_modes.EditMode()) {
        // Refusing to drop the edit cancels the whole delete; accepting ends the edit before the
        // delete question is asked.
        if (EditHoldsWork(fields) && !m_modes.ConfirmDroppingEdit(m_messages))
            return {.focus = FocusTarget::QuestionField};
        m_modes.Cancel(true);
        // From here on, a No to the delete question still reports the ended edit to the window.
        leftEdit = {.done = true, .showRow = selection.currentRow};
    }
    // Any nonzero ConfirmDelete asks first; zero deletes at once.
    if (m_settings.ConfirmDelete != 0) {
        const QString question =
            single ? QStringLiteral("Delete \"%1\"?").arg(m_list.Entry(selection.currentRow).text)
                   : QStringLiteral("Delete %1 items?").arg(selection.selectedRows.size());
        if (m_messages.ShowMessage(question, MsgIcon::Question, MsgButtons::YesNo, "Delete") !=
            MsgResult::Yes)
            return leftEdit;
    }
    CommandOutcome outcome{.done = true};
    if (single) {
        const int row = selection.currentRow;
        outcome.databaseEmptied = RemoveEntriesAndItems(m_database, m_list, {row});
        if (!m_list.IsEmpty())
            outcome.selectRow = row > 0 ? row - 1 : 0;
    } else {
        outcome.databaseEmptied = RemoveEntriesAndItems(m_database, m_list, selection.selectedRows);
        if (!m_list.IsEmpty())
            outcome.selectRow = std::clamp(selection.currentRow, 0, m_list.Count() - 1);
    }
    // An emptied list turns Save off and leaves the document's modified flag as it was.
    if (m_list.IsEmpty()) {
        m_modes.ListEmptied();
        m_saveEnabled = false;
    } else {
        MarkChanged();
    }
    return outcome;
}

CommandOutcome DesignerSession::Move(int row, int to) {
    // Moving is refused in edit mode and when either row is out of range.
    if (m_modes.EditMode() || row < 0 || to < 0 || row >= m_list.Count() || to >= m_list.Count())
        return {};
    // Equal items changing places leave the database as it was.
    const QList<QuizItem> before = m_database.Items;
    if (!MoveEntryAndItem(m_database, m_list, row, to))
        return {};
    // Only a real difference is marked, so the caption and Save stay as they were.
    if (m_database.Items != before)
        MarkChanged();
    return {.done = true, .selectRow = to};
}

ItemsState DesignerSession::ItemsNow(int currentRow) const {
    return {m_database.Items, m_list.Entries(), currentRow};
}

bool DesignerSession::Differ(const ItemsState& before, const ItemsState& after) {
    // Shared data is the same data: the usual case, told without comparing any item.
    const bool sameItems = before.items.constData() == after.items.constData() || before.items == after.items;
    const bool sameEntries =
        before.entries.constData() == after.entries.constData() || before.entries == after.entries;
    return !sameItems || !sameEntries;
}

CommandOutcome DesignerSession::Restore(const ItemsState& state) {
    // Items and entries are put back together, so that every entry's itemIndex matches the
    // restored items.
    m_database.Items = state.items;
    m_list.ResetEntries(state.entries);
    if (m_list.IsEmpty()) {
        // As after deleting the last entry: nothing is left to save.
        m_modes.ListEmptied();
        m_saveEnabled = false;
        return {.done = true, .databaseEmptied = true};
    }
    // A restore always ends in view mode and counts as a change, even when it matches the file.
    m_modes.ToggleEditMode(false, true);
    MarkChanged();
    return {
        .done = true, .selectRow = std::clamp(state.currentRow, 0, m_list.Count() - 1), .clearFields = true};
}

ClosingStep DesignerSession::AskBeforeClosing(bool tutorialActive, const EditFields& fields) {
    if (tutorialActive) {
        if (m_messages.ShowMessage("Quit the tutorial?", MsgIcon::Question, MsgButtons::YesNo,
                                   "Beginner's Tutorial") != MsgResult::Yes)
            return ClosingStep::StayOpen;
        // Quitting leaves one blank item, and Close skips the save question, so the tutorial's
        // items are never offered for saving.
        m_database.Items = {QuizItem{}};
        return ClosingStep::Close;
    }
    return AskAboutUnsavedWork(fields,
                               "You haven't saved the changes made to the current database. \r\nSave it "
                               "now before exitting?");
}

ClosingStep DesignerSession::AskAboutUnsavedWork(const EditFields& fields, const QString& saveQuestion) {
    // Refusing to drop the edit keeps the window open before the save question is asked.
    if (EditHoldsWork(fields) && !m_modes.ConfirmDroppingEdit(m_messages))
        return ClosingStep::StayOpen;
    // With no unsaved change, closing goes ahead without a question.
    if (!m_document.IsModified())
        return ClosingStep::Close;
    switch (
        m_messages.ShowMessage(saveQuestion, MsgIcon::Question, MsgButtons::YesNoCancel, "Save Database")) {
    case MsgResult::Yes:
        return ClosingStep::SaveAndClose;
    case MsgResult::No:
        return ClosingStep::Close;
    // Cancel, and any other answer such as closing the box, keeps the Designer open.
    default:
        return ClosingStep::StayOpen;
    }
}
