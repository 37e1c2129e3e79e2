/*
 * Updates the run's counters and the session's extremes after each judged answer; the sign of
 * Streak tells a run of right answers from a run of wrong ones.
 */
#include "AnswerScoring.h"

void CountRightAnswer(RunCounters& counters, SessionStats& stats) {
    ++counters.Correct;
    // A streak of -3 restarts at 1, while 2 grows to 3.
    counters.Streak = counters.Streak < 0 ? 1 : counters.Streak + 1;
    if (counters.Streak > stats.HighestStreak || stats.HighestStreak == 0)
        stats.HighestStreak = qint16(counters.Streak);
}

void CountWrongAnswer(RunCounters& counters, SessionStats& stats, bool hintFailure) {
    ++counters.Wrong;
    if (hintFailure)
        ++stats.HintFailures;
    // A streak of 4 restarts at -1, while -2 falls to -3.
    counters.Streak = counters.Streak >= 0 ? -1 : counters.Streak - 1;
    if (stats.LowestStreak > counters.Streak || stats.LowestStreak == 0)
        stats.LowestStreak = qint16(counters.Streak);
}
