// Shows the Properties window on its General or Security tab, or the Configurations window, over
// a small saved database, for the screenshots. The argument names the picture: "general"
// (the default), "security" or "configs".
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "FakeProgram.h"
#include "frmConfigs.h"
#include "frmForgotPass.h"
#include "frmProperties.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Saves a sample database with a password and security question into a temporary folder and loads
// it into the program. It then opens either the Configurations window or the Properties window
// modally. Only "configs" and "security" change the path, so any other argument gives the plain
// General tab. For "security", a timer fires 300 ms after the dialog starts, switches to the
// second tab and fills the old and new password fields.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString picture = argc > 1 ? QString(argv[1]) : QString("general");
    QTemporaryDir folder(QDir::tempPath() + "/MC Veltrom-XXXXXX");
    FakeProgram fakes(folder.path());
    Program& program = fakes.program;
    ScriptedMessages& messages = fakes.messages;

    const QString databases = DatabaseFolder(program.services().paths);
    QDir().mkpath(databases);
    QuizDatabase database = SampleDatabase(QDir(databases).filePath("World Capitals.mcv"));
    database.Header.Title = "Capitals of the World";
    database.Header.Author = "Zoe Miller";
    database.Header.Password = "Atlas";
    database.Header.SecurityQuestion = "Name of my first cat?";
    database.Header.SecurityAnswer = "Tiger";
    // Reading index copy % 3 before each append needs at least three items in the sample, and it
    // adds forty repeats of them.
    for (int copy = 0; copy < 40; ++copy)
        database.Items.append(database.Items[copy % 3]);
    SaveDatabase(database, messages);
    // The windows read the database from the program, so the saved copy is loaded there as well.
    program.database() = database;

    if (picture == "configs") {
        program.settings().HideReview = 1;
        program.settings().DisableRestart = 1;
        frmConfigs configs(program, nullptr);
        // No scripted input is needed here, so the dialog simply runs until closed.
        messages.onModal = [](QDialog& dialog) { return dialog.exec(); };
        configs.ShowModal();
        return 0;
    }

    frmForgotPass securityEditor(program, nullptr);
    frmProperties properties(program, securityEditor, nullptr);
    // The lambda holds picture by reference, which stays valid because both live in main.
    messages.onModal = [&picture](QDialog& dialog) {
        if (picture == "security")
            QTimer::singleShot(300, &dialog, [&dialog] {
                auto* tabs = dialog.findChild<QTabBar*>("tabProperties");
                // Clicking the centre of tab 1 switches tabs the way a user would.
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
                QTest::keyClicks(dialog.findChild<QLineEdit*>("txtOldPass"), "Atlas");
                auto* newPass = dialog.findChild<QLineEdit*>("txtNewPass");
                newPass->setFocus();
                QTest::keyClicks(newPass, "Meridian2026");
            });
        return dialog.exec();
    };
    properties.ShowModal();
    return 0;
}
