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
#include "RandomSource.h"
#include "SoundModule.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setOrganizationName(ProductName);

    QtMessages messages;
    ModuleSoundPlayer sound(QCoreApplication::applicationDirPath());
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
    // The sound module loads once the first window is up, before the first sound asks for it; so
    // does the results' recorder, which sends what an earlier session left waiting.
    QTimer::singleShot(0, &app, [&sound, &windows] {
        sound.Load();
        windows.Results().StartRecorder();
    });
    return app.exec();
}
