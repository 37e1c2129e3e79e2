#include "MainMenuStartup.h"

#include "AppPaths.h"
#include "Lockout.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "SoundEffects.h"

#include <QFileInfo>

StartupFlags ReadStartupFlags(SettingsStore& store, const Clock& clock) {
    StartupFlags flags;
    if (!SettingsSectionExists(store, MiscSection))
        return flags;
    flags.FirstRun = store.Get(ApplicationName, MiscSection, "IsFirstTime", "1") == "1";
    flags.LockoutStart = RestoreLockoutStart(store, clock);
    return flags;
}

bool SoundFolderPresent(const AppPaths& paths) {
    return QFileInfo(paths.Beside(SoundFolderName)).isDir();
}

bool SoundFilesPresent(const AppPaths& paths) {
    return QFileInfo::exists(
        paths.Beside(QString(SoundFolderName) + '/' + SoundEffectFile(SoundEffect::CorrectAnswer)));
}
