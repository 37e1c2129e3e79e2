#pragma once
// Every figure of the result window, computed once from the run's counters and totals and the
// grade table. The window and the statistics report show these texts as they are.

#include "RunCounters.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct ResultInputs {
    RunCounters Counters;
    SessionStats Stats;
    int QuestionCount = 1; // the run's number of questions, at least 1
    qint16 qTime = 0;      // the run's time limit in seconds; below 1 for an untimed run
};

struct ResultFigures {
    QString Date;     // "Today, March 14, 2026"
    QString Duration; // the time limit, not the time used; "-" for an untimed run
    QString QuestionCount;
    QString Correct;
    QString Wrong;
    QString Skipped;
    QString HighestStreak;
    QString LowestStreak;
    QString HintFailures; // "4 times"
    QString Restarts;     // "2 times"
    QString CAPM;
    QString TimeOnReviews;
    QString Score;
    QString Grade;
    QString Genuineness; // "70%"
    QString Remark;
};

ResultFigures ComputeResultFigures(const ResultInputs& inputs, const QStringList& gradeTable, QDate today);
