#pragma once
// The wall clock, passed in so that tests can fix and move time.

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;

    // Seconds since local midnight, with fractions.
    double SecondsSinceMidnight() const;
    // Milliseconds since the epoch: for anything that must survive midnight or a restart.
    qint64 EpochMilliseconds() const;
};

class SystemClock : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
