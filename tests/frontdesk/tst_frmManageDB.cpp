// The database manager driven through its controls: Save As (new, replacing, refused names, a
// failed save), Open (with the password of another author's file, unsaved changes and the
// lock-out), Delete, and the inline title and author editor.
#include "AppPaths.h"
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "Fakes.h"
#include "Lockout.h"
#include "ManageDBDesigner.h"
#include "Program.h"
#include "frmLogin.h"
#include "frmManageDB.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(MsgResult)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
constexpr char ReplaceQuestion[] =
    "File with specified name already exists. Replace it?\n(WARNING: This action cannot be undone).";
constexpr char ActionFailed[] = "An error occured while trying to perform the last operation.";
constexpr char UnsavedQuestion[] = "You haven't saved the changes made to the current database.\nDo you want "
                                   "to save it now before loading the new one? If you choose NO, all your "
                                   "modifications will not be saved.";

// Looks a child up by object name at any depth below the window. A missing control stops the whole
// run with qFatal instead of returning null, so callers use the result without checking it.
// Control defaults to QWidget, which is enough for clicks.
template <typename Control = QWidget> Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// Stands in for the designer the manager reports to. The bool fields are settings the manager
// reads through the overrides, and the int fields other than count are counters the tests check
// after the dialog closes.
class FakeDesigner : public ManageDBDesigner {
public:
    // Returned by QuestionCount. The open test expects lblNum to read "3" before any file is
    // selected.
    int count = 3;
    // When true, the open test queues a Yes and expects the unsaved-changes question before the
    // file loads.
    bool saveEnabled = false;
    // Result that SaveDatabaseCommand hands back. The open test expects no file to load when it is
    // false.
    bool saveSucceeds = true;
    // Counts calls to SaveDatabaseCommand, whether or not they succeed.
    int saveCommands = 0;
    // Counts DatabaseSaved notifications. The tests expect one for each successful Save As and
    // none after a failed or cancelled one.
    int saved = 0;
    // Counts DatabaseOpened notifications. The open tests expect 1 exactly when a file was loaded.
    int opened = 0;

    int QuestionCount() const override { return count; }
    bool SaveCommandEnabled() const override { return saveEnabled; }
    bool SaveDatabaseCommand() override {
        ++saveCommands;
        return saveSucceeds;
    }
    void DatabaseSaved() override { ++saved; }
    void DatabaseOpened() override { ++opened; }
};

// Builds a Program from fakes and two temporary folders, then a login form and the manager under
// test. Members are initialised in declaration order, so the services and folders exist before
// program is built, and program, designer and login exist before manager, which is given all
// three.
struct ManagerFixture {
    // Records every message shown and answers each question from its queue. The tests queue
    // answers before they show the dialog that asks.
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    // The databases live with the user's files, apart from the program's data.
    QTemporaryDir programFolder;
    // Kept apart from programFolder so refusedNames can check that nothing but the database folder
    // appears in it.
    QTemporaryDir userFolder;
    // The first two paths given to AppPaths point into programFolder and the third into
    // userFolder. Folder() derives the database folder from these paths through DatabaseFolder.
    Program program{{messages, sound, clock, random, store, launcher,
                     AppPaths(programFolder.path(), programFolder.path(), userFolder.path())}};
    FakeDesigner designer;
    // Built with no parent. onModal compares each dialog's address with this object to send
    // password prompts to TypePassword.
    frmLogin login{program, nullptr};
    frmManageDB manager{program, login, designer, nullptr};
    // The user's part in the manager, and the passwords typed into the login (a null one cancels).
    std::function<void(frmManageDB&)> inManager;
    // Taken one per login prompt, in order. Once the list is empty the prompt is cancelled.
    QStringList passwords;
    // Holds the window title of each login prompt, so the tests can check whether a login was
    // asked for at all.
    QStringList loginCaptions;

    // Creates the database folder with any missing parents. It gives the open database sample
    // content with an empty path, sets its author and marks the document modified, so the
    // IsModified checks show whether a save cleared the flag.
    ManagerFixture() {
        QDir().mkpath(Folder());
        // The empty path lets failed saves and failed opens be detected later by the path still
        // being empty.
        program.database() = SampleDatabase({});
        program.database().Header.Author = "Open Author";
        program.document().SetModified(true);
        // Intercepts every modal dialog. The login prompt goes to TypePassword. Any other dialog
        // (the manager) is shown, waited on until it is active so that QTest key and mouse events
        // reach it, run through the test's script, then hidden. Its result is returned as the
        // modal exit code.
        messages.onModal = [this](QDialog& dialog) {
            if (&dialog == &login)
                return TypePassword(dialog);
            dialog.show();
            // A window that never becomes active only raises a warning. The checks that follow are
            // what fail.
            if (!QTest::qWaitForWindowActive(&dialog))
                qWarning("manager not active");
            inManager(manager);
            // Hiding after the script means a script that left the window open (a refused name, a
            // failed save) still ends the modal call. The result stays whatever accept or reject
            // last set.
            dialog.hide();
            return dialog.result();
        };
    }

    QString Folder() const { return DatabaseFolder(program.services().paths); }
    QString PathOf(const QString& name) const { return QDir(Folder()).filePath(name); }

