#pragma once
// SoundPlayer on Qt Multimedia's QSoundEffect.

#include "SoundPlayer.h"

#include <QSoundEffect>

class QtSoundPlayer : public SoundPlayer {
public:
    void Play(const QString& source) override;

private:
    QSoundEffect m_effect;
};
