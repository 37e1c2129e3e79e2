#pragma once
// The program-wide context: the open database, the options, the shared flags, the services
// and the registry of windows. Windows reach one another and the shared state through it.

#include "AppPaths.h"
#include "ProgramSettings.h"
#include "QuizDatabase.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class Clock;
class Launcher;
class Messages;
class RandomSource;
class SettingsStore;
class SoundPlayer;

struct Services {
    Messages& messages;
    SoundPlayer& sound;
    Clock& clock;
    RandomSource& random;
    SettingsStore& settingsStore;
    Launcher& launcher;
    AppPaths paths;
};

struct ProgramFlags {
    bool SoundOn = true;
    bool FirstRun = false;
    bool Quitting = false;
    // Wall-clock epoch seconds at which the administrator lock-out began (see Lockout.h).
    std::optional<qint64> LockoutStart;
    bool LoginGranted = false;
    bool StayLoggedIn = false;
    bool DatabaseDirty = false;
    bool TestingItem = false;
    bool TutorialActive = false;
    int RunQuestionCount = 0;
};

class Program {
public:
    explicit Program(Services services);

    const Services& services() const { return m_services; }
    QuizDatabase& database() { return m_database; }
    ProgramSettings& settings() { return m_settings; }
    ProgramFlags& flags() { return m_flags; }

    // True, after telling the user the seconds left, while an administrator lock-out runs; a
    // lock-out that has run out is forgotten. Every way into a password prompt asks this first.
    bool RefuseDuringLockout(QWidget* owner);

    // Windows are registered once, when first created; they live until the program ends.
    void RegisterWindow(QWidget& window);
    // The first-created window on show, other than `besides`; null when none is.
    QWidget* EarliestOpenWindow(const QWidget* besides = nullptr) const;
    // Closes every open window in the order they were created; each window's close handler runs.
    void UnloadAllWindows();

private:
    Services m_services;
    QuizDatabase m_database;
    ProgramSettings m_settings;
    ProgramFlags m_flags;
    std::vector<QPointer<QWidget>> m_windows;
};
