// The question list: filling it, finding entries, removing and moving items in the list's order, and
// telling every change to a view as a Qt model must.
#include "DatabaseFixtures.h"
#include "ItemClipboard.h"
#include "ItemOrder.h"
#include "QuestionList.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Items "Q1".."Qn", listed in item order.
QuizDatabase Numbered(int count) {
    QuizDatabase database;
    database.Items.clear();
    for (int n = 1; n <= count; ++n)
        database.Items.append(MakeItem(QString("Q%1").arg(n), {"a", "b", "c", "d"}, 1));
    return database;
}

// Row r receives item number r + 1, because rows count from 0 and item numbers from 1. Other tests
// rely on this: row 1 is "Q2", and removing row 0 removes "Q1".
void AddEntriesFor(const QuizDatabase& database, QuestionList& list) {
    for (int n = 1; n <= database.ItemCount(); ++n)
        list.Append(database.Item(n), n);
}

// Every entry opens the item it was made for, and the numbers run from 1 without a gap.
void VerifyConsistent(const QuizDatabase& database, const QuestionList& list) {
    QCOMPARE(list.Count(), database.ItemCount());
    // Slots are indexed by item number, so slot 0 is never used. A second entry with the same item
    // number fails on its second sighting.
    QList<bool> seen(database.ItemCount() + 1, false);
    for (const ListEntry& entry : list.Entries()) {
        QVERIFY(entry.itemIndex >= 1 && entry.itemIndex <= database.ItemCount());
        QVERIFY(!seen[entry.itemIndex]);
        seen[entry.itemIndex] = true;
        // An entry's text equals its item's question text only for multiple-choice items. A
        // True/False item's entry carries a mode prefix, as findAndRewrite shows.
        QCOMPARE(database.Item(entry.itemIndex).QuestionText, entry.text);
    }
}

QStringList ItemTexts(const QuizDatabase& database) {
    QStringList texts;
    for (const QuizItem& item : database.Items)
        texts.append(item.QuestionText);
    return texts;
}

QStringList Texts(const QuestionList& list) {
    QStringList texts;
    for (const ListEntry& entry : list.Entries())
        texts.append(entry.text);
    return texts;
}
} // namespace

class tst_QuestionList : public QObject {
    Q_OBJECT
private slots:
    void fillUps() {
        QTemporaryDir folder;
        QuizDatabase database = Numbered(1);
        // The first item mixes a "|" with a CRLF line break. The second is True/False, so the
        // filled entries show both how text is flattened and how the mode is marked.
        database.Items = {MakeItem("One|Two\r\nThree", {"a", "b", "c", "d"}, 1),
                          MakeItem("Paris is in [ans].", {"France", "", "", ""}, 1, {}, QuizItem::TrueFalse)};
        QuestionList list;
        // Before any fill, the label carries no count and no colon.
        QCOMPARE(list.CountLabel(), QString("Question &List"));

        // A database path with no file behind it makes FillUps fail and leaves the list empty.
        database.Path = folder.filePath("gone.mcv");
        QVERIFY(!list.FillUps(database));
        QVERIFY(list.IsEmpty());

        database.Path = folder.filePath("here.mcv");
        // The file only has to exist. Its one byte is no database, yet the entries come from the
        // items held in memory.
        WriteBytes(database.Path, "x");
        QVERIFY(list.FillUps(database));
        // The CRLF becomes "|" like the "|" already in the text. The True/False item is prefixed
        // with "<mode=tf>". Each entry keeps its 1-based item number.
        QCOMPARE(list.Entries(),
                 (QList<ListEntry>{{"One|Two|Three", 1}, {"<mode=tf>Paris is in [ans].", 2}}));
        QCOMPARE(list.CountLabel(), QString("Question &List (2):"));

        // A failed fill after a good one leaves the earlier entries in place rather than clearing
        // them.
        database.Path = folder.filePath("gone.mcv");
        QVERIFY(!list.FillUps(database));
        QCOMPARE(list.Count(), 2);
    }

    void findAndRewrite() {
        QuizDatabase database = Numbered(3);
        QuestionList list;
        AddEntriesFor(database, list);
        // Matching ignores case but takes the whole text, so "q2" finds row 1 and "Q" finds
        // nothing.
        QCOMPARE(list.FindEntry("q2"), 1);
        QCOMPARE(list.FindEntry("Q"), -1);
        database.Item(2).QuestionMode = QuizItem::TrueFalse;
        // After the item at row 1 turns True/False, its rewritten text gains the prefix, so the
        // plain "Q2" no longer matches.
        list.Rewrite(1, database.Item(2));
        QCOMPARE(list.Entry(1).text, QString("<mode=tf>Q2"));
        QCOMPARE(list.FindEntry("Q2"), -1);
    }

