// The question list: filling it, finding entries, removing items with contiguous numbers, and
// telling every change to a view as a Qt model must.
#include "DatabaseFixtures.h"
#include "ItemRemoval.h"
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

void AddEntriesFor(const QuizDatabase& database, QuestionList& list) {
    for (int n = 1; n <= database.ItemCount(); ++n)
        list.Append(database.Item(n), n);
}

// Every entry opens the item it was made for, and the numbers run from 1 without a gap.
void VerifyConsistent(const QuizDatabase& database, const QuestionList& list) {
    QCOMPARE(list.Count(), database.ItemCount());
    QList<bool> seen(database.ItemCount() + 1, false);
    for (const ListEntry& entry : list.Entries()) {
        QVERIFY(entry.itemIndex >= 1 && entry.itemIndex <= database.ItemCount());
        QVERIFY(!seen[entry.itemIndex]);
        seen[entry.itemIndex] = true;
        QCOMPARE(database.Item(entry.itemIndex).QuestionText, entry.text);
    }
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
        database.Items = {MakeItem("One|Two\r\nThree", {"a", "b", "c", "d"}, 1),
                          MakeItem("Paris is in [ans].", {"France", "", "", ""}, 1, {}, QuizItem::TrueFalse)};
        QuestionList list;
        QCOMPARE(list.CountLabel(), QString("Question &List"));

        database.Path = folder.filePath("gone.mcv");
        QVERIFY(!list.FillUps(database));
        QVERIFY(list.IsEmpty());

        database.Path = folder.filePath("here.mcv");
        WriteBytes(database.Path, "x");
        QVERIFY(list.FillUps(database));
        QCOMPARE(list.Entries(),
                 (QList<ListEntry>{{"One|Two|Three", 1}, {"<mode=tf>Paris is in [ans].", 2}}));
        QCOMPARE(list.CountLabel(), QString("Question &List (2):"));

        database.Path = folder.filePath("gone.mcv");
        QVERIFY(!list.FillUps(database));
        QCOMPARE(list.Count(), 2);
    }

    void findAndRewrite() {
        QuizDatabase database = Numbered(3);
        QuestionList list;
        AddEntriesFor(database, list);
        QCOMPARE(list.FindEntry("q2"), 1);
        QCOMPARE(list.FindEntry("Q"), -1);
        database.Item(2).QuestionMode = QuizItem::TrueFalse;
        list.Rewrite(1, database.Item(2));
        QCOMPARE(list.Entry(1).text, QString("<mode=tf>Q2"));
        QCOMPARE(list.FindEntry("Q2"), -1);
    }

    void removeItemRecord() {
        QuizDatabase database = Numbered(5);
        QuestionList list;
        AddEntriesFor(database, list);
        RemoveItemRecord(database, list, 2);
        list.RemoveRow(1);
        QCOMPARE(database.ItemCount(), 4);
        QCOMPARE(database.Item(2).QuestionText, QString("Q5"));
        QCOMPARE(Texts(list), (QStringList{"Q1", "Q3", "Q4", "Q5"}));
        VerifyConsistent(database, list);
    }

    void removeOnlyItem() {
        QuizDatabase database = Numbered(1);
        QuestionList list;
        AddEntriesFor(database, list);
        RemoveItemRecord(database, list, 1);
        QCOMPARE(database.Items, QList<QuizItem>{QuizItem{}});
    }

    // Removing many rows at once must give what removing them one by one, last first, gives.
    void removeMany_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rows");
        QTest::addRow("two in the middle") << 6 << QList<int>{1, 3};
        QTest::addRow("the last rows") << 5 << QList<int>{3, 4};
        QTest::addRow("unsorted with a duplicate") << 7 << QList<int>{5, 0, 2, 5};
        QTest::addRow("every other of 100") << 100 << [] {
            QList<int> rows;
            for (int row = 0; row < 100; row += 2)
                rows.append(row);
            return rows;
        }();
        QTest::addRow("all") << 4 << QList<int>{0, 1, 2, 3};
    }
    void removeMany() {
        QFETCH(int, count);
        QFETCH(QList<int>, rows);
        // The list in a shuffled order, as deletions leave it.
        QuizDatabase database = Numbered(count);
        QuestionList list;
        AddEntriesFor(database, list);
        RemoveItemRecord(database, list, 1);
        list.RemoveRow(0);
        database.Items.append(MakeItem("again", {"a", "b", "c", "d"}, 1));
        list.Append(database.Items.last(), database.ItemCount());

        QuizDatabase expected = database;
        QuestionList expectedList;
        expectedList.AppendEntries(list.Entries());
        QList<int> descending = rows;
        std::sort(descending.begin(), descending.end(), std::greater<>());
        descending.erase(std::unique(descending.begin(), descending.end()), descending.end());
        for (int row : descending) {
            RemoveItemRecord(expected, expectedList, expectedList.Entry(row).itemIndex);
            expectedList.RemoveRow(row);
        }

        const bool emptied = RemoveEntriesAndItems(database, list, rows);
        QCOMPARE(emptied, list.IsEmpty());
        QCOMPARE(list.Entries(), expectedList.Entries());
        QCOMPARE(database.Items, expected.Items);
        if (emptied)
            QCOMPARE(database.Items, QList<QuizItem>{QuizItem{}});
        else
            VerifyConsistent(database, list);
    }

    // Seeded runs of every change the Designer makes to its list, watched by Qt's model tester
    // (which fails on a change the model does not announce, or announces wrongly) and by a plain
    // list of what a view would show after the announced changes alone.
    void changesAreToldAsAModel() {
        QTemporaryDir folder;
        for (quint32 seed : {3u, 11u, 2026u}) {
            QRandomGenerator random(seed);
            QuestionList list;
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
            QObject::connect(&list, &QAbstractItemModel::modelReset, [&] {
                shown.clear();
                for (int row = 0; row < list.rowCount(); ++row)
                    shown.append(list.index(row).data().toString());
            });
            QObject::connect(&list, &QAbstractItemModel::dataChanged,
                             [&](const QModelIndex& from, const QModelIndex& to) {
                                 for (int row = from.row(); row <= to.row(); ++row)
                                     shown[row] = list.index(row).data().toString();
                             });
            int made = 0;
            for (int step = 0; step < 400 && !QTest::currentTestFailed(); ++step) {
                const int count = list.Count();
                switch (random.bounded(7)) {
                case 0:
                    list.Append(MakeItem(QString("A%1").arg(++made), {}, 1), made);
                    break;
                case 1: {
                    QList<ListEntry> entries;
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
                    if (count > 0)
                        list.RemoveRow(random.bounded(count));
                    break;
                case 4: {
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
                default: {
                    QuizDatabase database = Numbered(1 + random.bounded(6));
                    database.Path = folder.filePath("list.mcv");
                    WriteBytes(database.Path, "x");
                    if (random.bounded(8) == 0)
                        list.FillUps(database);
                    break;
                }
                }
                QStringList texts;
                for (const ListEntry& entry : list.Entries())
                    texts.append(entry.text);
                QCOMPARE(shown, texts);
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
        QList<bool> everyOther(1000);
        for (qsizetype row = 0; row < everyOther.size(); row += 2)
            everyOther[row] = true;
        list.RemoveRows(everyOther);
        QCOMPARE(resets.count() + removals.count(), 1);
        QCOMPARE(list.Count(), 500);
        QCOMPARE(list.Entry(0).text, QString("2"));
    }
};

QTEST_GUILESS_MAIN(tst_QuestionList)
#include "tst_QuestionList.moc"
