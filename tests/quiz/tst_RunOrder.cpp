// The run order and slot shuffles, exact under scripted draws and uniform over all draws, and
// the two ways a run order is bent.
#include "Fakes.h"
#include "RunOrder.h"

#include <QSet>
#include <QTest>

namespace {
// One draw from the middle of each bucket of a shuffle step with `buckets` outcomes.
QList<double> MiddleOfEachBucket(int buckets) {
    // Taking the middle of each bucket keeps a draw clear of the bucket edges, so rounding cannot
    // push it into a neighbouring bucket. For 4 buckets the draws are 0.125, 0.375, 0.625 and
    // 0.875.
    QList<double> draws;
    for (int b = 0; b < buckets; ++b)
        draws.append((b + 0.5) / buckets);
    return draws;
}

// Every combination of bucket draws for steps with the given numbers of outcomes.
QList<QList<double>> EveryDrawSequence(const QList<int>& outcomesPerStep) {
    // The list starts with one empty sequence, so the first step yields one sequence per outcome.
    // Each later step multiplies the count: steps {4, 3, 2, 1} give 24 sequences.
    QList<QList<double>> sequences{{}};
    for (int outcomes : outcomesPerStep) {
        QList<QList<double>> longer;
        for (const QList<double>& sequence : sequences)
            for (double draw : MiddleOfEachBucket(outcomes))
                longer.append(sequence + QList<double>{draw});
        sequences = longer;
    }
    return sequences;
}
} // namespace

class tst_RunOrder : public QObject {
    Q_OBJECT
private slots:
    void runOrderUnderScriptedDraws_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("order");
        // The lowest draws leave the run order as it is. For slots, the lowest draws rotate the
        // order to 2, 3, 4, 1 and the highest draws keep it, so the two shuffles map a draw to a
        // position differently.
        QTest::addRow("lowest draws keep the order") << 3 << QList<double>{0.0} << QList<int>{1, 2, 3};
        QTest::addRow("highest draws") << 3 << QList<double>{0.99} << QList<int>{3, 1, 2};
        QTest::addRow("middle draws") << 4 << QList<double>{0.5} << QList<int>{3, 1, 4, 2};
        QTest::addRow("one item") << 1 << QList<double>{0.7} << QList<int>{1};
    }
    void runOrderUnderScriptedDraws() {
        QFETCH(int, items);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, order);
        ScriptedRandom random;
        random.sequence = draws;
        QCOMPARE(ShuffleRunOrder(random, items), order);
        // Each run-order shuffle reseeds once and takes one draw per item, including the one-item
        // case.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(random.next, items);
    }

    void slotsUnderScriptedDraws_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("arrangement");
        QTest::addColumn<int>("reseeds");
        QTest::addRow("off: in order, nothing drawn")
            << 4 << false << QList<double>{0.5} << QList<int>{1, 2, 3, 4} << 0;
        QTest::addRow("lowest draws") << 4 << true << QList<double>{0.0} << QList<int>{2, 3, 4, 1} << 1;
        QTest::addRow("highest draws keep the order")
            << 4 << true << QList<double>{0.99} << QList<int>{1, 2, 3, 4} << 1;
        // A three-slot shuffle takes two draws, 0.5 and then 0.0, and places the slots as 3, 1, 2.
        QTest::addRow("three slots") << 3 << true << QList<double>{0.5, 0.0} << QList<int>{3, 1, 2} << 1;
    }
    void slotsUnderScriptedDraws() {
        QFETCH(int, count);
        QFETCH(bool, shuffle);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, arrangement);
        QFETCH(int, reseeds);
        ScriptedRandom random;
        random.sequence = draws;
        QCOMPARE(ShuffleArray(random, count, shuffle), arrangement);
        QCOMPARE(random.reseeds, reseeds);
        // The slot shuffle takes one draw fewer than the run order: 4 slots take 3 draws.
        QCOMPARE(random.next, shuffle ? count - 1 : 0);
    }

    // Each equally likely combination of draws gives a different permutation, so every
    // permutation is equally likely: an off-by-one in a bucket would repeat one and lose another.
    void shufflesAreUniform() {
        QSet<QList<int>> orders;
        // The run order draws 4, 3, 2 and then 1 outcomes, which gives 24 sequences. Getting 24
        // distinct orders means each sequence maps to its own permutation of the 4! possible ones.
        for (const QList<double>& draws : EveryDrawSequence({4, 3, 2, 1})) {
            ScriptedRandom random;
            random.sequence = draws;
            orders.insert(ShuffleRunOrder(random, 4));
        }
        QCOMPARE(orders.size(), 24);

        QSet<QList<int>> arrangements;
        // The slot shuffle stops one step earlier, with 4, 3 and 2 outcomes. Its 24 sequences must
        // still cover all 24 arrangements.
        for (const QList<double>& draws : EveryDrawSequence({4, 3, 2})) {
            ScriptedRandom random;
            random.sequence = draws;
            arrangements.insert(ShuffleArray(random, 4, true));
        }
        QCOMPARE(arrangements.size(), 24);
    }

    void putOffToEnd_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("order");
        // Positions are 1-based. The item at `question` moves to just behind position `last`, and
        // the items between shift forward one place. For question 2 and last 4, item 2 lands at
        // position 4 and item 5, beyond the run's end, stays put.
        QTest::addRow("first question to the end") << 1 << 5 << QList<int>{2, 3, 4, 5, 1};
        QTest::addRow("behind the run's last question, not the database's")
            << 2 << 4 << QList<int>{1, 3, 4, 2, 5};
        // When the question already is the last one, the order is unchanged.
        QTest::addRow("the last question stays") << 4 << 4 << QList<int>{1, 2, 3, 4, 5};
    }
    void putOffToEnd() {
        QFETCH(int, question);
        QFETCH(int, last);
        QFETCH(QList<int>, order);
        QList<int> runOrder{1, 2, 3, 4, 5};
        PutOffToEnd(runOrder, question, last);
        QCOMPARE(runOrder, order);
    }

    void forceToPosition_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("question");
        QTest::addColumn<QList<int>>("after");
        // ForceToPosition puts `item` at the 1-based position `question` and swaps it with the
        // item that was there.
        QTest::addRow("swapped with the item there")
            << QList<int>{1, 2, 3, 4} << 2 << 1 << QList<int>{2, 1, 3, 4};
        QTest::addRow("already in place") << QList<int>{4, 1, 3, 2} << 3 << 3 << QList<int>{4, 1, 3, 2};
        // For {4, 1, 3, 2}, item 2 goes to position 2, and item 1, which was there, takes item 2's
        // old place at position 4, giving {4, 2, 3, 1}.
        QTest::addRow("from a later question") << QList<int>{4, 1, 3, 2} << 2 << 2 << QList<int>{4, 2, 3, 1};
    }
    void forceToPosition() {
        QFETCH(QList<int>, before);
        QFETCH(int, item);
        QFETCH(int, question);
        QFETCH(QList<int>, after);
        // The list passed in is changed in place, and that is what is compared.
        ForceToPosition(before, item, question);
        QCOMPARE(before, after);
    }
};

QTEST_GUILESS_MAIN(tst_RunOrder)
#include "tst_RunOrder.moc"
