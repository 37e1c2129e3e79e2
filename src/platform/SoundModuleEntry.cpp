// The sound module's one entry: the program resolves it by name and owns the player it makes.
#include "QtSoundPlayer.h"
#include "SoundModule.h"

extern "C" Q_DECL_EXPORT SoundPlayer* VeltromMakeSoundPlayer() {
    return new QtSoundPlayer;
}
