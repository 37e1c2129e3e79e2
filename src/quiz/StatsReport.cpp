/*
 * Formats the result figures into the report's lines, joins them with CR LF and encodes them as
 * Windows-1252, naming the file after the same moment as the first line.
 */
#include "StatsReport.h"

#include "Clock.h"
#include "Cp1252.h"
#include "GradingFigures.h"

#include <QLocale>

namespace {

// Caption and value are joined by a single tab, with no padding.
QString Line(const char* caption, const QString& value) {
    return QString(caption) + '\t' + value;
}

QString Rule() {
    return QString(29, QChar(0x2014)); // em dash
}

// Turns a figure such as "3 times" into "3x".
QString AsTimesCount(QString value) {
    return value.replace(" times", "x");
}

} // namespace

QString StatsReportFileName(const QDateTime& moment) {
    return "STATS_REPORT_" + moment.toString("MM.dd.yyyy_HH.mm") + ".txt";
}

QStringList StatsReportLines(const ResultFigures& figures, const QDateTime& taken) {
    // The C locale keeps the day and month names in English whatever the system language.
    return {
        Line("Date Taken", QLocale::c().toString(taken, "dddd, MMMM dd, yyyy (HH:mm)")),
        Rule(),
        Line("Duration", figures.Duration),
        Line("No. of Question", figures.QuestionCount),
        Line("Correct Answers", figures.Correct),
        Line("Wrong Answers", figures.Wrong),
        Line("Questions Skipped", figures.Skipped),
        Line("Highest Streak", figures.HighestStreak),
        Line("Lowest Streak", figures.LowestStreak),
        Line("Hinting & Failed", AsTimesCount(figures.HintFailures)),
        Line("Restarts", AsTimesCount(figures.Restarts)),
        Line("CAPM", figures.CAPM),
        Line("Avg. T/O Reviews", figures.TimeOnReviews),
        Rule(),
        Line("Score", figures.Score),
        Line("Grade", figures.Grade),
        Line("Genuineness", figures.Genuineness),
    };
}

std::optional<StatsReport> MakeStatsReport(const ResultFigures& figures, const Clock& clock) {
    // One reading, so the name and the "Date Taken" line agree across a minute's turn.
    const QDateTime now = clock.Now();
    QString text;
    for (const QString& line : StatsReportLines(figures, now))
        text += line + "\r\n";
    std::optional<QByteArray> bytes = ToCp1252(text);
    // A figure with a character Windows-1252 cannot hold gives no report at all.
    if (!bytes)
        return std::nullopt;
    return StatsReport{StatsReportFileName(now), *bytes};
}
