/*
 * Builds every text of the result window from one ResultInputs. The score is computed once and
 * feeds both the grade and the score text. Counts become plain numbers, and the timing figures
 * come from the statistics helpers.
 */
#include "GradingFigures.h"

#include "Grading.h"
#include "GradingStatistics.h"
#include "Helpers.h"

#include <QLocale>

namespace {

QString TimesText(int count) {
    // Zero or less stays a bare number, so 0 shows "0" while 4 shows "4 times".
    return count > 0 ? QString("%1 times").arg(count) : QString::number(count);
}

} // namespace

ResultFigures ComputeResultFigures(const ResultInputs& inputs, const QStringList& gradeTable, QDate today) {
    const RunCounters& counters = inputs.Counters;
    const SessionStats& stats = inputs.Stats;
    const int count = inputs.QuestionCount;
    const int score = ScoreOf(counters.Correct, count);
    const GradeResult grade = GradeOf(score, counters, count);

    ResultFigures figures;
    // English month names whatever the system's language, as in every other text of the program.
    figures.Date = "Today, " + QLocale::c().toString(today, "MMMM dd, yyyy");
    // An untimed run, with a limit below 1, shows "-" without ever calling FormatDuration.
    figures.Duration = inputs.qTime < 1 ? "-" : FormatDuration(inputs.qTime);
    figures.QuestionCount = QString::number(count);
    figures.Correct = QString::number(counters.Correct);
    figures.Wrong = QString::number(counters.Wrong);
    figures.Skipped = QString::number(stats.Skipped);
    figures.HighestStreak = QString::number(stats.HighestStreak);
    figures.LowestStreak = QString::number(stats.LowestStreak);
    figures.HintFailures = TimesText(stats.HintFailures);
    figures.Restarts = TimesText(stats.Restarts);
    figures.CAPM = CapmText(stats.Duration, counters.Correct);
    figures.TimeOnReviews = AverageReviewTimeText(stats.ReviewTimes);
    figures.Score = QString::number(score);
    figures.Grade = grade.Grade;
    // For example, 3 disputes in 10 questions give "70%".
    figures.Genuineness = QString::number(GenuinenessOf(counters.Disputes, count)) + "%";
    // The remark line comes from the grade, so a missing line or one without "=" falls back to the
    // built-in remark.
    figures.Remark = RemarkOf(gradeTable, grade.RemarkLine);
    return figures;
}
