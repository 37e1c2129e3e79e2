#pragma once
// Where a run stands: the progress line under the question number and its percentage.

#include <QString>

struct ProgressState {
    double Fraction = 0; // of the separator frame's width that the progress line covers
    QString Percentage;  // "40% complete"
};

// While question n of N (N at least 1) is on screen: the questions before it are done.
ProgressState ProgressAt(int questionNumber, int questionCount);
// After the last answer and at time-up.
ProgressState ProgressComplete();

// "Question n of N".
QString RemainingText(int questionNumber, int questionCount);
