/*
 * Derives both time readings from the one virtual Now().
 */
#include "Clock.h"

double Clock::SecondsSinceMidnight() const {
    return Now().time().msecsSinceStartOfDay() / 1000.0;
}

qint64 Clock::EpochMilliseconds() const {
    return Now().toMSecsSinceEpoch();
}
