/*
 * Computes the progress line and its texts, counting the questions before the current one as done.
 */
#include "Progress.h"

namespace {
QString PercentageText(int percent) {
    return QString::number(percent) + "% complete";
}
} // namespace

ProgressState ProgressAt(int questionNumber, int questionCount) {
    const int done = questionNumber - 1;
    // Question 3 of 5 gives 2 done: fraction 0.4 and "40% complete".
    return {double(done) / questionCount, PercentageText(done * 100 / questionCount)};
}

ProgressState ProgressComplete() {
    return {1.0, PercentageText(100)};
}

QString RemainingText(int questionNumber, int questionCount) {
    return QString("Question %1 of %2").arg(questionNumber).arg(questionCount);
}
