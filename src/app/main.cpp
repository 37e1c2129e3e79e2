#include "Clock.h"
#include "DesktopLauncher.h"
#include "IniSettingsStore.h"
#include "Messages.h"
#include "PlaceholderWindow.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "QtMessages.h"
#include "QtSoundPlayer.h"
#include "RandomSource.h"
#include "frmMain.h"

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

    frmMain quiz(program);
    PlaceholderWindow window(program, quiz);
    program.RegisterWindow(window);
    program.RegisterWindow(quiz);

    // The Main Menu, the login and the Designer Page come later; until then the placeholder
    // stands in for the menu and says what is missing.
    QObject::connect(&quiz, &frmMain::MainMenuRequested, &window, &QWidget::show);
    QObject::connect(&quiz, &frmMain::DesignerRequested, &window, [&] {
        window.show();
        messages.ShowMessage("The Designer Page is not here yet.", MsgIcon::Information, MsgButtons::OK,
                             ProgramTitle, &window);
    });
    quiz.LoginRequested = [&] {
        messages.ShowMessage("The administrator login is not here yet.", MsgIcon::Information, MsgButtons::OK,
                             "Admin Login", &quiz);
        return false;
    };
    window.show();
    return app.exec();
}
