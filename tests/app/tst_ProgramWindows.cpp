// The window registry: the Main Menu as the first window, the road into a quiz and back to a
// refreshed menu, the quiz screen's login and its door to the Designer Page, and the Designer's
// ways back.
#include "AppPaths.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "InstanceGuard.h"
#include "Lockout.h"
#include "Program.h"
#include "ProgramRegistry.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"
#include "frmAbout.h"
#include "frmDesign.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmTip.h"

#include "AttemptTableModel.h"
#include "QuestionListProbe.h"
#include "ResultsWindow.h"
#include "SqlResultsStore.h"
#include "TakerName.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a two-item database into "MCV Files" under the program folder, titled with its own file
// name and with an optional password. A failed write stops the whole run, because every test here
// relies on the file.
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

// Finds a control by object name and stops the run if it is missing, rather than clicking a null
// pointer. It clicks 8 pixels in from the left at half the height, so that labels and icons are
// hit inside their area.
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
    // A results file that refuses is told once, however many runs end meanwhile; the runs are kept
    // and land once the file takes them.
    void aRefusingResultsFileIsToldOnceAndLosesNothing() {
        // The results file is created as plain text before Start, so the results store cannot open
        // it and reports "not a database".
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "class.mcv");
        ProgramRegistry registry(folder.path());
        const QString resultsFile = registry.windows.Results().ResultsFile();
        {
            QFile notes(resultsFile);
            QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("somebody's notes\n") > 0);
        }
        QVERIFY(registry.windows.Start());
        Click(registry.windows.MainMenu(), "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        // One run ended through the quiz: Yes is queued first because the question is asked
        // modally. Flush and then processing events let any fault message arrive before the
        // messages are counted.
        const auto endRun = [&] {
            registry.messages.answers.enqueue(MsgResult::Yes); // End the test now?
            Click(quiz, "cmdButtons5");
            registry.windows.Results().Flush();
            QCoreApplication::processEvents();
        };
        const auto faultsTold = [&] {
            return std::count_if(
                registry.messages.shown.begin(), registry.messages.shown.end(),
                [](const MessageRequest& shown) { return shown.text.contains("not a database"); });
        };
        endRun();
        // The second refused run adds no second message, so the count stays at one.
        QCOMPARE(faultsTold(), 1);
        quiz.RestartQuiz(false, 0);
        endRun();
        QCOMPARE(faultsTold(), 1);

        // Renaming the notes away frees the file name, so the next flush can make a real store
        // there.
        QVERIFY(QFile::rename(resultsFile, resultsFile + ".txt"));
        quiz.RestartQuiz(false, 0);
        endRun();
        QCOMPARE(faultsTold(), 1);
        auto store = SqlResultsStore::OpenFile(resultsFile);
        QVERIFY(store.ok());
        // Three attempts means the two refused runs were held and written along with the third.
        QCOMPARE(store.value->CountAttempts({}).value, 3);
    }

    // A run ended in the quiz screen is kept in the program's results file, shows in the Results
    // window the Designer opens, and in mcvtool's listing of that file.
    void aRunEndedInTheQuizShowsInTheResults() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "class.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        Click(registry.windows.MainMenu(), "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        QVERIFY(quiz.isVisible());
        registry.messages.answers.enqueue(MsgResult::Yes); // End the test now?
        Click(quiz, "cmdButtons5");
        registry.windows.Results().Flush();
        // Nothing went wrong on the way (a fault would be told in a message).
        QCoreApplication::processEvents();
        // The only message is the End-the-test question answered above. Any fault while saving
        // would raise the count to two.
        QCOMPARE(registry.messages.shown.size(), 1);

        registry.windows.ShowDesigner(DesignerEntry::EditDatabase);
        frmDesign& designer = registry.windows.Designer();
        designer.findChild<QAction*>("mnuResults")->trigger();
        auto* results = designer.findChild<ResultsWindow*>("ResultsWindow");
        QVERIFY(results && results->isVisible());
        // One attempt, under the default taker name, ended early, and recorded by file name
        // without its folder.
        QCOMPARE(results->Attempts().TotalCount(), 1);
        const Attempt& shown = results->Attempts().AttemptAt(0);
        QCOMPARE(shown.taker, DefaultTakerName());
        QCOMPARE(shown.end, AttemptEnd::EndedEarly);
        QCOMPARE(shown.databaseFile, QStringLiteral("class.mcv"));

        QProcess tool;
        // The command-line tool at MCVTOOL runs as a separate process on the same file. It has 30
        // seconds to finish and must exit with 0.
        tool.start(MCVTOOL, {"results", "list", "--file", registry.windows.Results().ResultsFile()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QString listing = QString::fromUtf8(tool.readAllStandardOutput());
        // The listing passes if it names either the attempt's id without braces or the default
        // taker.
        QVERIFY2(listing.contains(shown.id.toString(QUuid::WithoutBraces)) ||
                     listing.contains(DefaultTakerName()),
                 qPrintable(listing));
        QVERIFY2(listing.contains("class.mcv"), qPrintable(listing));
    }

    void quizReturnsToARefreshedMenu_data() {
        QTest::addColumn<bool>("throughResult");
        QTest::addRow("home icon") << false;
        QTest::addRow("result window's way back") << true;
    }
    void quizReturnsToARefreshedMenu() {
        QFETCH(bool, throughResult);
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        QVERIFY(menu.isVisible());

        Click(menu, "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        QVERIFY(quiz.isVisible() && !menu.isVisible());
        QCOMPARE(registry.program.database().ItemCount(), 2);

        // A second database is written while the quiz runs, so a count of two on return shows the
        // menu re-read the folder.
        WriteDatabase(folder.path(), "second.mcv");
        if (throughResult) {
            quiz.BackToMainMenu();
        } else {
            // The home icon asks a question first, answered OK here. BackToMainMenu is called
            // directly and asks nothing.
            registry.messages.answers.enqueue(MsgResult::OK);
            Click(quiz, "imgHome");
        }
        QVERIFY(menu.isVisible() && !quiz.isVisible());
        QCOMPARE(menu.findChild<QComboBox*>("cboFileList")->count(), 2);
        // Back at the menu, the test expects the program's database to report one item, not the
        // run's two.
        QCOMPARE(registry.program.database().ItemCount(), 1);
        QVERIFY(!registry.program.session().Quitting());

        // And round again on the same windows.
        Click(menu, "cmdMenu0");
        QVERIFY(quiz.isVisible() && !menu.isVisible());
        // The second round reuses the same quiz screen object rather than a new one.
        QCOMPARE(&registry.windows.QuizScreen(), &quiz);
    }

    // A running lock-out is checked before anything else; then the login is asked over the screen.
    void adminIconAsksTheLogin_data() {
        QTest::addColumn<QString>("typed");  // empty: the login is cancelled
        QTest::addColumn<int>("lockoutAgo"); // seconds; below 0 for none
        QTest::addRow("right password") << "Secret" << -1;
        QTest::addRow("cancelled") << QString() << -1;
        QTest::addRow("lock-out running") << "Secret" << 100;
        QTest::addRow("lock-out over") << "Secret" << 181;
    }
    void adminIconAsksTheLogin() {
        QFETCH(QString, typed);
        QFETCH(int, lockoutAgo);
        // A lock-out counts only when it started at most LockoutSeconds - 1 seconds ago. The
        // 181-second row checks one that has already run out.
        const bool lockedOut = lockoutAgo >= 0 && lockoutAgo < LockoutSeconds;
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "locked.mcv", "Secret");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        Click(registry.windows.MainMenu(), "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        if (lockoutAgo >= 0)
            registry.program.session().RestoreLockout(registry.clock.EpochMilliseconds() / 1000 - lockoutAgo);
        QWidget* owner = nullptr;
        QPoint offset;
        // Stands in for running the modal login. It records the owner and how far the dialog's
        // centre lies from the quiz's, then either cancels with 0 or types the password, clicks
        // Login and returns the dialog's result.
        registry.messages.onModal = [&](QDialog& dialog) {
            owner = dialog.parentWidget();
            offset = dialog.geometry().center() - quiz.frameGeometry().center();
            if (typed.isEmpty())
                return 0;
            dialog.findChild<QLineEdit*>("txtPass")->setText(typed);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLogin"), Qt::LeftButton);
            return dialog.result();
        };

        Click(quiz, "imgAdmin");
        QVERIFY(!registry.windows.MainMenu().isVisible());
        frmDesign& designer = registry.windows.Designer();
        // A lock-out start stays set only while it is running; the run-out row is expected to have
        // none.
        QCOMPARE(registry.program.session().LockoutStart().has_value(), lockedOut);
        if (lockedOut) {
            // During a lock-out no login is asked. With the lock-out started 100 seconds ago, the
            // message expects 80 seconds left.
            QVERIFY(registry.messages.modals.isEmpty());
            QCOMPARE(registry.messages.texts(),
                     QStringList{"All access to MCV database are temporarily suspended.\r\n\r\nTry again "
                                 "in 80 seconds."});
            QVERIFY(quiz.isVisible() && !designer.isVisible());
            return;
        }
        QCOMPARE(owner, &quiz);
        // The login must sit centred over the quiz screen, within 2 pixels.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        QCOMPARE(registry.messages.modals.size(), 1);
        QCOMPARE(registry.messages.modals.first(), static_cast<QDialog*>(&registry.windows.Login()));
        QVERIFY(registry.messages.texts().isEmpty());
        if (typed.isEmpty()) {
            QVERIFY(quiz.isVisible() && !designer.isVisible());
            return;
        }
        // The Designer opens over the run's database and gives the run back when it closes.
        QVERIFY(designer.isVisible() && !quiz.isVisible());
        // The Designer lists both items of the run's database.
        QCOMPARE(QuestionListOf(designer)->count(), 2);
        designer.close();
        QVERIFY(quiz.isVisible() && !registry.windows.MainMenu().isVisible());
    }

    // "Stay logged-in" lets the administrator icon through without the login until the Designer's
    // Log out, which goes back to the run with the icon logged out.
    void stayingLoggedInSkipsTheLoginUntilLogout() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "locked.mcv", "Secret");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        Click(registry.windows.MainMenu(), "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        frmDesign& designer = registry.windows.Designer();
        // Every login in this test types the password and ticks "Stay logged-in".
        registry.messages.onModal = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("txtPass")->setText("Secret");
            dialog.findChild<QCheckBox*>("chkStayLogged")->setChecked(true);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLogin"), Qt::LeftButton);
            return dialog.result();
        };
        const auto loggedInIcon = [&] {
            // The icon's state is read from its "picture" property, whose name contains
            // "logged_in" while logged in.
            return quiz.findChild<QLabel*>("imgAdmin")->property("picture").toString().contains("logged_in");
        };

        Click(quiz, "imgAdmin");
        QVERIFY(designer.isVisible() && registry.program.session().StaysLoggedIn());
        designer.close();
        QVERIFY(quiz.isVisible() && loggedInIcon());
        Click(quiz, "imgAdmin");
        QVERIFY(designer.isVisible());
        // The second click went straight through: still only the one login dialog.
        QCOMPARE(registry.messages.modals.size(), 1);

        designer.findChild<QAction*>("mnuLogout")->trigger();
        QVERIFY(quiz.isVisible() && !designer.isVisible());
        QVERIFY(!registry.program.session().StaysLoggedIn() && !loggedInIcon());
        // After Log out the next login is cancelled, and the modal count of two proves it was
        // asked again.
        registry.messages.onModal = [](QDialog&) { return 0; };
        Click(quiz, "imgAdmin");
        QCOMPARE(registry.messages.modals.size(), 2);
        QVERIFY(quiz.isVisible() && !designer.isVisible());
        QVERIFY(registry.messages.texts().isEmpty());
    }

    void designerStartsAQuizOnItsItems() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        // With the Ctrl probe always true, Start Quiz opens the Designer instead of a quiz.
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = registry.windows.Designer();
        QVERIFY(designer.isVisible() && !menu.isVisible());
        QuestionListOf(designer)->setCurrentRow(1);
        designer.findChild<QAction*>("mnuStartQuiz")->trigger();
        frmMain& quiz = registry.windows.QuizScreen();
        QVERIFY(quiz.isVisible() && !designer.isVisible() && !menu.isVisible());
        // Row 1 of the Designer's list becomes item 2 of the run.
        QCOMPARE(quiz.Run().CurrentItem(), 2);
    }

    // Start This Quiz over a timed run left behind the Designer keeps the run's time limit; a tested
    // item is a run of its own, untimed, also over a run.
    void designerOverATimedRun() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        Click(menu, "opTimeSub0"); // one hour
        Click(menu, "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        frmDesign& designer = registry.windows.Designer();
        const auto timer = [&] { return quiz.findChild<QLabel*>("lblTimer")->text(); };
        // The time limit is in seconds: one hour is 3600.
        QCOMPARE(quiz.Request().timeLimit, qint16(3600));
        // Kept so that the Designer's Start This Quiz can be checked against the run's question
        // count.
        const int count = quiz.Request().questionCount;

        Click(quiz, "imgAdmin");
        designer.findChild<QAction*>("mnuStartQuiz")->trigger();
        QVERIFY(quiz.isVisible() && !designer.isVisible());
        QCOMPARE(quiz.Request().origin, QuizOrigin::DesignerStart);
        QCOMPARE(quiz.Request().timeLimit, qint16(3600));
        QCOMPARE(quiz.Request().questionCount, count);
        QCOMPARE(timer(), QString("01:00:00"));

        Click(quiz, "imgAdmin");
        QuestionListOf(designer)->setCurrentRow(1);
        designer.findChild<QAction*>("mnuTestItem")->trigger();
        QCOMPARE(quiz.Request().origin, QuizOrigin::ItemTest);
        QCOMPARE(quiz.Request().timeLimit, qint16(0));
        // A tested item takes the Main Menu's question count and no time limit; the timer shows
        // "-:-" instead of a clock.
        QCOMPARE(quiz.Request().questionCount, menu.QuestionCount());
        QCOMPARE(timer(), QString("-:-"));
        QCOMPARE(quiz.Run().CurrentItem(), 2);
    }

    // Closing a tested item started from the Designer goes back to the Designer with the same row
    // chosen, and asks nothing.
    void testedItemReturnsToTheDesigner() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = registry.windows.Designer();
        QuestionListOf(designer)->setCurrentRow(1);
        designer.findChild<QAction*>("mnuTestItem")->trigger();
        frmMain& quiz = registry.windows.QuizScreen();
        QVERIFY(quiz.isVisible() && !designer.isVisible());
        QCOMPARE(quiz.Request().origin, QuizOrigin::ItemTest);
        QCOMPARE(quiz.Run().CurrentItem(), 2);

        quiz.close();
        QVERIFY(designer.isVisible() && !quiz.isVisible() && !menu.isVisible());
        QCOMPARE(QuestionListOf(designer)->currentRow(), 1);
        QVERIFY(registry.messages.texts().isEmpty());
    }

    // A run left behind the Designer comes back when it closes, unless the Designer emptied the
    // database: then the run is given up without a question and the menu comes back.
    void runBehindTheDesignerEndsOnlyForAnEmptiedDatabase_data() {
        QTest::addColumn<bool>("emptied");
        QTest::addRow("every item deleted") << true;
        QTest::addRow("one item deleted") << false;
    }
    void runBehindTheDesignerEndsOnlyForAnEmptiedDatabase() {
        QFETCH(bool, emptied);
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        Click(menu, "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        Click(quiz, "imgAdmin");
        frmDesign& designer = registry.windows.Designer();
        QuestionListOf(designer)->setCurrentRow(0);
        // With row 1 also selected, one delete removes both items and empties the database.
        if (emptied)
            QuestionListOf(designer)->select(1);
        designer.findChild<QPushButton*>("cmdDelete")->click();
        QCOMPARE(QuestionListOf(designer)->count(), emptied ? 0 : 1);

        // The No is queued before closing because the Designer asks about unsaved changes while
        // closing.
        registry.messages.answers.enqueue(MsgResult::No); // the changes are not saved
        designer.close();
        QVERIFY(!designer.isVisible());
        // An emptied database gives up the run and shows the menu; otherwise the run comes back.
        QCOMPARE(quiz.isVisible(), !emptied);
        QCOMPARE(menu.isVisible(), emptied);
        QVERIFY(!registry.program.session().Quitting());
        // Giving up the run must not go through the exit question.
        QVERIFY(!registry.messages.texts().contains("End the quiz and exit the program now?"));
    }

    // The Designer closed behind a tested item (through the quiz screen's administrator icon, then
    // closed without saving) opens afresh when the test ends: its list is the database's again.
    void designerClosedBehindATestOpensAfresh() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = registry.windows.Designer();
        QuestionListOf(designer)->setCurrentRow(1);
        designer.findChild<QAction*>("mnuTestItem")->trigger();
        frmMain& quiz = registry.windows.QuizScreen();

        Click(quiz, "imgAdmin");
        QVERIFY(designer.isVisible() && !quiz.isVisible());
        QuestionListOf(designer)->setCurrentRow(0);
        designer.findChild<QPushButton*>("cmdDelete")->click();
        QCOMPARE(QuestionListOf(designer)->count(), 1);
        registry.messages.answers.enqueue(MsgResult::No); // the deletion is not saved
        designer.close();
        QVERIFY(quiz.isVisible() && !designer.isVisible());

        quiz.close();
        QVERIFY(designer.isVisible() && !quiz.isVisible());
        // When the test ends, the Designer reloads the database, so the deletion that was not
        // saved is gone: both items again, with "One?" first.
        QCOMPARE(registry.program.database().ItemCount(), 2);
        QCOMPARE(QuestionListOf(designer)->count(), 2);
        QCOMPARE(QuestionListOf(designer)->text(0), QString("One?"));
    }

    // A tested item replaces the run the Designer was opened over: closing the Designer afterwards
    // has no run to go back to and brings the menu, not the ended test, whose closing would lead
    // into the Designer again.
    void designerClosedAfterATestOverARunBringsTheMenu() {
        // No Ctrl probe here, so the Designer is reached over a real run, which the tested item
        // then replaces.
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        Click(menu, "cmdMenu0");
        frmMain& quiz = registry.windows.QuizScreen();
        Click(quiz, "imgAdmin");
        frmDesign& designer = registry.windows.Designer();
        designer.findChild<QAction*>("mnuTestItem")->trigger();
        QCOMPARE(quiz.Request().origin, QuizOrigin::ItemTest);
        quiz.close();
        QVERIFY(designer.isVisible() && !quiz.isVisible());

        designer.close();
        QVERIFY(!designer.isVisible());
        QVERIFY(!quiz.isVisible());
        QVERIFY(menu.isVisible());
    }

    // Home from a tested item leads to the menu and closes the Designer behind it, which asks about
    // its unsaved changes first.
    void homeFromATestedItemClosesTheDesigner() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = registry.windows.Designer();
        QuestionListOf(designer)->setCurrentRow(0);
        designer.findChild<QPushButton*>("cmdDelete")->click();
        // The deletion leaves the document modified, so the Designer will ask before it closes.
        QVERIFY(registry.program.document().IsModified());
        designer.findChild<QAction*>("mnuTestItem")->trigger();
        frmMain& quiz = registry.windows.QuizScreen();

        // The answers come in order: OK for the home icon's question, then No for the
        // unsaved-changes question.
        registry.messages.answers = QQueue<MsgResult>({MsgResult::OK, MsgResult::No});
        Click(quiz, "imgHome");
        QCOMPARE(registry.messages.texts().size(), 2);
        QVERIFY(registry.messages.texts().last().startsWith("You haven't saved the changes"));
        QVERIFY(menu.isVisible() && !quiz.isVisible() && !designer.isVisible());
        // The Designer is closed and the changes were dropped, not saved.
        QVERIFY(designer.IsClosed() && !registry.program.document().IsModified());

        Click(menu, "cmdMenu0");
        // The Ctrl probe is still true, so Start Quiz opens the Designer again, over the file's
        // two items.
        QCOMPARE(QuestionListOf(designer)->count(), 2);
    }

    // The windows the Designer opens belong to it and come up over it, not over the hidden menu;
    // the login asked from the database manager belongs to the manager.
    void designerOwnsWhatItOpens() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        WriteDatabase(folder.path(), "locked.mcv", "Secret");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        frmDesign& designer = registry.windows.Designer();
        QVERIFY(designer.isVisible());
        // Away from the menu's place, so that the two middles differ.
        designer.setGeometry(menu.geometry().translated(150, 90).adjusted(0, 0, 200, 100));

        QMap<QString, QString> owners; // window -> the window owning it while it was open
        QMap<QString, QPoint> offsets;
        // Records each dialog's owner and its offset from the owner's centre. For the database
        // manager it shows the dialog, picks locked.mcv and presses the action button. That raises
        // the login as a nested modal through this same hook, which cancels it with 0, and then
        // the manager is rejected.
        registry.messages.onModal = [&](QDialog& dialog) {
            const QString name = dialog.objectName();
            QWidget* owner = dialog.parentWidget();
            owners[name] = owner ? owner->objectName() : QString();
            if (owner)
                offsets[name] = dialog.geometry().center() - owner->frameGeometry().center();
            if (name == "frmManageDB") {
                dialog.show();
                auto* list = dialog.findChild<QListWidget*>("lstFiles");
                list->setCurrentItem(list->findItems("locked.mcv", Qt::MatchExactly).first());
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdAction"), Qt::LeftButton);
                dialog.reject();
            }
            return 0;
        };
        // Another author's protected file asks for its password in the manager.
        registry.program.database().Header.Author = "Someone else";
        designer.findChild<QAction*>("mnuAbout")->trigger();
        designer.findChild<QAction*>("mnuOpen")->trigger();
        designer.findChild<QAction*>("mnuShowTips")->trigger();

        QCOMPARE(owners.value("frmAbout"), QString("frmDesign"));
        QCOMPARE(owners.value("frmManageDB"), QString("frmDesign"));
        QCOMPARE(owners.value("frmLogin"), QString("frmManageDB"));
        // Centring is checked only for About and the login; the manager's place is not checked.
        for (const QString& name : {QString("frmAbout"), QString("frmLogin")})
            QVERIFY2(offsets.value(name).manhattanLength() <= 2, qPrintable(name));
        // The login goes back to a window that outlives the manager.
        QCOMPARE(registry.windows.Login().parentWidget(), &designer);
        // The tip window also belongs to the Designer. It is shown without a modal loop, so it is
        // still visible afterwards.
        QCOMPARE(registry.windows.Tip().parentWidget(), &designer);
        QVERIFY(registry.windows.Tip().isVisible());
    }

    // Back from a run or from the Designer, the menu still has the database chosen before.
    void menuKeepsTheChosenDatabase() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        WriteDatabase(folder.path(), "second.mcv");
        ProgramRegistry registry(folder.path());
        QVERIFY(registry.windows.Start());
        frmMainMenu& menu = registry.windows.MainMenu();
        auto* list = menu.findChild<QComboBox*>("cboFileList");
        // Index 1 is second.mcv, because the folder's files are listed by name.
        list->setCurrentIndex(1);

        Click(menu, "cmdMenu0");
        registry.windows.QuizScreen().BackToMainMenu();
        QVERIFY(menu.isVisible());
        QCOMPARE(list->currentText(), QString("second.mcv"));

        menu.UseCtrlProbe([] { return true; });
        Click(menu, "cmdMenu0");
        QVERIFY(registry.windows.Designer().isVisible());
        registry.windows.Designer().close();
        QVERIFY(menu.isVisible());
        QCOMPARE(list->currentText(), QString("second.mcv"));
        // WriteDatabase titles each file with its own name, so the title proves which database was
        // loaded.
        QCOMPARE(registry.program.database().Header.Title.Trimmed(), QString("second.mcv"));
    }

    void windowsAreMadeOnceAndClosedTogether() {
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "first.mcv");
        ProgramRegistry registry(folder.path());
        // With AskOnExit set to "0" before Start, quitting from the menu below asks no question.
        registry.store.Save(ApplicationName, GeneralSection, "AskOnExit", "0");
        QVERIFY(registry.windows.Start());
        ProgramWindows& windows = registry.windows;
        // Each accessor hands back the same window on every call.
        QCOMPARE(&windows.Login(), &windows.Login());
        QCOMPARE(&windows.Tip(), &windows.Tip());
        QCOMPARE(&windows.About(), &windows.About());
        QCOMPARE(windows.Login().objectName(), QString("frmLogin"));
        QCOMPARE(windows.Tip().objectName(), QString("frmTip"));

        // Create opens an empty Designer without any message.
        Click(windows.MainMenu(), "cmdCreate");
        QVERIFY(registry.messages.texts().isEmpty());
        QVERIFY(windows.Designer().isVisible() && !windows.MainMenu().isVisible());
        QCOMPARE(QuestionListOf(windows.Designer())->count(), 0);
        windows.Designer().close();
        QVERIFY(windows.MainMenu().isVisible() && !windows.Designer().isVisible());

        // The quiz screen is shown by hand so that the menu's quit (cmdMenu2) has to hide it too.
        windows.QuizScreen().show();
        Click(windows.MainMenu(), "cmdMenu2");
        QVERIFY(registry.program.session().Quitting());
        QVERIFY(!windows.MainMenu().isVisible() && !windows.QuizScreen().isVisible());
    }

    // Through the real windows: a protected database selected in the Main Menu lends nothing to a
    // new questionnaire, so the Designer's File > Open of that file asks for its own password.
    void newQuestionnaireOpensAProtectedFileOnlyWithItsPassword_data() {
        QTest::addColumn<QString>("typed"); // empty: the login is cancelled
        QTest::addColumn<bool>("opens");
        QTest::addRow("cancelled") << QString() << false;
        QTest::addRow("wrong password") << "guess" << false;
        QTest::addRow("right password") << "Secret" << true;
    }
    void newQuestionnaireOpensAProtectedFileOnlyWithItsPassword() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        WriteDatabase(folder.path(), "locked.mcv", "Secret");
        ProgramRegistry registry(folder.path());
        // Tips at start-up are turned off, so no tip window joins the recorded dialogs.
        registry.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
        QVERIFY(registry.windows.Start());
        QCOMPARE(registry.windows.MainMenu().findChild<QComboBox*>("cboFileList")->currentText(),
                 "locked.mcv");
        Click(registry.windows.MainMenu(), "cmdCreate");
        frmDesign& designer = registry.windows.Designer();
        QVERIFY(designer.isVisible());
        // Selecting the protected file in the menu does not carry its password into the new
        // questionnaire.
        QVERIFY(!registry.program.database().Header.HasPassword());

        QStringList dialogs;
        // The manager picks locked.mcv and presses the action button, which asks for the login.
        // The login gets the typed password, or is left alone when none is typed, and the hook
        // returns whatever result the dialog holds.
        registry.messages.onModal = [&](QDialog& dialog) {
            dialogs.append(dialog.objectName());
            if (dialog.objectName() == "frmManageDB") {
                auto* files = dialog.findChild<QListWidget*>("lstFiles");
                files->setCurrentItem(files->findItems("locked.mcv", Qt::MatchExactly).value(0));
                dialog.findChild<QPushButton*>("cmdAction")->click();
            } else if (dialog.objectName() == "frmLogin" && !typed.isEmpty()) {
                dialog.findChild<QLineEdit*>("txtPass")->setText(typed);
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLogin"), Qt::LeftButton);
            }
            return dialog.result();
        };
        designer.findChild<QAction*>("mnuOpen")->trigger();
        // Every row sees the manager and then the login, in that order, the wrong password
        // included.
        QCOMPARE(dialogs, QStringList({"frmManageDB", "frmLogin"}));
        QCOMPARE(QuestionListOf(designer)->count(), opens ? 2 : 0);
        // The program's database moves to locked.mcv only when the right password was typed.
        QCOMPARE(registry.program.database().Path.endsWith("locked.mcv"), opens);
    }

    void secondCopyEnds() {
        QTemporaryDir folder;
        // A guard already holding the lock on the same folder makes this registry a second copy,
        // so Start fails after the one message.
        InstanceGuard running(folder.path());
        QVERIFY(running.TryAcquire());
        ProgramRegistry registry(folder.path());
        QVERIFY(!registry.windows.Start());
        QCOMPARE(registry.messages.texts(), QStringList{"The program is already running in the background."});
    }
};

QTEST_MAIN(tst_ProgramWindows)
#include "tst_ProgramWindows.moc"
