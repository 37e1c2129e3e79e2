// The Properties window driven through its controls: the General figures, setting, refusing and
// removing a password, the strength meter, editing the title and author in place, the security
// question, and what is written to the file on closing.
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "FakeProgram.h"
#include "FindControl.h"
#include "PropertiesRules.h"
#include "frmForgotPass.h"
#include "frmProperties.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

// Registers MsgResult with the meta-type system so it can be a QTest data column and be read back
// with QFETCH in the removePassword and askBeforeWritingOverAChangedFile tables.
Q_DECLARE_METATYPE(MsgResult)

namespace {
// Sends a left click to the centre of the named control, so the window's own click handler runs as
// it would for a user.
void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

// Clears the box first so the typed text replaces what was there instead of being appended.
// keyClicks sends real key events, so the handlers that watch typing run, which a plain setText
// would not do.
void Type(QWidget& window, const QString& name, const QString& text) {
    auto* box = Find<QLineEdit>(window, name);
    box->clear();
    QTest::keyClicks(box, text);
}

QString Caption(QWidget& window, const QString& name) {
    return Find<QLabel>(window, name)->text();
}

// Clicks the middle of the tab at index 1 of tabProperties, the page the password tests use. The
// password and strength controls there are only looked at after this click.
void ShowSecurity(QWidget& window) {
    auto* tabs = Find<QTabBar>(window, "tabProperties");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
}

// Members are built in declaration order, and that order is needed. fakes takes the temporary
// folder's path, program and messages are references into fakes, and securityEditor must exist
// before window, which takes it by reference.
struct PropertiesFixture {
    QTemporaryDir folder;
    FakeProgram fakes{folder.path()};
    Program& program = fakes.program;
    ScriptedMessages& messages = fakes.messages;
    frmForgotPass securityEditor{program, nullptr};
    frmProperties window{program, securityEditor, nullptr};
    // path is the sample database file. original is its bytes just after setup, the baseline for
    // every "nothing was written" comparison.
    QString path;
    QByteArray original;
    // The user's part in the Properties window and in the security-question editor.
    std::function<void(QDialog&)> inProperties;
    std::function<void(QDialog&)> inSecurityEditor;

    // Writes the sample database with the given password, keeps a copy of its bytes, then loads it
    // into the program's database so the window shows what is on disk. The quiet message sink
    // keeps setup messages out of fixture.messages, which the tests expect to hold only the
    // window's own messages.
    explicit PropertiesFixture(const QString& password = {}) {
        QDir().mkpath(DatabaseFolder(program.services().paths));
        path = QDir(DatabaseFolder(program.services().paths)).filePath("Capitals.mcv");
        QuizDatabase database = SampleDatabase(path);
        database.Header.Password = password;
        ScriptedMessages quiet;
        if (!SaveDatabase(database, quiet))
            qFatal("cannot write the sample database");
        original = ReadBytes(path);
        program.database().Path = path;
        if (!LoadDatabase(program.database(), quiet))
            qFatal("cannot read the sample database");
        // Every modal dialog the program opens goes through here. It is shown and awaited until
        // active, so clicks and keys reach it, and then the matching script runs. Anything still
        // visible afterwards is rejected, so the modal call always returns, and the dialog's
        // result code is handed back.
        messages.onModal = [this](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowActive(&dialog))
                qWarning("%s not active", qPrintable(dialog.objectName()));
            // The match is by identity: the Properties window gets inProperties, and any other
            // dialog, such as the security-question editor, gets inSecurityEditor.
            const auto& part = &dialog == &window ? inProperties : inSecurityEditor;
            if (part)
                part(dialog);
            // This fallback is how a test with no script, or a script that never closes the
            // window, still ends the modal loop.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
    }

    // Reads the header back from the file instead of the in-memory database, so the tests see what
    // was really written. On a read error it only warns and returns whatever header the result
    // holds, so the comparison that follows fails.
    QuizHeader StoredHeader() {
        const HeaderResult stored = ReadDatabaseHeaderFile(path);
        if (stored.error != DataError::None)
            qWarning("cannot read the header back");
        return stored.header;
    }
    // The count and the item records, which a header rewrite must leave alone.
    QByteArray StoredRecords() const { return ReadBytes(path).left(4) + ReadBytes(path).mid(RecordsOffset); }
    // Slices the setup snapshot the same way as StoredRecords: the first four bytes plus
    // everything from RecordsOffset on. The bytes in between are the header and are left out of
    // the comparison.
    QByteArray OriginalRecords() const { return original.left(4) + original.mid(RecordsOffset); }
};
} // namespace

