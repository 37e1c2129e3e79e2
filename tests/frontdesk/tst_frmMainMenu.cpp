// The Main Menu driven through its controls over a real database folder, with every service
// faked: start-up, the choices a database allows, starting a quiz, the Ctrl door to the
// Designer Page behind the login and the lock-out, the sound switch, About and Exit.
#include "AppPaths.h"
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "InstanceGuard.h"
#include "Lockout.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "SoundEffects.h"
#include "WidgetHelpers.h"
#include "frmAbout.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmMainMenu.h"
#include "frmMainMenuWindows.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Sentinel item count for WriteDatabase that makes it write a short byte string instead of a
// database. Being negative, it cannot match a real count. startUp still treats it as a listed
// file, because items != 0, but skips the tooltip check, because items > 0 fails.
constexpr int Unreadable = -1;

// The windows the menu opens, created on first use like the program's registry does.
class MenuFixture : public MainMenuWindows {
public:
    // The settings store is borrowed by reference, so a second fixture built over the same store
    // sees what the first one saved. The lockout test relies on this to stand for a restart, so
    // the store must outlive every fixture built on it.
    explicit MenuFixture(MemorySettingsStore& sharedStore, const QString& programFolder)
        : store(sharedStore), paths(programFolder) {
        // Past the first run, so the font notice stays out of the tests that do not ask for it.
        store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
    }
    // Releases the windows explicitly, the ones given menu.get() at construction before the menu
    // itself. Program, paths and the instance guard, which the windows were built with, are still
    // alive while this body runs.
    ~MenuFixture() override {
        about.reset();
        login.reset();
        quiz.reset();
        menu.reset();
    }

    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore& store;
    RecordingLauncher launcher;
    AppPaths paths;
    // Members are initialised in declaration order, so program must stay below every fake it takes
    // by reference; moved above them, it would receive references to members not yet constructed.
    Program program{{messages, sound, clock, random, store, launcher, paths}};
    // The guard the menu checks in Load. secondCopyIsRefused holds another guard over the same
    // folder to make that check fail.
    InstanceGuard instance{paths.ProgramFolder()};
    // Every ShowDesigner call lands here instead of opening a window, so tests compare the list of
    // entries requested.
    QList<DesignerEntry> designerEntries;
    // Read by the probe installed in Open at each press; setting it to true makes the next
    // cmdMenu0 click act as a Ctrl-click.
    bool ctrl = false;

    std::unique_ptr<frmMainMenu> menu;
    std::unique_ptr<frmMain> quiz;
    std::unique_ptr<frmLogin> login;
    std::unique_ptr<frmAbout> about;

    // Builds the menu only once but calls Load on every call, so a second Open stands for coming
    // back to the menu after a run or the Designer. A refused Load only warns, so the test itself
    // can check what happened.
    frmMainMenu& Open() {
        if (!menu) {
            menu = std::make_unique<frmMainMenu>(program, *this, instance);
            // The lambda captures this and reads ctrl when called, so changing ctrl after Open
            // still takes effect.
            menu->UseCtrlProbe([this] { return ctrl; });
        }
        if (!menu->Load())
            qWarning("the menu refused to load");
        return *menu;
    }

    // The quiz window is created on first use. Tests use a null quiz pointer to prove that no run
    // was ever started.
    bool StartQuiz(QuizRequest request) override {
        if (!quiz)
            quiz = std::make_unique<frmMain>(program);
        return quiz->Start(std::move(request));
    }
    // Created on first use with the menu as its owner; placement checks that the login dialog's
    // parent is the menu.
    frmLogin& Login() override {
        if (!login)
            login = std::make_unique<frmLogin>(program, menu.get());
        return *login;
    }
    // Same lazy creation and owner as Login; aboutAndCreate expects exactly one modal named
    // frmAbout after cmdMenu3.
    frmAbout& About() override {
        if (!about)
            about = std::make_unique<frmAbout>(program, menu.get());
        return *about;
    }
    // Records the entry point only; the database loaded for the Designer stays in program, where
    // tests inspect it.
    void ShowDesigner(DesignerEntry entry) override { designerEntries.append(entry); }
    // Closes only the menu and the quiz window, and only those that are visible; login and about
    // are not touched here.
    void CloseAll() override {
        for (QWidget* window : {static_cast<QWidget*>(menu.get()), static_cast<QWidget*>(quiz.get())})
            if (window && window->isVisible())
                window->close();
    }

