// Shows the login window as the quiz screen's administrator icon opens it, a few characters
// typed, for a screenshot.
#include "FakeProgram.h"
#include "frmLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    FakeProgram fakes(folder.path());
    Program& program = fakes.program;
    ScriptedMessages& messages = fakes.messages;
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
