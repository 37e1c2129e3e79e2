/*
 * Each entry lives as a QListWidgetItem whose display text is the entry text and whose
 * Qt::UserRole data holds the item number, which Entry reads back. AddEntries writes both, and
 * FillUps rebuilds the whole list from a database through it, then puts the row count into the
 * label. The calls that have nothing to drive here (selection handling, save, enabling save) do
 * nothing or report success. The find text is only kept in a private string.
 */
#pragma once
// A stand-in Designer Page whose question list is a real list widget, for the tools' samples and
// benchmarks: the tools drive it as they drive the Designer, with its drawing and its selection.

#include "ItemContentTags.h"
#include "QuizDatabase.h"
#include "ToolsDesigner.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

class ListWidgetDesigner : public ToolsDesigner {
public:
    QWidget page;
    // Parented to page, so the page's layout shows them and the page deletes them.
    QLabel* countLabel = new QLabel("Question &List", &page);
    QListWidget* list = new QListWidget(&page);

    ListWidgetDesigner() {
        page.setWindowTitle("Designer Page");
        // Extended selection lets SelectEntry add several rows instead of replacing the one
        // selected.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(countLabel);
        layout->addWidget(list);
    }

    void FillUps(const QuizDatabase& database) {
        // Cleared first, so a second FillUps does not append a second copy of the items.
        list->clear();
        QList<ListEntry> entries;
        for (int number = 1; number <= database.ItemCount(); ++number)
            entries.append({ListEntryText(database.Item(number)), number});
        AddEntries(entries);
        // With four items the label reads "Question &List (4):".
        countLabel->setText(QString("Question &List (%1):").arg(list->count()));
    }

    // The page is a member, so a const method has to cast away const to hand it out.
    QWidget* OwnerWindow() const override { return const_cast<QWidget*>(&page); }
    int EntryCount() const override { return list->count(); }
    ListEntry Entry(int row) const override {
        const QListWidgetItem* item = list->item(row);
        // The row must exist; the item number comes back from the UserRole data that AddEntries
        // stored.
        return {item->text(), item->data(Qt::UserRole).toInt()};
    }
    void SetEntryText(int row, const QString& text) override { list->item(row)->setText(text); }
    int CurrentRow() const override { return list->currentRow(); }
    void DeselectAll() override { list->clearSelection(); }
    // Select adds the row and makes it current without clearing earlier rows; DeselectAll is the
    // way to start afresh.
    void SelectEntry(int row) override { list->setCurrentRow(row, QItemSelectionModel::Select); }
    void CenterSelection(int row) override {
        list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
    }
    void FreezeList(bool frozen) override {
        // While frozen the list draws nothing; unfreezing repaints the page at once instead of
        // waiting for a later paint event.
        list->setUpdatesEnabled(!frozen);
        if (!frozen)
            page.repaint();
    }
    void RunSelectionHandling() override {}
    void ClearList() override { list->clear(); }
    void AddEntries(const QList<ListEntry>& entries) override {
        for (const ListEntry& entry : entries) {
            auto* item = new QListWidgetItem(entry.text);
            item->setData(Qt::UserRole, entry.itemIndex);
            list->addItem(item);
        }
    }
    void SetCountLabel(const QString& caption) override { countLabel->setText(caption); }
    bool SaveCommand() override { return true; }
    void EnableSave(bool) override {}
    QString FindWhat() const override { return m_findWhat; }
    void SetFindWhat(const QString& text) override { m_findWhat = text; }

private:
    QString m_findWhat;
};
