// The question list: filling it, finding entries and removing items with contiguous numbers.
#include "DatabaseFixtures.h"
#include "ItemRemoval.h"
#include "QuestionList.h"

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

QuestionList ListOf(const QuizDatabase& database) {
    QuestionList list;
    for (int n = 1; n <= database.ItemCount(); ++n)
        list.Append(database.Item(n), n);
    return list;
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
        QuestionList list = ListOf(database);
        QCOMPARE(list.FindEntry("q2"), 1);
        QCOMPARE(list.FindEntry("Q"), -1);
        database.Item(2).QuestionMode = QuizItem::TrueFalse;
        list.Rewrite(1, database.Item(2));
        QCOMPARE(list.Entry(1).text, QString("<mode=tf>Q2"));
        QCOMPARE(list.FindEntry("Q2"), -1);
    }

    void removeItemRecord() {
        QuizDatabase database = Numbered(5);
        QuestionList list = ListOf(database);
        RemoveItemRecord(database, list, 2);
        list.RemoveRow(1);
        QCOMPARE(database.ItemCount(), 4);
        QCOMPARE(database.Item(2).QuestionText, QString("Q5"));
        QCOMPARE(Texts(list), (QStringList{"Q1", "Q3", "Q4", "Q5"}));
        VerifyConsistent(database, list);
    }

    void removeOnlyItem() {
        QuizDatabase database = Numbered(1);
        QuestionList list = ListOf(database);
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
        QuestionList list = ListOf(database);
        RemoveItemRecord(database, list, 1);
        list.RemoveRow(0);
        database.Items.append(MakeItem("again", {"a", "b", "c", "d"}, 1));
        list.Append(database.Items.last(), database.ItemCount());

        QuizDatabase expected = database;
        QuestionList expectedList = list;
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
};

QTEST_GUILESS_MAIN(tst_QuestionList)
#include "tst_QuestionList.moc"
