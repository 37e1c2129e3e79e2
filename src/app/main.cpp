#include "Clock.h"
#include "CommandLine.h"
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
#include <cstdio>
#include <optional>

namespace {

// Prints the help or the version; the exit code when the command line ends the program here.
std::optional<int> Answer(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fputs(qPrintable(line.text), stderr);
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    // The help and the version need no screen. What this first reading refuses may be an option
    // of Qt's own (-platform, -style), which the application takes out before the second.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (const CommandLine early = ReadCommandLine(arguments);
        early.action == CommandLine::Action::ShowHelp || early.action == CommandLine::Action::ShowVersion)
        return *Answer(early);

    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setOrganizationName(ProductName);
    const CommandLine line = ReadCommandLine(QApplication::arguments());
    if (const std::optional<int> exitCode = Answer(line))
        return *exitCode;

    QtMessages messages;
    ModuleSoundPlayer sound(QCoreApplication::applicationDirPath());
    SystemClock clock;
    SystemRandom random;
    IniSettingsStore settingsStore;
    DesktopLauncher launcher;
    InstanceGuard instance;
    Program program({messages, sound, clock, random, settingsStore, launcher, AppPaths::OfRunningProgram()});
    ProgramWindows windows(program, instance);
    // A second copy asked to open a file leaves it to the running one and ends quietly.
    if (!line.file.isEmpty() && windows.HandToRunningCopy(line.file))
        return 0;

    // The store will not open such a file, so the program runs on the default settings.
    if (!settingsStore.FileUsable(ApplicationName))
        messages.ShowMessage("Error retrieving settings.", MsgIcon::Critical, MsgButtons::OK, ProgramTitle);
    messages.RememberChoicesIn(settingsStore, ApplicationName);
    if (!windows.Start(line.file))
        return 1;
    // The sound module loads once the first window is up, before the first sound asks for it; so
    // does the results' recorder, which sends what an earlier session left waiting.
    QTimer::singleShot(0, &app, [&sound, &windows] {
        sound.Load();
        windows.Results().StartRecorder();
    });
    return app.exec();
}