    // qFatal stops the whole run on an unknown object name, so a renamed control fails loudly
    // instead of dereferencing null.
    template <typename Control = QWidget> Control* Find(const QString& name) const {
        auto* control = menu->findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    // Near the left edge, where an option button's circle and caption are.
    void Click(const QString& name) {
        // Clicks at x = 8 and half the height, which lands on an option button's circle or caption
        // rather than empty space to its right.
        QWidget* control = Find(name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
};

// The databases live in "MCV Files" under the temporary program folder; startUp checks that the
// menu creates this folder when it is missing.
QString DatabaseFolderOf(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath("MCV Files");
}

// A database of `items` items; Unreadable writes a file too short for a header.
void WriteDatabase(const QString& folder, const QString& name, int items, const QString& password = {}) {
    // Creates the folder first so a database can be written before the menu has ever run.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    if (items == Unreadable) {
        WriteBytes(path, "not a database");
        return;
    }
    QuizDatabase database;
    database.Path = path;
    // The title is the file name up to its first dot, padded with one space on each side. For
    // "alpha.mcv" that gives " alpha ": lblTitle shows "alpha", while its tooltip keeps the raw "
    // alpha ".
    database.Header.Title = QString(" %1 ").arg(name.section('.', 0, 0));
    database.Header.Author = "Quiz Team";
    database.Header.Password = password;
    // Items are cleared before filling, so the file holds exactly `items` questions; the tests
    // then derive counts such as 25 giving the choices 10 and 20.
    database.Items.clear();
    for (int number = 1; number <= items; ++number)
        database.Items.append(MakeItem(QString("Question %1?").arg(number), {"right", "b", "c", "d"}, 1));
    // Aborts the run, because every later check would be meaningless without the file.
    if (!WriteDatabaseFile(database).Ok())
        qFatal("could not write %s", qPrintable(path));
}

// Makes the sound folder under the program folder. With withFiles it adds one four-byte file,
// which the sound test shows is enough for sound to start on.
void MakeSoundFolder(const QTemporaryDir& folder, bool withFiles) {
    QDir(folder.path()).mkpath(SoundFolderName);
    if (withFiles)
        WriteBytes(QDir(folder.path()).filePath(QString(SoundFolderName) + "/correct_answer.wav"), "RIFF");
}

// Maps each fixed count choice to its question count, (choice + 1) * 10, and stops before
// AllAvailableChoice. With 25 items, opQNum0 and opQNum1 are enabled, giving {10, 20}; with 7
// items none is enabled, giving {}.
QList<int> EnabledNumbers(const MenuFixture& fixture) {
    QList<int> enabled;
    for (int choice = 0; choice < AllAvailableChoice; ++choice)
        if (fixture.Find(QString("opQNum%1").arg(choice))->isEnabled())
            enabled.append((choice + 1) * 10);
    return enabled;
}

// Returns the index of the first checked count option, including the all-available one, or -1 when
// none is checked.
int SelectedChoice(const MenuFixture& fixture) {
    for (int choice = 0; choice < QuestionCountChoices; ++choice)
        if (fixture.Find<QRadioButton>(QString("opQNum%1").arg(choice))->isChecked())
            return choice;
    return -1;
}

// Types the password and presses Login, as often as asked, in the login window.
std::function<int(QDialog&)> TypePasswords(const QStringList& passwords) {
    // Handler for a modal login window: it types each password in turn and presses Login. It stops
    // early once the window is hidden with a non-zero result. The dialog's result is returned as
    // the modal's result, so an empty list just reports the window unanswered.
    return [passwords](QDialog& dialog) {
        for (const QString& password : passwords) {
            if (!dialog.isVisible() && dialog.result() != 0)
                break;
            dialog.findChild<QLineEdit*>("txtPass")->setText(password);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLogin"), Qt::LeftButton);
        }
        return dialog.result();
    };
}

} // namespace

class tst_frmMainMenu : public QObject {
    Q_OBJECT
private slots:
    void startUp_data() {
        QTest::addColumn<int>("items"); // 0: the folder holds no database
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QList<int>>("enabledNumbers");
        QTest::addColumn<bool>("allAvailable");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("runQuestionCount");

        QTest::addRow("empty folder") << 0 << "-"
                                      << "-" << QList<int>{} << false << 0 << 10;
        QTest::addRow("7 items") << 7 << "Seven"
                                 << "Quiz Team" << QList<int>{} << true << AllAvailableChoice << 7;
        QTest::addRow("25 items") << 25 << "Seven"
                                  << "Quiz Team" << QList<int>{10, 20} << true << 0 << 10;
        QTest::addRow("unreadable") << Unreadable << "Error"
                                    << "-" << QList<int>{} << false << AllAvailableChoice << 0;
    }
    // Opens the menu over a folder holding no database, one database of a given size, or an
    // unreadable file, and checks every control the menu enables or fills from it.
    void startUp() {
        QFETCH(int, items);
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(QList<int>, enabledNumbers);
        QFETCH(bool, allAvailable);
        QFETCH(int, selected);
        QFETCH(int, runQuestionCount);

        QTemporaryDir folder;
        // With 0 items nothing is written, not even the folder, so the menu itself has to create
        // it.
        if (items != 0)
            WriteDatabase(DatabaseFolderOf(folder), "Seven.mcv", items);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();

        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QString("MC Veltrom - Main Menu"));
        QVERIFY(QDir(DatabaseFolderOf(folder)).exists()); // made when missing
        const bool listed = items != 0;
        auto* list = fixture.Find<QComboBox>("cboFileList");
        QCOMPARE(list->count(), listed ? 1 : 0);
        QCOMPARE(list->isEnabled(), listed);
        QCOMPARE(fixture.Find("cmdMenu0")->isEnabled(), listed);
        for (const char* frame : {"fraQuestionnaire", "fraMode", "fraQNum"})
            QCOMPARE(fixture.Find<QGroupBox>(frame)->isEnabled(), listed);
        QCOMPARE(fixture.Find("opMode0")->isEnabled(), listed);
        QCOMPARE(fixture.Text("lblTitle"), title);
        QCOMPARE(fixture.Text("lblAuName"), author);
        QCOMPARE(EnabledNumbers(fixture), enabledNumbers);
        QCOMPARE(fixture.Find("opQNum10")->isEnabled(), allAvailable);
        QCOMPARE(SelectedChoice(fixture), selected);
        QCOMPARE(fixture.menu->QuestionCount(), runQuestionCount);
        QVERIFY(fixture.Find<QRadioButton>("opMode1")->isChecked()); // a free run to begin with
        // Reading the selected file's header for the labels does not load it: the program's
        // document keeps its single item.
        QCOMPARE(fixture.program.database().ItemCount(), 1);
        // Only for a real item count; both the empty folder and Unreadable are excluded by items >
        // 0.
        if (items > 0)
            QCOMPARE(fixture.Find("opQNum10")->toolTip(),
                     QString(" All available questions in the database (%1) ").arg(items));
        // Neither an empty folder nor an unreadable file raises a message at start-up; both show
        // in the labels only.
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void titleToolTipAndSelectionFollowTheList() {
        QTemporaryDir folder;
        // Differently cased names and extensions are both listed; "alpha.mcv" comes first and
        // carries a password, which must not reach the program's document.
        WriteDatabase(DatabaseFolderOf(folder), "alpha.mcv", 25, "pw");
        WriteDatabase(DatabaseFolderOf(folder), "Beta.MCV", 7);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        auto* list = fixture.Find<QComboBox>("cboFileList");
        QCOMPARE(list->itemText(0), QString("alpha.mcv"));
        QCOMPARE(fixture.Find("lblTitle")->toolTip(), QString(" alpha "));
        // Showing a header opens nothing: the open document keeps no header of the selection.
        QVERIFY(!fixture.program.database().Header.HasPassword());

        // Changing the selection refreshes the labels and counts. With 7 items no fixed count
        // fits, so all-available is chosen and the run count becomes 7.
        list->setCurrentIndex(1);
        QCOMPARE(fixture.Text("lblTitle"), QString("Beta"));
        QCOMPARE(SelectedChoice(fixture), AllAvailableChoice);
        QCOMPARE(fixture.menu->QuestionCount(), 7);
        QVERIFY(!fixture.program.database().Header.HasPassword());
    }

