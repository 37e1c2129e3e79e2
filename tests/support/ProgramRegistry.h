#pragma once
// The program's real windows, wired by its own registry, over the test fakes and a program
// folder of the test's choosing; tips and the first-run welcome are off. Tests that include this
// link program_windows.

#include "AppPaths.h"
#include "Fakes.h"
#include "InstanceGuard.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"

struct ProgramRegistry {
    explicit ProgramRegistry(const QString& programFolder) : paths(programFolder) {
        store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
        store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
    }
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    AppPaths paths;
    Program program{{messages, sound, clock, random, store, launcher, paths}};
    InstanceGuard instance{paths.ProgramFolder()};
    ProgramWindows windows{program, instance};
};
