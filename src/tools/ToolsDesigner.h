#pragma once
// The tools folder owns the authoring tools that work on many items at once: the bulk text editor
// (frmTextEditor), Find and Count (frmFind) and the Quiz Generator (frmGenerator). Its _core part,
// every header here without "frm", needs Qt Core only and never includes a widget header.
//
// What the tools need from the Designer Page, which opens them and implements this; tests give
// their own. Rows are positions in the question list from 0; an entry's item index is the number
// of its item in the open database, from 1.

#include "ListEntry.h"

#include <QList>
#include <QString>

class QWidget;

class ToolsDesigner {
public:
    virtual ~ToolsDesigner() = default;

    // The Designer Page itself: owner of the tools' windows and of their message boxes.
    virtual QWidget* OwnerWindow() const = 0;

    virtual int EntryCount() const = 0;
    virtual ListEntry Entry(int row) const = 0;
    // Rewrites an entry's display text; its item index stays.
    virtual void SetEntryText(int row, const QString& text) = 0;
    // The list's current row (ListIndex), also when it is not selected; -1 when there is none.
    virtual int CurrentRow() const = 0;
    // Clears the selection of every entry at once; the current row stays.
    virtual void DeselectAll() = 0;
    // Selects the entry (the others keep their selection) and makes it the current row; the
    // Designer runs its selection handling and shows the entry's item.
    virtual void SelectEntry(int row) = 0;
    // Scrolls the list so that the entry stands in the middle of the visible rows (CenterSelection).
    virtual void CenterSelection(int row) = 0;
    // True suspends the list's redrawing; false resumes it and repaints the Designer Page.
    virtual void FreezeList(bool frozen) = 0;
    // Runs the list's selection handling as if the user had clicked it (lstQuestion_Click).
    virtual void RunSelectionHandling() = 0;
    // Removes every entry.
    virtual void ClearList() = 0;
    // Adds the entries at the end of the list, in their order, in one update of the list.
    virtual void AddEntries(const QList<ListEntry>& entries) = 0;
    // The caption of the list's count label (lblQNum).
    virtual void SetCountLabel(const QString& caption) = 0;

    // The Save command (mnuSave_Click). True when the changes are on disk; false when the save
    // failed or the user cancelled it.
    virtual bool SaveCommand() = 0;
    // The tools changed the items and set DatabaseDirty: enable "&Save Database", and when
    // `starred` also caption it "&Save Database*" (otherwise the caption stays as it is).
    virtual void EnableSave(bool starred) = 0;

    // The last text searched by Find (findWhat); it outlives the Find window.
    virtual QString FindWhat() const = 0;
    virtual void SetFindWhat(const QString& text) = 0;
};
