#include "Clock.h"
#include "DesktopLauncher.h"
#include "IniSettingsStore.h"
#include "PlaceholderWindow.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "QtMessages.h"
#include "QtSoundPlayer.h"
#include "RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setOrganizationName(ProductName);

    QtMessages messages;
    QtSoundPlayer sound;
    SystemClock clock;
    SystemRandom random;
    IniSettingsStore settingsStore;
    DesktopLauncher launcher;
    Program program({messages, sound, clock, random, settingsStore, launcher, AppPaths::OfRunningProgram()});

    PlaceholderWindow window(program);
    program.RegisterWindow(window);
    window.show();
    return app.exec();
}
