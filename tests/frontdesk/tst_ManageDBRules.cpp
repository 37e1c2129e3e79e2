// The database manager's rules: shown, edited and stored header fields, foreign files, the name
// box, the Save As name and what Save As writes, and the checks and the loading of Open.
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "ManageDBRules.h"
#include "QuizDatabase.h"
#include "QuizDocument.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Registers the enum and the list of checks so QTest data columns can hold them.
Q_DECLARE_METATYPE(SaveNameCheck)
Q_DECLARE_METATYPE(QList<ManagerCheck>)

namespace {
// These short aliases keep the expected check lists in checks_data on one line.
constexpr auto Lockout = ManagerCheck::Lockout;
constexpr auto Password = ManagerCheck::Password;
constexpr auto Unsaved = ManagerCheck::UnsavedChanges;

// An open document with unsaved changes, over a file that a save or a load must leave alone.
struct DocumentFixture {
    // The folder and every file the test writes into it are removed when the fixture is destroyed.
    QTemporaryDir folder;
    QuizDocument document;
    ScriptedMessages messages;

    // Open.mcv is written with the sample items and the password "pw". The document then adopts it
    // and drops its last item only in memory, so the file and the document differ. A save must
    // write the in-memory items, and a failed save or open must leave the document unchanged. If
    // the file cannot be written, qFatal ends the run.
    DocumentFixture() {
        QuizDatabase database = SampleDatabase(PathOf("Open.mcv"));
        database.Header.Password = "pw";
        if (!SaveDatabase(database, messages))
            qFatal("cannot write the open database");
        document.Adopt(database);
        document.Database().Items.removeLast();
        document.SetModified(true);
    }
    QString PathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The file is loaded into a fresh database with its own messages. This way fixture.messages
    // records only what the code under test shows.
    QuizDatabase ReadBack(const QString& path) {
        QuizDatabase database;
        database.Path = path;
        ScriptedMessages quiet;
        if (!LoadDatabase(database, quiet))
            qWarning("cannot read %s back", qPrintable(path));
        return database;
    }
};

// Compares the raw stored text of each header field in file order. It indexes b's fields by the
// size of a's, so both headers must list the same fields.
bool SameHeader(const QuizHeader& a, const QuizHeader& b) {
    const auto fa = a.FieldsInFileOrder();
    const auto fb = b.FieldsInFileOrder();
    for (size_t n = 0; n < fa.size(); ++n)
        if (fa[n]->Raw() != fb[n]->Raw())
            return false;
    return true;
}
} // namespace

class tst_ManageDBRules : public QObject {
    Q_OBJECT

private slots:
    void headerFields_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");

