// The window registry: the Main Menu as the first window, the road into a quiz and back to a
// refreshed menu, the quiz screen's login and its door to the (not yet built) Designer Page.
#include "AppPaths.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "InstanceGuard.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmTip.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char DesignerNotice[] =
    "The Designer Page, where questionnaires are made and edited, is not part of this version yet.";

void WriteDatabase(const QString& programFolder, const QString& name, const QString& password = {}) {
    const QString folder = QDir(programFolder).filePath("MCV Files");
    QDir().mkpath(folder);
    QuizDatabase database;
    database.Path = QDir(folder).filePath(name);
    database.Header.Title = name;
    database.Header.Password = password;
    database.Items = {MakeItem("One?", {"a", "b", "c", "d"}, 1), MakeItem("Two?", {"a", "b", "c", "d"}, 2)};
    if (!WriteDatabaseFile(database).Ok())
        qFatal("could not write %s", qPrintable(name));
}

struct Registry {
    explicit Registry(const QString& programFolder) : paths(programFolder) {
        store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
    }
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    AppPaths paths;
    Program program{{messages, sound, clock, random, store, launcher, paths}};
    InstanceGuard instance{paths.ProgramFolder()};
    ProgramWindows windows{program, instance};
};

void Click(QWidget& window, const QString& name) {
    auto* control = window.findChild<QWidget*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

} // namespace

class tst_ProgramWindows : public QObject {
    Q_OBJECT
private slots:
    void quizReturnsToARefreshedMenu_data() {
        QTest::addColumn<bool>("throughResult");
        QTest::addRow("home icon") << false;
        QTest::addRow("result window's way back") << true;
    }
    void quizReturnsToARefreshedMenu() {
        QFETCH(bool, throughResult);
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        Registry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        QVERIFY(menu.isVisible());

        Click(menu, "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        QVERIFY(quiz.isVisible() && !menu.isVisible());
        QCOMPARE(registry.program.database().ItemCount(), 2);

        WriteDatabase(folder.path(), "second.mcv");
        if (throughResult) {
            quiz.BackToMainMenu();
        } else {
            registry.messages.answers.enqueue(MsgResult::OK);
            Click(quiz, "imgHome");
        }
        QVERIFY(menu.isVisible() && !quiz.isVisible());
        QCOMPARE(menu.findChild<QComboBox*>("cboFileList")->count(), 2);
        QCOMPARE(registry.program.database().ItemCount(), 1);
        QVERIFY(!registry.program.flags().Quitting);

        // And round again on the same windows.
        Click(menu, "cmdMenu0");
        QVERIFY(quiz.isVisible() && !menu.isVisible());
        QCOMPARE(&registry.windows.QuizScreen(), &quiz);
    }

    void adminIconAsksTheLogin_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("right password") << "Secret" << QStringList{DesignerNotice};
        QTest::addRow("cancelled") << QString() << QStringList{};
    }
    void adminIconAsksTheLogin() {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "locked.mcv", "Secret");
        Registry registry(folder.path());
        QVERIFY(registry.windows.Start());
        Click(registry.windows.MainMenu(), "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        registry.messages.onModal = [&](QDialog& dialog) {
            if (typed.isEmpty())
                return 0;
            dialog.findChild<QLineEdit*>("txtPass")->setText(typed);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLogin"), Qt::LeftButton);
            return dialog.result();
        };

        Click(quiz, "imgAdmin");
        QCOMPARE(registry.messages.modals.size(), 1);
        QCOMPARE(registry.messages.modals.first(), static_cast<QDialog*>(&registry.windows.Login()));
        QCOMPARE(registry.messages.texts(), messages);
        QVERIFY(!registry.program.flags().LoginGranted);
        // Without a Designer Page the run stays on screen.
        QTRY_VERIFY(quiz.isVisible());
        QVERIFY(!registry.windows.MainMenu().isVisible());
    }

    void windowsAreMadeOnceAndClosedTogether() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        Registry registry(folder.path());
        registry.store.Save(ApplicationName, GeneralSection, "AskOnExit", "0");
        QVERIFY(registry.windows.Start());
        ProgramWindows& windows = registry.windows;
        QCOMPARE(&windows.Login(), &windows.Login());
        QCOMPARE(&windows.Tip(), &windows.Tip());
        QCOMPARE(&windows.About(), &windows.About());
        QCOMPARE(windows.Login().objectName(), QString("frmLogin"));
        QCOMPARE(windows.Tip().objectName(), QString("frmTip"));

        Click(windows.MainMenu(), "cmdCreate");
        QCOMPARE(registry.messages.texts(), QStringList{DesignerNotice});
        QVERIFY(windows.MainMenu().isVisible());

        windows.QuizScreen().show();
        Click(windows.MainMenu(), "cmdMenu2");
        QVERIFY(registry.program.flags().Quitting);
        QVERIFY(!windows.MainMenu().isVisible() && !windows.QuizScreen().isVisible());
    }

    void secondCopyEnds() {
        QTemporaryDir folder;
        InstanceGuard running(folder.path());
        QVERIFY(running.TryAcquire());
        Registry registry(folder.path());
        QVERIFY(!registry.windows.Start());
        QCOMPARE(registry.messages.texts(), QStringList{"The program is already running in the background."});
    }
};

QTEST_MAIN(tst_ProgramWindows)
#include "tst_ProgramWindows.moc"