    // The database keeps the list's order: what is saved, printed and exported is what the author
    // sees, also after removing entries of any rows.
    void removeKeepsTheListOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("left");
        QTest::addRow("one in the middle") << 5 << QList<int>{1} << QStringList{"Q1", "Q3", "Q4", "Q5"};
        QTest::addRow("the first") << 3 << QList<int>{0} << QStringList{"Q2", "Q3"};
        // With 7 items, row 9 is ignored and the second 5 is dropped. Rows 0, 2 and 5 ("Q1", "Q3",
        // "Q6") go, leaving Q2, Q4, Q5 and Q7.
        QTest::addRow("unsorted with a duplicate and one out of range")
            << 7 << QList<int>{5, 0, 2, 5, 9} << QStringList{"Q2", "Q4", "Q5", "Q7"};
        // Rows 0, 2, …, 98 hold the odd-numbered items, so only the even ones remain.
        QTest::addRow("every other of 100") << 100 <<
            [] {
                QList<int> rows;
                for (int row = 0; row < 100; row += 2)
                    rows.append(row);
                return rows;
            }()
                                            << [] {
                                                   QStringList left;
                                                   for (int n = 2; n <= 100; n += 2)
                                                       left.append(QString("Q%1").arg(n));
                                                   return left;
                                               }();
        QTest::addRow("all") << 4 << QList<int>{0, 1, 2, 3} << QStringList{};
    }
    void removeKeepsTheListOrder() {
        QFETCH(int, count);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, left);
        QuizDatabase database = Numbered(count);
        QuestionList list;
        AddEntriesFor(database, list);
        // The result is true when the removal leaves the list empty.
        const bool emptied = RemoveEntriesAndItems(database, list, rows);
        QCOMPARE(emptied, left.isEmpty());
        QCOMPARE(Texts(list), left);
        if (emptied) {
            // An emptied database keeps a single default item rather than none.
            QCOMPARE(database.Items, QList<QuizItem>{QuizItem{}});
            return;
        }
        // The surviving items must stand in the same order as the surviving entries.
        QCOMPARE(ItemTexts(database), left);
        VerifyConsistent(database, list);
    }

    // Seeded runs of removals, moves and additions: the entries always open their own items, and
    // the items stand in the list's order.
    void orderAgainstModel() {
        for (quint32 seed : {5u, 17u, 2026u}) {
            QRandomGenerator random(seed);
            QuizDatabase database = Numbered(8);
            QuestionList list;
            AddEntriesFor(database, list);
            // model is the plain list of texts that both the entries and the items should match
            // after every step.
            QStringList model = ItemTexts(database);
            int made = 8;
            for (int step = 0; step < 500 && !QTest::currentTestFailed(); ++step) {
                const int count = list.Count();
                const int draw = int(random.bounded(10));
                // Out of ten draws, 0–3 move, 4–5 remove and 6–9 add. With one entry or none,
                // every draw adds, so the list can shrink to empty but always grows again.
                if (draw < 4 && count > 1) {
                    const int from = int(random.bounded(count));
                    const int to = int(random.bounded(count));
                    // A move reports true only when it changes something, so from == to returns
                    // false. QList::move then leaves the moved text at index to, which is what the
                    // list must do too.
                    QCOMPARE(MoveEntryAndItem(database, list, from, to), from != to);
                    model.move(from, to);
                } else if (draw < 6 && count > 1) {
                    QList<int> rows;
                    // One to three rows are drawn and may repeat.
                    for (int n = 1 + int(random.bounded(3)); n > 0; --n)
                        rows.append(int(random.bounded(count)));
                    RemoveEntriesAndItems(database, list, rows);
                    // Sorting descending and dropping repeats lets each removeAt work on indexes
                    // that earlier removals have not shifted. It also counts a duplicate row once,
                    // as RemoveEntriesAndItems does.
                    std::sort(rows.begin(), rows.end(), std::greater<>());
                    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                    for (int row : rows)
                        model.removeAt(row);
                } else {
                    const QString text = QString("N%1").arg(++made);
                    AppendItems({MakeItem(text, {"a", "b", "c", "d"}, 1)}, database, list);
                    model.append(text);
                }
                QCOMPARE(Texts(list), model);
                // An emptied database is its one blank item, which the next addition takes over.
                QCOMPARE(ItemTexts(database), model.isEmpty() ? QStringList{""} : model);
                // With no entries but one blank item, the counts differ, so the consistency check
                // only runs on a non-empty list.
                if (model.isEmpty())
                    continue;
                VerifyConsistent(database, list);
            }
        }
    }

    // Seeded runs of every change the Designer makes to its list, watched by Qt's model tester
    // (which fails on a change the model does not announce, or announces wrongly) and by a plain
    // list of what a view would show after the announced changes alone.
    void changesAreToldAsAModel() {
        QTemporaryDir folder;
        for (quint32 seed : {3u, 11u, 2026u}) {
            QRandomGenerator random(seed);
            QuestionList list;
            // The tester checks each announced change against the model's state and reports any
            // mismatch as a QtTest failure.
            QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QStringList shown; // the view's rows, kept only from the model's signals
            QObject::connect(&list, &QAbstractItemModel::rowsInserted,
                             [&](const QModelIndex&, int first, int last) {
                                 for (int row = first; row <= last; ++row)
                                     shown.insert(row, list.index(row).data().toString());
                             });
            QObject::connect(
                &list, &QAbstractItemModel::rowsRemoved,
                [&](const QModelIndex&, int first, int last) { shown.remove(first, last - first + 1); });
            // Qt gives the destination as the row before which the moved row goes, counted before
            // the move. So moving row 1 to the end of four rows announces before = 4 and becomes
            // shown.move(1, 3). Only single-row moves are mirrored.
            QObject::connect(&list, &QAbstractItemModel::rowsMoved,
                             [&](const QModelIndex&, int first, int, const QModelIndex&, int before) {
                                 shown.move(first, before > first ? before - 1 : before);
                             });
            QObject::connect(&list, &QAbstractItemModel::modelReset, [&] {
                shown.clear();
                for (int row = 0; row < list.rowCount(); ++row)
                    shown.append(list.index(row).data().toString());
            });
            // Every row in the changed range is read again; rows outside it must not have changed.
            QObject::connect(&list, &QAbstractItemModel::dataChanged,
                             [&](const QModelIndex& from, const QModelIndex& to) {
                                 for (int row = from.row(); row <= to.row(); ++row)
                                     shown[row] = list.index(row).data().toString();
                             });
            int made = 0;
            for (int step = 0; step < 400 && !QTest::currentTestFailed(); ++step) {
                const int count = list.Count();
                // Draws 6 and 7 both reach the default branch. Even there, only one draw in eight
                // actually fills from a file.
                switch (random.bounded(8)) {
                case 0:
                    ++made;
                    list.Append(MakeItem(QString("A%1").arg(made), {}, 1), made);
                    break;
                case 1: {
                    QList<ListEntry> entries;
                    // Zero to four entries, so an empty append is tried too.
                    for (int n = random.bounded(5); n > 0; --n)
                        entries.append({QString("B%1").arg(++made), made});
                    list.AppendEntries(entries);
                    break;
                }
                case 2:
                    if (count > 0)
                        list.SetText(random.bounded(count), QString("C%1").arg(++made));
                    break;
                case 3:
                    // With a single row, a move is impossible, so the row is removed instead. Two
                    // equal draws ask for a move to the same row.
                    if (count > 1)
                        list.MoveRow(random.bounded(count), random.bounded(count));
                    else if (count > 0)
                        list.RemoveRow(0);
                    break;
                case 4: {
                    // Each row is removed with a chance of one in three, so a call may remove
                    // nothing or everything.
                    QList<bool> removed(count);
                    for (qsizetype row = 0; row < removed.size(); ++row)
                        removed[row] = random.bounded(3) == 0;
                    list.RemoveRows(removed);
                    break;
                }
                case 5:
                    if (random.bounded(10) == 0)
                        list.Clear();
                    break;
                case 6: {
                    // As Undo puts an earlier list back.
                    QList<ListEntry> entries;
                    for (int n = random.bounded(6); n > 0; --n)
                        entries.append({QString("D%1").arg(++made), made});
                    list.ResetEntries(entries);
                    break;
                }
                default: {
                    QuizDatabase database = Numbered(1 + random.bounded(6));
                    database.Path = folder.filePath("list.mcv");
                    // The file exists, so a fill succeeds and replaces the list with one to six
                    // entries.
                    WriteBytes(database.Path, "x");
                    if (random.bounded(8) == 0)
                        list.FillUps(database);
                    break;
                }
                }
                // After every step, the view built only from signals must match the model's own
                // entries.
                QCOMPARE(shown, Texts(list));
            }
        }
    }

    // A scattered removal of many rows is one reset, not thousands of removals.
    void longScatteredRemovalIsOneReset() {
        QuestionList list;
        QList<ListEntry> entries;
        for (int n = 1; n <= 1000; ++n)
            entries.append({QString::number(n), n});
        list.AppendEntries(entries);
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy removals(&list, &QAbstractItemModel::rowsRemoved);
        // Rows 0, 2, …, 998 are flagged: 500 separate runs of one row each.
        QList<bool> everyOther(1000);
        for (qsizetype row = 0; row < everyOther.size(); row += 2)
            everyOther[row] = true;
        list.RemoveRows(everyOther);
        // The whole removal may be one reset or one removal signal, but never more than one signal
        // in total.
        QCOMPARE(resets.count() + removals.count(), 1);
        QCOMPARE(list.Count(), 500);
        // Row 0 was removed, so the entry that was second now comes first.
        QCOMPARE(list.Entry(0).text, QString("2"));
    }
};

QTEST_GUILESS_MAIN(tst_QuestionList)
#include "tst_QuestionList.moc"
