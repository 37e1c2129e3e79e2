#pragma once
// The statistics report that the result window saves beside the program: 17 lines of
// Windows-1252 text, each ending CR LF, named after the moment it is made.

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <optional>

class Clock;
struct ResultFigures;

struct StatsReport {
    QString FileName; // "STATS_REPORT_06.10.2013_14.05.txt"
    QByteArray Bytes;
};

// "STATS_REPORT_" with the month, day, year, hour and minute of the moment, and ".txt".
QString StatsReportFileName(const QDateTime& moment);

// The report's lines: "Date Taken", then caption TAB value for each figure as the window
// shows it, with " times" written "x".
QStringList StatsReportLines(const ResultFigures& figures, const QDateTime& taken);

// The name and bytes of a report made now; nothing when a text has no Windows-1252 form.
std::optional<StatsReport> MakeStatsReport(const ResultFigures& figures, const Clock& clock);