    // Writes a sample database straight into the folder, bypassing the manager. The separate quiet
    // message sink keeps any messages from this write out of fixture.messages, so the tests count
    // only the manager's messages.
    void WriteFile(const QString& name, const QString& title, const QString& author = "Ann",
                   const QString& password = {}) {
        QuizDatabase database = SampleDatabase(PathOf(name));
        database.Header.Title = title;
        database.Header.Author = author;
        database.Header.Password = password;
        ScriptedMessages quiet;
        // QVERIFY in a helper returns only from the helper, but the failure is still recorded for
        // the test.
        QVERIFY(SaveDatabase(database, quiet));
    }

    // Plays the user at the login prompt. It records the caption and takes the next password. An
    // empty list cancels; otherwise the password is typed into txtPass and cmdLogin is clicked.
    // For example, {"nope"} against a file protected by "pw" leaves the prompt visible, so it is
    // rejected and Rejected is returned.
    int TypePassword(QDialog& dialog) {
        loginCaptions.append(dialog.windowTitle());
        // An exhausted list gives a null QString, which is the cancel case below.
        const QString typed = passwords.isEmpty() ? QString() : passwords.takeFirst();
        if (typed.isNull()) {
            QTest::mouseClick(Find(dialog, "cmdCancel"), Qt::LeftButton);
        } else {
            QTest::keyClicks(Find<QLineEdit>(dialog, "txtPass"), typed);
            QTest::mouseClick(Find(dialog, "cmdLogin"), Qt::LeftButton);
        }
        // A wrong password leaves the window open; the user gives up.
        if (dialog.isVisible() || dialog.result() != QDialog::Accepted)
            dialog.reject();
        return dialog.result();
    }

    // Selects the one item whose text matches exactly, the way a click would, so the manager
    // reacts to a current-item change. Zero or several matches fail the check and leave the
    // selection as it was.
    void Select(const QString& name) {
        auto* list = Find<QListWidget>(manager, "lstFiles");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        list->setCurrentItem(found.first());
    }
    // Clears the box and types key by key, so the manager sees edits as it would from a user.
    void TypeName(const QString& name) {
        auto* box = Find<QLineEdit>(manager, "txtFilename");
        box->clear();
        QTest::keyClicks(box, name);
    }
    // cmdAction saves in the Save As mode and opens in the Open mode.
    void ClickAction() { QTest::mouseClick(Find(manager, "cmdAction"), Qt::LeftButton); }
    QString Caption(const char* name) { return Find<QLabel>(manager, name)->text(); }
    // Loads the named file from disk on its own, apart from the manager's state. A failure only
    // warns and returns the partly filled database, so the comparisons that follow are what fail.
    QuizDatabase ReadBack(const QString& name) {
        QuizDatabase database;
        database.Path = PathOf(name);
        ScriptedMessages quiet;
        if (!LoadDatabase(database, quiet))
            qWarning("cannot read %s back", qPrintable(name));
        return database;
    }
};
} // namespace

// Each slot builds its own ManagerFixture, so no files, answers or scripts carry over between
// tests. The _data slots supply rows that the slot of the same name reads with QFETCH.
class tst_frmManageDB : public QObject {
    Q_OBJECT

private slots:
    // existing is a file present beforehand (empty for none). typed is the name entered. answer is
    // the reply queued for the replace question. savedAs is the file expected afterwards.
    void saveAs_data() {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("savedAs"); // empty: nothing saved

        // "  Biology  " is trimmed and given the extension: "Biology.mcv". The queued None is
        // never used, since no file is there to ask about.
        QTest::addRow("new name in an empty folder") << ""
                                                     << "  Biology  " << MsgResult::None << "Biology.mcv";
        // An extension typed in capitals is kept as typed, not doubled.
        QTest::addRow("typed extension kept") << ""
                                              << "Biology.MCV" << MsgResult::None << "Biology.MCV";
        // "biology" matches "Biology.mcv" without regard to case. After Yes, the replaced file
        // keeps its listed name.
        QTest::addRow("existing name, Yes") << "Biology.mcv"
                                            << "biology" << MsgResult::Yes << "Biology.mcv";
        // After No, nothing is written and the window stays open until the script ends, so
        // SaveDatabaseAs returns false.
        QTest::addRow("existing name, No") << "Biology.mcv"
                                           << "Biology" << MsgResult::No << "";
    }

