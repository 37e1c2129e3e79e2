#include "TextStyle.h"

bool IsColorCode(qint64 value) {
    if (value >= 0 && value <= 0xFFFFFF)
        return true;
    // The system colour indices run from 0 (scroll bar) to 30 (menu bar); 25 is unassigned.
    const qint64 index = value - qint64(SystemColorFlag);
    return index >= 0 && index <= 30 && index != 25;
}