    // An entry that cannot be read shows nothing of the entry selected before it.
    void unreadableEntriesClearTheLabels() {
        QTemporaryDir folder;
        const QString databases = DatabaseFolderOf(folder);
        WriteDatabase(databases, "alpha.mcv", 25, "pw");
        WriteDatabase(databases, "beta.mcv", 7);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        auto* list = fixture.Find<QComboBox>("cboFileList");
        QCOMPARE(list->count(), 2);
        // Each pass first selects alpha so the labels hold its values. Beta is then replaced: the
        // first pass puts a named pipe under its name, and the second removes it so the entry is
        // simply missing.
        for (const QString replacement : {"fifo", "missing"}) {
            list->setCurrentIndex(0);
            QCOMPARE(fixture.Text("lblTitle"), QString("alpha"));
            const QString beta = QDir(databases).filePath("beta.mcv");
            QFile::remove(beta);
            if (replacement == "fifo")
                QCOMPARE(mkfifo(QFile::encodeName(beta).constData(), 0600), 0);
            list->setCurrentIndex(1);
            QCOMPARE(fixture.Text("lblTitle"), QString("Error"));
            QCOMPARE(fixture.Text("lblAuName"), QString("-"));
            QVERIFY(!fixture.program.database().Header.HasPassword());
            // No count option is enabled for a broken entry, so no run length can be picked from
            // it.
            QCOMPARE(EnabledNumbers(fixture), QList<int>());
        }
    }

