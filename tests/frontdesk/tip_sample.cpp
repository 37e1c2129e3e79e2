// The Tip of the Day (or, with "about", the About window) for the pictures in docs/; not a test.
// Usage: tip_sample [about] [PROGRAM_FOLDER]; the tips are read from the program folder.
#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"
#include "frmAbout.h"
#include "frmTip.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool about = !arguments.isEmpty() && arguments.first() == "about";
    if (about)
        arguments.removeFirst();

    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    random.sequence = {0.62, 0.15, 0.4};
    MemorySettingsStore store;
    RecordingLauncher launcher;
    const AppPaths paths = arguments.isEmpty() ? AppPaths::OfRunningProgram() : AppPaths(arguments.first());
    Program program({messages, sound, clock, random, store, launcher, paths});

    frmTip tip(program, nullptr);
    frmAbout aboutWindow(program, nullptr);
    if (about)
        aboutWindow.show();
    else
        tip.ShowTips();
    return app.exec();
}
