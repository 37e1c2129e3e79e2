// The administrator lock-out on the wall clock: the seconds left across midnight, with a
// start in the future or from an older version, and its stored start.
#include "Fakes.h"
#include "Lockout.h"
#include "ProgramSettings.h"

#include <QTest>

namespace {
// A whole-second time far from midnight, so every row begun here stays within one day unless it
// adds a day itself.
const QDateTime Morning(QDate(2026, 3, 14), QTime(9, 26, 53));
// Twenty seconds before midnight: the rows that use it check that a lock-out runs on into the next
// day, e.g. 50 s on, at 00:00:30, there are 180 − 50 = 130 s left.
const QDateTime BeforeMidnight(QDate(2026, 3, 14), QTime(23, 59, 40));
} // namespace

class tst_Lockout : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the rounding and the bounds as if the time passed were rounded to the nearest
    // second, halves up: 400 ms still leaves 180, 600 ms leaves 180 − 1 = 179 and 179 500 ms
    // leaves 180 − 180 = 0. A start up to 180 s ahead of the clock counts as just begun and gives
    // the full 180; one further ahead gives no lock-out.
    void secondsLeft_data() {
        QTest::addColumn<QDateTime>("began");
        QTest::addColumn<qint64>("elapsedMs"); // since it began; negative: it begins in the future
        QTest::addColumn<int>("left");         // 0: no lock-out

        QTest::addRow("just begun") << Morning << qint64(0) << 180;
        QTest::addRow("rounds down below half") << Morning << qint64(400) << 180;
        QTest::addRow("rounds up from half") << Morning << qint64(600) << 179;
        QTest::addRow("running") << Morning << qint64(100'000) << 80;
        QTest::addRow("last second") << Morning << qint64(179'400) << 1;
        QTest::addRow("rounds to the end") << Morning << qint64(179'500) << 0;
        QTest::addRow("over") << Morning << qint64(180'000) << 0;
        QTest::addRow("a day later") << Morning << qint64(86'400'000 + 10'000) << 0;
        QTest::addRow("across midnight") << BeforeMidnight << qint64(50'000) << 130;
        QTest::addRow("over across midnight") << BeforeMidnight << qint64(181'000) << 0;
        QTest::addRow("clock set back a little") << Morning << qint64(-10'000) << 180;
        QTest::addRow("clock set back the most") << Morning << qint64(-180'000) << 180;
        QTest::addRow("too far ahead") << Morning << qint64(-181'000) << 0;
        QTest::addRow("a year ahead") << Morning << qint64(-365LL * 86'400'000) << 0;
    }

    // The start is taken from the clock at began and the clock is then moved by elapsedMs, so only
    // the difference decides the result.
    void secondsLeft() {
        QFETCH(QDateTime, began);
        QFETCH(qint64, elapsedMs);
        QFETCH(int, left);

        FakeClock clock;
        clock.now = began;
        const qint64 start = LockoutStartNow(clock);
        clock.now = began.addMSecs(elapsedMs);
        const std::optional<int> secondsLeft = LockoutSecondsLeft(start, clock);
        QCOMPARE(secondsLeft.value_or(0), left);
        // No lock-out must come back empty, never as a value of 0.
        QCOMPARE(secondsLeft.has_value(), left > 0);
    }

    // With no start stored there is never a lock-out, whatever the clock says.
    void noLockoutWithoutStart() { QVERIFY(!LockoutSecondsLeft(std::nullopt, FakeClock())); }

    void messageNamesTheSeconds() {
        // The count goes into the text as given, and the lines break with CR LF.
        QCOMPARE(
            LockoutMessage(80),
            QString("All access to MCV database are temporarily suspended.\r\n\r\nTry again in 80 seconds."));
    }

    // Rows hold the text kept under PassLastTry. Starts are epoch seconds relative to now: one 60
    // s old is still running and stays, one 180 s old has run out and is removed, and one in the
    // future stays. The older version's seconds since midnight read as 33000, an epoch time long
    // gone, so that key is removed; zero, negative, non-numeric and out-of-range texts read as
    // nothing and are removed too.
    void storedStart_data() {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<qint64>("read");    // 0: nothing
        QTest::addColumn<bool>("kept");      // still in the store after start-up

        FakeClock clock;
        // The rows are relative to the time of a fresh FakeClock, the same kind of clock the test
        // body builds.
        const qint64 now = LockoutStartNow(clock);
        QTest::addRow("missing") << QString() << qint64(0) << false;
        QTest::addRow("running") << QString::number(now - 60) << now - 60 << true;
        QTest::addRow("run out") << QString::number(now - 180) << now - 180 << false;
        QTest::addRow("in the future") << QString::number(now + 30) << now + 30 << true;
        QTest::addRow("seconds since midnight of an older version") << "33000.500" << qint64(33000) << false;
        QTest::addRow("zero") << "0" << qint64(0) << false;
        QTest::addRow("negative") << "-5" << qint64(0) << false;
        QTest::addRow("not a number") << "soon" << qint64(0) << false;
        QTest::addRow("beyond any clock") << "1e300" << qint64(0) << false;
    }

    // A null text leaves the key unset. After the read, restoring must either keep the text as it
    // was or delete the key, and the fallback "none" shows which.
    void storedStart() {
        QFETCH(QString, stored);
        QFETCH(qint64, read);
        QFETCH(bool, kept);

        FakeClock clock;
        MemorySettingsStore store;
        if (!stored.isNull())
            store.Save(ApplicationName, MiscSection, "PassLastTry", stored);
        QCOMPARE(ReadLockoutStart(store).value_or(0), read);

        const std::optional<qint64> restored = RestoreLockoutStart(store, clock);
        QCOMPARE(restored.has_value(), kept);
        QCOMPARE(store.Get(ApplicationName, MiscSection, "PassLastTry", "none"),
                 kept ? stored : QString("none"));
    }

    // Saving no start removes the key, and because it is the only key here the whole section goes
    // with it.
    void saveWritesEpochSecondsAndDeletes() {
        MemorySettingsStore store;
        SaveLockoutStart(store, 1773480413);
        QCOMPARE(store.Get(ApplicationName, MiscSection, "PassLastTry", {}), QString("1773480413"));
        QCOMPARE(ReadLockoutStart(store), std::optional<qint64>(1773480413));
        SaveLockoutStart(store, std::nullopt);
        QVERIFY(store.GetAll(ApplicationName, MiscSection).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Lockout)
#include "tst_Lockout.moc"
