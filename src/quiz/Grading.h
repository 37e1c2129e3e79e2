#pragma once
// Score, grade, remark and genuineness of a run. N is the run's number of questions, at least 1.

#include <QString>
#include <QStringList>

struct RunCounters;

struct GradeResult {
    QString Grade;      // "A+", "B-", "A++", ...
    int RemarkLine = 6; // the grade table's line (1 to 6) that holds the remark
};

// The whole part of Correct x 100 / N.
int ScoreOf(int correct, int questionCount);

// The grade of the score with its modifier: "-" after any dispute ("A+" turning "A-"),
// otherwise "+" when at most 10 % of the answers were wrong. Scores 96 to 99 grade "A".
GradeResult GradeOf(int score, const RunCounters& counters, int questionCount);

// The text of the line after its first "=", up to a second "=". A line that is missing or has
// no "=" gives the built-in remark of that line.
QString RemarkOf(const QStringList& gradeTable, int line);

// 100 less the disputes' share of N in whole percent; 0 once the disputes outnumber N.
int GenuinenessOf(int disputes, int questionCount);
