#pragma once
// Sound effects through the program's sound module: the player on Qt Multimedia lives in a
// module of its own ("veltrom-sound.so"), so that Qt Multimedia and the two dozen libraries under
// it load only when the program is about to play, not at every start. Without the module the
// program plays nothing and goes on.

#include "SoundPlayer.h"

#include <QLibrary>
#include <QString>
#include <memory>

class ModuleSoundPlayer : public SoundPlayer {
public:
    // The module is looked for beside the program (a portable copy), then in the installation's
    // "<programFolder>/../lib/mc-veltrom/". It is loaded only from a folder where nobody but this
    // user and root can put or change it.
    explicit ModuleSoundPlayer(const QString& programFolder);
    ~ModuleSoundPlayer() override;

    // Loads the module now (the program does it once its first window is up); true when the
    // player is there. A module that failed to load is not tried again.
    bool Load();
    void Play(const QString& source) override;

private:
    QString m_programFolder;
    QLibrary m_module;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false;
};

// The name the module exports its player's maker under.
inline constexpr char SoundModuleEntry[] = "VeltromMakeSoundPlayer";
inline constexpr char SoundModuleName[] = "veltrom-sound";
// Where an installation keeps the module, from the program's folder.
inline constexpr char InstalledSoundModuleFolder[] = "../lib/mc-veltrom";
