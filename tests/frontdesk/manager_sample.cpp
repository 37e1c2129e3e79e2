// Shows the database manager saving a database, a file selected and its title being edited,
// for a screenshot.
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "FakeProgram.h"
#include "ManageDBDesigner.h"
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
// Builds four saved sample databases in a temporary program folder, then runs the database
// manager's Save As flow with a stub designer. The scripted modal hook waits 300 ms after the
// dialog starts, selects the first file, clicks the title label and types a new title. It then
// leaves the dialog in its own event loop until it is closed by hand.
class SampleDesigner : public ManageDBDesigner {
public:
    // Fixed answers let the manager run without a real designer: three questions, a save that
    // reports success, and no reaction when a database is saved or opened.
    int QuestionCount() const override { return 3; }
    bool SaveCommandEnabled() const override { return false; }
    bool SaveDatabaseCommand() override { return true; }
    void DatabaseSaved() override {}
    void DatabaseOpened() override {}
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    FakeProgram fakes(folder.path());
    Program& program = fakes.program;
    ScriptedMessages& messages = fakes.messages;
    const QString databases = DatabaseFolder(program.services().paths);
    QDir().mkpath(databases);
    // Each name becomes both the file name and the title, giving the list four entries.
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
    // Returns only after the scripted dialog is closed.
    manager.SaveDatabaseAs();
    return 0;
}
