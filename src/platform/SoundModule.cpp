#include "SoundModule.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {

#ifdef Q_OS_WIN
constexpr char ModuleSuffix[] = ".dll";
#else
constexpr char ModuleSuffix[] = ".so";
#endif

// Code others could have put or changed is never loaded: the entry must belong to this user or
// root, and neither its group nor others may write to it.
bool OnlyOursToChange(const QFileInfo& entry) {
    const bool ourOrRoots = entry.ownerId() == 0 || entry.ownerId() == uint(geteuid());
    return ourOrRoots && !(entry.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

// The module beside the program, else the installation's; empty with the reason when neither is
// there or the one found is not safe to load.
QString FindModule(const QString& programFolder, QString& reason) {
    const QString fileName = QString(SoundModuleName) + ModuleSuffix;
    for (const QString& folder : {programFolder, QDir(programFolder).filePath(InstalledSoundModuleFolder)}) {
        const QFileInfo module(QDir(folder).filePath(fileName));
        if (!module.exists())
            continue;
        if (OnlyOursToChange(module) && OnlyOursToChange(QFileInfo(module.absolutePath())))
            return module.absoluteFilePath();
        reason =
            QString("%1 could be changed by another user").arg(QDir::cleanPath(module.absoluteFilePath()));
        return {};
    }
    reason = QString("no %1 beside the program or in %2").arg(fileName, InstalledSoundModuleFolder);
    return {};
}

} // namespace

ModuleSoundPlayer::ModuleSoundPlayer(const QString& programFolder) : m_programFolder(programFolder) {}

// The player goes before the module that holds its code; the module stays loaded.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

bool ModuleSoundPlayer::Load() {
    if (m_tried)
        return m_player != nullptr;
    m_tried = true;
    QString reason;
    m_module.setFileName(FindModule(m_programFolder, reason));
    using MakePlayer = SoundPlayer* (*)();
    if (m_module.fileName().isEmpty())
        qWarning("No sound effects: %s", qUtf8Printable(reason));
    else if (const auto make = reinterpret_cast<MakePlayer>(m_module.resolve(SoundModuleEntry)))
        m_player.reset(make());
    else
        qWarning("No sound effects: %s", qUtf8Printable(m_module.errorString()));
    return m_player != nullptr;
}

void ModuleSoundPlayer::Play(const QString& source) {
    if (Load())
        m_player->Play(source);
}