    void modeAndTimeOptions() {
        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        auto checked = [&](const QString& name) { return fixture.Find<QRadioButton>(name)->isChecked(); };

        // Choosing the timed mode checks the first time option. Going back to a free run clears
        // every time option, and picking a time option switches the mode back to timed.
        fixture.Click("opMode0");
        QVERIFY(checked("opTimeSub0"));
        fixture.Click("opMode1");
        for (int option = 0; option < TimeOptionCount; ++option)
            QVERIFY(!checked(QString("opTimeSub%1").arg(option)));
        fixture.Click("opTimeSub3");
        QVERIFY(checked("opMode0") && checked("opTimeSub3"));
        QCOMPARE(fixture.Find("opTimeSub4")->toolTip(), QString(" 45 secs. X No. of question "));
        // The second count option gives 20 questions.
        fixture.Click("opQNum1");
        QCOMPARE(fixture.menu->QuestionCount(), 20);
    }

    // The time limit is in seconds. The automatic option gives 45 s per question, so 20 questions
    // make 900 s, shown as "15:00"; 3600 s shows as "01:00:00"; a free run has no limit and shows
    // "-:-".
    void startQuiz_data() {
        QTest::addColumn<QString>("timeOption"); // empty: a free run
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<bool>("byEnter"); // pressed on the focused option button

        QTest::addRow("free") << QString() << 0 << "-:-" << false;
        QTest::addRow("automatic, 20 questions") << "opTimeSub4" << 900 << "15:00" << true;
        QTest::addRow("1 hour") << "opTimeSub0" << 3600 << "01:00:00" << false;
    }
    void startQuiz() {
        QFETCH(QString, timeOption);
        QFETCH(int, limit);
        QFETCH(QString, timeLabel);
        QFETCH(bool, byEnter);

        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();
        // An empty time option leaves the menu in its initial free mode.
        if (!timeOption.isEmpty())
            fixture.Click(timeOption);
        fixture.Click("opQNum1");
        // After the click, the count option has the focus, and Return on it starts the run just
        // like the Start button.
        if (byEnter)
            QTest::keyClick(fixture.Find("opQNum1"), Qt::Key_Return);
        else
            fixture.Click("cmdMenu0");

        QVERIFY(fixture.quiz && fixture.quiz->isVisible());
        QVERIFY(!menu.isVisible());
        frmMain& quiz = *fixture.quiz;
        QCOMPARE(int(quiz.Request().timeLimit), limit);
        QCOMPARE(quiz.Request().questionCount, 20);
        QCOMPARE(quiz.findChild<QLabel*>("lblTimer")->text(), timeLabel);
        QCOMPARE(quiz.findChild<QLabel*>("lblRemaining")->text(), QString("Question 1 of 20"));
        QCOMPARE(quiz.windowTitle(), QString("Zuzezuza Zazudi Veltrom - quiz"));
        // Starting a run does load the database into the program, with all 25 items and the file's
        // path, unlike merely selecting it.
        QCOMPARE(fixture.program.database().ItemCount(), 25);
        QCOMPARE(fixture.program.database().Path, QDir(DatabaseFolderOf(folder)).filePath("quiz.mcv"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // A file gone since the list was read, or one that no longer loads, keeps the menu.
    void startQuizRefused_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addRow("deleted")
            << "delete"
            << "The selected MCV file may have been moved or deleted from the folder \"%1\"."
            << "Start Quiz";
        QTest::addRow("records cut off")
            << "cut"
            << "An error occured while loading the database. Please report this to "
               "the author.\nError Description: 3 (ELDB)"
            << "Error";
        QTest::addRow("a FIFO in its place")
            << "fifo" << LoadFailedMessage(ErrorNumber(DataError::OpenFailed), "Not a regular file")
            << "Error";
    }
    void startQuizRefused() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, title);

        QTemporaryDir folder;
        const QString path = QDir(DatabaseFolderOf(folder)).filePath("quiz.mcv");
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();
        // The run is made timed, then the file is changed after the menu has listed it, so only
        // the start-up check can catch the change.
        fixture.Click("opTimeSub2");
        if (change == "cut")
            WriteBytes(path, ReadBytes(path).left(QuizHeader::StoredSize + 4 + 10));
        else
            QFile::remove(path);
        // The file was removed just above, so the pipe takes its exact path.
        if (change == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        fixture.Click("cmdMenu0");
        // Only the "deleted" message holds %1; it is filled with the database folder's path.
        QCOMPARE(fixture.messages.texts(),
                 QStringList{QString(message).replace("%1", DatabaseFolderOf(folder))});
        QCOMPARE(fixture.messages.shown.first().title, title);
        QVERIFY(menu.isVisible());
        QVERIFY(!fixture.quiz || !fixture.quiz->isVisible());
        // A refused start leaves the program's document as before: no path and one item.
        QVERIFY(fixture.program.database().Path.isEmpty());
        QCOMPARE(fixture.program.database().ItemCount(), 1);
    }

    void ctrlStartEntersDesigner_data() {
        QTest::addColumn<QString>("password"); // of the database
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("loginsShown");

        // Without a password the Designer opens with no login window; the "case differs" row shows
        // the password comparison is case-sensitive.
        QTest::addRow("no password") << QString() << QStringList{} << true << 0;
        QTest::addRow("right password") << "Secret" << QStringList{"Secret"} << true << 1;
        QTest::addRow("case differs") << "Secret" << QStringList{"secret"} << false << 1;
    }
    void ctrlStartEntersDesigner() {
        QFETCH(QString, password);
        QFETCH(QStringList, typed);
        QFETCH(bool, entered);
        QFETCH(int, loginsShown);

        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25, password);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        // The handler must be set before the click, because the login window is shown modally
        // during it.
        fixture.messages.onModal = TypePasswords(typed);
        fixture.ctrl = true;
        fixture.Click("cmdMenu0");

        QCOMPARE(fixture.messages.modals.size(), loginsShown);
        if (loginsShown > 0)
            QCOMPARE(fixture.messages.modals.first()->objectName(), QString("frmLogin"));
        QCOMPARE(fixture.designerEntries,
                 entered ? QList<DesignerEntry>{DesignerEntry::EditDatabase} : QList<DesignerEntry>{});
        // Entering the Designer loads the database, so the program holds its 25 items; a refused
        // login leaves the single item.
        QCOMPARE(fixture.program.database().ItemCount(), entered ? 25 : 1);
        // A Ctrl-click never starts a run, not even after a refused login.
        QVERIFY(!fixture.quiz);
    }

