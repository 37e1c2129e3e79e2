#pragma once
// The Designer Page's plain logic: the open database's items, the question list, the modes and
// the four main commands. The window forwards clicks and keys with the fields it shows and the
// list's selection, and mirrors the outcomes and Commands(); every message goes through Messages.

#include "DesignerModes.h"
#include "ItemChecks.h"
#include "ItemClipboard.h"
#include "ItemFields.h"
#include "QuestionList.h"
#include "QuizDocument.h"

#include <QList>
#include <QString>
#include <array>

class Messages;
struct ProgramSettings;

struct ListSelection {
    int currentRow = -1;
    QList<int> selectedRows;
};

// An item as the view mode shows it.
struct ItemPreview {
    QString question;               // line breaks expanded, for the rich label
    std::array<QString, 4> answers; // D as RenderChoiceD shows it, trimmed
    qint16 cIndex = 0;
    QString reviewsText; // paged by the review pager
    bool trueFalse = false;
    bool operator==(const ItemPreview&) const = default;
};

struct CommandOutcome {
    bool done = false;                     // the command changed the mode or the items
    FocusTarget focus = FocusTarget::None; // where the focus goes next
    int selectRow = -1;                    // the entry to select next (runs the selection handling)
    int showRow = -1;                      // the entry whose item the preview shows again
    bool clearFields = false;              // ClearAllTextFields
    bool databaseEmptied = false;          // the last item is gone: empty fields, orbs off
    bool operator==(const CommandOutcome&) const = default;
};

// The items and the list at one moment, with the row that was current: one side of an undoable
// change. Copies share their data until one side changes, so taking one costs nothing.
struct ItemsState {
    QList<QuizItem> items;
    QList<ListEntry> entries;
    int currentRow = -1;
};

// What closing the Designer goes on with, after its question.
enum class ClosingStep { Close, SaveAndClose, StayOpen };

class DesignerSession {
public:
    DesignerSession(QuizDocument& document, Messages& messages, const ProgramSettings& settings);

    const QuestionList& List() const { return m_list; }
    // The authoring tools rewrite and rebuild the list themselves.
    QuestionList& List() { return m_list; }
    const DesignerModes& Modes() const { return m_modes; }
    DesignerModes& Modes() { return m_modes; }
    const QuizDatabase& Database() const { return m_database; }
    // Whether Save is offered, and its caption.
    bool SaveEnabled() const { return m_saveEnabled; }
    QString SaveCaption() const { return m_saveStarred ? "&Save Database*" : "&Save Database"; }

    // Rebuilds the list from the database when its file exists; the row to select, or -1.
    int FillUps();
    ItemPreview ShowSelectedItem(int row) const;
    // Whether leaving edit mode would drop work in the fields: while editing, fields that differ
    // from the item whose edit was started last; while adding, anything typed or an orb lit.
    bool EditHoldsWork(const EditFields& fields) const;
    SelectionOutcome SelectionChanged(int selectedCount, const EditFields& fields);
    // The stored item whose edit is open; null in view mode, while adding, or when it is gone.
    const QuizItem* EditedItem() const;

    // New Question in view mode; Add to List in edit mode.
    CommandOutcome AddClicked(const EditFields& fields);
    // Edit Question in view mode (fills `fields` for the edit); Cancel in edit mode.
    CommandOutcome EditClicked(const ListSelection& selection, EditFields& fields);
    CommandOutcome ConfirmChanges(const EditFields& fields, int currentRow);
    // In edit mode the edit ends first (after "Cancel editting?" when it holds work; No deletes
    // nothing), so that the fields never stay bound to an entry that a delete moved.
    CommandOutcome Delete(const ListSelection& selection, bool tutorialActive, const EditFields& fields);
    // Paste from Clipboard: adds the items of the clipboard text, whole or not at all.
    PasteOutcome Paste(const QString& clipboardText);
    // Adds items made elsewhere (an import), as a paste does; returns their rows.
    QList<int> AddItems(const QList<QuizItem>& items);
    // Move Up, Move Down and a drag in the list: the entry and its item move to row `to`, the
    // entries between shift by one; in view mode only; the moved entry is selected.
    CommandOutcome Move(int row, int to);

    // Undo and Redo: the items and the list as they were, in view mode, the row selected.
    ItemsState ItemsNow(int currentRow) const;
    // Whether the items or the list differ between the two states.
    static bool Differ(const ItemsState& before, const ItemsState& after);
    CommandOutcome Restore(const ItemsState& state);

    // The question before the window closes: saving unsaved changes, or, while the tutorial runs,
    // quitting it, which discards the tutorial's items.
    ClosingStep AskBeforeClosing(bool tutorialActive, const EditFields& fields);
    // Before the open database is put away (closing, starting the tutorial): an edit holding work
    // is offered first ("Cancel editting?"), then unsaved changes with saveQuestion, Yes, No and
    // Cancel. StayOpen on No to the first question or Cancel (or Esc) to the second.
    ClosingStep AskAboutUnsavedWork(const EditFields& fields, const QString& saveQuestion);

    // The author closed without saving: the database goes back to what its file holds (a new
    // questionnaire to one empty item), so that no window shows changes the author threw away.
    void DiscardUnsavedChanges();

    // Every change to the items: the document modified and Save enabled; captioned "&Save Database*"
    // when starred.
    void MarkChanged(bool starred = true);
    // The database is on disk as it is in memory: "&Save Database" disabled, the document unmodified.
    void MarkSaved();

    int lastItemClicked = -1;

private:
    // New entries were added at the end of the list.
    void EntriesAdded();
    // The item opened by the entry; null for a row or item index out of range.
    const QuizItem* ItemOfRow(int row) const;

    QuizDocument& m_document;
    QuizDatabase& m_database;
    Messages& m_messages;
    const ProgramSettings& m_settings;
    QuestionList m_list;
    DesignerModes m_modes;
    bool m_saveEnabled = false;
    bool m_saveStarred = false;
};
