#pragma once
// The keys that answer on the quiz screen: 1 to 4 and A to D choose the slot (1 and A, 2 and B are
// True and False on a True/False item). The letters are free: the screen's other keys are N, S, R,
// L and E.

// The slot, 1 to 4, a key answers; 0 for any other key.
int AnswerSlotOfKey(int qtKey);