    void saveAs() {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(MsgResult, answer);
        QFETCH(QString, savedAs);

        ManagerFixture fixture;
        if (!existing.isEmpty())
            fixture.WriteFile(existing, "Old biology", "Ann");
        fixture.messages.answers.enqueue(answer);
        bool stillOpen = false;
        // Checks the starting state of Save As: its caption, a hidden question count, the default
        // name "Untitled", and labels taken from the open database's header.
        fixture.inManager = [&](frmManageDB& manager) {
            QCOMPARE(manager.windowTitle(), "Save As...");
            QVERIFY(!Find(manager, "lblNum")->isVisible());
            QCOMPARE(Find<QLineEdit>(manager, "txtFilename")->text(), "Untitled");
            QCOMPARE(fixture.Caption("lblTitle"), "Capitals of Europe");
            QCOMPARE(fixture.Caption("lblAuthor"), "Open Author");
            fixture.TypeName(typed);
            fixture.ClickAction();
            // Read right after the click: a successful save closes the window, while a refused
            // replace leaves it open.
            stillOpen = manager.isVisible();
        };
        const bool saved = fixture.manager.SaveDatabaseAs();

        QCOMPARE(saved, !savedAs.isEmpty());
        QCOMPARE(stillOpen, savedAs.isEmpty());
        // Every row with an existing file types a name that matches it, so the replace question
        // appears exactly in those rows.
        QCOMPARE(fixture.messages.texts().contains(ReplaceQuestion), !existing.isEmpty());
        // With an empty folder a save leaves one file and a refusal none. With an existing file
        // there is one file either way, replaced or kept.
        QCOMPARE(QDir(fixture.Folder()).entryList(QDir::Files).size(), existing.isEmpty() ? int(saved) : 1);
        QCOMPARE(fixture.program.document().IsModified(), !saved);
        QCOMPARE(fixture.designer.saved, int(saved));
        if (!saved) {
            // No selects the existing file; the title, author and name given stay for the next try.
            QCOMPARE(Find<QListWidget>(fixture.manager, "lstFiles")->currentItem()->text(), existing);
            QCOMPARE(fixture.Caption("lblTitle"), "Capitals of Europe");
            QCOMPARE(Find<QLineEdit>(fixture.manager, "txtFilename")->text(), typed);
            QCOMPARE(fixture.ReadBack(existing).Header.Title.Trimmed(), "Old biology");
            return;
        }
        const QuizDatabase written = fixture.ReadBack(savedAs);
        QCOMPARE(fixture.program.database().Path, fixture.PathOf(savedAs));
        // Items are compared whole, so the saved file carries every question of the open database.
        QCOMPARE(written.Items, fixture.program.database().Items);
        QCOMPARE(written.Header.Title.Trimmed(), "Capitals of Europe");
        QCOMPARE(written.Header.Author.Trimmed(), "Open Author");
        QCOMPARE(written.Header.Created.Trimmed(), "March 14, 2026 - 09:26 AM");
    }

    // Save As starts from the open database's own title and author, so that saving under a new
    // name keeps them; what is not given is shown as such and stored as "-".
    void saveAsKeepsTheHeader_data() {
        // An empty optional leaves the header as a default QuizHeader, unlike a row that assigns
        // an empty string.
        QTest::addColumn<std::optional<QString>>("stored"); // nothing: a header never given one
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        // "  Capitals " is shown and written trimmed. "-", "" and a header never given one are all
        // shown as "<not specified>" and written as "-".
        QTest::addRow("given") << std::optional<QString>("  Capitals ") << "Capitals"
                               << "Capitals";
        QTest::addRow("dash") << std::optional<QString>("-") << "<not specified>"
                              << "-";
        QTest::addRow("blank") << std::optional<QString>("") << "<not specified>"
                               << "-";
        QTest::addRow("never given") << std::optional<QString>() << "<not specified>"
                                     << "-";
    }

