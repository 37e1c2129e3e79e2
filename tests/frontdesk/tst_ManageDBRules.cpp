// The database manager's rules: shown and stored header fields, foreign files, the name box and
// the Save As name check.
#include "ManageDBRules.h"
#include "QuizDatabase.h"

#include <QDateTime>
#include <QTest>

Q_DECLARE_METATYPE(SaveNameCheck)

class tst_ManageDBRules : public QObject {
    Q_OBJECT

private slots:
    void headerFields_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");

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
        QCOMPARE(StoredHeaderField(ShownHeaderField(field)), storedAgain);
    }

    void neverAssignedFieldShowsBlank() { QCOMPARE(ShownHeaderField(FixedText(30)), QString()); }

    void foreignFiles_data() {
        QTest::addColumn<QString>("selectedAuthor");
        QTest::addColumn<QString>("selectedPassword");
        QTest::addColumn<QString>("openAuthor");
        QTest::addColumn<QString>("openPassword");
        QTest::addColumn<bool>("foreign");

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

QTEST_GUILESS_MAIN(tst_ManageDBRules)
#include "tst_ManageDBRules.moc"
