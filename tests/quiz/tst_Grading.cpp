// Grading a run: score, grade with its modifiers, remark and genuineness, the rounding of the
// timing figures, and the texts of every label of the result window.
#include "GradeTable.h"
#include "Grading.h"
#include "GradingFigures.h"
#include "GradingStatistics.h"

#include <QTest>

namespace {

// Builds inputs with only the question count and the three counters set. Every other field keeps
// its default value. The untimed label row relies on this: with no time limit and no totals, it
// expects "-" for the duration and zeros for the totals.
ResultInputs Run(int questions, int correct, int wrong, int disputes) {
    ResultInputs inputs;
    inputs.QuestionCount = questions;
    inputs.Counters.Correct = correct;
    inputs.Counters.Wrong = wrong;
    inputs.Counters.Disputes = disputes;
    return inputs;
}

// Lists the sixteen label texts in the same order as the expected lists in
// everyLabelOfTheWindow_data. When a comparison fails, the position of the mismatch names the
// label.
QStringList AllFigures(const ResultFigures& f) {
    return {f.Date,          f.Duration,     f.QuestionCount, f.Correct,  f.Wrong, f.Skipped,
            f.HighestStreak, f.LowestStreak, f.HintFailures,  f.Restarts, f.CAPM,  f.TimeOnReviews,
            f.Score,         f.Grade,        f.Genuineness,   f.Remark};
}

} // namespace

// Lets ResultInputs serve as a QTest data column, which everyLabelOfTheWindow_data needs.
Q_DECLARE_METATYPE(ResultInputs)

