#pragma once
// The administrator lock-out after repeated wrong passwords. It runs on the wall clock (epoch
// seconds), so that it ends LockoutSeconds after it began across midnight and across restarts.

#include <QString>
#include <QtGlobal>
#include <optional>

class Clock;
class SettingsStore;

inline constexpr int LockoutSeconds = 180;
// Every fifth wrong password of a run starts a lock-out.
inline constexpr int LockoutFailureCount = 5;

// The start of a lock-out beginning now.
qint64 LockoutStartNow(const Clock& clock);

// Whole seconds left (1..LockoutSeconds; the elapsed time is rounded to whole seconds), or
// nothing when no lock-out runs. A start up to LockoutSeconds in the future (the clock was set
// back a little) counts as begun now; a start farther ahead cannot come from this clock and
// counts as none, so that no stored value can lock anyone out for longer than twice the time.
// An old seconds-since-midnight value reads as a start in 1970 and has long run out.
std::optional<int> LockoutSecondsLeft(std::optional<qint64> lockoutStartEpochSeconds, const Clock& clock);

// "All access to MCV database are temporarily suspended." CR LF CR LF "Try again in " s " seconds."
QString LockoutMessage(int secondsLeft);

// "PassLastTry" in section "Misc": nothing when missing, not a number or not above 0.
std::optional<qint64> ReadLockoutStart(const SettingsStore& store);
// Saves the start, or deletes the key when none is given.
void SaveLockoutStart(SettingsStore& store, std::optional<qint64> lockoutStartEpochSeconds);
// Start-up: the stored start while its lock-out still runs; a run-out or unusable value is
// deleted from the store and gives nothing.
std::optional<qint64> RestoreLockoutStart(SettingsStore& store, const Clock& clock);
