/*
 * Builds 1-based orders of items and choices by random swaps, and moves single items within a run
 * order; both moves leave the order as it was when a position is out of range.
 */
#include "RunOrder.h"

#include "RandomSource.h"

namespace {
QList<int> Ascending(int count) {
    QList<int> numbers;
    numbers.reserve(count);
    for (int n = 1; n <= count; ++n)
        numbers.append(n);
    return numbers;
}
} // namespace

QList<int> ShuffleRunOrder(RandomSource& random, int itemCount) {
    QList<int> order = Ascending(itemCount);
    random.Reseed();
    for (int j = 1; j <= itemCount; ++j) {
        // For a Next value in [0, 1), a falls between j and itemCount, so each position takes an
        // item from those not yet placed.
        const int a = int((itemCount - j + 1) * random.Next() + j);
        order.swapItemsAt(j - 1, a - 1);
    }
    return order;
}

QList<int> ShuffleArray(RandomSource& random, int elementCount, bool shuffleSlots) {
    QList<int> arrangement = Ascending(elementCount);
    if (!shuffleSlots)
        return arrangement;
    random.Reseed();
    for (int i = elementCount; i >= 2; --i) {
        const int a = int(i * random.Next() + 1);
        arrangement.swapItemsAt(i - 1, a - 1);
    }
    return arrangement;
}

void PutOffToEnd(QList<int>& runOrder, int questionNumber, int lastQuestion) {
    if (questionNumber < 1 || questionNumber >= lastQuestion || lastQuestion > runOrder.size())
        return;
    // Order 5, 2, 7, 1 with question 2 put off to 4 becomes 5, 7, 1, 2.
    runOrder.move(questionNumber - 1, lastQuestion - 1);
}

void ForceToPosition(QList<int>& runOrder, int item, int questionNumber) {
    const qsizetype at = runOrder.indexOf(item);
    if (at < 0 || questionNumber < 1 || questionNumber > runOrder.size())
        return;
    runOrder.swapItemsAt(at, questionNumber - 1);
}
