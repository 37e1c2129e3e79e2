/*
 * Holds the state of one run: the sound switch, the stay-logged-in flag, the wrong-password count,
 * the lock-out start and the first-run flag. Each change emits its signal only when the value
 * really changes. The lock-out start and the end of the first run are also written to the settings
 * store.
 */
#include "ProgramSession.h"

#include "Lockout.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "SoundEffects.h"

ProgramSession::ProgramSession(SettingsStore& store, const Clock& clock) : m_store(store), m_clock(clock) {}

void ProgramSession::KeepSoundOnlyWithFiles(const AppPaths& paths) {
    // This only switches sound off; it never switches it on.
    if (m_soundOn && !SoundFilesPresent(paths)) {
        m_soundOn = false;
        emit soundChanged(false);
    }
}

bool ProgramSession::SwitchSound(const AppPaths& paths) {
    // Switching on needs the sound files, while switching off is always allowed; false means
    // nothing changed and no signal is sent.
    if (!m_soundOn && !SoundFilesPresent(paths))
        return false;
    m_soundOn = !m_soundOn;
    emit soundChanged(m_soundOn);
    return true;
}

void ProgramSession::SetStaysLoggedIn(bool staysLoggedIn) {
    if (m_staysLoggedIn == staysLoggedIn)
        return;
    m_staysLoggedIn = staysLoggedIn;
    emit staysLoggedInChanged(staysLoggedIn);
}

bool ProgramSession::CountFailure() {
    // On the fifth failure the count resets to 0, so the tenth starts another lock-out; the start
    // is saved at once so that a restart keeps it.
    if (++m_failures < LockoutFailureCount)
        return false;
    m_failures = 0;
    m_lockoutStart = LockoutStartNow(m_clock);
    SaveLockoutStart(m_store, m_lockoutStart);
    return true;
}

std::optional<int> ProgramSession::LockoutSecondsLeft() {
    const std::optional<int> left = ::LockoutSecondsLeft(m_lockoutStart, m_clock);
    // An expired start is cleared here so that SaveLockout does not write it back.
    if (!left)
        m_lockoutStart.reset();
    return left;
}

void ProgramSession::SaveLockout() {
    if (m_lockoutStart)
        SaveLockoutStart(m_store, m_lockoutStart);
}

void ProgramSession::EndFirstRun() {
    // "IsFirstTime" is written as "0" at most once per run.
    if (!m_firstRun)
        return;
    m_store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
    m_firstRun = false;
}
