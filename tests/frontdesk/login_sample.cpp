// Shows the login window as the quiz screen's administrator icon opens it, a few characters
// typed, for a screenshot.
#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"
#include "frmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    QTemporaryDir folder;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths(folder.path())}};
    program.database().Header.SecurityQuestion = "Name of my first cat?";
    frmLogin login(program, nullptr);
    messages.onModal = [](QDialog& dialog) {
        QTimer::singleShot(
            300, &dialog, [&dialog] { QTest::keyClicks(dialog.findChild<QLineEdit*>("txtPass"), "Secret"); });
        return dialog.exec();
    };
    login.Ask(LoginCaller::QuizScreen, "Secret!");
    return 0;
}
