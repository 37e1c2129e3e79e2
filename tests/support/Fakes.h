#pragma once
// Test stand-ins for the platform services: scripted messages, a recording sound player,
// a settable clock, a scripted random sequence, an in-memory settings store and a recording
// launcher. No test blocks on a window or touches the user's own settings.

#include "Clock.h"
#include "Launcher.h"
#include "Messages.h"
#include "RandomSource.h"
#include "SettingsStore.h"
#include "SoundPlayer.h"

#include <QList>
#include <QQueue>
#include <QTest>
#include <functional>

class ScriptedMessages : public Messages {
public:
    QList<MessageRequest> shown;
    QQueue<MsgResult> answers; // taken in order; OK when the script has run out
    // When set, answers every message instead of the queue (a test that decides by the question,
    // or looks at the windows at the moment the message shows).
    std::function<MsgResult(const MessageRequest&)> onMessage;
    QQueue<std::optional<QString>> inputs;
    QQueue<std::optional<quint32>> colours;
    QQueue<std::optional<QString>> folders;
    QQueue<std::optional<FileChoice>> files;
    QList<QDialog*> modals;
    int modalResult = 0;
    // Plays the user's part in a modal window (types, clicks) and returns its result; without
    // it the window returns modalResult at once.
    std::function<int(QDialog&)> onModal;

    std::optional<QString> InputBox(const QString&, const QString&, const QString& initial,
                                    QWidget*) override {
        return inputs.isEmpty() ? std::optional<QString>(initial) : inputs.dequeue();
    }
    std::optional<quint32> ChooseColor(quint32, QWidget*) override {
        return colours.isEmpty() ? std::nullopt : colours.dequeue();
    }
    std::optional<QString> BrowseFolder(const QString&, const QString&, QWidget*) override {
        return folders.isEmpty() ? std::nullopt : folders.dequeue();
    }
    std::optional<FileChoice> ChooseFile(FileDialogKind, const QString&, const QStringList&,
                                         QWidget*) override {
        return files.isEmpty() ? std::nullopt : files.dequeue();
    }
    int ShowModal(QDialog& dialog) override {
        modals.append(&dialog);
        return onModal ? onModal(dialog) : modalResult;
    }
    QStringList texts() const {
        QStringList all;
        for (const MessageRequest& request : shown)
            all.append(request.text);
        return all;
    }

    // Whether the box offers the answer: a script that answers Yes to an OK box is a wrong script.
    // None is what the platform answers when the box could not be shown at all.
    static bool Offers(MsgButtons buttons, MsgResult answer) {
        if (answer == MsgResult::None)
            return true;
        switch (buttons) {
        case MsgButtons::OK:
            return answer == MsgResult::OK;
        case MsgButtons::OKCancel:
            return answer == MsgResult::OK || answer == MsgResult::Cancel;
        case MsgButtons::YesNo:
            return answer == MsgResult::Yes || answer == MsgResult::No;
        case MsgButtons::YesNoCancel:
            return answer == MsgResult::Yes || answer == MsgResult::No || answer == MsgResult::Cancel;
        }
        return false;
    }

protected:
    // A box with a choice needs an answer from the script, and the answer must be one of its
    // buttons; otherwise the test fails here, naming the box.
    MsgResult Present(const MessageRequest& request) override {
        shown.append(request);
        const bool scripted = onMessage || !answers.isEmpty();
        if (!scripted && request.buttons != MsgButtons::OK) {
            QTest::qFail(qPrintable("an unscripted question: " + request.text), __FILE__, __LINE__);
            return MsgResult::Cancel;
        }
        const MsgResult answer = onMessage           ? onMessage(request)
                                 : answers.isEmpty() ? MsgResult::OK
                                                     : answers.dequeue();
        if (!Offers(request.buttons, answer))
            QTest::qFail(qPrintable("an answer the box does not offer: " + request.text), __FILE__, __LINE__);
        return answer;
    }
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    QStringList played;
    void Play(const QString& source) override { played.append(source); }
};

class FakeClock : public Clock {
public:
    mutable QDateTime now{QDate(2026, 3, 14), QTime(9, 26, 53)};
    qint64 stepMilliseconds = 0; // added after every reading, so waits move on

    QDateTime Now() const override {
        const QDateTime reading = now;
        now = now.addMSecs(stepMilliseconds);
        return reading;
    }
};

class ScriptedRandom : public RandomSource {
public:
    QList<double> sequence{0.0};
    int next = 0;
    int reseeds = 0;

    double Next() override { return sequence[next++ % sequence.size()]; }
    void Reseed() override { ++reseeds; }
};

class MemorySettingsStore : public SettingsStore {
public:
    void Save(const QString& app, const QString& section, const QString& key, const QString& value) override {
        SettingPairs& pairs = m_sections[{app, section}];
        for (auto& pair : pairs)
            if (pair.first == key) {
                pair.second = value;
                return;
            }
        pairs.append({key, value});
    }
    QString Get(const QString& app, const QString& section, const QString& key,
                const QString& defaultValue) const override {
        for (const auto& pair : m_sections.value({app, section}))
            if (pair.first == key)
                return pair.second;
        return defaultValue;
    }
    SettingPairs GetAll(const QString& app, const QString& section) const override {
        return m_sections.value({app, section});
    }
    // A section lives only while it holds a key, as in the INI store.
    bool DeleteKey(const QString& app, const QString& section, const QString& key) override {
        const auto found = m_sections.find({app, section});
        if (found == m_sections.end() ||
            found->removeIf([&](const auto& pair) { return pair.first == key; }) == 0)
            return false;
        if (found->isEmpty())
            m_sections.erase(found);
        return true;
    }
    bool DeleteSection(const QString& app, const QString& section) override {
        return m_sections.remove({app, section}) > 0;
    }
    bool DeleteAll(const QString& app) override {
        return m_sections.removeIf([&](const auto& entry) { return entry.key().first == app; }) > 0;
    }

private:
    QMap<std::pair<QString, QString>, SettingPairs> m_sections;
};

class RecordingLauncher : public Launcher {
public:
    QStringList programs;
    QList<QUrl> addresses;
    bool succeeds = true;

    bool StartProgram(const QString& program, const QStringList&, const QString&) override {
        programs.append(program);
        return succeeds;
    }
    bool OpenAddress(const QUrl& address) override {
        addresses.append(address);
        return succeeds;
    }
};
