// The countdown of a timed run and the progress texts: labels and colours at the boundaries,
// time-up after exactly the limit, restarts and the percentages of the progress line.
#include "Countdown.h"
#include "Progress.h"

#include <QTest>

Q_DECLARE_METATYPE(CountdownStep)

class tst_Countdown : public QObject {
    Q_OBJECT

    // Ticks n times; every tick but the last must just count.
    static CountdownStep TickTimes(Countdown& countdown, int n) {
        // Idle stands for the state before any tick.
        CountdownStep step = CountdownStep::Idle;
        for (int i = 0; i < n; ++i) {
            // A tick before the last that gives anything but Counted is returned at once, so an
            // early TimeUp or Idle shows up in the caller's comparison.
            if (i > 0 && step != CountdownStep::Counted)
                return step;
            step = countdown.Tick();
        }
        return step;
    }

private slots:
    void labelAfterTicks_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<int>("secondsLeft");
        QTest::addRow("600 at the start") << 600 << 0 << "10:00" << CountdownNormalColor << 600;
        QTest::addRow("600 one second later") << 600 << 1 << "09:59" << CountdownNormalColor << 599;
        // After 589 ticks, 11 seconds are left and the label is still the normal colour.
        QTest::addRow("600 last black second") << 600 << 589 << "00:11" << CountdownNormalColor << 11;
        // At 590 ticks, 10 seconds are left and the label turns to the warning colour.
        QTest::addRow("600 turns dark red at 10") << 600 << 590 << "00:10" << CountdownWarningColor << 10;
        QTest::addRow("600 last second shown") << 600 << 599 << "00:01" << CountdownWarningColor << 1;
        // A limit of 3600 shows hours, as "01:00:00"; one tick later, at 3599, the hours part is
        // gone: "59:59".
        QTest::addRow("3600 at the start") << 3600 << 0 << "01:00:00" << CountdownNormalColor << 3600;
        QTest::addRow("3600 drops the hours") << 3600 << 1 << "59:59" << CountdownNormalColor << 3599;
        // 45 - 35 = 10 seconds left, the first warning second.
        QTest::addRow("45 for one question") << 45 << 35 << "00:10" << CountdownWarningColor << 10;
    }
    void labelAfterTicks() {
        QFETCH(int, limit);
        QFETCH(int, ticks);
        QFETCH(QString, label);
        QFETCH(quint32, color);
        QFETCH(int, secondsLeft);
        Countdown countdown;
        countdown.Start(qint16(limit));
        // With no ticks, the state is compared as Start left it.
        if (ticks > 0)
            QCOMPARE(TickTimes(countdown, ticks), CountdownStep::Counted);
        QCOMPARE(countdown.State().Label, label);
        QCOMPARE(countdown.State().LabelColor, color);
        QCOMPARE(countdown.State().T, secondsLeft);
        QVERIFY(countdown.State().Running);
    }

    void timeUpAfterExactlyTheLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addRow("600") << 600;
        QTest::addRow("3600") << 3600;
        QTest::addRow("one second") << 1;
    }
    void timeUpAfterExactlyTheLimit() {
        QFETCH(int, limit);
        Countdown countdown;
        countdown.Start(qint16(limit));
        // Every tick before the last counts, and the limit-th tick gives TimeUp.
        QCOMPARE(TickTimes(countdown, limit), CountdownStep::TimeUp);
        const CountdownState& state = countdown.State();
        QCOMPARE(state.Label, QString("00:00"));
        QCOMPARE(state.LabelColor, CountdownWarningColor);
        QVERIFY(!state.Running);
        // After time-up T goes back to the full limit while the label stays "00:00".
        QCOMPARE(state.T, state.qTime); // ready for a restart
        QCOMPARE(state.qTime, limit);

        // A late tick changes nothing: the label keeps "00:00".
        QCOMPARE(countdown.Tick(), CountdownStep::Idle);
        QCOMPARE(countdown.State().Label, QString("00:00"));
    }

    void restartStartsFromTheFullLimit() {
        Countdown countdown;
        countdown.Start(600);
        // 600 - 560 = 40 seconds left.
        TickTimes(countdown, 560);
        QCOMPARE(countdown.State().T, 40);
        // Restart goes back to the full limit and runs again.
        countdown.Restart();
        QCOMPARE(countdown.State().T, 600);
        QCOMPARE(countdown.State().Label, QString("10:00"));
        QVERIFY(countdown.State().Running);

        // After time-up the label left dark red turns black with the fresh limit.
        TickTimes(countdown, 600);
        countdown.Restart();
        QCOMPARE(countdown.State().Label, QString("10:00"));
        QCOMPARE(countdown.State().LabelColor, CountdownNormalColor);
        // After a restart the countdown counts again instead of staying idle.
        QCOMPARE(countdown.Tick(), CountdownStep::Counted);
    }

    void stoppedCountdownIgnoresTicks() {
        Countdown countdown;
        countdown.Start(600);
        TickTimes(countdown, 3);
        // Stopping after 3 ticks leaves 597 seconds; a further tick is Idle and changes neither T
        // nor the label.
        countdown.Stop();
        QCOMPARE(countdown.Tick(), CountdownStep::Idle);
        QCOMPARE(countdown.State().T, 597);
        QCOMPARE(countdown.State().Label, QString("09:57"));
    }

    void untimedRun_data() {
        QTest::addColumn<int>("limit");
        QTest::addRow("free run") << 0;
        // A zero or negative limit both mean an untimed run, labelled "-:-".
        QTest::addRow("negative limit") << -5;
    }
    void untimedRun() {
        QFETCH(int, limit);
        Countdown countdown;
        countdown.Start(qint16(limit));
        QCOMPARE(countdown.State().Label, QString("-:-"));
        QVERIFY(!countdown.State().Running);
        QCOMPARE(countdown.Tick(), CountdownStep::Idle);
        // Restart does not start an untimed run.
        countdown.Restart();
        QCOMPARE(countdown.State().Label, QString("-:-"));
        QVERIFY(!countdown.State().Running);
    }

    void progress_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("remaining");
        // The fraction is the share of questions before this one, (number - 1) / count: 1 of 10
        // gives 0.0 and 10 of 10 gives 0.9.
        QTest::addRow("first of ten") << 1 << 10 << 0.0 << "0% complete"
                                      << "Question 1 of 10";
        QTest::addRow("last of ten") << 10 << 10 << 0.9 << "90% complete"
                                     << "Question 10 of 10";
        // 2/3 is about 66.67%, and it is cut to 66, not rounded up.
        QTest::addRow("two thirds is cut, not rounded") << 3 << 3 << 2.0 / 3 << "66% complete"
                                                        << "Question 3 of 3";
        QTest::addRow("only question") << 1 << 1 << 0.0 << "0% complete"
                                       << "Question 1 of 1";
    }
    void progress() {
        QFETCH(int, number);
        QFETCH(int, count);
        QFETCH(double, fraction);
        QFETCH(QString, percentage);
        QFETCH(QString, remaining);
        const ProgressState progress = ProgressAt(number, count);
        // QCOMPARE compares doubles fuzzily, so 2.0 / 3 matches a fraction computed a different
        // way.
        QCOMPARE(progress.Fraction, fraction);
        QCOMPARE(progress.Percentage, percentage);
        QCOMPARE(RemainingText(number, count), remaining);
    }

    void progressComplete() {
        // Only the completed state reaches 1.0 and 100%.
        QCOMPARE(ProgressComplete().Fraction, 1.0);
        QCOMPARE(ProgressComplete().Percentage, QString("100% complete"));
    }
};

QTEST_GUILESS_MAIN(tst_Countdown)
#include "tst_Countdown.moc"
