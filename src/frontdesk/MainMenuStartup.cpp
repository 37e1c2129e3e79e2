/*
 * Reads the first-run flag and any stored lock-out from the settings store, keeping the defaults
 * of a first run when the Misc section is absent.
 */
#include "MainMenuStartup.h"

#include "Lockout.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"

StartupFlags ReadStartupFlags(SettingsStore& store, const Clock& clock) {
    StartupFlags flags;
    if (!SettingsSectionExists(store, MiscSection))
        return flags;
    flags.FirstRun = store.Get(ApplicationName, MiscSection, "IsFirstTime", "1") == "1";
    flags.LockoutStart = RestoreLockoutStart(store, clock);
    return flags;
}
