// Opening a database from outside the program, through the program's own windows: a file given at
// start or handed over by a second copy over the socket is selected at the Main Menu, inside the
// database folder by its name and elsewhere with its folder, and starts like any other; a file that
// cannot be read gets the load message; a file handed over away from the Main Menu opens nothing.
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "FileFixtures.h"
#include "FileHandover.h"
#include "MainMenuOptions.h"
#include "ProgramRegistry.h"
#include "frmDesign.h"
#include "frmMain.h"
#include "frmMainMenu.h"

#include <QComboBox>
#include <QDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sys/stat.h>

namespace {

// A database of two items whose title is its file name.
QString WriteDatabase(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    QuizDatabase database;
    database.Path = QDir(folder).filePath(name);
    database.Header.Title = name;
    database.Items = {MakeItem("One?", {"a", "b", "c", "d"}, 1), MakeItem("Two?", {"a", "b", "c", "d"}, 2)};
    if (!WriteDatabaseFile(database).Ok())
        qFatal("could not write %s", qPrintable(name));
    return database.Path;
}

QComboBox& FileList(frmMainMenu& menu) {
    return *menu.findChild<QComboBox*>("cboFileList");
}

QStringList Entries(frmMainMenu& menu) {
    QStringList texts;
    for (int index = 0; index < FileList(menu).count(); ++index)
        texts.append(FileList(menu).itemText(index));
    return texts;
}

void StartQuiz(frmMainMenu& menu) {
    auto* start = menu.findChild<QWidget*>("cmdMenu0");
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(8, start->height() / 2));
}

bool LoadMessageShown(const ScriptedMessages& messages) {
    return std::any_of(messages.shown.begin(), messages.shown.end(), [](const MessageRequest& shown) {
        return shown.text.startsWith("An error occured while loading the database.");
    });
}

// Hands the file over as a second copy does, from a thread of its own: the windows answer from
// this thread's event loop.
bool HandOver(const InstanceGuard& instance, const QString& path) {
    auto sent = std::async(std::launch::async, [&] { return HandOverFile(instance.SocketPath(), path); });
    while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    const bool taken = sent.get();
    // The windows take a handed file once the socket is done with.
    QCoreApplication::processEvents();
    return taken;
}

} // namespace

class tst_OpenFromOutside : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    int m_cases = 0;
    QString m_program;   // the program's folder, with "MCV Files"
    QString m_databases; // its "MCV Files"
    QString m_elsewhere; // a folder of the user's

