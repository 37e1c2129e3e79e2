// The session one run of the program keeps: the sound switch against the files it needs, staying
// logged in, and a seeded run of wrong passwords against a model of the lock-out.
#include "AppPaths.h"
#include "Fakes.h"
#include "Lockout.h"
#include "ProgramSession.h"
#include "ProgramSettings.h"
#include "SoundEffects.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_ProgramSession : public QObject {
    Q_OBJECT
private slots:
    // An empty folder has no sound files. KeepSoundOnlyWithFiles turns sound off, which sends the
    // one signal counted here, and SwitchSound then refuses to turn sound on and returns false.
    // Once the correct-answer effect exists, even as an empty file, sound can go on. Switching off
    // needs no files, so the three signals are off, on, off.
    void soundSwitchFollowsTheFiles() {
        QTemporaryDir folder;
        const AppPaths paths(folder.path());
        MemorySettingsStore store;
        FakeClock clock;
        ProgramSession session(store, clock);
        QSignalSpy changes(&session, &ProgramSession::soundChanged);

        session.KeepSoundOnlyWithFiles(paths);
        QVERIFY(!session.SoundOn());
        QVERIFY(!session.SwitchSound(paths)); // nothing to play: stays off, no signal
        QVERIFY(!session.SoundOn());
        QCOMPARE(changes.count(), 1);

        QVERIFY(QDir(folder.path()).mkdir(SoundFolderName));
        QFile effect(
            paths.ProgramData(QString(SoundFolderName) + '/' + SoundEffectFile(SoundEffect::CorrectAnswer)));
        QVERIFY(effect.open(QIODevice::WriteOnly));
        effect.close();
        QVERIFY(session.SwitchSound(paths));
        QVERIFY(session.SoundOn());
        QVERIFY(effect.remove());
        QVERIFY(session.SwitchSound(paths)); // switching off never needs the files
        QVERIFY(!session.SoundOn());
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.last().at(0).toBool(), false);
    }

    // Setting the value it already has sends nothing, so true, true, false gives two signals.
    void stayingLoggedInIsToldOncePerChange() {
        MemorySettingsStore store;
        FakeClock clock;
        ProgramSession session(store, clock);
        QSignalSpy changes(&session, &ProgramSession::staysLoggedInChanged);
        session.SetStaysLoggedIn(true);
        session.SetStaysLoggedIn(true);
        session.SetStaysLoggedIn(false);
        QCOMPARE(changes.count(), 2);
        QVERIFY(!session.StaysLoggedIn());
    }

    // Wrong guesses, waits and restarts in a seeded order; every fifth failure since the last
    // lock-out starts one, which is stored at once and runs for LockoutSeconds.
    void failuresAgainstModel() {
        // Fixed seeds make each of the three runs repeat the same steps.
        for (quint32 seed : {1u, 7u, 2026u}) {
            QRandomGenerator random(seed);
            MemorySettingsStore store;
            FakeClock clock;
            // The clock stands still between reads, so time moves only when a wait is drawn.
            clock.stepMilliseconds = 0;
            ProgramSession session(store, clock);
            // The model holds the failures since the last lock-out began and the time that
            // lock-out began.
            int failures = 0;
            std::optional<qint64> lockoutStart;
            for (int step = 0; step < 2000; ++step) {
                const qint64 now = clock.now.toSecsSinceEpoch();
                // Each step is one of three equally likely actions: a wrong password, a wait of 0
                // to 119 whole seconds, or asking how long the lock-out lasts.
                switch (random.bounded(3)) {
                case 0: {
                    const bool started = session.CountFailure();
                    // Failures count even while a lock-out runs. Reaching LockoutFailureCount
                    // starts a new lock-out now and begins the count again from zero.
                    const bool expected = ++failures == LockoutFailureCount;
                    if (expected) {
                        failures = 0;
                        lockoutStart = now;
                    }
                    QCOMPARE(started, expected);
                    // The model never clears its start, so the stored start must still be there
                    // after the lock-out has run out.
                    QCOMPARE(ReadLockoutStart(store), lockoutStart);
                    break;
                }
                case 1:
                    clock.now = clock.now.addSecs(random.bounded(120));
                    break;
                default: {
                    const std::optional<int> left = session.LockoutSecondsLeft();
                    // A lock-out runs while less than LockoutSeconds have passed: 30 s after the
                    // start there are LockoutSeconds − 30 left, and at exactly LockoutSeconds
                    // there are none.
                    const bool running = lockoutStart && now - *lockoutStart < LockoutSeconds;
                    QCOMPARE(left.has_value(), running);
                    if (running)
                        QCOMPARE(*left, int(LockoutSeconds - (now - *lockoutStart)));
                    break;
                }
                }
                // After every step, whatever it was, the session's count matches the model's.
                QCOMPARE(session.FailureCount(), failures);
            }
        }
    }

    void firstRunEndsOnceAndIsStored() {
        MemorySettingsStore store;
        FakeClock clock;
        ProgramSession session(store, clock);
        session.RestoreFirstRun(true);
        QVERIFY(session.FirstRun());
        session.EndFirstRun();
        QVERIFY(!session.FirstRun());
        // EndFirstRun writes "0" under IsFirstTime at once; the fallback "1" would show if it had
        // not.
        QCOMPARE(store.Get(ApplicationName, MiscSection, "IsFirstTime", "1"), QString("0"));
    }
};

QTEST_MAIN(tst_ProgramSession)
#include "tst_ProgramSession.moc"