// Each slot builds its own fixture, so every test starts from a freshly written file in its own
// temporary folder.
class tst_frmProperties : public QObject {
    Q_OBJECT

private slots:
    // Reads every General caption and the location box while the window is open, then clicks
    // cmdProps0. With nothing changed, ShowModal must return false, no message may appear, and the
    // file must be byte for byte the same.
    void generalTabAndNothingWritten() {
        PropertiesFixture fixture;
        QStringList shown;
        fixture.inProperties = [&](QDialog& dialog) {
            for (const char* name : {"lblTitle", "lblAuthorName", "lblItemCount", "lblRevCount",
                                     "lblFileName", "lblSize", "lblCreated", "lblModified"})
                shown.append(Caption(dialog, name));
            shown.append(Find<QLineEdit>(dialog, "txtLocation")->text());
            Click(dialog, "cmdProps0");
        };
        QVERIFY(!fixture.window.ShowModal());

        QCOMPARE(fixture.window.windowTitle(), QString("Capitals.mcv - Properties"));
        // The expected modified caption is derived from the file's own timestamp in the same
        // format, and the size is passed through SizeCaption. That way the test does not depend on
        // when it runs or on the exact byte count.
        const QString modified = QFileInfo(fixture.path).lastModified().toString("MMMM dd, yyyy - hh:mm AP");
        QCOMPARE(shown, QStringList({"Capitals of Europe", QString::fromUtf8("Zoë Müller"), "3",
                                     "2 (3 pages)", "Capitals.mcv", SizeCaption(fixture.original.size()),
                                     "March 14, 2026 - 09:26 AM", modified,
                                     QFileInfo(fixture.path).absolutePath() + "/"}));
        QVERIFY(fixture.messages.shown.isEmpty());
        QVERIFY(!fixture.window.ChangesMade);
        QCOMPARE(ReadBytes(fixture.path), fixture.original);
    }

    // With the path cleared, the database counts as never saved. ShowModal returns false without
    // opening any dialog, so the modal list stays empty.
    void neverSavedDatabaseOpensNothing() {
        PropertiesFixture fixture;
        fixture.program.database().Path.clear();
        QVERIFY(!fixture.window.ShowModal());
        QVERIFY(fixture.messages.modals.isEmpty());
    }

    // The file is removed after loading. The window still opens, because the script runs and reads
    // lblSize as empty, and the one message shown is the retrieval error titled Properties. size
    // starts as "unset", so an empty result proves the label was read and was blank. The file must
    // not be recreated.
    void missingFileIsTold() {
        PropertiesFixture fixture;
        QFile::remove(fixture.path);
        QString size = "unset";
        fixture.inProperties = [&](QDialog& dialog) { size = Caption(dialog, "lblSize"); };
        QVERIFY(!fixture.window.ShowModal());
        QCOMPARE(fixture.messages.texts(), QStringList{"Error retrieving file properties."});
        QCOMPARE(fixture.messages.shown[0].title, QString("Properties"));
        QCOMPARE(size, QString());
        QVERIFY(!QFile::exists(fixture.path));
    }

    // Columns: the password the file starts with, what is typed as the old password, the new one,
    // its confirmation, and the expected message. The rows pin a minimum of 4 characters, a
    // separate message for a blank confirmation, and case-sensitive comparison of the old password
    // ("sesame" against "Sesame").
    void setPassword_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("message");

