/*
 * Tracks the administrator lock-out as a start time in epoch seconds, kept in the settings store
 * under "PassLastTry". The clock gives milliseconds, and the start is kept in whole seconds. At
 * start-up, RestoreLockoutStart keeps a stored start only while LockoutSecondsLeft still gives a
 * value, and otherwise deletes the key.
 */
#include "Lockout.h"

#include "Clock.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"

#include <cmath>

namespace {

constexpr char PassLastTryKey[] = "PassLastTry";

} // namespace

qint64 LockoutStartNow(const Clock& clock) {
    return clock.EpochMilliseconds() / 1000;
}

std::optional<int> LockoutSecondsLeft(std::optional<qint64> lockoutStartEpochSeconds, const Clock& clock) {
    if (!lockoutStartEpochSeconds)
        return std::nullopt;
    const qint64 elapsedMs = clock.EpochMilliseconds() - *lockoutStartEpochSeconds * 1000;
    // Starts more than LockoutSeconds ahead of now count as no lock-out.
    if (elapsedMs < -qint64(LockoutSeconds) * 1000)
        return std::nullopt;
    // Rounded to the nearest second: 2499 ms is 2 s and 2500 ms is 3 s, leaving 177. A start
    // slightly in the future counts as 0 elapsed, so the full 180 s remain.
    const qint64 elapsed = elapsedMs < 0 ? 0 : (elapsedMs + 500) / 1000;
    if (elapsed >= LockoutSeconds)
        return std::nullopt;
    return int(LockoutSeconds - elapsed);
}

QString LockoutMessage(int secondsLeft) {
    return QString("All access to MCV database are temporarily suspended.\r\n\r\nTry again in %1 seconds.")
        .arg(secondsLeft);
}

std::optional<qint64> ReadLockoutStart(const SettingsStore& store) {
    bool ok = false;
    const double value = store.Get(ApplicationName, MiscSection, PassLastTryKey).trimmed().toDouble(&ok);
    // Older versions stored seconds since midnight with fractions; they read as long past.
    if (!ok || !std::isfinite(value) || value < 1 || value > 9.0e15)
        return std::nullopt;
    return qint64(std::floor(value));
}

void SaveLockoutStart(SettingsStore& store, std::optional<qint64> lockoutStartEpochSeconds) {
    if (lockoutStartEpochSeconds)
        store.Save(ApplicationName, MiscSection, PassLastTryKey, QString::number(*lockoutStartEpochSeconds));
    else
        store.DeleteKey(ApplicationName, MiscSection, PassLastTryKey);
}

std::optional<qint64> RestoreLockoutStart(SettingsStore& store, const Clock& clock) {
    const std::optional<qint64> start = ReadLockoutStart(store);
    if (LockoutSecondsLeft(start, clock))
        return start;
    // A run-out or unusable value is deleted so it is not read again at the next start.
    SaveLockoutStart(store, std::nullopt);
    return std::nullopt;
}
