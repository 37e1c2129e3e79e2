// The Main Menu's plain rules: the question-count choices of a database, the time limit of a
// run, the version label and what the start-up reads from the settings store.
#include "Fakes.h"
#include "Lockout.h"
#include "MainMenuOptions.h"
#include "MainMenuStartup.h"
#include "ProgramSettings.h"

#include <QTest>

using EnabledTags = QList<int>;

class tst_MainMenuOptions : public QObject {
    Q_OBJECT
private slots:
    // The numbered choices carry tags 10, 20, 30 and so on. A choice is enabled when the database
    // holds at least that many items. The all-available choice is enabled only for a positive
    // count. The selection is index 0 (ten questions) when that choice is enabled, and otherwise
    // the all-available choice, whose tag is then the item count, clamped to 0. The tooltip shows
    // the same clamped count, so -3 gives 0.
    void questionCounts_data() {
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<EnabledTags>("enabledNumbers"); // numbered choices offered
        QTest::addColumn<bool>("allAvailable");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("runQuestionCount");
        QTest::addColumn<QString>("toolTip");

        QTest::addRow("unreadable or empty") << 0 << EnabledTags{} << false << AllAvailableChoice << 0
                                             << " All available questions in the database (0) ";
        QTest::addRow("negative count") << -3 << EnabledTags{} << false << AllAvailableChoice << 0
                                        << " All available questions in the database (0) ";
        QTest::addRow("7 items") << 7 << EnabledTags{} << true << AllAvailableChoice << 7
                                 << " All available questions in the database (7) ";
        QTest::addRow("exactly 10") << 10 << EnabledTags{10} << true << 0 << 10
                                    << " All available questions in the database (10) ";
        QTest::addRow("25 items") << 25 << EnabledTags{10, 20} << true << 0 << 10
                                  << " All available questions in the database (25) ";
        QTest::addRow("250 items") << 250 << EnabledTags{10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << true << 0
                                   << 10 << " All available questions in the database (250) ";
    }
    void questionCounts() {
        QFETCH(int, itemCount);
        QFETCH(EnabledTags, enabledNumbers);
        QFETCH(bool, allAvailable);
        QFETCH(int, selected);
        QFETCH(int, runQuestionCount);
        QFETCH(QString, toolTip);

        const QuestionCountOptions options = QuestionCountOptionsFor(itemCount);
        EnabledTags enabled;
        // The tags are checked for every numbered index, whether it is enabled or not. Only the
        // enabled tags are gathered for the comparison with the row's list.
        for (int choice = 0; choice < AllAvailableChoice; ++choice) {
            QCOMPARE(options.Choices[choice].Tag, (choice + 1) * 10);
            if (options.Choices[choice].Enabled)
                enabled.append(options.Choices[choice].Tag);
        }
        QCOMPARE(enabled, enabledNumbers);
        QCOMPARE(options.Choices[AllAvailableChoice].Enabled, allAvailable);
        QCOMPARE(options.Selected, selected);
        // The selected choice's tag is the number of questions a run gets, so a database with
        // seven items runs all seven.
        QCOMPARE(options.Choices[options.Selected].Tag, runQuestionCount);
        QCOMPARE(options.AllAvailableToolTip, toolTip);
    }

    // A free run has no limit, whatever the option. The fixed options are in seconds. Automatic
    // gives 45 seconds per question: 20 × 45 = 900 and 728 × 45 = 32760. At 729 questions, 32805
    // seconds is not accepted, so the limit is held at LongestTimeLimit, and so are larger counts.
    void timeLimits_data() {
        QTest::addColumn<RunMode>("mode");
        QTest::addColumn<TimeOption>("option");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("limit");

        QTest::addRow("free ignores the time option") << RunMode::Free << TimeOption::OneHour << 20 << 0;
        QTest::addRow("1 hour") << RunMode::Timed << TimeOption::OneHour << 20 << 3600;
        QTest::addRow("30 minutes") << RunMode::Timed << TimeOption::ThirtyMinutes << 20 << 1800;
        QTest::addRow("15 minutes") << RunMode::Timed << TimeOption::FifteenMinutes << 20 << 900;
        QTest::addRow("10 minutes") << RunMode::Timed << TimeOption::TenMinutes << 20 << 600;
        QTest::addRow("automatic, 20 questions") << RunMode::Timed << TimeOption::Automatic << 20 << 900;
        QTest::addRow("automatic, 728 questions still fits")
            << RunMode::Timed << TimeOption::Automatic << 728 << 32760;
        QTest::addRow("automatic, 729 questions is held")
            << RunMode::Timed << TimeOption::Automatic << 729 << LongestTimeLimit;
        QTest::addRow("automatic, 100000 questions is held")
            << RunMode::Timed << TimeOption::Automatic << 100000 << LongestTimeLimit;
    }
    void timeLimits() {
        QFETCH(RunMode, mode);
        QFETCH(TimeOption, option);
        QFETCH(int, questions);
        QFETCH(int, limit);
        // The result is converted to int before the comparison, because the row's limit column is
        // an int.
        QCOMPARE(int(TimeLimit(mode, option, questions)), limit);
    }

    // The label is a leading blank, "v", the first three parts joined by dots, the revision
    // zero-padded to four digits (83 becomes 0083, while 12345 is kept whole), then " BETA".
    void versionLabel_data() {
        QTest::addColumn<QList<int>>("version");
        QTest::addColumn<QString>("label");
        QTest::addRow("short revision") << QList<int>{0, 13, 80, 83} << " v0.13.80.0083 BETA";
        QTest::addRow("zero revision") << QList<int>{1, 0, 0, 0} << " v1.0.0.0000 BETA";
        QTest::addRow("five-digit revision") << QList<int>{2, 1, 3, 12345} << " v2.1.3.12345 BETA";
    }
    void versionLabel() {
        QFETCH(QList<int>, version);
        QFETCH(QString, label);
        QCOMPARE(VersionLabel({version[0], version[1], version[2], version[3]}), label);
    }

    // FirstRun depends only on whether IsFirstTime is present in Misc; "0" and "yes" both mean not
    // first. A PassLastTry start is kept while fewer than 180 seconds have passed: 179 keeps it
    // and 180 drops it. A value that is not a whole epoch-seconds count, such as "34013.5", is
    // dropped. A dropped key is also removed from the store.
    void startupFlags_data() {
        QTest::addColumn<SettingPairs>("misc");
        QTest::addColumn<qint64>("secondsSinceLockout"); // now minus the stored start
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("lockoutKept");
        QTest::addColumn<bool>("keyKept");

        QTest::addRow("no Misc section: first run") << SettingPairs{} << qint64(0) << true << false << false;
        QTest::addRow("designer closed once")
            << SettingPairs{{"IsFirstTime", "0"}} << qint64(0) << false << false << false;
        QTest::addRow("other text is not a first run")
            << SettingPairs{{"IsFirstTime", "yes"}} << qint64(0) << false << false << false;
        QTest::addRow("only a lock-out stored: first run")
            << SettingPairs{{"PassLastTry", "start"}} << qint64(100) << true << true << true;
        QTest::addRow("lock-out still running")
            << SettingPairs{{"IsFirstTime", "0"}, {"PassLastTry", "start"}} << qint64(179) << false << true
            << true;
        QTest::addRow("lock-out just over") << SettingPairs{{"IsFirstTime", "0"}, {"PassLastTry", "start"}}
                                            << qint64(180) << false << false << false;
        QTest::addRow("old seconds-since-midnight value")
            << SettingPairs{{"IsFirstTime", "0"}, {"PassLastTry", "34013.5"}} << qint64(0) << false << false
            << false;
    }
    void startupFlags() {
        QFETCH(SettingPairs, misc);
        QFETCH(qint64, secondsSinceLockout);
        QFETCH(bool, firstRun);
        QFETCH(bool, lockoutKept);
        QFETCH(bool, keyKept);

        FakeClock clock;
        // A stored "start" in a row is replaced by the clock's now minus the row's elapsed
        // seconds. This lets a row state how long ago the lock-out began instead of a fixed stamp.
        const qint64 start = clock.now.toSecsSinceEpoch() - secondsSinceLockout;
        MemorySettingsStore store;
        for (const auto& [key, value] : misc)
            store.Save(ApplicationName, MiscSection, key, value == "start" ? QString::number(start) : value);

        const StartupFlags flags = ReadStartupFlags(store, clock);
        QCOMPARE(flags.FirstRun, firstRun);
        QCOMPARE(flags.LockoutStart.has_value(), lockoutKept);
        if (lockoutKept)
            QCOMPARE(*flags.LockoutStart, start);
        // ReadStartupFlags changes the store. An expired or unreadable PassLastTry must read back
        // empty afterwards, while a running lock-out keeps its key.
        QCOMPARE(!store.Get(ApplicationName, MiscSection, "PassLastTry", {}).isEmpty(), keyKept);
    }
};

QTEST_GUILESS_MAIN(tst_MainMenuOptions)
#include "tst_MainMenuOptions.moc"