    // Five wrong passwords lock every entry for 180 seconds, across a restart of the program.
    void lockoutRefusesCtrlStartAcrossRestart() {
        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25, "Secret");
        MemorySettingsStore store;
        // Kept outside the block so the restarted fixture can set its clock relative to the same
        // moment.
        QDateTime lockedAt;
        {
            MenuFixture fixture(store, folder.path());
            fixture.Open();
            fixture.ctrl = true;
            // All five wrong passwords go into the one login window opened by this click.
            fixture.messages.onModal = TypePasswords({"a", "b", "c", "d", "e"});
            fixture.Click("cmdMenu0");
            QVERIFY(fixture.program.session().LockoutStart());
            lockedAt = fixture.clock.now;

            // 100 s into the 180 s lock-out, 80 s remain, and the refusal names that number
            // without showing the login window.
            fixture.clock.now = lockedAt.addSecs(100);
            fixture.messages.shown.clear();
            fixture.messages.modals.clear();
            fixture.Click("cmdMenu0");
            QCOMPARE(fixture.messages.texts(), QStringList{LockoutMessage(80)});
            QCOMPARE(fixture.messages.shown.first().title, QString("Admin Login"));
            QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Exclamation);
            QVERIFY(fixture.messages.modals.isEmpty());

            // AskOnExit set to 0 lets Exit close at once, which writes the lock-out start to the
            // shared store.
            fixture.program.settings().AskOnExit = 0;
            fixture.Click("cmdMenu2");
            QVERIFY(!fixture.menu->isVisible());
        }
        MenuFixture restarted(store, folder.path());
        // 150 s after locking, 180 − 150 = 30 s remain, read back from the store by the new
        // fixture.
        restarted.clock.now = lockedAt.addSecs(150);
        restarted.Open();
        restarted.ctrl = true;
        restarted.Click("cmdMenu0");
        QCOMPARE(restarted.messages.texts(), QStringList{LockoutMessage(30)});

