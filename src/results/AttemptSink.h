#pragma once
// Where the quiz screen hands an attempt when a run ends. Handing over never waits for the
// attempt to be written: the sink keeps it until it is.

#include "Attempt.h"

class AttemptSink {
public:
    virtual ~AttemptSink() = default;
    virtual void Record(const Attempt& attempt) = 0;
};
