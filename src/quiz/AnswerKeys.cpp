/*
 * Maps keys 1 to 4 and A to D to slots by their offset from the range start, so Key_C gives 3.
 */
#include "AnswerKeys.h"

#include <Qt>

int AnswerSlotOfKey(int qtKey) {
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_4)
        return qtKey - Qt::Key_1 + 1;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_D)
        return qtKey - Qt::Key_A + 1;
    return 0;
}
