#include "Clock.h"
#include "DesktopLauncher.h"
#include "FileSizeLimit.h"
#include "IniSettingsStore.h"
#include "InstanceGuard.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "QtMessages.h"
#include "QtSoundPlayer.h"
#include "RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setOrganizationName(ProductName);

    QtMessages messages;
    QtSoundPlayer sound;
    SystemClock clock;
    SystemRandom random;
    IniSettingsStore settingsStore;
    DesktopLauncher launcher;
    InstanceGuard instance;
    Program program({messages, sound, clock, random, settingsStore, launcher, AppPaths::OfRunningProgram()});
    // The store will not open such a file, so the program runs on the default settings.
    if (!settingsStore.FileUsable(ApplicationName))
        messages.ShowMessage("Error retrieving settings.", MsgIcon::Critical, MsgButtons::OK, ProgramTitle);
    messages.RememberChoicesIn(settingsStore, ApplicationName);

    ProgramWindows windows(program, instance);
    if (!windows.Start())
        return 1;
    return app.exec();
}