        // At exactly 180 s the lock-out is over, so the boundary counts as expired.
        restarted.clock.now = lockedAt.addSecs(180);
        restarted.messages.onModal = TypePasswords({"Secret"});
        restarted.Click("cmdMenu0");
        QCOMPARE(restarted.messages.modals.size(), 1);
        QCOMPARE(restarted.designerEntries, QList<DesignerEntry>{DesignerEntry::EditDatabase});
        // A successful login clears the lock-out start.
        QVERIFY(!restarted.program.session().LockoutStart());
    }

    // Sound starts off when there is nothing to play, and cannot be switched on then.
    void sound_data() {
        QTest::addColumn<bool>("soundFolder");
        QTest::addColumn<bool>("soundFile");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("afterClick");
        QTest::addColumn<QStringList>("messages");

        QTest::addRow("no SE folder") << false << false << false << "Sound: OFF"
                                      << "Sound: OFF" << QStringList{};
        QTest::addRow("SE without files") << true << false << true << "Sound: OFF"
                                          << "Sound: OFF" << QStringList{"Missing sound files."};
        QTest::addRow("sound files there") << true << true << true << "Sound: ON"
                                           << "Sound: OFF" << QStringList{};
    }
    // Checks the sound button's state and caption for each sound folder setup, the effect of one
    // click, and the sound tooltip on the quiz screen.
    void sound() {
        QFETCH(bool, soundFolder);
        QFETCH(bool, soundFile);
        QFETCH(bool, buttonEnabled);
        QFETCH(QString, caption);
        QFETCH(QString, afterClick);
        QFETCH(QStringList, messages);

        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25);
        if (soundFolder)
            MakeSoundFolder(folder, soundFile);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        auto* button = fixture.Find<QPushButton>("cmdMenu1");
        QCOMPARE(button->isEnabled(), buttonEnabled);
        QCOMPARE(button->text(), caption);
        // The session's sound flag follows the caption shown at start-up.
        QCOMPARE(fixture.program.session().SoundOn(), caption == "Sound: ON");
        if (buttonEnabled)
            fixture.Click("cmdMenu1");
        QCOMPARE(button->text(), afterClick);
        QCOMPARE(fixture.messages.texts(), messages);

        // The quiz screen's icon tells the same.
        fixture.messages.shown.clear();
        fixture.Click("cmdMenu0");
        QCOMPARE(fixture.quiz->findChild<QLabel*>("imgSound")->toolTip(),
                 QString(" Sound: %1 ").arg(afterClick == "Sound: ON" ? "ON" : "OFF"));
    }

    void exitProgram_data() {
        QTest::addColumn<int>("askOnExit");
        QTest::addColumn<QList<MsgResult>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("questions");

        QTest::addRow("no question asked") << 0 << QList<MsgResult>{} << true << 0;
        QTest::addRow("answered yes") << 1 << QList<MsgResult>{MsgResult::Yes} << true << 1;
        QTest::addRow("answered no") << 1 << QList<MsgResult>{MsgResult::No} << false << 1;
    }
    // Checks whether Exit asks for confirmation, whether the menu closes, and whether the lock-out
    // start is saved.
    void exitProgram() {
        QFETCH(int, askOnExit);
        QFETCH(QList<MsgResult>, answers);
        QFETCH(bool, closed);
        QFETCH(int, questions);

        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25);
        MemorySettingsStore store;
        // Saved before Open so Load reads it.
        store.Save(ApplicationName, GeneralSection, "AskOnExit", QString::number(askOnExit));
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();
        // A lock-out started 10 s ago is placed in the session only. The store receives it only
        // when the program really closes, and an answered No leaves the store empty.
        const qint64 lockedAt = fixture.clock.now.toSecsSinceEpoch() - 10;
        fixture.program.session().RestoreLockout(lockedAt);
        for (MsgResult answer : answers)
            fixture.messages.answers.enqueue(answer);

        fixture.Click("cmdMenu2");
        QCOMPARE(fixture.messages.shown.size(), questions);
        if (questions > 0) {
            QCOMPARE(fixture.messages.shown.first().text, QString("Exit program?"));
            QCOMPARE(fixture.messages.shown.first().buttons, MsgButtons::YesNo);
        }
        QCOMPARE(menu.isVisible(), !closed);
        QCOMPARE(fixture.program.session().Quitting(), closed);
        QCOMPARE(ReadLockoutStart(store), closed ? std::optional<qint64>(lockedAt) : std::nullopt);
    }

    // The window manager's close counts as Exit Program.
    void closingTheWindowAsksLikeExit() {
        // No AskOnExit is stored here and the close still asks, so a missing setting asks too; no
        // database is needed.
        QTemporaryDir folder;
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();
        fixture.messages.answers.enqueue(MsgResult::No);
        // QWidget::close returns false when the close event was ignored, which is what answering
        // No does.
        QVERIFY(!menu.close());
        QVERIFY(menu.isVisible());
        fixture.messages.answers.enqueue(MsgResult::Yes);
        QVERIFY(menu.close());
        QVERIFY(fixture.program.session().Quitting());
    }

    void aboutAndCreate() {
        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25, "Secret");
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        fixture.Click("cmdMenu3");
        QCOMPARE(fixture.messages.modals.size(), 1);
        QCOMPARE(fixture.messages.modals.first()->objectName(), QString("frmAbout"));

        // A path is set first, so the Create button's clearing of it shows.
        fixture.program.database().Path = "somewhere.mcv";
        fixture.Click("cmdCreate");
        QCOMPARE(fixture.designerEntries, QList<DesignerEntry>{DesignerEntry::NewQuestionnaire});
        QVERIFY(fixture.program.database().Path.isEmpty());
        QCOMPARE(fixture.program.database().ItemCount(), 1);
        // Nothing of the selected database's header (its password) goes with the new questionnaire.
        const QuizHeader& header = fixture.program.database().Header;
        // Every stored header field is blank after Create, so the selected file's password does
        // not carry over.
        for (const FixedText* field : header.FieldsInFileOrder())
            QVERIFY2(field->Trimmed().isEmpty(), qPrintable(field->Raw()));

        // Load reads the settings again on every call, so the button hides on the next Open.
        store.Save(ApplicationName, GeneralSection, "ShowCreateButton", "0");
        fixture.Open();
        QVERIFY(!fixture.Find("cmdCreate")->isVisible());
    }

    // The menu is centred on the screen with its real size; the windows it opens belong to it and
    // come up over its middle.
    void placement() {
        QTemporaryDir folder;
        WriteDatabase(DatabaseFolderOf(folder), "quiz.mcv", 25, "Secret");
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        frmMainMenu& menu = fixture.Open();
        // The available geometry leaves out task bars, so this is the middle the menu is compared
        // against.
        const QPoint screenMiddle = menu.screen()->availableGeometry().center();
        // A few pixels for the window frame; a menu centred at the toolkit's default size is off by
        // dozens.
        QVERIFY2((menu.geometry().center() - screenMiddle).manhattanLength() <= 6,
                 qPrintable(QString("menu at %1,%2").arg(menu.x()).arg(menu.y())));
        QCOMPARE(fixture.Text("lblTitleCaption"), QString("Title"));
        QCOMPARE(fixture.Text("lblAuthorCaption"), QString("Author"));

        QList<QPoint> offsets;
        QList<QWidget*> owners;
        // Records each modal's parent and its offset from the menu's middle. Returning 0 closes it
        // unanswered, so the Ctrl-click's login is refused.
        fixture.messages.onModal = [&](QDialog& dialog) {
            owners.append(dialog.parentWidget());
            offsets.append(dialog.geometry().center() - menu.frameGeometry().center());
            return 0;
        };
        // About is opened first and the login second; both must report the menu as their parent.
        fixture.Click("cmdMenu3");
        fixture.ctrl = true;
        fixture.Click("cmdMenu0");
        QCOMPARE(owners, QList<QWidget*>({&menu, &menu}));
        for (const QPoint& offset : offsets)
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // Coming back from a run or the Designer, the menu keeps the database chosen before, while it
    // is still there.
    void loadKeepsTheChosenDatabase() {
        QTemporaryDir folder;
        for (const char* name : {"alpha.mcv", "beta.mcv", "gamma.mcv"})
            WriteDatabase(DatabaseFolderOf(folder), name, 25);
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        fixture.Open();
        auto* list = fixture.Find<QComboBox>("cboFileList");
        // Beta is chosen before the second Open.
        list->setCurrentIndex(1);

        fixture.Open();
        QCOMPARE(list->currentText(), QString("beta.mcv"));
        QCOMPARE(fixture.Text("lblTitle"), QString("beta"));
        // Beta holds 25 items, so the count falls back to the first option, 10 questions.
        QCOMPARE(fixture.menu->QuestionCount(), 10);

        QVERIFY(QFile::remove(QDir(DatabaseFolderOf(folder)).filePath("beta.mcv")));
        // With beta deleted, Load selects the first remaining entry.
        fixture.Open();
        QCOMPARE(list->currentText(), QString("alpha.mcv"));
        QCOMPARE(fixture.Text("lblTitle"), QString("alpha"));
    }

    // Expected start-up messages for a first run, a later run and a general setting that is not a
    // number.
    void startUpMessages_data() {
        QTest::addColumn<SettingPairs>("general");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QStringList>("expected");

#ifdef Q_OS_WIN
        const QString fontNotice =
            "You don't currently have the font \"Segoe UI\" installed on your machine, though this program "
            "heavily uses the font on the whole UI, and without it, some things may look ugly.\n"
            "It should come pre-installed on Windows OS by Microsoft.";
        // The notice is expected only when the font is missing on the machine running the tests.
        const QStringList firstRun = FontInstalled("Segoe UI") ? QStringList{} : QStringList{fontNotice};
#else
        // Elsewhere the program uses the desktop's own font: there is nothing to tell.
        const QStringList firstRun;
#endif
        QTest::addRow("first run") << SettingPairs{} << true << firstRun;
        QTest::addRow("later run") << SettingPairs{} << false << QStringList{};
        QTest::addRow("a setting that is no number")
            << SettingPairs{{"AskOnExit", "yes"}} << false << QStringList{"Error retrieving settings."};
    }
    void startUpMessages() {
        QFETCH(SettingPairs, general);
        QFETCH(bool, firstRun);
        QFETCH(QStringList, expected);

        QTemporaryDir folder;
        MemorySettingsStore store;
        MenuFixture fixture(store, folder.path());
        // The fixture's constructor marked the first run as done; deleting the section afterwards
        // makes this Load a first run again.
        if (firstRun)
            store.DeleteSection(ApplicationName, MiscSection);
        for (const auto& [key, value] : general)
            store.Save(ApplicationName, GeneralSection, key, value);
        frmMainMenu& menu = fixture.Open();
        QCOMPARE(fixture.program.session().FirstRun(), firstRun);
        // The font notice comes once the menu is on screen.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.messages.texts(), expected);
        QVERIFY(menu.isVisible());
        if (!expected.isEmpty() && firstRun)
            QCOMPARE(fixture.messages.shown.first().title, QString("Zuzezuza Zazudi Veltrom - Missing Font"));
        // The notice is told once a run, not at every return to the menu.
        fixture.messages.shown.clear();
        fixture.Open();
        QCoreApplication::processEvents();
        // A second Load repeats the settings error, since the bad value is still stored, but not
        // the first-run notice, so only a bad setting gives one message.
        QCOMPARE(fixture.messages.texts().size(), general.isEmpty() ? 0 : 1);
    }

    void secondCopyIsRefused() {
        QTemporaryDir folder;
        MemorySettingsStore store;
        // Another guard over the same folder is held first, standing for a running copy.
        InstanceGuard running(folder.path());
        QVERIFY(running.TryAcquire());
        MenuFixture fixture(store, folder.path());
        // Built directly instead of through Open, so the refused Load's result is checked here and
        // no Ctrl probe is installed.
        fixture.menu = std::make_unique<frmMainMenu>(fixture.program, fixture, fixture.instance);
        QVERIFY(!fixture.menu->Load());
        QCOMPARE(fixture.messages.texts(), QStringList{"The program is already running in the background."});
        QCOMPARE(fixture.messages.shown.first().title, QString("Multiple Instance Not Allowed"));
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Critical);
        // The menu is never shown when the guard cannot be taken.
        QVERIFY(!fixture.menu->isVisible());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_frmMainMenu)
#include "tst_frmMainMenu.moc"