    void saveAsKeepsTheHeader() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);

        ManagerFixture fixture;
        QuizHeader& header = fixture.program.database().Header;
        // Reset first, so the "never given" row sees only default fields.
        header = QuizHeader();
        if (stored) {
            header.Title = *stored;
            header.Author = *stored;
        }
        QStringList captions;
        fixture.inManager = [&](frmManageDB&) {
            captions = QStringList{fixture.Caption("lblTitle"), fixture.Caption("lblAuthor")};
            // Clicking at once saves under the default name, hence the ReadBack of "Untitled.mcv".
            fixture.ClickAction();
        };
        QVERIFY(fixture.manager.SaveDatabaseAs());

        QCOMPARE(captions, QStringList({shown, shown}));
        const QuizDatabase saved = fixture.ReadBack("Untitled.mcv");
        QCOMPARE(saved.Header.Title.Trimmed(), written);
        QCOMPARE(saved.Header.Author.Trimmed(), written);
    }

    // Refusing to replace a file keeps the title and author the user gave, for the name tried next.
    void refusedReplaceKeepsWhatWasTyped() {
        // A title confirmed with Enter must survive a refused replace: Biology collides and is
        // refused, Botany is new and saves with "Plants" and the unchanged author, and Biology's
        // file keeps its old title.
        ManagerFixture fixture;
        fixture.WriteFile("Biology.mcv", "Old biology", "Ann");
        // Only one answer is queued, because Botany does not exist and asks nothing.
        fixture.messages.answers.enqueue(MsgResult::No);
        fixture.inManager = [&](frmManageDB& manager) {
            auto* edit = Find<QPlainTextEdit>(manager, "txtEditText");
            // Clicking the title label opens the inline editor on txtEditText.
            QTest::mouseClick(Find(manager, "lblTitle"), Qt::LeftButton);
            QTest::keyClicks(edit, "Plants");
            QTest::keyClick(edit, Qt::Key_Return);
            fixture.TypeName("Biology");
            fixture.ClickAction();
            fixture.TypeName("Botany");
            fixture.ClickAction();
        };
        QVERIFY(fixture.manager.SaveDatabaseAs());

        QCOMPARE(fixture.ReadBack("Botany.mcv").Header.Title.Trimmed(), "Plants");
        QCOMPARE(fixture.ReadBack("Botany.mcv").Header.Author.Trimmed(), "Open Author");
        QCOMPARE(fixture.ReadBack("Biology.mcv").Header.Title.Trimmed(), "Old biology");
    }

    // Names that reach out of the folder with either slash, or that begin with a dot.
    void refusedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addRow("parent folder") << "../escaped";
        QTest::addRow("sub-folder") << "sub/quiz";
        QTest::addRow("backslash") << "..\\quiz";
        QTest::addRow("hidden") << ".hidden";
    }

    // Each refused name must bring one exclamation message and create nothing in or beside the
    // database folder. The script ends with the window open, so SaveDatabaseAs returns false and
    // the open database keeps its path and modified flag.
    void refusedNames() {
        QFETCH(QString, typed);

        ManagerFixture fixture;
        const QString originalPath = fixture.program.database().Path;
        fixture.inManager = [&](frmManageDB&) {
            fixture.TypeName(typed);
            fixture.ClickAction();
        };
        QVERIFY(!fixture.manager.SaveDatabaseAs());

        QCOMPARE(fixture.messages.shown.size(), 1);
        QVERIFY(fixture.messages.shown[0].text.startsWith("Please type a file name only"));
        QCOMPARE(fixture.messages.shown[0].icon, MsgIcon::Exclamation);
        // The only entry the user folder may hold is the database folder itself, so "../escaped"
        // cannot have left a file beside it.
        QCOMPARE(QDir(fixture.userFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{DatabaseFolderName});
        // QDir::Hidden is included so that a ".hidden" file would be counted too.
        QVERIFY(QDir(fixture.Folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(fixture.program.database().Path, originalPath);
        QVERIFY(fixture.program.document().IsModified());
    }

    void failedSaveStaysOpen() {
        ManagerFixture fixture;
        // A folder where the file should go cannot be replaced by a file.
        QVERIFY(QDir(fixture.Folder()).mkdir("Busy.mcv"));
        bool openAfterFailure = false;
        // The first click fails and must leave the window open. The second click, with a new name,
        // must succeed.
        fixture.inManager = [&](frmManageDB& manager) {
            fixture.TypeName("Busy");
            fixture.ClickAction();
            openAfterFailure = manager.isVisible();
            fixture.TypeName("Free");
            fixture.ClickAction();
        };
        QVERIFY(fixture.manager.SaveDatabaseAs());

        QVERIFY(openAfterFailure);
        // Only the title of the first message is checked. The second is the general failure text
        // under the window's own caption.
        QCOMPARE(fixture.messages.shown.first().title, SaveFailedTitle);
        QCOMPARE(fixture.messages.shown.size(), 2);
        QCOMPARE(fixture.messages.shown[1].text, ActionFailed);
        QCOMPARE(fixture.messages.shown[1].icon, MsgIcon::Exclamation);
        QCOMPARE(fixture.messages.shown[1].title, "Save As...");
        // The path changes only when a save succeeds, so it names Free, not Busy.
        QCOMPARE(fixture.program.database().Path, fixture.PathOf("Free.mcv"));
        QCOMPARE(fixture.designer.saved, 1);
    }

    // The clock is set to another moment so that a failed save which stamped a new creation time
    // would show up. After the failure the path is still empty, the document is still modified,
    // Created is unchanged and no save was reported.
    void failedSaveKeepsDatabaseUnsaved() {
        ManagerFixture fixture;
        QVERIFY(QDir(fixture.Folder()).mkdir("Busy.mcv"));
        fixture.clock.now = QDateTime(QDate(2027, 1, 1), QTime(10, 0));
        fixture.inManager = [&](frmManageDB&) {
            fixture.TypeName("Busy");
            fixture.ClickAction();
        };
        QVERIFY(!fixture.manager.SaveDatabaseAs());

        QVERIFY(fixture.program.document().IsModified());
        QVERIFY(fixture.program.database().Path.isEmpty());
        QCOMPARE(fixture.program.database().Header.Created.Trimmed(), "March 14, 2026 - 09:26 AM");
        QCOMPARE(fixture.designer.saved, 0);
    }

    void inlineEdit() {
        ManagerFixture fixture;
        bool editorShown = false;
        bool openAfterFirstEsc = false;
        bool closedBySecondEsc = false;
        QString authorAfterEsc;
        fixture.inManager = [&](frmManageDB& manager) {
            // picEditText holds the inline editor and txtEditText is its text box. Clicking
            // lblTitle or lblAuthor opens it for that field.
            auto* editor = Find(manager, "picEditText");
            auto* edit = Find<QPlainTextEdit>(manager, "txtEditText");
            QTest::mouseClick(Find(manager, "lblTitle"), Qt::LeftButton);
            // While the editor is open cmdAction is not the default button, so Return confirms the
            // edit instead of saving.
            editorShown = editor->isVisible() && !Find<QPushButton>(manager, "cmdAction")->isDefault();
            // The box keeps 45 characters: the two leading blanks, the 42 characters up to "than"
            // and one space. Trimming that gives the caption checked below.
            QTest::keyClicks(edit, "  World capitals and a title far longer than the field can hold  ");
            QTest::keyClick(edit, Qt::Key_Return);

            QTest::mouseClick(Find(manager, "lblAuthor"), Qt::LeftButton);
            QTest::keyClicks(edit, "Nobody");
            // The first Esc only closes the editor, dropping "Nobody", so the author label keeps
            // "Open Author".
            QTest::keyClick(edit, Qt::Key_Escape);
            openAfterFirstEsc = manager.isVisible() && !editor->isVisible();
            authorAfterEsc = fixture.Caption("lblAuthor");
            // With the editor closed, Esc goes to the window and closes it, so SaveDatabaseAs
            // returns false.
            QTest::keyClick(&manager, Qt::Key_Escape);
            closedBySecondEsc = !manager.isVisible();
        };
        QVERIFY(!fixture.manager.SaveDatabaseAs());

        QVERIFY(editorShown);
        // The box holds 45 characters, leading blanks included; the caption is trimmed.
        QCOMPARE(fixture.Caption("lblTitle"), "World capitals and a title far longer than");
        QVERIFY(openAfterFirstEsc);
        QCOMPARE(authorAfterEsc, "Open Author");
        QVERIFY(closedBySecondEsc);

        // What the labels show is what a save writes.
        fixture.inManager = [&](frmManageDB& manager) {
            auto* edit = Find<QPlainTextEdit>(manager, "txtEditText");
            QTest::mouseClick(Find(manager, "lblAuthor"), Qt::LeftButton);
            QTest::keyClicks(edit, " Zoe ");
            QTest::keyClick(edit, Qt::Key_Return);
            fixture.ClickAction();
        };
        QVERIFY(fixture.manager.SaveDatabaseAs());
        const QuizDatabase written = fixture.ReadBack("Untitled.mcv");
        QCOMPARE(written.Header.Title.Trimmed(), "Capitals of Europe");
        QCOMPARE(written.Header.Author.Trimmed(), "Zoe");
    }

    // Enter confirms the edit and nothing else; the action button saves an edit still open.
    void enterConfirmsOnly_data() {
        // true confirms the author with Return before clicking the action. false clicks the action
        // while the edit is still open.
        QTest::addColumn<bool>("enter");
        QTest::addRow("Enter, then Save") << true;
        QTest::addRow("Save without Enter") << false;
    }

    void enterConfirmsOnly() {
        QFETCH(bool, enter);
        ManagerFixture fixture;
        bool openAfterEnter = false;
        fixture.inManager = [&](frmManageDB& manager) {
            auto* edit = Find<QPlainTextEdit>(manager, "txtEditText");
            QTest::mouseClick(Find(manager, "lblAuthor"), Qt::LeftButton);
            QTest::keyClicks(edit, "Zoe");
            if (enter) {
                QTest::keyClick(edit, Qt::Key_Return);
                // Return must neither save nor close: the window stays shown and no save has been
                // reported yet.
                openAfterEnter = manager.isVisible() && fixture.designer.saved == 0;
            }
            fixture.ClickAction();
        };
        QVERIFY(fixture.manager.SaveDatabaseAs());

        QCOMPARE(openAfterEnter, enter);
        QCOMPARE(fixture.ReadBack("Untitled.mcv").Header.Author.Trimmed(), "Zoe");
    }

    // Selecting a file shows its header: a title of "-" as "<not specified>", the author "  Ann  "
    // trimmed, and the name box without the extension.
    void selectingShowsTheFile() {
        ManagerFixture fixture;
        fixture.WriteFile("Quiz.mcv", "-", "  Ann  ");
        fixture.inManager = [&](frmManageDB&) {
            fixture.Select("Quiz.mcv");
            QCOMPARE(fixture.Caption("lblTitle"), "<not specified>");
            QCOMPARE(fixture.Caption("lblAuthor"), "Ann");
            QCOMPARE(fixture.Caption("lblNum"), "3");
            QCOMPARE(Find<QLineEdit>(fixture.manager, "txtFilename")->text(), "Quiz");
            // A file cut short cannot be shown; the labels keep the last file.
            WriteBytes(fixture.PathOf("Quiz.mcv"), "abc");
            Find<QListWidget>(fixture.manager, "lstFiles")->clearSelection();
            fixture.Select("Quiz.mcv");
        };
        // The return value is not checked. The script never opens anything.
        fixture.manager.OpenDatabase();

        // Exactly one message, the read error, and the labels still show the file read before.
        QCOMPARE(fixture.messages.texts(), QStringList{"Error opening file."});
        QCOMPARE(fixture.Caption("lblAuthor"), "Ann");
    }

    // author and password describe the file written. typed is the passwords given at the login
    // prompt. unsaved sets saveEnabled and saveSucceeds sets the designer's save result. loaded is
    // the expected outcome.
    void open_data() {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("loaded");

        QTest::addRow("unprotected") << "Ann"
                                     << "" << QStringList{} << false << true << true;
        // Same author as the open database: no login is expected even though the file has a
        // password.
        QTest::addRow("protected, same author") << "Open Author"
                                                << "pw" << QStringList{} << false << true << true;
        QTest::addRow("protected foreign, right password")
            << "Ann"
            << "pw" << QStringList{"pw"} << false << true << true;
        // The wrong password leaves the prompt open, TypePassword rejects it, and nothing loads.
        QTest::addRow("protected foreign, wrong password")
            << "Ann"
            << "pw" << QStringList{"nope"} << false << true << false;
        QTest::addRow("unsaved changes saved first") << "Ann"
                                                     << "" << QStringList{} << true << true << true;
        // A failed save of the current changes stops the open.
        QTest::addRow("unsaved changes, save failed") << "Ann"
                                                      << "" << QStringList{} << true << false << false;
    }

    void open() {
        QFETCH(QString, author);
        QFETCH(QString, password);
        QFETCH(QStringList, typed);
        QFETCH(bool, unsaved);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, loaded);

        ManagerFixture fixture;
        fixture.WriteFile("Chemistry.mcv", "Chemistry", author, password);
        fixture.passwords = typed;
        fixture.designer.saveEnabled = unsaved;
        fixture.designer.saveSucceeds = saveSucceeds;
        // Yes to the unsaved-changes question makes the manager run the designer's save command.
        if (unsaved) // save first
            fixture.messages.answers.enqueue(MsgResult::Yes);
        // Copied to check that a failed open leaves the questions untouched.
        const QuizDatabase before = fixture.program.database();
        fixture.inManager = [&](frmManageDB& manager) {
            QCOMPARE(manager.windowTitle(), "Open MCV...");
            QCOMPARE(Find<QPushButton>(manager, "cmdAction")->text(), "&Open");
            QCOMPARE(fixture.Caption("lblNum"), "3");
            QVERIFY(Find<QLineEdit>(manager, "txtFilename")->text().isEmpty());
            // A click with nothing selected must do nothing. A stray message or counter change
            // would fail the checks below.
            fixture.ClickAction(); // nothing selected: nothing happens
            fixture.Select("Chemistry.mcv");
            fixture.ClickAction();
        };

        QCOMPARE(fixture.manager.OpenDatabase(), loaded);
        // A login prompt, captioned "Authorization Required", is expected exactly in the rows that
        // type a password.
        QCOMPARE(fixture.loginCaptions,
                 QStringList(typed.isEmpty() ? QStringList{} : QStringList{"Authorization Required"}));
        // Every unsaved row types no password, so across these rows this reduces to unsaved.
        QCOMPARE(fixture.messages.texts().contains(UnsavedQuestion), unsaved && (typed.isEmpty() || loaded));
        // The save command runs once for each unsaved row, whether it then succeeds or not.
        QCOMPARE(fixture.designer.saveCommands, int(unsaved));
        QCOMPARE(fixture.designer.opened, int(loaded));
        // A loaded file clears the modified flag. Otherwise the fixture's modified state remains.
        QCOMPARE(fixture.program.document().IsModified(), !loaded);
        if (loaded) {
            QCOMPARE(fixture.program.database().Path, fixture.PathOf("Chemistry.mcv"));
            QCOMPARE(fixture.program.database().Header.Title.Trimmed(), "Chemistry");
        } else {
            QCOMPARE(fixture.program.database().Items, before.Items);
            QVERIFY(fixture.program.database().Path.isEmpty());
        }
    }

    // The file is cut short after it was listed. Clicking Open must show the read error, then the
    // general failure text under the "Open MCV..." caption. The window stays open, the questions
    // are unchanged and no open is reported.
    void failedOpenStaysOpen() {
        ManagerFixture fixture;
        fixture.WriteFile("Chemistry.mcv", "Chemistry");
        const QuizDatabase before = fixture.program.database();
        bool openAfterFailure = false;
        fixture.inManager = [&](frmManageDB& manager) {
            fixture.Select("Chemistry.mcv");
            // Cut short after it was listed: its header reads, its records do not.
            WriteBytes(fixture.PathOf("Chemistry.mcv"), ReadBytes(fixture.PathOf("Chemistry.mcv")).left(230));
            fixture.ClickAction();
            openAfterFailure = manager.isVisible();
        };
        QVERIFY(!fixture.manager.OpenDatabase());

        QVERIFY(openAfterFailure);
        QCOMPARE(fixture.messages.shown.size(), 2);
        QVERIFY(fixture.messages.shown[0].text.contains("(ELDB)"));
        QCOMPARE(fixture.messages.shown[1].text, ActionFailed);
        QCOMPARE(fixture.messages.shown[1].title, "Open MCV...");
        QCOMPARE(fixture.program.database().Items, before.Items);
        QCOMPARE(fixture.designer.opened, 0);
    }

    // Open, Save As and Cancel in random order, with titles and authors typed (confirmed with
    // Enter, left open, or dropped): the open database's header and every file's header change
    // only through a save or an open, and then exactly as the labels said.
    void randomSequencesKeepTheHeaders() {
        // Fixed seeds keep each run the same from one execution to the next. Every seed gets a
        // fresh fixture.
        for (const quint32 seed : {1u, 2u, 3u, 4u}) {
            ManagerFixture fixture;
            QRandomGenerator random(seed);
            // The password and security fields are never edited in the loop, so every file written
            // must still carry them.
            QuizHeader& header = fixture.program.database().Header;
            header.Title = "Start";
            header.Author = "Ann";
            header.Password = "pw";
            header.SecurityQuestion = "Pet?";
            header.SecurityAnswer = "Tiger";
            fixture.program.document().SetModified(false);
            // Model of a title and author pair. The defaulted == compares both fields.
            struct Names {
                QString title, author;
                bool operator==(const Names&) const = default;
            };
            // open models the open database's header. files models each file on disk by name; QMap
            // keeps its keys sorted, which is what the sorted directory listing is compared with.
            Names open{"Start", "Ann"};
            QMap<QString, Names> files; // by file name
            // "  Rocks  " exercises trimming and "" exercises a blank field becoming "<not
            // specified>".
            const QStringList typedTexts{"Plants", "  Rocks  ", "", "Zoe"};
            // These two map between stored "-" and the shown "<not specified>" in each direction.
            const auto shown = [](const QString& stored) {
                return stored == "-" ? QString("<not specified>") : stored;
            };
            const auto storedAs = [](const QString& caption) {
                return caption == "<not specified>" ? QString("-") : caption;
            };
            const auto pick = [&random](const QStringList& list) {
                return list[random.bounded(int(list.size()))];
            };

            for (int step = 0; step < 30; ++step) {
                const QString where = QString("seed %1, step %2").arg(seed).arg(step);
                // Open needs a file to pick, so the first step is always 0 (Save As). After that,
                // 0 saves, 1 cancels a Save As and 2 goes to Open.
                const int command = files.isEmpty() ? 0 : int(random.bounded(3));
                if (command == 2) { // Open a file, or look at one and cancel
                    const QString name = pick(files.keys());
                    // When opens is true the action loads the file and the model takes that file's
                    // names. Otherwise Cancel is clicked and the model stays as it was.
                    const bool opens = random.bounded(2) == 0;
                    fixture.inManager = [&](frmManageDB& manager) {
                        fixture.Select(name);
                        if (opens)
                            fixture.ClickAction();
                        else
                            QTest::mouseClick(Find(manager, "cmdCancel"), Qt::LeftButton);
                    };
                    QVERIFY2(fixture.manager.OpenDatabase() == opens, qPrintable(where));
                    if (opens)
                        open = files[name];
                } else { // Save As, or edit and cancel
                    // Labels start as the open header would be shown, and change as the script
                    // selects or edits.
                    Names labels{shown(open.title), shown(open.author)};
                    QString name = "Untitled";
                    QString saved;
                    const bool cancels = command == 1;
                    fixture.inManager = [&](frmManageDB& manager) {
                        auto* edit = Find<QPlainTextEdit>(manager, "txtEditText");
                        // One time in three, when files exist, a file is selected first. Its
                        // header moves into the labels and its name into the name box; chop(4)
                        // removes ".mcv" to match the box.
                        if (!files.isEmpty() && random.bounded(3) == 0) {
                            name = pick(files.keys());
                            fixture.Select(name);
                            labels = {shown(files[name].title), shown(files[name].author)};
                            name.chop(4);
                        }
                        // An edit is confirmed by Enter, dropped by Esc or by starting the other
                        // one, and taken along by the action when it is still open.
                        QString* pending = nullptr;
                        QString pendingText;
                        for (const char* label : {"lblTitle", "lblAuthor"}) {
                            if (random.bounded(2) == 0)
                                continue;
                            QTest::mouseClick(Find(manager, label), Qt::LeftButton);
                            const QString typed = pick(typedTexts);
                            // The caption starts selected, so Delete clears it and the typed text
                            // replaces it.
                            QTest::keyClick(edit, Qt::Key_Delete); // the caption starts selected
                            QTest::keyClicks(edit, typed);
                            QString& caption = QString(label) == "lblTitle" ? labels.title : labels.author;
                            // Example: "  Rocks  " becomes "Rocks" and "" becomes "<not
                            // specified>".
                            const QString confirmed =
                                typed.trimmed().isEmpty() ? QString("<not specified>") : typed.trimmed();
                            pending = nullptr;
                            // Case 0 confirms now, case 1 drops the edit, and the default case
                            // leaves it open for the action to take along.
                            switch (random.bounded(3)) {
                            case 0:
                                QTest::keyClick(edit, Qt::Key_Return);
                                caption = confirmed;
                                break;
                            case 1:
                                QTest::keyClick(edit, Qt::Key_Escape);
                                break;
                            default:
                                pending = &caption;
                                pendingText = confirmed;
                            }
                        }
                        if (random.bounded(2) == 0) {
                            name = pick({"Alpha", "beta", "Gamma"});
                            fixture.TypeName(name);
                        }
                        // Cancel discards the labels and any open edit, so the model keeps its
                        // names.
                        if (cancels) {
                            QTest::mouseClick(Find(manager, "cmdCancel"), Qt::LeftButton);
                            return;
                        }
                        // The action takes an open edit along, so it is applied to the labels
                        // before the file name is worked out.
                        if (pending)
                            *pending = pendingText;
                        const QString file = QString("%1.mcv").arg(name);
                        QString listed;
                        // The same name in another case counts as the same file, and a replaced
                        // file keeps its listed name, as the saveAs rows show.
                        for (const QString& existing : files.keys())
                            if (existing.compare(file, Qt::CaseInsensitive) == 0)
                                listed = existing;
                        // A new name always saves. For a listed name the answer is chosen at
                        // random and queued before the click that asks.
                        const bool replaces = listed.isEmpty() || random.bounded(2) == 0;
                        if (!listed.isEmpty())
                            fixture.messages.answers.enqueue(replaces ? MsgResult::Yes : MsgResult::No);
                        fixture.ClickAction();
                        if (replaces) {
                            saved = listed.isEmpty() ? file : listed;
                            return;
                        }
                        // Refused: the next name is a new one.
                        name = QString("New%1").arg(step);
                        fixture.TypeName(name);
                        fixture.ClickAction();
                        saved = name + ".mcv";
                    };
                    // Save As succeeds on every run that did not cancel.
                    QVERIFY2(fixture.manager.SaveDatabaseAs() == !cancels, qPrintable(where));
                    if (!cancels) {
                        // The saved file and the open database both take the shown labels, mapped
                        // back to their stored form.
                        open = {storedAs(labels.title), storedAs(labels.author)};
                        files[saved] = open;
                    }
                }

                // No step may hit the general failure message.
                QVERIFY2(!fixture.messages.texts().contains(ActionFailed), qPrintable(where));
                QVERIFY2((Names{header.Title.Trimmed(), header.Author.Trimmed()} == open), qPrintable(where));
                QStringList onDisk = QDir(fixture.Folder()).entryList(QDir::Files);
                onDisk.sort();
                // The directory must hold exactly the modelled files, with nothing extra and
                // nothing missing.
                QVERIFY2(onDisk == files.keys(), qPrintable(where));
                for (const QString& name : files.keys()) {
                    const QuizHeader stored = fixture.ReadBack(name).Header;
                    QVERIFY2((Names{stored.Title.Trimmed(), stored.Author.Trimmed()} == files[name]),
                             qPrintable(where + " " + name));
                    // The password and security answer must come through every save unchanged.
                    QVERIFY2(stored.Password.Trimmed() == "pw" && stored.SecurityAnswer.Trimmed() == "Tiger",
                             qPrintable(where + " " + name));
                }
            }
        }
    }

    // A lockout is restored as already running. Opening another author's protected file and
    // clicking its title must each show the lockout message built from 120, ask for no login, and
    // never show the editor.
    void openDuringLockout() {
        ManagerFixture fixture;
        fixture.WriteFile("Chemistry.mcv", "Chemistry", "Ann", "pw");
        fixture.program.session().RestoreLockout(LockoutStartNow(fixture.clock) - 60);
        fixture.inManager = [&](frmManageDB&) {
            fixture.Select("Chemistry.mcv");
            fixture.ClickAction();
            // The title of another author's protected file cannot be edited meanwhile either.
            QTest::mouseClick(Find(fixture.manager, "lblTitle"), Qt::LeftButton);
        };
        QVERIFY(!fixture.manager.OpenDatabase());

        QCOMPARE(fixture.messages.texts(), QStringList(2, LockoutMessage(120)));
        QVERIFY(fixture.loginCaptions.isEmpty());
        QVERIFY(!Find(fixture.manager, "picEditText")->isVisible());
    }

    // answer replies to the delete question. goneMeanwhile removes the file after it is selected.
    // left is the expected remaining files. nameBox is the expected name box text.
    void deleteKey_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("goneMeanwhile"); // removed by someone else once selected
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("nameBox");

        QTest::addRow("yes") << MsgResult::Yes << false << QStringList{"Algebra.mcv", "Zoology.mcv"}
                             << "Algebra";
        QTest::addRow("no") << MsgResult::No << false
                            << QStringList{"Algebra.mcv", "Biology.mcv", "Zoology.mcv"} << "Biology";
        QTest::addRow("gone meanwhile")
            << MsgResult::Yes << true << QStringList{"Algebra.mcv", "Zoology.mcv"} << "Algebra";
    }

    // Delete on the list asks for confirmation titled "Delete". Yes removes the file and its item,
    // and the name box moves to "Algebra". No keeps everything with Biology still in the box. A
    // file already gone brings a second message about the folder, and its item is still removed.
    void deleteKey() {
        QFETCH(MsgResult, answer);
        QFETCH(bool, goneMeanwhile);
        QFETCH(QStringList, left);
        QFETCH(QString, nameBox);

        ManagerFixture fixture;
        // Each file's title is its own file name.
        for (const char* name : {"Algebra.mcv", "Biology.mcv", "Zoology.mcv"})
            fixture.WriteFile(name, name);
        fixture.messages.answers.enqueue(answer);
        QStringList listed;
        fixture.inManager = [&](frmManageDB& manager) {
            fixture.Select("Biology.mcv");
            if (goneMeanwhile)
                QVERIFY(QFile::remove(fixture.PathOf("Biology.mcv")));
            QTest::keyClick(Find(manager, "lstFiles"), Qt::Key_Delete);
            auto* list = Find<QListWidget>(manager, "lstFiles");
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
        };
        // The return value is not checked. The script opens nothing.
        fixture.manager.OpenDatabase();

        QCOMPARE(fixture.messages.shown.size(), goneMeanwhile ? 2 : 1);
        QCOMPARE(fixture.messages.shown[0].text,
                 "Delete \"Biology.mcv\"?\n\nOperation cannot be undone. Proceed?");
        QCOMPARE(fixture.messages.shown[0].title, "Delete");
        if (goneMeanwhile)
            QCOMPARE(fixture.messages.shown[1].text,
                     QString("The file might have been deleted or removed from the folder \"%1\".")
                         .arg(fixture.userFolder.filePath("MCV Files")));
        QCOMPARE(listed, left);
        // Sorted by name, so the order matches the list and left.
        QCOMPARE(QDir(fixture.Folder()).entryList(QDir::Files, QDir::Name), left);
        QCOMPARE(Find<QLineEdit>(fixture.manager, "txtFilename")->text(), nameBox);
    }
};

QTEST_MAIN(tst_frmManageDB)
#include "tst_frmManageDB.moc"
