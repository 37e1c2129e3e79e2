/*
 * Each ToolsDesigner call reads or writes a public field, so a test sets up the list through
 * entries, currentRow and selected, then reads what the tools did from the counters and the
 * recorded rows. SelectEntry acts as a click would: it adds the row to the selection, makes it
 * current and counts one selection handling. ClearList empties the entries and the selection and
 * resets the current row, all in one call.
 */
#pragma once
// A Designer Page for the tools' tests: its question list as plain entries, with the current row,
// the selection and every call the tools make recorded.

#include "ItemContentTags.h"
#include "QuizDatabase.h"
#include "ToolsDesigner.h"

#include <QList>
#include <QSet>

class FakeToolsDesigner : public ToolsDesigner {
public:
    QWidget* owner = nullptr;
    QList<ListEntry> entries;
    // -1 means no current row, the value ClearList restores.
    int currentRow = -1;
    QSet<int> selected;
    QString countLabel = "Question &List";
    QString findWhat;
    bool frozen = false;
    // Counts only the calls that freeze; unfreezing sets frozen back but adds nothing.
    int freezes = 0;
    int selectionHandlings = 0; // selection handling runs, from a click or SelectEntry
    QList<int> centred;
    // Returned by SaveCommand, so a test can make a save fail.
    bool saveSucceeds = true;
    int saveCommands = 0;
    bool saveEnabled = false;
    // Once a call asks for the star it stays set; a later EnableSave(false) does not clear it.
    bool saveStarred = false;

    // One entry per item, in item order, as FillUps lists them.
    void ListItems(const QuizDatabase& database) {
        entries.clear();
        // Item numbers run from 1 to ItemCount inclusive: three items give entries with item
        // indexes 1, 2 and 3, in that order.
        for (int number = 1; number <= database.ItemCount(); ++number)
            entries.append({ListEntryText(database.Item(number)), number});
    }
    QStringList Texts() const {
        QStringList texts;
        for (const ListEntry& entry : entries)
            texts.append(entry.text);
        return texts;
    }

    QWidget* OwnerWindow() const override { return owner; }
    int EntryCount() const override { return int(entries.size()); }
    ListEntry Entry(int row) const override { return entries.at(row); }
    void SetEntryText(int row, const QString& text) override { entries[row].text = text; }
    int CurrentRow() const override { return currentRow; }
    void DeselectAll() override { selected.clear(); }
    void SelectEntry(int row) override {
        selected.insert(row);
        currentRow = row;
        ++selectionHandlings;
    }
    void CenterSelection(int row) override { centred.append(row); }
    void FreezeList(bool freeze) override {
        frozen = freeze;
        // A call with false changes frozen but leaves freezes as it was.
        freezes += freeze ? 1 : 0;
    }
    void RunSelectionHandling() override { ++selectionHandlings; }
    void ClearList() override {
        entries.clear();
        selected.clear();
        currentRow = -1;
    }
    void AddEntries(const QList<ListEntry>& added) override { entries.append(added); }
    void SetCountLabel(const QString& caption) override { countLabel = caption; }
    bool SaveCommand() override {
        ++saveCommands;
        return saveSucceeds;
    }
    void EnableSave(bool starred) override {
        saveEnabled = true;
        saveStarred = saveStarred || starred;
    }
    QString FindWhat() const override { return findWhat; }
    void SetFindWhat(const QString& text) override { findWhat = text; }
};
