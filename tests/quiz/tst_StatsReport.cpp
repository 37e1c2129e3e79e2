// The statistics report: its exact bytes (17 lines, CR LF after each, em dashes as byte 151),
// the " times" counts written "x", and the file name taken from the clock.
#include "Fakes.h"
#include "GradeTable.h"
#include "GradingFigures.h"
#include "StatsReport.h"

#include <QTest>

class tst_StatsReport : public QObject {
    Q_OBJECT

    static ResultFigures SampleFigures() {
        // Builds one fixed set of figures through ComputeResultFigures with the built-in grade
        // table, so the report tests check how computed values are written rather than hand-set
        // strings.
        ResultInputs inputs;
        inputs.QuestionCount = 20;
        // qTime is 600 seconds, which the report writes as Duration 10:00.
        inputs.qTime = 600;
        inputs.Counters = {12, 6, 3, -2};
        inputs.Stats.Skipped = 2;
        inputs.Stats.HighestStreak = 5;
        inputs.Stats.LowestStreak = -3;
        inputs.Stats.HintFailures = 4;
        inputs.Stats.Duration = 150;
        // One review of 90 seconds gives the average of 1.5 mins. in the report.
        inputs.Stats.ReviewTimes = {90.0f};
        return ComputeResultFigures(inputs, BuiltInGradeTable(), QDate(2026, 3, 14));
    }

private slots:
    void exactBytes() {
        FakeClock clock;
        clock.now = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
        // MakeStatsReport returns an empty optional when it refuses to build a report, so presence
        // is checked before Bytes is read.
        const std::optional<StatsReport> report = MakeStatsReport(SampleFigures(), clock);
        QVERIFY(report);

        // Each rule line is 29 copies of byte 151, the single-byte em dash named at the top.
        const QByteArray rule(29, '\x97');
        const QByteArray expected = "Date Taken\tSaturday, March 14, 2026 (09:26)\r\n" + rule +
                                    "\r\n"
                                    "Duration\t10:00\r\n"
                                    "No. of Question\t20\r\n"
                                    "Correct Answers\t12\r\n"
                                    "Wrong Answers\t6\r\n"
                                    "Questions Skipped\t2\r\n"
                                    "Highest Streak\t5\r\n"
                                    "Lowest Streak\t-3\r\n"
                                    "Hinting & Failed\t4x\r\n"
                                    "Restarts\t0\r\n"
                                    "CAPM\t4.8\r\n"
                                    "Avg. T/O Reviews\t1.5 mins.\r\n" +
                                    rule +
                                    "\r\n"
                                    "Score\t60\r\n"
                                    "Grade\tC-\r\n"
                                    "Genuineness\t85%\r\n";
        QCOMPARE(report->Bytes, expected);
        // The CR LF count alone would also pass with extra bare line feeds; a line-feed count of
        // 17 as well means every line feed follows a CR.
        QCOMPARE(report->Bytes.count("\r\n"), 17);
        QCOMPARE(report->Bytes.count('\n'), 17);
        // The name takes the clock's date and time as month.day.year_hour.minute, and the 53
        // seconds are dropped.
        QCOMPARE(report->FileName, QString("STATS_REPORT_03.14.2026_09.26.txt"));
    }

    void restartsAreCountedWithAnX() {
        ResultFigures figures = SampleFigures();
        // Restarts comes in as "3 times" and must be written "3x", while HintFailures set to a
        // bare "0" shows that a value without " times" passes through unchanged.
        figures.Restarts = "3 times";
        figures.HintFailures = "0";
        const QStringList lines = StatsReportLines(figures, QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        // Counting the date line as 0 and the first rule as 1, index 9 is Hinting & Failed and
        // index 10 is Restarts.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[9], QString("Hinting & Failed\t0"));
        QCOMPARE(lines[10], QString("Restarts\t3x"));
    }

    // Seconds are cut off, not rounded: 14:05:59 gives 14.05, and 23:59:30 on the last day of the
    // year stays 23.59 instead of moving into the next year.
    void fileName_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("name");
        QTest::addRow("afternoon") << QDateTime(QDate(2013, 6, 10), QTime(14, 5, 59))
                                   << "STATS_REPORT_06.10.2013_14.05.txt";
        QTest::addRow("just after midnight")
            << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1)) << "STATS_REPORT_01.02.2026_00.00.txt";
        QTest::addRow("last minute of the year")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)) << "STATS_REPORT_12.31.2026_23.59.txt";
    }
    void fileName() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, name);
        QCOMPARE(StatsReportFileName(moment), name);
    }

    // The name and the "Date Taken" line come from one reading, even when the minute turns.
    void nameAndDateAgree() {
        FakeClock clock;
        clock.now = QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59, 900));
        // With a 60,000 ms step, a second reading would land at 00:00:59.900 on March 15, so both
        // outputs showing 23:59 on March 14 means one reading feeds both.
        clock.stepMilliseconds = 60'000;
        const std::optional<StatsReport> report = MakeStatsReport(SampleFigures(), clock);
        QVERIFY(report);
        QCOMPARE(report->FileName, QString("STATS_REPORT_03.14.2026_23.59.txt"));
        QVERIFY(report->Bytes.startsWith("Date Taken\tSaturday, March 14, 2026 (23:59)\r\n"));
    }

    void textOutsideTheCodePageIsRefused() {
        ResultFigures figures = SampleFigures();
        // The check mark has no byte in the report's code page, so MakeStatsReport must return no
        // report at all.
        figures.Grade = QString::fromUtf8("A✓");
        QVERIFY(!MakeStatsReport(figures, FakeClock()));
    }
};

QTEST_GUILESS_MAIN(tst_StatsReport)
#include "tst_StatsReport.moc"
