#pragma once
// A Program on the test fakes, with a program folder of the test's choosing: what a window test
// builds first.

#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"

struct FakeProgram {
    explicit FakeProgram(const QString& programFolder = "/program")
        : program({messages, sound, clock, random, store, launcher, AppPaths(programFolder)}) {}

    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock; // Saturday, March 14, 2026, 09:26:53
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    Program program;
};
