#pragma once
// What one run of the program keeps beside the database: the sound switch, whether the
// administrator stays logged in, the wrong passwords that count toward the lock-out, the
// lock-out itself, the first run and the program's end. Windows read it and follow its signals.

#include <QObject>
#include <optional>

class AppPaths;
class Clock;
class SettingsStore;

class ProgramSession : public QObject {
    Q_OBJECT
public:
    ProgramSession(SettingsStore& store, const Clock& clock);

    bool SoundOn() const { return m_soundOn; }
    // Sound stays off while its files are missing, so that every switch tells the truth.
    void KeepSoundOnlyWithFiles(const AppPaths& paths);
    // Turns sound off, or on while its files are there. False, changing nothing, when they are not.
    bool SwitchSound(const AppPaths& paths);

    // "Stay logged-in" was ticked at the last granted login and nothing has logged out since.
    bool StaysLoggedIn() const { return m_staysLoggedIn; }
    void SetStaysLoggedIn(bool staysLoggedIn);

    // Counts a wrong password or security answer; the fifth since the last lock-out starts the
    // next one, stored at once so that not even a killed program forgets it. True when it did.
    bool CountFailure();
    int FailureCount() const { return m_failures; }
    // Seconds left while a lock-out runs; one that has run out is forgotten.
    std::optional<int> LockoutSecondsLeft();
    std::optional<qint64> LockoutStart() const { return m_lockoutStart; }
    // Start-up: the lock-out an earlier run left (epoch seconds), and whether this is the first run.
    void RestoreLockout(std::optional<qint64> lockoutStart) { m_lockoutStart = lockoutStart; }
    void RestoreFirstRun(bool firstRun) { m_firstRun = firstRun; }
    // Stores a running lock-out before the program ends.
    void SaveLockout();

    bool FirstRun() const { return m_firstRun; }
    // The Designer Page closed for the first time: later runs are not first runs.
    void EndFirstRun();

    // Exit was confirmed: windows close without asking again.
    bool Quitting() const { return m_quitting; }
    void BeginQuitting() { m_quitting = true; }

signals:
    void soundChanged(bool on);
    void staysLoggedInChanged(bool staysLoggedIn);

private:
    SettingsStore& m_store;
    const Clock& m_clock;
    bool m_soundOn = true;
    bool m_staysLoggedIn = false;
    int m_failures = 0;
    std::optional<qint64> m_lockoutStart;
    bool m_firstRun = false;
    bool m_quitting = false;
};
