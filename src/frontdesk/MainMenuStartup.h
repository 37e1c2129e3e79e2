#pragma once
// What the Main Menu's start-up reads before it shows anything: the first-run flag and a
// lock-out left by an earlier run.

#include <QtGlobal>
#include <optional>

class Clock;
class SettingsStore;

struct StartupFlags {
    bool FirstRun = true;
    std::optional<qint64> LockoutStart; // wall-clock epoch seconds
};

// Without a "Misc" section the program runs for the first time. Otherwise "IsFirstTime" tells,
// and a stored lock-out is taken over while it still runs; one that has run out is deleted.
StartupFlags ReadStartupFlags(SettingsStore& store, const Clock& clock);