class tst_Grading : public QObject {
    Q_OBJECT
private slots:
    // The rows pin down these rules. The score is correct × 100 / questions, cut down to a whole
    // number. Letters and remarks fall in these bands: 100 and 80–99 give A, 70–79 B, 50–69 C,
    // 30–49 D, and below 30 E. Any dispute adds a minus, and the minus wins over a plus. With no
    // disputes, a perfect score gets ++, and wrong answers of at most a tenth of the questions get
    // +. Genuineness is (questions − disputes) / questions, rounded, and never below 0%.
    void grades_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("disputes");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("genuineness");
        QTest::addRow("perfect") << 10 << 10 << 0 << 0 << "100"
                                 << "A++"
                                 << "PERFECT!"
                                 << "100%";
        // One dispute is enough to turn A++ into A-, even at full score. Genuineness is (10 − 1) /
        // 10 = 90%.
        QTest::addRow("perfect with a dispute") << 10 << 10 << 0 << 1 << "100"
                                                << "A-"
                                                << "PERFECT!"
                                                << "90%";
        // Two wrong of ten is more than a tenth, so the grade is plain A.
        QTest::addRow("a fifth wrong gets no plus") << 10 << 8 << 2 << 0 << "80"
                                                    << "A"
                                                    << "VERY GOOD"
                                                    << "100%";
        // One wrong of ten is exactly a tenth, which still earns the plus.
        QTest::addRow("a tenth wrong gets a plus") << 10 << 9 << 1 << 0 << "90"
                                                   << "A+"
                                                   << "VERY GOOD"
                                                   << "100%";
        // Eleven wrong of a hundred is just over a tenth, so there is no plus.
        QTest::addRow("11 of 100 wrong") << 100 << 89 << 11 << 0 << "89"
                                         << "A"
                                         << "VERY GOOD"
                                         << "100%";
        // Three of the twenty questions are neither right nor wrong, and the score still counts
        // them: 15 × 100 / 20 = 75. Two wrong of twenty is a tenth, so B+.
        QTest::addRow("B plus") << 20 << 15 << 2 << 0 << "75"
                                << "B+"
                                << "GOOD"
                                << "100%";
        QTest::addRow("99 is an A") << 100 << 99 << 1 << 0 << "99"
                                    << "A+"
                                    << "VERY GOOD"
                                    << "100%";
        // Four wrong of a hundred would earn a plus, but three disputes give the minus.
        // Genuineness is (100 − 3) / 100 = 97%.
        QTest::addRow("96 with disputes") << 100 << 96 << 4 << 3 << "96"
                                          << "A-"
                                          << "VERY GOOD"
                                          << "97%";
        QTest::addRow("79") << 100 << 79 << 21 << 0 << "79"
                            << "B"
                            << "GOOD"
                            << "100%";
        QTest::addRow("70") << 10 << 7 << 3 << 0 << "70"
                            << "B"
                            << "GOOD"
                            << "100%";
        QTest::addRow("69") << 100 << 69 << 31 << 0 << "69"
                            << "C"
                            << "FAIR"
                            << "100%";
        // 2 × 100 / 3 = 66.67, and the score is cut to 66, not rounded to 67.
        QTest::addRow("two thirds is cut to 66") << 3 << 2 << 1 << 0 << "66"
                                                 << "C"
                                                 << "FAIR"
                                                 << "100%";
        // Two disputes of ten take genuineness to 80%. The score ignores disputes.
        QTest::addRow("50 with a dispute") << 10 << 5 << 5 << 2 << "50"
                                           << "C-"
                                           << "FAIR"
                                           << "80%";
        QTest::addRow("49") << 100 << 49 << 51 << 0 << "49"
                            << "D"
                            << "POOR"
                            << "100%";
        QTest::addRow("30") << 10 << 3 << 7 << 0 << "30"
                            << "D"
                            << "POOR"
                            << "100%";
        QTest::addRow("29") << 100 << 29 << 71 << 0 << "29"
                            << "E"
                            << "TOO LOW!"
                            << "100%";
        // No wrong answers still meets the tenth rule, so even an E gets the plus.
        QTest::addRow("nothing answered") << 10 << 0 << 0 << 0 << "0"
                                          << "E+"
                                          << "TOO LOW!"
                                          << "100%";
        // Genuineness 2/3 = 66.67 is rounded to 67%, unlike the score, which is cut. The dispute
        // makes the grade E-.
        QTest::addRow("a third disputed") << 3 << 0 << 3 << 1 << "0"
                                          << "E-"
                                          << "TOO LOW!"
                                          << "67%";
        QTest::addRow("disputes equal N") << 10 << 0 << 10 << 10 << "0"
                                          << "E-"
                                          << "TOO LOW!"
                                          << "0%";
        // Disputes beyond the question count hold genuineness at 0%. The score of 50 is untouched.
        QTest::addRow("disputes beyond N") << 10 << 5 << 5 << 25 << "50"
                                           << "C-"
                                           << "FAIR"
                                           << "0%";
    }
    void grades() {
        QFETCH(int, questions);
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, disputes);
        QFETCH(QString, score);
        QFETCH(QString, grade);
        QFETCH(QString, remark);
        QFETCH(QString, genuineness);
        // The date is left empty here because only score, grade, remark and genuineness are
        // compared.
        const ResultFigures figures =
            ComputeResultFigures(Run(questions, correct, wrong, disputes), BuiltInGradeTable(), {});
        QCOMPARE(figures.Score, score);
        QCOMPARE(figures.Grade, grade);
        QCOMPARE(figures.Remark, remark);
        QCOMPARE(figures.Genuineness, genuineness);
    }

    void remarkComesFromTheLineOfTheGrade() {
        const QStringList table{"AA=one", "A=two", "B=three=more", "C=", "D", "E=six"};
        const int lines[] = {1, 2, 3, 4, 5, 6};
        const QStringList remarks{"one", "two", "three", "", "POOR", "six"};
        for (int line : lines)
            QCOMPARE(RemarkOf(table, line), remarks[line - 1]);
    }

    // Correct answers per minute is correct / (duration / 60). It is shown to one decimal, with
    // halves going to the even digit and a whole number shown without decimals.
    void correctAnswersPerMinute_data() {
        QTest::addColumn<float>("duration");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("text");
        // A duration of zero or below gives "-" whatever the correct count.
        QTest::addRow("no finished run") << 0.0f << 5 << "-";
        QTest::addRow("negative duration") << -30.0f << 5 << "-";
        // 12 / (60 / 60) = 12 exactly, shown without ".0".
        QTest::addRow("whole number") << 60.0f << 12 << "12";
        // 10 / (128 / 60) = 4.6875, which rounds up to 4.7.
        QTest::addRow("one decimal") << 128.0f << 10 << "4.7";          // 4.6875
        // 1 / (48 / 60) = 1.25. The half goes to the even digit, giving 1.2.
        QTest::addRow("half goes down to even") << 48.0f << 1 << "1.2"; // 1.25
        QTest::addRow("half goes up to even") << 16.0f << 1 << "3.8";   // 3.75
        // No correct answers over a valid duration give "0", not "-".
        QTest::addRow("nothing right") << 120.0f << 0 << "0";
    }
    void correctAnswersPerMinute() {
        QFETCH(float, duration);
        QFETCH(int, correct);
        QFETCH(QString, text);
        QCOMPARE(CapmText(duration, correct), text);
    }

    // The mean of the review times is shown in seconds. It switches to minutes only when the mean,
    // rounded half-to-even to whole seconds, exceeds 60. Either unit keeps one decimal, with
    // halves going to even.
    void averageReviewTime_data() {
        QTest::addColumn<QList<float>>("times");
        QTest::addColumn<QString>("text");
        QTest::addRow("no review") << QList<float>{} << "-";
        QTest::addRow("half goes to even") << QList<float>{4.25f} << "4.2 secs.";
        // (4.0 + 4.5) / 2 = 4.25, which becomes 4.2.
        QTest::addRow("mean of two") << QList<float>{4.0f, 4.5f} << "4.2 secs.";
        QTest::addRow("a minute and a half") << QList<float>{90.0f} << "1.5 mins.";
        QTest::addRow("sixty stays in seconds") << QList<float>{60.0f} << "60 secs.";
        // 60.5 rounds to 60 when choosing the unit, so it stays in seconds and keeps its decimal.
        QTest::addRow("60.5 rounds to 60") << QList<float>{60.5f} << "60.5 secs.";
        // 61.5 rounds to 62, so minutes are used: 61.5 / 60 = 1.025, which shows as 1.
        QTest::addRow("61.5 rounds to 62") << QList<float>{61.5f} << "1 mins.";
        // 75 seconds is 1.25 minutes, and the half goes to even: 1.2.
        QTest::addRow("minutes half to even") << QList<float>{75.0f} << "1.2 mins.";
        // The mean is taken before the unit is chosen: (30 + 150 + 90) / 3 = 90 seconds, which is
        // 1.5 minutes.
        QTest::addRow("mean over minutes") << QList<float>{30.0f, 150.0f, 90.0f} << "1.5 mins.";
    }
    void averageReviewTime() {
        QFETCH(QList<float>, times);
        QFETCH(QString, text);
        QCOMPARE(AverageReviewTimeText(times), text);
    }

    void everyLabelOfTheWindow_data() {
        QTest::addColumn<ResultInputs>("inputs");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("figures");

        // Traced figures for this row: 12 × 100 / 20 = 60, three disputes give C-, and genuineness
        // is (20 − 3) / 20 = 85%. 12 / (150 / 60) = 4.8 per minute. The review mean is (3.0 + 5.5)
        // / 2 = 4.25, shown as 4.2 secs. A qTime of 900 is shown as 15:00.
        ResultInputs timed = Run(20, 12, 6, 3);
        timed.qTime = 900;
        timed.Stats.Skipped = 2;
        timed.Stats.HighestStreak = 5;
        timed.Stats.LowestStreak = -3;
        timed.Stats.HintFailures = 4;
        timed.Stats.Restarts = 1;
        timed.Stats.Duration = 150;
        timed.Stats.ReviewTimes = {3.0f, 5.5f};
        QTest::addRow("timed run with every total") << timed << QDate(2026, 3, 4)
                                                    << QStringList{"Today, March 04, 2026",
                                                                   "15:00",
                                                                   "20",
                                                                   "12",
                                                                   "6",
                                                                   "2",
                                                                   "5",
                                                                   "-3",
                                                                   "4 times",
                                                                   "1 times",
                                                                   "4.8",
                                                                   "4.2 secs.",
                                                                   "60",
                                                                   "C-",
                                                                   "85%",
                                                                   "FAIR"};

        // A limit of a full hour switches the duration to hours:minutes:seconds. Zero hint
        // failures and restarts show as plain "0", without "times". With no Duration and no review
        // times, both timing labels give "-".
        ResultInputs hour = Run(10, 10, 0, 0);
        hour.qTime = 3600;
        QTest::addRow("hour limit, nothing else") << hour << QDate(2013, 12, 25)
                                                  << QStringList{"Today, December 25, 2013",
                                                                 "01:00:00",
                                                                 "10",
                                                                 "10",
                                                                 "0",
                                                                 "0",
                                                                 "0",
                                                                 "0",
                                                                 "0",
                                                                 "0",
                                                                 "-",
                                                                 "-",
                                                                 "100",
                                                                 "A++",
                                                                 "100%",
                                                                 "PERFECT!"};

        // qTime is left at its default, so the duration label is "-". Zero correct with zero wrong
        // still earns E+.
        QTest::addRow("untimed run") << Run(10, 0, 0, 0) << QDate(2026, 1, 1)
                                     << QStringList{"Today, January 01, 2026",
                                                    "-",
                                                    "10",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "0",
                                                    "-",
                                                    "-",
                                                    "0",
                                                    "E+",
                                                    "100%",
                                                    "TOO LOW!"};
    }
    void everyLabelOfTheWindow() {
        QFETCH(ResultInputs, inputs);
        QFETCH(QDate, today);
        QFETCH(QStringList, figures);
        // ComputeResultFigures puts the given date into the "Today, <month> <dd>, <yyyy>" form in
        // the first label.
        QCOMPARE(AllFigures(ComputeResultFigures(inputs, BuiltInGradeTable(), today)), figures);
    }
};

QTEST_GUILESS_MAIN(tst_Grading)
#include "tst_Grading.moc"
