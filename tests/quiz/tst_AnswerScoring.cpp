// Counters and totals through sequences of right and wrong answers.
#include "AnswerScoring.h"

#include <QTest>

class tst_AnswerScoring : public QObject {
    Q_OBJECT
private slots:
    // Answers: R right, W wrong, H wrong on an item with a lifeline used. The totals start
    // from an earlier run's, as after a restart.
    void sequences_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("highestBefore");
        QTest::addColumn<int>("lowestBefore");
        QTest::addColumn<QList<int>>("streaks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("hintFailures");
        QTest::addRow("turns both ways")
            << "RRWWWR" << 0 << 0 << QList<int>{1, 2, -1, -2, -3, 1} << 2 << -3 << 0;
        QTest::addRow("no wrong answer keeps the lowest at 0")
            << "RRR" << 0 << 0 << QList<int>{1, 2, 3} << 3 << 0 << 0;
        QTest::addRow("no right answer keeps the highest at 0")
            << "WH" << 0 << 0 << QList<int>{-1, -2} << 0 << -2 << 1;
        QTest::addRow("earlier extremes survive")
            << "RWW" << 5 << -4 << QList<int>{1, -1, -2} << 5 << -4 << 0;
        // Each H counts as a hint failure, so 3; -3 beats the earlier -1 and 3 beats the earlier
        // 2.
        QTest::addRow("earlier extremes are beaten")
            << "HHHRRR" << 2 << -1 << QList<int>{-1, -2, -3, 1, 2, 3} << 3 << -3 << 3;
    }
    void sequences() {
        QFETCH(QString, answers);
        QFETCH(int, highestBefore);
        QFETCH(int, lowestBefore);
        QFETCH(QList<int>, streaks);
        QFETCH(int, highest);
        QFETCH(int, lowest);
        QFETCH(int, hintFailures);
        // Counters start fresh each row, while the stats carry the earlier extremes from the data.
        RunCounters counters;
        SessionStats stats;
        stats.HighestStreak = qint16(highestBefore);
        stats.LowestStreak = qint16(lowestBefore);
        QList<int> seen;
        // Any letter other than R counts as wrong; only H passes true for the lifeline.
        for (QChar answer : answers) {
            if (answer == 'R')
                CountRightAnswer(counters, stats);
            else
                CountWrongAnswer(counters, stats, answer == 'H');
            // The streak is recorded after every answer, to compare it step by step.
            seen.append(counters.Streak);
        }
        QCOMPARE(seen, streaks);
        QCOMPARE(int(stats.HighestStreak), highest);
        QCOMPARE(int(stats.LowestStreak), lowest);
        QCOMPARE(int(stats.HintFailures), hintFailures);
        // Correct counts the R letters, and Wrong counts both W and H.
        QCOMPARE(counters.Correct, int(answers.count('R')));
        QCOMPARE(counters.Wrong, int(answers.size() - answers.count('R')));
    }
};

QTEST_GUILESS_MAIN(tst_AnswerScoring)
#include "tst_AnswerScoring.moc"
