// The manual window at one of its pages, for the pictures in docs/; not a test.
// Usage: manual_sample [PAGE_FILE] (default: the Designer's page); the manual is read from the
// build's program folder.
#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"
#include "frmManual.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("designer.html");

    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    Program program({messages, sound, clock, random, store, launcher, AppPaths(BUILT_PROGRAM_FOLDER)});

    ManualPage page = ManualPage::Designer;
    for (int i = int(ManualPage::Contents); i <= int(ManualPage::Files); ++i)
        if (ManualPageFile(ManualPage(i)) == file)
            page = ManualPage(i);
    frmManual window(program.services(), nullptr);
    if (!window.ShowPage(page))
        return 1;
    window.resize(760, 560);
    return app.exec();
}
