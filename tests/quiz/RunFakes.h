#pragma once
// The quiz screen as the engine's tests stand in for it.

#include "AttemptSink.h"
#include "Fakes.h"
#include "RunScreen.h"

#include <QList>
#include <functional>
#include <utility>

class RecordingScreen : public RunScreen {
public:
    QList<SoundEffect> sounds;
    int countdownStops = 0;
    int pixelsPerCharacter = 5;

    void PlaySound(SoundEffect effect) override { sounds.append(effect); }
    int TextWidth(const QString& caption) const override { return int(caption.size()) * pixelsPerCharacter; }
    void StopCountdown() override { ++countdownStops; }
    void ShowRunState() override {}
};

// Messages that let the countdown run out while a question is open.
class TimeRunsOutMessages : public ScriptedMessages {
public:
    std::function<void()> whileOpen;

protected:
    MsgResult Present(const MessageRequest& request) override {
        if (whileOpen)
            std::exchange(whileOpen, nullptr)();
        return ScriptedMessages::Present(request);
    }
};

// Keeps every attempt handed over, in order.
class RecordingSink : public AttemptSink {
public:
    QList<Attempt> attempts;
    void Record(const Attempt& attempt) override { attempts.append(attempt); }
};
