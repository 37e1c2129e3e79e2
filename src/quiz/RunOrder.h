#pragma once
// The two shuffles of a run, the order of its items and the arrangement of an item's choices
// in slots, and the two ways the run order is bent: an item put off by Later and an item
// forced onto the screen. Item indexes, choice numbers and question numbers count from 1.

#include <QList>

class RandomSource;

// Every item index 1 to itemCount exactly once, in a uniformly random order. Re-seeds first.
QList<int> ShuffleRunOrder(RandomSource& random, int itemCount);

// The choice numbers 1 to elementCount: entry s is the choice shown in slot s + 1. Shuffled
// uniformly (after a re-seed) when shuffleSlots is set, in order otherwise.
QList<int> ShuffleArray(RandomSource& random, int elementCount, bool shuffleSlots);

// The item of question `questionNumber` moves back to question `lastQuestion`; the items
// between close up.
void PutOffToEnd(QList<int>& runOrder, int questionNumber, int lastQuestion);

// Brings `item` to question `questionNumber` by swapping it with the item there, so it does
// not come again later in the run.
void ForceToPosition(QList<int>& runOrder, int item, int questionNumber);