        QTest::addRow("4 characters") << ""
                                      << ""
                                      << "abcd"
                                      << "abcd"
                                      << "Password has been changed.";
        QTest::addRow("3 characters") << ""
                                      << ""
                                      << "abc"
                                      << "abc"
                                      << "The password needs to be at least 4 characters long.";
        QTest::addRow("both blank") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "The password needs to be at least 4 characters long.";
        QTest::addRow("mismatch") << ""
                                  << ""
                                  << "abcd"
                                  << "abce"
                                  << "Password did not match.";
        QTest::addRow("confirmation blank") << ""
                                            << ""
                                            << "abcd"
                                            << ""
                                            << "Password cannot be blank.";
        QTest::addRow("changed") << "Sesame"
                                 << "Sesame"
                                 << "new one"
                                 << "new one"
                                 << "Password has been changed.";
        QTest::addRow("wrong old password") << "Sesame"
                                            << "sesame"
                                            << "new one"
                                            << "new one"
                                            << "Wrong old password.";
    }

    // Success is recognised only by the success message. The session is set to stay logged in
    // beforehand; a successful change must turn that off, and a refused one must leave it on.
    void setPassword() {
        QFETCH(QString, current);
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, confirmed);
        QFETCH(QString, message);
        const bool accepted = message == "Password has been changed.";

        PropertiesFixture fixture(current);
        fixture.program.session().SetStaysLoggedIn(true);
        QString bullets, passwordShown, oldLeft;
        bool removeEnabled = false;
        // The window is left with cmdProps1, yet the password must already be on disk afterwards.
        // Setting the password writes the header at once, not on closing.
        fixture.inProperties = [&](QDialog& dialog) {
            ShowSecurity(dialog);
            Type(dialog, "txtOldPass", old);
            Type(dialog, "txtNewPass", typed);
            Type(dialog, "txtConfPass", confirmed);
            bullets = Find<QLineEdit>(dialog, "txtNewPass")->displayText();
            Click(dialog, "cmdSetPass");
            passwordShown = Find<QLineEdit>(dialog, "txtPassword")->displayText();
            oldLeft = Find<QLineEdit>(dialog, "txtOldPass")->text();
            removeEnabled = Find(dialog, "cmdRemPass")->isEnabled();
            Click(dialog, "cmdProps1");
        };
        // ShowModal returns true only when a password was actually written.
        QCOMPARE(fixture.window.ShowModal(), accepted);

        // The new-password box shows one U+2022 bullet per character, so "abcd" must display as
        // four bullets. txtPassword likewise shows as many bullets as the password in force has
        // characters.
        QCOMPARE(bullets, QString(typed.size(), QChar(0x2022)));
        QCOMPARE(fixture.messages.texts(), QStringList{message});
        QCOMPARE(fixture.messages.shown[0].title, QString("Set Password"));
        const QString password = accepted ? typed : current;
        QCOMPARE(fixture.program.database().Header.Password.Trimmed(), password);
        QCOMPARE(passwordShown, QString(password.size(), QChar(0x2022)));
        // The remove button is enabled exactly when a password is in force, whether it was just
        // set or kept from before.
        QCOMPARE(removeEnabled, !password.isEmpty());
        QCOMPARE(fixture.program.session().StaysLoggedIn(), !accepted);
        if (message == "Wrong old password.")
            QCOMPARE(oldLeft, QString());
        QCOMPARE(fixture.StoredHeader().Password.Trimmed(), password);
        // Only the header may change: the count and the item records match the original, and on a
        // refusal the whole file does.
        QCOMPARE(fixture.StoredRecords(), fixture.OriginalRecords());
        if (!accepted)
            QCOMPARE(ReadBytes(fixture.path), fixture.original);
    }

    // The queued answer is what the confirmation box returns when cmdRemPass is clicked.
    void removePassword_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addRow("OK") << MsgResult::OK;
        QTest::addRow("Cancel") << MsgResult::Cancel;
    }

    // With OK, the password is cleared both in memory and on disk and the remove button is
    // disabled. With Cancel, "Sesame" stays and the button stays enabled. Either way the box must
    // offer OK and Cancel.
    void removePassword() {
        QFETCH(MsgResult, answer);
        const bool removed = answer == MsgResult::OK;
        PropertiesFixture fixture("Sesame");
        fixture.messages.answers.enqueue(answer);
        bool removeEnabled = true;
        fixture.inProperties = [&](QDialog& dialog) {
            ShowSecurity(dialog);
            Click(dialog, "cmdRemPass");
            removeEnabled = Find(dialog, "cmdRemPass")->isEnabled();
            Click(dialog, "cmdProps0");
        };
        QCOMPARE(fixture.window.ShowModal(), removed);

        QCOMPARE(fixture.messages.texts(), QStringList{"Remove the password protection off the file?"});
        QCOMPARE(fixture.messages.shown[0].title, QString("Remove Password"));
        QCOMPARE(fixture.messages.shown[0].buttons, MsgButtons::OKCancel);
        QCOMPARE(removeEnabled, !removed);
        const QString password = removed ? QString() : QString("Sesame");
        QCOMPARE(fixture.program.database().Header.Password.Trimmed(), password);
        QCOMPARE(fixture.StoredHeader().Password.Trimmed(), password);
        QCOMPARE(fixture.StoredRecords(), fixture.OriginalRecords());
    }

    // The window lives on between openings: what one database showed is not shown for the next.
    void passwordStateFollowsTheDatabase() {
        // The first opening has no script, so the fixture just rejects it. Clearing the in-memory
        // password afterwards, without touching the file, tests that the second opening rereads
        // the database instead of keeping the old state. The captured values start as "unset" and
        // true, so a script that never ran fails.
        PropertiesFixture fixture("Sesame");
        fixture.window.ShowModal();
        fixture.program.database().Header.Password = QString();
        QString passwordShown = "unset";
        bool oldEnabled = true, removeEnabled = true;
        fixture.inProperties = [&](QDialog& dialog) {
            passwordShown = Find<QLineEdit>(dialog, "txtPassword")->text();
            oldEnabled = Find(dialog, "txtOldPass")->isEnabled();
            removeEnabled = Find(dialog, "cmdRemPass")->isEnabled();
        };
        fixture.window.ShowModal();
        QCOMPARE(passwordShown, QString());
        QVERIFY(!oldEnabled);
        QVERIFY(!removeEnabled);
    }

    // Types into the new-password box step by step and reads the strength word after each step. 12
    // letters give "Strong", 15 still "Strong", adding a digit (16) gives "Very Strong", and 20
    // characters give "Unbreakable!". At 20 both bars are as wide as the box. Clearing the box
    // hides the word and the bar shpPStrengthH.
    void strengthMeter() {
        PropertiesFixture fixture;
        QStringList words;
        bool hiddenWhenEmpty = false, fullBar = false;
        fixture.inProperties = [&](QDialog& dialog) {
            ShowSecurity(dialog);
            auto* box = Find<QLineEdit>(dialog, "txtNewPass");
            auto* word = Find<QLabel>(dialog, "lblPStrength");
            QTest::keyClicks(box, QString(12, 'a'));
            words.append(word->text());
            QTest::keyClicks(box, "aaa");
            words.append(word->text());
            QTest::keyClicks(box, "7");
            words.append(word->text());
            QTest::keyClicks(box, "aaaa");
            words.append(word->text());
            fullBar = Find(dialog, "shpPStrength")->width() == box->width() &&
                      Find(dialog, "shpPStrengthH")->width() == box->width();
            box->clear();
            hiddenWhenEmpty = !word->isVisible() && !Find(dialog, "shpPStrengthH")->isVisible();
        };
        fixture.window.ShowModal();
        QCOMPARE(words, QStringList({"Strong", "Strong", "Very Strong", "Unbreakable!"}));
        QVERIFY(fullBar);
        QVERIFY(hiddenWhenEmpty);
    }

    // Columns: the caption clicked to edit, the text typed, whether Return confirms, and the
    // expected title and author. The rows show that surrounding spaces are trimmed, that an empty
    // title becomes NotSpecifiedMark(), that a 40-character author is cut to 30, and that clicking
    // away applies nothing.
    void editTitleAndAuthor_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");

        const QString author = QString::fromUtf8("Zoë Müller");
        QTest::addRow("title") << "lblTitle"
                               << "  European Capitals " << true << "European Capitals" << author;
        QTest::addRow("title emptied") << "lblTitle"
                                       << "" << true << NotSpecifiedMark() << author;
        QTest::addRow("author cut to 30")
            << "lblAuthorName" << QString(40, 'z') << true << "Capitals of Europe" << QString(30, 'z');
        QTest::addRow("click away applies nothing")
            << "lblTitle"
            << "European Capitals" << false << "Capitals of Europe" << author;
    }

    // Clicking the caption opens txtEditText with the current text selected, so Delete removes it
    // all before the new text is typed. The click-away case presses 5 pixels in from the
    // bottom-left corner of the dialog.
    void editTitleAndAuthor() {
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, title);
        QFETCH(QString, author);

        PropertiesFixture fixture;
        QString editing, caption;
        bool editorLeftOpen = true;
        fixture.inProperties = [&](QDialog& dialog) {
            Click(dialog, label);
            auto* box = Find<QPlainTextEdit>(dialog, "txtEditText");
            editing = box->textCursor().selectedText();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, typed);
            if (enter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, dialog.height() - 5));
            caption = Caption(dialog, label);
            editorLeftOpen = Find(dialog, "picEditText")->isVisible();
            // Cancel keeps the edits as OK does.
            Click(dialog, "cmdProps1");
        };
        // Every row closes with cmdProps1, so a true result means the Return edit was written on
        // closing. Without Return, the file must stay identical.
        QCOMPARE(fixture.window.ShowModal(), enter);

        QCOMPARE(editing,
                 label == "lblTitle" ? QString("Capitals of Europe") : QString::fromUtf8("Zoë Müller"));
        QCOMPARE(caption, label == "lblTitle" ? title : author);
        QVERIFY(!editorLeftOpen);
        const QuizHeader stored = fixture.StoredHeader();
        QCOMPARE(stored.Title.Trimmed(), enter ? title : QString("Capitals of Europe"));
        QCOMPARE(stored.Author.Trimmed(), author);
        QCOMPARE(fixture.StoredRecords(), fixture.OriginalRecords());
        if (!enter)
            QCOMPARE(ReadBytes(fixture.path), fixture.original);
    }

    // Another copy set a password after this one read the file: writing the properties asks
    // first, Cancel keeps the other copy's header, Overwrite writes these properties.
    void askBeforeWritingOverAChangedFile_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addRow("cancel") << MsgResult::Cancel;
        QTest::addRow("overwrite") << MsgResult::OK;
    }
    // A second copy loads the same file, sets the password "theirs", and rewrites the header. What
    // is on disk then differs from what the fixture's database loaded. The answer queued for the
    // warning decides the outcome: Cancel leaves the other copy's bytes, and OK writes this copy's
    // header with the new title and no password.
    void askBeforeWritingOverAChangedFile() {
        QFETCH(MsgResult, answer);
        PropertiesFixture fixture;
        ScriptedMessages quiet;
        QuizDatabase other;
        other.Path = fixture.path;
        QVERIFY(LoadDatabase(other, quiet));
        other.Header.Password = "theirs";
        QVERIFY(RewriteDatabaseHeader(other, quiet));
        const QByteArray theirs = ReadBytes(fixture.path);

        fixture.inProperties = [&](QDialog& dialog) {
            Click(dialog, "lblTitle");
            auto* box = Find<QPlainTextEdit>(dialog, "txtEditText");
            box->selectAll();
            QTest::keyClicks(box, "Renamed here");
            QTest::keyClick(box, Qt::Key_Return);
            Click(dialog, "cmdProps0");
        };
        fixture.messages.answers.enqueue(answer);
        QCOMPARE(fixture.window.ShowModal(), answer == MsgResult::OK);
        QCOMPARE(fixture.messages.shown.size(), 1);
        QVERIFY(fixture.messages.shown[0].text.startsWith("\"Capitals.mcv\" has been changed on disk"));
        if (answer == MsgResult::Cancel) {
            QCOMPARE(ReadBytes(fixture.path), theirs);
        } else {
            QCOMPARE(fixture.StoredHeader().Title.Trimmed(), QString("Renamed here"));
            QVERIFY(!fixture.StoredHeader().HasPassword());
        }
    }

    // Enter confirms the inline edit and leaves the window open; closing the window with the edit
    // still open keeps what was typed; Esc leaves the edit, and only a second Esc the window.
    void inlineEditAndClosing_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("kept");
        QTest::addRow("Enter, then OK") << "enter" << true;
        QTest::addRow("OK without Enter") << "cmdProps0" << true;
        QTest::addRow("Cancel without Enter") << "cmdProps1" << true;
        QTest::addRow("close box without Enter") << "close" << true;
        QTest::addRow("Esc, then Esc") << "escape" << false;
    }

    // The author editor opens with the old name selected, so typing "Ann" replaces it. After
    // Return or a first Esc, the window must still be open with the editor hidden. Every way must
    // end with the window closed by its own action, not by the fixture's fallback.
    void inlineEditAndClosing() {
        QFETCH(QString, way);
        QFETCH(bool, kept);
        PropertiesFixture fixture;
        bool openAfterKey = false;
        QString caption;
        fixture.inProperties = [&](QDialog& dialog) {
            Click(dialog, "lblAuthorName");
            auto* box = Find<QPlainTextEdit>(dialog, "txtEditText");
            QTest::keyClicks(box, "Ann");
            if (way == "enter" || way == "escape") {
                QTest::keyClick(box, way == "enter" ? Qt::Key_Return : Qt::Key_Escape);
                openAfterKey = dialog.isVisible() && !Find(dialog, "picEditText")->isVisible();
                caption = Caption(dialog, "lblAuthorName");
                if (way == "enter")
                    Click(dialog, "cmdProps0");
                else
                    QTest::keyClick(&dialog, Qt::Key_Escape);
            } else if (way == "close") {
                dialog.close();
            } else {
                Click(dialog, way);
            }
            QVERIFY(!dialog.isVisible());
        };
        // Only the double Esc discards the typed name. Every other way keeps "Ann" both in memory
        // and in the file.
        QCOMPARE(fixture.window.ShowModal(), kept);

        const QString author = kept ? QString("Ann") : QString::fromUtf8("Zoë Müller");
        if (way == "enter" || way == "escape") {
            QVERIFY(openAfterKey);
            QCOMPARE(caption, author);
        }
        QCOMPARE(fixture.StoredHeader().Author.Trimmed(), author);
        QCOMPARE(fixture.program.database().Header.Author.Trimmed(), author);
    }

    // The first opening confirms "Ann" with Return and clicks no button. The fixture's reject ends
    // it, and ShowModal still reports true, because the edit was written.
    void secondOpeningWithoutChangesWritesNothing() {
        PropertiesFixture fixture;
        fixture.inProperties = [&](QDialog& dialog) {
            Click(dialog, "lblAuthorName");
            QTest::keyClicks(Find(dialog, "txtEditText"), "Ann");
            QTest::keyClick(Find(dialog, "txtEditText"), Qt::Key_Return);
        };
        QVERIFY(fixture.window.ShowModal());
        QCOMPARE(fixture.StoredHeader().Author.Trimmed(), QString("Ann"));

        // Someone else's copy replaces the file; looking at the properties again must not touch it.
        WriteBytes(fixture.path, fixture.original);
        // The second opening gets no script and is simply rejected. With nothing edited, ShowModal
        // is false, ChangesMade stays false, and the replaced file keeps its original bytes, so
        // the earlier edit is not written again.
        fixture.inProperties = {};
        QVERIFY(!fixture.window.ShowModal());
        QVERIFY(!fixture.window.ChangesMade);
        QCOMPARE(ReadBytes(fixture.path), fixture.original);
    }

    // Clicking lblEditScQuestion opens the security-question editor as a modal. Because it is not
    // the Properties window, onModal runs inSecurityEditor for it. The title confirmed before that
    // click must survive both on screen and on disk, alongside the saved question and answer.
    void securityQuestionKeepsTheTitleEdit() {
        PropertiesFixture fixture;
        fixture.inSecurityEditor = [&](QDialog& dialog) {
            Find<QPlainTextEdit>(dialog, "txtEditQuestion")->setPlainText("First pet?");
            Find<QLineEdit>(dialog, "txtEditAnswer")->setText("Tiger");
            Click(dialog, "cmdSave");
        };
        QString titleAfter;
        fixture.inProperties = [&](QDialog& dialog) {
            Click(dialog, "lblTitle");
            QTest::keyClicks(Find(dialog, "txtEditText"), "European Capitals");
            QTest::keyClick(Find(dialog, "txtEditText"), Qt::Key_Return);
            ShowSecurity(dialog);
            QTest::mouseClick(Find(dialog, "lblEditScQuestion"), Qt::LeftButton);
            titleAfter = Caption(dialog, "lblTitle");
            Click(dialog, "cmdProps0");
        };
        QVERIFY(fixture.window.ShowModal());
        QCOMPARE(titleAfter, QString("European Capitals"));
        const QuizHeader stored = fixture.StoredHeader();
        QCOMPARE(stored.Title.Trimmed(), QString("European Capitals"));
        QCOMPARE(stored.SecurityQuestion.Trimmed(), QString("First pet?"));
        QCOMPARE(stored.SecurityAnswer.Trimmed(), QString("Tiger"));
    }
};

QTEST_MAIN(tst_frmProperties)
#include "tst_frmProperties.moc"
