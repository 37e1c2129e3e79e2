#pragma once
// The program-wide context handed to every window: the services, the open document, the options
// and the session. It holds no windows; the composition root creates them and decides where
// each one leads.

#include "AppPaths.h"
#include "ProgramSession.h"
#include "ProgramSettings.h"
#include "QuizDocument.h"

#include <QObject>

class Clock;
class Launcher;
class Messages;
class QWidget;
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

class Program : public QObject {
    Q_OBJECT
public:
    // Gives the user's own folder what they start with (PrepareUserFiles), telling once what failed.
    explicit Program(Services services);

    const Services& services() const { return m_services; }
    QuizDocument& document() { return m_document; }
    QuizDatabase& database() { return m_document.Database(); }
    ProgramSettings& settings() { return m_settings; }
    ProgramSession& session() { return m_session; }

    // True, after telling the user the seconds left, while an administrator lock-out runs. Every
    // way into a password prompt asks this first.
    bool RefuseDuringLockout(QWidget* owner);

    // The options were changed and stored; windows on show follow them.
    void NotifySettingsChanged(bool reviewTrayChanged) { emit settingsChanged(reviewTrayChanged); }

signals:
    void settingsChanged(bool reviewTrayChanged);

private:
    Services m_services;
    QuizDocument m_document;
    ProgramSettings m_settings;
    ProgramSession m_session;
};