private slots:
    void init() {
        // Short: the socket's path must fit the system's limit.
        m_program = m_root.filePath(QString::number(++m_cases));
        m_databases = m_program + "/MCV Files";
        m_elsewhere = m_program + "-downloads";
        WriteDatabase(m_databases, "a.mcv");
        WriteDatabase(m_databases, "b.mcv");
    }

    void startsWithTheFileSelected_data() {
        QTest::addColumn<QString>("given"); // relative to the program's folder, or "elsewhere/..."
        QTest::addColumn<QString>("entry"); // %1 the folder elsewhere, %2 the database folder
        QTest::addColumn<int>("entries");
        QTest::addRow("inside") << "MCV Files/b.mcv"
                                << "b.mcv" << 2;
        QTest::addRow("inside, through a link to the folder") << "linked/b.mcv"
                                                              << "b.mcv" << 2;
        QTest::addRow("elsewhere") << "elsewhere/quiz.mcv"
                                   << "quiz.mcv \u2014 %1" << 3;
        QTest::addRow("elsewhere, named like one inside") << "elsewhere/a.mcv"
                                                          << "a.mcv \u2014 %1" << 3;
        QTest::addRow("inside, but not named .mcv") << "MCV Files/quiz.txt"
                                                    << "quiz.txt \u2014 %2" << 3;
    }
    void startsWithTheFileSelected() {
        QFETCH(QString, given);
        QFETCH(QString, entry);
        QFETCH(int, entries);
        QVERIFY(QFile::link(m_databases, m_program + "/linked"));
        const QString path = given.startsWith("elsewhere/")
                                 ? WriteDatabase(m_elsewhere, given.section('/', 1))
                                 : QDir(m_program).filePath(given);
        if (!QFile::exists(path))
            WriteDatabase(QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
        ProgramRegistry registry(m_program);
        QVERIFY(registry.windows.Start(path));
        frmMainMenu& menu = registry.windows.MainMenu();
        QVERIFY(menu.isVisible());
        entry.replace("%1", m_elsewhere).replace("%2", m_databases);
        QCOMPARE(FileList(menu).currentText(), entry);
        QCOMPARE(FileList(menu).count(), entries);
        QVERIFY(registry.messages.shown.isEmpty());

        StartQuiz(menu);
        QVERIFY(registry.windows.QuizScreen().isVisible());
        QCOMPARE(registry.program.database().Header.Title.Raw().trimmed(), QFileInfo(path).fileName());
        // It stays listed and chosen back at the Main Menu, and was never copied into the folder.
        registry.windows.QuizScreen().BackToMainMenu();
        QVERIFY(menu.isVisible());
        entry.replace("%1", m_elsewhere).replace("%2", m_databases);
        QCOMPARE(FileList(menu).currentText(), entry);
        QCOMPARE(FileList(menu).count(), entries);
        QCOMPARE(QDir(m_databases).entryList(QDir::Files).size(), given.startsWith("MCV") ? entries : 2);
    }

    void unreadableFileLeavesTheMenuWorking_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("missing") << "missing";
        QTest::addRow("not a database") << "garbage";
        QTest::addRow("a FIFO") << "fifo";
        QTest::addRow("a link to a FIFO") << "link";
        QTest::addRow("a device") << "device";
    }
    void unreadableFileLeavesTheMenuWorking() {
        QFETCH(QString, kind);
        QDir().mkpath(m_elsewhere);
        QString path = m_elsewhere + "/quiz.mcv";
        if (kind == "garbage")
            WriteBytes(path, "somebody's shopping list\n");
        if (kind == "fifo" || kind == "link")
            QCOMPARE(mkfifo(QFile::encodeName(m_elsewhere + "/pipe").constData(), 0600), 0);
        if (kind == "fifo")
            path = m_elsewhere + "/pipe";
        if (kind == "link")
            QVERIFY(QFile::link(m_elsewhere + "/pipe", path));
        if (kind == "device")
            path = "/dev/zero";
        ProgramRegistry registry(m_program);
        QVERIFY(registry.windows.Start(path));
        frmMainMenu& menu = registry.windows.MainMenu();
        QVERIFY(LoadMessageShown(registry.messages));
        QVERIFY(menu.isVisible());
        QCOMPARE(Entries(menu), (QStringList{"a.mcv", "b.mcv"}));
        QCOMPARE(FileList(menu).currentText(), "a.mcv");
        StartQuiz(menu);
        QVERIFY(registry.windows.QuizScreen().isVisible());
        QCOMPARE(registry.program.database().Path, m_databases + "/a.mcv");
    }

    // A second copy hands a file over the socket: at the Main Menu it is selected; during a quiz
    // or under a dialog the user is told to open it from the Main Menu, and nothing opens, then
    // or later.
    void handedOverFile_data() {
        QTest::addColumn<QString>("showing");
        QTest::addRow("the Main Menu") << "menu";
        QTest::addRow("a quiz") << "quiz";
        QTest::addRow("a dialog over the Main Menu") << "dialog";
    }
    void handedOverFile() {
        QFETCH(QString, showing);
        const QString path = WriteDatabase(m_elsewhere, "quiz.mcv");
        ProgramRegistry registry(m_program);
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        QDialog dialog(&menu);
        dialog.setModal(true);
        if (showing == "quiz")
            StartQuiz(menu);
        if (showing == "dialog")
            dialog.show();
        QVERIFY(HandOver(registry.instance, path));
        if (showing == "menu") {
            QCOMPARE(FileList(menu).currentText(), OutsideEntryLabel(path));
            QVERIFY(registry.messages.shown.isEmpty());
            return;
        }
        QCOMPARE(registry.messages.shown.size(), 1);
        QVERIFY2(registry.messages.shown.first().text.contains("Go back to the Main Menu and open it again"),
                 qPrintable(registry.messages.shown.first().text));
        QCOMPARE(FileList(menu).currentText(), "a.mcv");
        dialog.hide();
        if (showing == "quiz") {
            QCOMPARE(registry.program.database().Path, m_databases + "/a.mcv");
            registry.windows.QuizScreen().BackToMainMenu();
        }
        QCOMPARE(Entries(menu), (QStringList{"a.mcv", "b.mcv"}));
    }

    // A copy holds the lock but takes no file (it has no socket): the second copy is refused as
    // without a file, and opens nothing.
    void secondCopyThatNobodyAnswersIsRefused() {
        const QString path = WriteDatabase(m_elsewhere, "quiz.mcv");
        InstanceGuard running(m_program);
        QVERIFY(running.TryAcquire());
        ProgramRegistry registry(m_program);
        QVERIFY(!registry.windows.HandToRunningCopy(path));
        QVERIFY(!registry.windows.Start(path));
        QCOMPARE(registry.messages.texts(), QStringList{"The program is already running in the background."});
    }

    // Files handed over at random moments, quizzes started and left, entries chosen and the
    // Designer opened and closed, against a model of the list: the folder's databases by name, then every
    // readable file opened from elsewhere once, in the order first opened; the chosen entry is
    // the last file opened at the Main Menu, else the one the user chose, through every return.
    void seededSequenceAgainstAModel() {
        const int steps = qEnvironmentVariableIntValue("VELTROM_STEPS") > 0
                              ? qEnvironmentVariableIntValue("VELTROM_STEPS")
                              : 150;
        const quint32 seed = qEnvironmentVariableIsSet("VELTROM_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELTROM_SEED"))
                                 : 20261213;
        QRandomGenerator random(seed);
        const QString second = m_program + "-mail";
        const QStringList readable{WriteDatabase(m_elsewhere, "x.mcv"), WriteDatabase(m_elsewhere, "a.mcv"),
                                   WriteDatabase(second, "x.mcv"), m_databases + "/b.mcv",
                                   m_databases + "/a.mcv"};
        WriteBytes(m_elsewhere + "/broken.mcv", "no database");
        const QStringList unreadable{m_elsewhere + "/broken.mcv", m_elsewhere + "/gone.mcv"};

        ProgramRegistry registry(m_program);
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        frmMain& quiz = registry.windows.QuizScreen();
        bool ctrl = false;
        menu.UseCtrlProbe([&ctrl] { return ctrl; });
        QStringList opened; // from elsewhere
        QString chosen = m_databases + "/a.mcv";
        const auto expectedEntries = [&] {
            QStringList entries{"a.mcv", "b.mcv"};
            for (const QString& path : opened)
                entries.append(OutsideEntryLabel(path));
            return entries;
        };
        for (int step = 0; step < steps; ++step) {
            const QString context = QString("seed %1, step %2").arg(seed).arg(step);
            const bool atMenu = menu.isVisible();
            const int messagesBefore = registry.messages.shown.size();
            switch (random.bounded(5)) {
            case 0:
            case 1: { // a file handed over
                const bool good = random.bounded(4) != 0;
                const QString path = good ? readable[random.bounded(readable.size())]
                                          : unreadable[random.bounded(unreadable.size())];
                if (random.bounded(2))
                    QVERIFY2(HandOver(registry.instance, path), qPrintable(context));
                else
                    registry.windows.OpenHandedFile(path);
                QVERIFY2(registry.messages.shown.size() == messagesBefore + (atMenu && good ? 0 : 1),
                         qPrintable(context));
                if (atMenu && good) {
                    chosen = path;
                    if (!path.startsWith(m_databases) && !opened.contains(path))
                        opened.append(path);
                }
                break;
            }
            case 2: // Start Quiz, or leave the quiz for the Main Menu
                if (atMenu) {
                    StartQuiz(menu);
                    QVERIFY2(quiz.isVisible(), qPrintable(context));
                    QVERIFY2(registry.program.database().Path == chosen, qPrintable(context));
                } else if (quiz.isVisible()) {
                    quiz.BackToMainMenu();
                }
                break;
            case 3: // the user chooses an entry
                if (atMenu) {
                    const int index = random.bounded(FileList(menu).count());
                    FileList(menu).setCurrentIndex(index);
                    chosen =
                        index < 2 ? m_databases + '/' + FileList(menu).itemText(index) : opened[index - 2];
                }
                break;
            case 4: // Ctrl + Start Quiz: the Designer over the chosen database; closing it
                if (atMenu) {
                    ctrl = true;
                    StartQuiz(menu);
                    ctrl = false;
                    QVERIFY2(registry.windows.Designer().isVisible(), qPrintable(context));
                    QVERIFY2(registry.program.database().Path == chosen, qPrintable(context));
                } else if (registry.windows.Designer().isVisible()) {
                    registry.windows.Designer().close();
                }
                break;
            }
            QVERIFY2(menu.isVisible() + quiz.isVisible() + registry.windows.Designer().isVisible() == 1,
                     qPrintable(context));
            if (menu.isVisible()) {
                QCOMPARE(Entries(menu), expectedEntries());
                QVERIFY2(FileList(menu).currentData().toString() == chosen, qPrintable(context));
            }
        }
        QVERIFY2(opened.size() == 3, "the sequence never opened every file from elsewhere");
    }
};

QTEST_MAIN(tst_OpenFromOutside)
#include "tst_OpenFromOutside.moc"
