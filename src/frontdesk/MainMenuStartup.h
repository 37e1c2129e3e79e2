#pragma once
// What the Main Menu's start-up reads before it shows anything: the first-run flag and a
// lock-out left by an earlier run, and whether the sound effects are there to be played.

#include <QtGlobal>
#include <optional>

class AppPaths;
class Clock;
class SettingsStore;

struct StartupFlags {
    bool FirstRun = true;
    std::optional<qint64> LockoutStart; // wall-clock epoch seconds
};

// Without a "Misc" section the program runs for the first time. Otherwise "IsFirstTime" tells,
// and a stored lock-out is taken over while it still runs; one that has run out is deleted.
StartupFlags ReadStartupFlags(SettingsStore& store, const Clock& clock);

// The folder "SE" beside the program: without it there is nothing to switch on.
bool SoundFolderPresent(const AppPaths& paths);
// Sound can be switched on only while "SE/correct_answer.wav" is there.
bool SoundFilesPresent(const AppPaths& paths);
