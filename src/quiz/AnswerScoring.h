#pragma once
// What one judged answer does to the run's counters and totals.

#include "RunCounters.h"

// Correct + 1; the streak turns positive or grows, and the highest streak follows it.
void CountRightAnswer(RunCounters& counters, SessionStats& stats);

// Wrong + 1; the streak turns negative or falls, and the lowest streak follows it. A hint
// failure is a wrong answer on an item on which a lifeline was used.
void CountWrongAnswer(RunCounters& counters, SessionStats& stats, bool hintFailure);
