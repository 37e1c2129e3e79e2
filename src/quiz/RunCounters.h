#pragma once
// The counters of a quiz run and the totals the result window reports. Plain values: the
// quiz engine changes them, the countdown, grading and report only read them.

#include <QList>

// Shown on the quiz screen; cleared by a restart.
struct RunCounters {
    int Correct = 0;
    int Wrong = 0;
    int Disputes = 0; // +1 for Slash!, +2 for Randolute
    int Streak = 0;   // positive: right answers in a row; negative: wrong ones
};

// Totals since the quiz screen was loaded; a restart keeps them, all but Duration, and counts
// itself.
struct SessionStats {
    qint16 Skipped = 0;
    qint16 HighestStreak = 0;
    qint16 LowestStreak = 0;
    qint16 HintFailures = 0;
    qint16 Restarts = 0;
    // Seconds from the start of the latest run to its last answer; 0 while no run ended that
    // way, and again after a restart, so a run ended otherwise never shows an earlier one's.
    float Duration = 0;
    QList<float> ReviewTimes; // seconds each opened review tray stayed open
};
