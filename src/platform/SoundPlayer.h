#pragma once
// Plays short sound effects without waiting for them to end.

#include <QString>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Cuts off any sound still playing and starts the file (or "qrc:" resource).
    // A missing file plays nothing; failures are ignored.
    virtual void Play(const QString& source) = 0;
};