        // The shown form is the trimmed text, with a lone dash shown as NotSpecified. Storing
        // NotSpecified gives "-" back, and a dash followed by other text stays as it is.
        QTest::addRow("dash is unspecified") << "  -  " << NotSpecified << "-";
        QTest::addRow("text is trimmed") << " Capitals "
                                         << "Capitals"
                                         << "Capitals";
        QTest::addRow("dash inside a text") << "- Capitals"
                                            << "- Capitals"
                                            << "- Capitals";
        QTest::addRow("blank stays blank") << ""
                                           << ""
                                           << "";
    }

    void headerFields() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAgain);

        FixedText field(45);
        field = stored;
        QCOMPARE(ShownHeaderField(field), shown);
        // The round trip goes through the shown form, so "  -  " is stored again as a plain "-".
        QCOMPARE(StoredHeaderField(ShownHeaderField(field)), storedAgain);
    }

    // A field that was never assigned shows as empty, not as NotSpecified.
    void neverAssignedFieldShowsBlank() { QCOMPARE(ShownHeaderField(FixedText(30)), QString()); }

    // The inline editor starts from the caption and gives a caption back.
    void editedCaptions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("editable");  // the editor's start over a label showing `text`
        QTest::addColumn<QString>("confirmed"); // the label after `text` was typed and confirmed
        // Editing NotSpecified starts from an empty box, and confirming a text that trims to
        // nothing turns the label back to NotSpecified.
        QTest::addRow("unspecified starts empty") << NotSpecified << "" << NotSpecified;
        QTest::addRow("trimmed") << " Zoe "
                                 << "Zoe"
                                 << "Zoe";
        QTest::addRow("tabs and line breaks trimmed") << "\tZoe\r\n"
                                                      << "Zoe"
                                                      << "Zoe";
        QTest::addRow("nothing left") << "   "
                                      << "" << NotSpecified;
    }
    void editedCaptions() {
        QFETCH(QString, text);
        QTEST(EditableHeaderCaption(text), "editable");
        QTEST(ConfirmedHeaderCaption(text), "confirmed");
    }

    void foreignFiles_data() {
        QTest::addColumn<QString>("selectedAuthor");
        QTest::addColumn<QString>("selectedPassword");
        QTest::addColumn<QString>("openAuthor");
        QTest::addColumn<QString>("openPassword");
        QTest::addColumn<bool>("foreign");

        // A file is foreign unless the authors match after trimming, case-sensitively, or the
        // passwords match. Blank or "-" authors never count as a match. The open database's empty
        // password matches nothing, so "a1" against "" stays foreign.
        QTest::addRow("other author, other password") << "Ann"
                                                      << "a1"
                                                      << "Bob"
                                                      << "b2" << true;
        QTest::addRow("same author") << "Ann"
                                     << "a1"
                                     << " Ann "
                                     << "b2" << false;
        QTest::addRow("same password") << "Ann"
                                       << "a1"
                                       << "Bob"
                                       << "a1" << false;
        QTest::addRow("author differs in case") << "Ann"
                                                << "a1"
                                                << "ann"
                                                << "b2" << true;
        QTest::addRow("neither author given") << ""
                                              << "a1"
                                              << " "
                                              << "" << true;
        QTest::addRow("both authors unspecified") << "-"
                                                  << "a1"
                                                  << " - "
                                                  << "" << true;
        QTest::addRow("open database without password") << "Ann"
                                                        << "a1"
                                                        << "Bob"
                                                        << "" << true;
    }

    void foreignFiles() {
        QFETCH(QString, selectedAuthor);
        QFETCH(QString, selectedPassword);
        QFETCH(QString, openAuthor);
        QFETCH(QString, openPassword);
        QFETCH(bool, foreign);

        QuizHeader selected;
        selected.Author = selectedAuthor;
        selected.Password = selectedPassword;
        QuizHeader open;
        open.Author = openAuthor;
        open.Password = openPassword;
        QCOMPARE(FileIsForeign(selected, open), foreign);
    }

    void nameBox_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");

        // One trailing ".mcv" is removed, in any case. Only the front of the text is trimmed, so
        // the blank before the extension in " Physics .mcv" survives as "Physics ".
        QTest::addRow("extension dropped") << "Biology.mcv"
                                           << "Biology";
        QTest::addRow("any case") << "Quiz.MCV"
                                  << "Quiz";
        QTest::addRow("only the last one") << "a.mcv.mcv"
                                           << "a.mcv";
        QTest::addRow("trimmed") << " Physics .mcv"
                                 << "Physics ";
    }

    void nameBox() {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QCOMPARE(NameBoxText(entry), name);
    }

    void saveNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<SaveNameCheck>("check");

        // The check applies to the trimmed text. Only blanks give Empty. A slash, a backslash,
        // ".." anywhere, a leading dot (even after blanks), a tab, a newline or a NUL gives
        // NotAFileName. Single dots elsewhere are accepted.
        QTest::addRow("plain") << " Biology " << SaveNameCheck::Ok;
        QTest::addRow("dots and blanks") << "Grade 5. Term 2.mcv" << SaveNameCheck::Ok;
        QTest::addRow("only blanks") << "   " << SaveNameCheck::Empty;
        QTest::addRow("slash") << "sub/quiz" << SaveNameCheck::NotAFileName;
        QTest::addRow("backslash") << "sub\\quiz" << SaveNameCheck::NotAFileName;
        QTest::addRow("parent") << ".." << SaveNameCheck::NotAFileName;
        QTest::addRow("parent inside") << "a..b" << SaveNameCheck::NotAFileName;
        QTest::addRow("only the extension") << ".mcv" << SaveNameCheck::NotAFileName;
        QTest::addRow("hidden") << " .hidden" << SaveNameCheck::NotAFileName;
        QTest::addRow("tab") << "a\tb" << SaveNameCheck::NotAFileName;
        QTest::addRow("newline") << "a\nb" << SaveNameCheck::NotAFileName;
        QTest::addRow("nul") << QString("a") + QChar(0) + "b" << SaveNameCheck::NotAFileName;
    }

    void saveNames() {
        QFETCH(QString, typed);
        QFETCH(SaveNameCheck, check);
        QCOMPARE(CheckSaveName(typed), check);
    }

    void saveAsTarget_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<SaveNameCheck>("check");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("listedRow");

        // The typed name is trimmed and gets ".mcv" unless it already ends with it, in any case. A
        // whole-name match with a listed file, ignoring case, takes the listed spelling and its
        // row. A prefix such as "Bio" is not a match. A failed check gives an empty name and row
        // -1.
        const QStringList listed{"Algebra.mcv", "Biology.mcv"};
        QTest::addRow("new name") << "  Botany " << listed << SaveNameCheck::Ok << "Botany.mcv" << -1;
        QTest::addRow("typed extension kept")
            << "Botany.MCV" << listed << SaveNameCheck::Ok << "Botany.MCV" << -1;
        QTest::addRow("listed name") << "Biology" << listed << SaveNameCheck::Ok << "Biology.mcv" << 1;
        // Because the extension and the case are ignored in the match, "bIOLOGY.Mcv" becomes the
        // listed "Biology.mcv" at row 1.
        QTest::addRow("listed name in another case")
            << "bIOLOGY.Mcv" << listed << SaveNameCheck::Ok << "Biology.mcv" << 1;
        QTest::addRow("only the start of a listed name")
            << "Bio" << listed << SaveNameCheck::Ok << "Bio.mcv" << -1;
        QTest::addRow("not a file name") << "../Biology" << listed << SaveNameCheck::NotAFileName << "" << -1;
        QTest::addRow("nothing typed") << "   " << listed << SaveNameCheck::Empty << "" << -1;
    }
    void saveAsTarget() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(SaveNameCheck, check);
        QFETCH(QString, fileName);
        QFETCH(int, listedRow);
        QCOMPARE(ChooseSaveAsTarget(typed, listed), (SaveAsTarget{check, fileName, listedRow}));
    }

    // Save As writes the open items with the labels' title and author and the time of the save,
    // and only a save that reached the disk becomes the open database.
    void saveDocumentAs_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<QString>("storedAuthor");
        QTest::addRow("captions") << "Plants"
                                  << "Zoe"
                                  << "Plants"
                                  << "Zoe";
        // NotSpecified captions are written to the file as "-".
        QTest::addRow("unspecified") << NotSpecified << NotSpecified << "-"
                                     << "-";
        QTest::addRow("over the open file") << "Plants" << NotSpecified << "Plants"
                                            << "-";
    }
    void saveDocumentAs() {
        QFETCH(QString, title);
        QFETCH(QString, author);
        DocumentFixture fixture;
        // This row saves over the document's own file, so the save must replace the file it was
        // read from.
        const QString path = QString(QTest::currentDataTag()) == "over the open file"
                                 ? fixture.document.Path()
                                 : fixture.PathOf("Saved.mcv");
        // These are the in-memory items, one fewer than in Open.mcv, so the file read back proves
        // they were written.
        const QList<QuizItem> items = fixture.document.Database().Items;
        // 16:05 is written as "February 03, 2027 - 04:05 PM". The password is not part of the
        // header argument, and "pw" must carry over from the open database.
        const SaveAsHeader header{title, author, QDateTime(QDate(2027, 2, 3), QTime(16, 5))};
        QVERIFY(SaveDocumentAs(fixture.document, path, header, fixture.messages));

        const QuizDatabase written = fixture.ReadBack(path);
        QCOMPARE(written.Items, items);
        QTEST(written.Header.Title.Trimmed(), "storedTitle");
        QTEST(written.Header.Author.Trimmed(), "storedAuthor");
        QCOMPARE(written.Header.Created.Trimmed(), "February 03, 2027 - 04:05 PM");
        QCOMPARE(written.Header.Password.Trimmed(), "pw");
        QCOMPARE(fixture.document.Path(), path);
        // After a successful save the document takes the written path and header, clears its
        // modified state and shows no message.
        QVERIFY(SameHeader(fixture.document.Database().Header, written.Header));
        QVERIFY(!fixture.document.IsModified());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void failedSaveLeavesTheDocument() {
        DocumentFixture fixture;
        // A folder where the file should go cannot be replaced by a file.
        QVERIFY(QDir(fixture.folder.path()).mkdir("Busy.mcv"));
        const QuizDatabase before = fixture.document.Database();
        const SaveAsHeader header{"Plants", "Zoe", QDateTime(QDate(2027, 2, 3), QTime(16, 5))};
        QVERIFY(!SaveDocumentAs(fixture.document, fixture.PathOf("Busy.mcv"), header, fixture.messages));

        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown[0].title, SaveFailedTitle);
        const QuizDatabase& after = fixture.document.Database();
        QCOMPARE(after.Path, before.Path);
        QCOMPARE(after.Items, before.Items);
        QVERIFY(SameHeader(after.Header, before.Header));
        QVERIFY(fixture.document.IsModified());
    }

    // The open checks always start with Lockout. Password follows when the selected file has a
    // non-blank password other than the open one's "own" and its author differs from the open
    // author. Unsaved comes last when there are unsaved changes. HeaderEditChecks gives Lockout
    // and Password in the same cases and is empty otherwise; it never includes Unsaved.
    void checks_data() {
        QTest::addColumn<QString>("selectedAuthor");
        QTest::addColumn<QString>("selectedPassword");
        QTest::addColumn<QString>("openAuthor");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QList<ManagerCheck>>("open");
        QTest::addColumn<QList<ManagerCheck>>("headerEdit");

        // The open database's password is "own".
        using Checks = QList<ManagerCheck>;
        QTest::addRow("unprotected") << "Ann"
                                     << ""
                                     << "Bob" << false << Checks{Lockout} << Checks{};
        QTest::addRow("unprotected, unsaved") << "Ann"
                                              << ""
                                              << "Bob" << true << Checks{Lockout, Unsaved} << Checks{};
        QTest::addRow("another author's password")
            << "Ann"
            << "pw"
            << "Bob" << false << Checks{Lockout, Password} << Checks{Lockout, Password};
        QTest::addRow("another author's password, unsaved")
            << "Ann"
            << "pw"
            << "Bob" << true << Checks{Lockout, Password, Unsaved} << Checks{Lockout, Password};
        QTest::addRow("own author's password") << "Bob"
                                               << "pw"
                                               << "Bob" << true << Checks{Lockout, Unsaved} << Checks{};
        QTest::addRow("own password") << "Ann"
                                      << "own"
                                      << "Bob" << false << Checks{Lockout} << Checks{};
        QTest::addRow("blank password") << "Ann"
                                        << "  "
                                        << "Bob" << false << Checks{Lockout} << Checks{};
    }
    void checks() {
        QFETCH(QString, selectedAuthor);
        QFETCH(QString, selectedPassword);
        QFETCH(QString, openAuthor);
        QFETCH(bool, unsaved);
        QuizHeader selected;
        selected.Author = selectedAuthor;
        selected.Password = selectedPassword;
        QuizHeader open;
        open.Author = openAuthor;
        open.Password = "own";
        // QTEST compares each result with the column of the current row named in its second
        // argument.
        QTEST(OpenChecks(selected, open, unsaved), "open");
        QTEST(HeaderEditChecks(selected, open), "headerEdit");
    }

    // Only a file that was read whole becomes the open database, with nothing unsaved.
    void openDocument_data() {
        // The other file is cut to keptBytes bytes after it is written. The 230 bytes keep only
        // part of the records, per the row's name, and 0 leaves an empty file.
        QTest::addColumn<int>("keptBytes"); // of the file written; -1 all
        QTest::addColumn<bool>("opened");
        QTest::addRow("whole") << -1 << true;
        QTest::addRow("records cut short") << 230 << false;
        QTest::addRow("empty") << 0 << false;
    }
    void openDocument() {
        QFETCH(int, keptBytes);
        QFETCH(bool, opened);
        DocumentFixture fixture;
        const QString path = fixture.PathOf("Other.mcv");
        QuizDatabase other = SampleDatabase(path);
        other.Header.Title = "Other";
        QVERIFY(SaveDatabase(other, fixture.messages));
        if (keptBytes >= 0)
            WriteBytes(path, ReadBytes(path).left(keptBytes));
        const QuizDatabase before = fixture.document.Database();

        // A failed open shows a message and leaves the fixture's document, with its title
        // "Capitals of Europe", its path and items, and its unsaved state. A successful open shows
        // nothing and leaves nothing unsaved.
        QCOMPARE(OpenDocument(fixture.document, path, fixture.messages), opened);
        const QuizDatabase& after = fixture.document.Database();
        QCOMPARE(fixture.document.IsModified(), !opened);
        QCOMPARE(fixture.messages.shown.isEmpty(), opened);
        QCOMPARE(after.Path, opened ? path : before.Path);
        QCOMPARE(after.Items, opened ? other.Items : before.Items);
        QCOMPARE(after.Header.Title.Trimmed(), opened ? "Other" : "Capitals of Europe");
    }

    // The stamp is the full month name, a two-digit day, the year, then a 12-hour time with a
    // two-digit hour and AM or PM. Midnight reads 12:00 AM and noon reads 12:00 PM.
    void createdStamp_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("stamp");

        QTest::addRow("morning") << QDateTime(QDate(2026, 3, 4), QTime(9, 5)) << "March 04, 2026 - 09:05 AM";
        QTest::addRow("afternoon") << QDateTime(QDate(2026, 12, 13), QTime(15, 30))
                                   << "December 13, 2026 - 03:30 PM";
        QTest::addRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                                  << "January 01, 2026 - 12:00 AM";
        QTest::addRow("noon") << QDateTime(QDate(2026, 1, 1), QTime(12, 0)) << "January 01, 2026 - 12:00 PM";
    }

    void createdStamp() {
        QFETCH(QDateTime, now);
        QFETCH(QString, stamp);
        QCOMPARE(CreatedStamp(now), stamp);
    }
};

// The tests run with a core application and no widgets, which is enough because nothing here opens
// a window.
QTEST_GUILESS_MAIN(tst_ManageDBRules)
#include "tst_ManageDBRules.moc"
