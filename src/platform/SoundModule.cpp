#include "SoundModule.h"

#include <QDir>

ModuleSoundPlayer::ModuleSoundPlayer(const QString& programFolder)
    : m_module(QDir(programFolder).filePath(SoundModuleName)) {}

// The player goes before the module that holds its code; the module stays loaded.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

bool ModuleSoundPlayer::Load() {
    if (m_tried)
        return m_player != nullptr;
    m_tried = true;
    using MakePlayer = SoundPlayer* (*)();
    if (const auto make = reinterpret_cast<MakePlayer>(m_module.resolve(SoundModuleEntry)))
        m_player.reset(make());
    else
        qWarning("No sound effects: %s", qUtf8Printable(m_module.errorString()));
    return m_player != nullptr;
}

void ModuleSoundPlayer::Play(const QString& source) {
    if (Load())
        m_player->Play(source);
}
