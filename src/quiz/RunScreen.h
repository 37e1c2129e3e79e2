#pragma once
// What the quiz engine needs from the screen while an action runs. These cannot wait until
// the action returns: a sound must come before the message that may follow it, the countdown
// must stop before a run's closing message, or a tick could land on an ended run, and the
// screen must show the ended run before that message covers it.

#include "SoundEffects.h"

#include <QString>

class RunScreen {
public:
    virtual ~RunScreen() = default;
    virtual void PlaySound(SoundEffect effect) = 0;
    // Width in pixels of a choice caption in the screen's current font.
    virtual int TextWidth(const QString& caption) const = 0;
    virtual void StopCountdown() = 0;
    // Shows the run as it stands now: a message is about to open over the screen.
    virtual void ShowRunState() = 0;
};
