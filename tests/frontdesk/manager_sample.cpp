// Shows the database manager saving a database, a file selected and its title being edited,
// for a screenshot.
#include "AppPaths.h"
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "Fakes.h"
#include "ManageDBDesigner.h"
#include "Program.h"
#include "frmLogin.h"
#include "frmManageDB.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
class SampleDesigner : public ManageDBDesigner {
public:
    int QuestionCount() const override { return 3; }
    bool SaveCommandEnabled() const override { return false; }
    bool SaveDatabaseCommand() override { return true; }
    void DatabaseSaved() override {}
    void DatabaseOpened() override {}
};
} // namespace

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
    const QString databases = DatabaseFolder(program.services().paths);
    QDir().mkpath(databases);
    for (const QString name : {"Capitals of Europe", "Chemistry 101", "Grade 5 Spelling", "World History"}) {
        QuizDatabase database = SampleDatabase(QDir(databases).filePath(name + ".mcv"));
        database.Header.Title = name;
        database.Header.Author = "Zoe Miller";
        SaveDatabase(database, messages);
    }
    SampleDesigner designer;
    frmLogin login(program, nullptr);
    frmManageDB manager(program, login, designer, nullptr);
    messages.onModal = [&manager](QDialog& dialog) {
        QTimer::singleShot(300, &dialog, [&manager] {
            manager.findChild<QListWidget*>("lstFiles")->setCurrentRow(0);
            QTest::mouseClick(manager.findChild<QWidget*>("lblTitle"), Qt::LeftButton);
            QTest::keyClicks(manager.findChild<QPlainTextEdit*>("txtEditText"), "European Capitals");
        });
        return dialog.exec();
    };
    manager.SaveDatabaseAs();
    return 0;
}
