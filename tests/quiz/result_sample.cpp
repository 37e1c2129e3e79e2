// The result window of a sample run, with "randolute" the Randolute pop-up with its chart, with
// "help" the hotkeys help; used for the screenshots in docs/, not a test.
#include "AppPaths.h"
#include "Clock.h"
#include "DesktopLauncher.h"
#include "IniSettingsStore.h"
#include "Program.h"
#include "QtMessages.h"
#include "RandomSource.h"
#include "SoundModule.h"
#include "frmHelp.h"
#include "frmHint.h"
#include "frmResult.h"

#include <QApplication>
#include <QDir>

namespace {

class NoQuizScreen : public ResultActions {
public:
    void StartOver() override {}
    void BackToMainMenu() override {}
    void ResultClosed() override {}
};

ResultInputs SampleRun() {
    ResultInputs inputs;
    inputs.QuestionCount = 20;
    inputs.qTime = 600;
    inputs.Counters = {17, 3, 2, 4}; // Correct, Wrong, Disputes, Streak
    inputs.Stats.Skipped = 2;
    inputs.Stats.HighestStreak = 9;
    inputs.Stats.LowestStreak = -2;
    inputs.Stats.HintFailures = 1;
    inputs.Stats.Duration = 412;
    inputs.Stats.ReviewTimes = {6.5f, 3.25f};
    return inputs;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessages messages;
    ModuleSoundPlayer sound(VELTROM_PROGRAM_DIR);
    SystemClock clock;
    SystemRandom random;
    IniSettingsStore store(QDir::tempPath());
    DesktopLauncher launcher;
    Program program({messages, sound, clock, random, store, launcher, AppPaths::OfRunningProgram()});
    program.session().SwitchSound(program.services().paths);

    if (argc > 1 && QString(argv[1]) == "randolute") {
        frmHint hint(program, nullptr);
        hint.Open({true, true, true, true}, 2);
        hint.CountdownStep(); // the chart at once, not after a second
        return QApplication::exec();
    }
    if (argc > 1 && QString(argv[1]) == "help") {
        frmHelp help(program, nullptr);
        return messages.ShowModal(help);
    }
    NoQuizScreen screen;
    frmResult result(program, screen, nullptr);
    result.ShowResult(SampleRun());
    return 0;
}
