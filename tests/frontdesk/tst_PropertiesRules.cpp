// The Properties window's rules: the placeholder of an emptied title, the review and size
// figures, and the checks of a new password.
#include "DatabaseFixtures.h"
#include "PropertiesRules.h"

#include <QTest>

// Both types are registered so they can serve as test-data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(NewPasswordCheck)
Q_DECLARE_METATYPE(ReviewFigures)

class tst_PropertiesRules : public QObject {
    Q_OBJECT

private slots:
    // Each row feeds two separate checks: caption goes through EditableCaption and typed through
    // ConfirmedCaption. The placeholder becomes empty when opened for editing and is cut out of
    // any text it sits in, so "A" + mark + " B" edits as "A B". On confirming, outer blanks are
    // trimmed, and an empty or blank-only entry turns back into the placeholder.
    void editedCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("editable");
        QTest::addColumn<QString>("confirmed");

        // The mark comes from NotSpecifiedMark itself, so the rows keep matching whatever text it
        // returns.
        const QString mark = NotSpecifiedMark();
        QTest::addRow("text") << "Capitals"
                              << "  Capitals of Europe "
                              << "Capitals"
                              << "Capitals of Europe";
        QTest::addRow("placeholder edits as empty") << mark << ""
                                                    << "" << mark;
        QTest::addRow("blanks only") << "Capitals"
                                     << "   "
                                     << "Capitals" << mark;
        QTest::addRow("placeholder typed into a text") << "A" + mark + " B"
                                                       << "x"
                                                       << "A B"
                                                       << "x";
    }

    void editedCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, editable);
        QFETCH(QString, confirmed);
        QCOMPARE(EditableCaption(caption), editable);
        QCOMPARE(ConfirmedCaption(typed), confirmed);
    }

    void reviews_data() {
        QTest::addColumn<QStringList>("reviews");
        QTest::addColumn<ReviewFigures>("figures");

        // ReviewFigures counts items with a non-empty review first, then pages: each such review
        // is one page plus one per "<separator>". The separators row gives 3 + 2 = 5 pages from
        // two items, and a lone separator still counts two empty pages. The match is
        // case-sensitive, so "<SEPARATOR>" stays text.
        QTest::addRow("none") << QStringList{"", ""} << ReviewFigures{0, 0};
        QTest::addRow("one page each") << QStringList{"a", "", "b"} << ReviewFigures{2, 2};
        // Counted at every "<separator>", on a line of its own or not.
        QTest::addRow("separators") << QStringList{"a\r\n<separator>\r\nb\r\n<separator>\r\nc",
                                                   "a<separator>b"}
                                    << ReviewFigures{2, 5};
        QTest::addRow("empty pages count") << QStringList{"<separator>"} << ReviewFigures{1, 2};
        QTest::addRow("other case is text") << QStringList{"a<SEPARATOR>b"} << ReviewFigures{1, 1};
    }

    void reviews() {
        QFETCH(QStringList, reviews);
        QFETCH(ReviewFigures, figures);
        QList<QuizItem> items;
        for (const QString& text : reviews)
            items.append(MakeItem("q", {"a", "b", "c", "d"}, 1, text));
        QCOMPARE(CountReviews(items), figures);
    }

    void size_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("caption");

        // SizeCaption divides by 1024 and rounds to the nearest whole number. 3170 gives 3.1 and
        // so 3, 230 gives 0.2 and so 0, and 1536 gives exactly 1.5, which rounds up to 2. 1264640
        // is exactly 1235 kb and is shown with a comma grouping the thousands.
        QTest::addRow("3170 bytes") << qint64(3170) << "3 kb";
        QTest::addRow("under half a kb") << qint64(230) << "0 kb";
        QTest::addRow("rounds up") << qint64(1536) << "2 kb";
        QTest::addRow("grouped") << qint64(1264640) << "1,235 kb";
    }

    void size() {
        QFETCH(qint64, bytes);
        QFETCH(QString, caption);
        QCOMPARE(SizeCaption(bytes), caption);
    }

    void folder() {
        // The folder keeps everything up to and including the last "/", blanks in folder names
        // included; a file at the root leaves just "/".
        QCOMPARE(FolderCaption("/opt/veltrom/MCV Files/Capitals.mcv"), QString("/opt/veltrom/MCV Files/"));
        QCOMPARE(FolderCaption("/Capitals.mcv"), QString("/"));
    }

    void newPassword_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<NewPasswordCheck>("check");

        // The rows fix the order of checks. With a current password set, an old entry that differs
        // from it, even only in case, gives WrongOldPassword before any other check; with none
        // set, the old entry is not looked at. Exactly one empty field gives Blank, even though
        // the two entries then differ. Both empty give TooShort, as do 3 characters, while 4 are
        // accepted. Two non-empty entries that differ give Mismatch.
        QTest::addRow("4 characters") << ""
                                      << ""
                                      << "abcd"
                                      << "abcd" << NewPasswordCheck::Accepted;
        QTest::addRow("3 characters") << ""
                                      << ""
                                      << "abc"
                                      << "abc" << NewPasswordCheck::TooShort;
        QTest::addRow("both empty") << ""
                                    << ""
                                    << ""
                                    << "" << NewPasswordCheck::TooShort;
        QTest::addRow("mismatch") << ""
                                  << ""
                                  << "abcd"
                                  << "abce" << NewPasswordCheck::Mismatch;
        QTest::addRow("confirmation empty") << ""
                                            << ""
                                            << "abcd"
                                            << "" << NewPasswordCheck::Blank;
        QTest::addRow("new empty") << ""
                                   << ""
                                   << ""
                                   << "abcd" << NewPasswordCheck::Blank;
        QTest::addRow("old right") << "Sesame"
                                   << "Sesame"
                                   << "abcd"
                                   << "abcd" << NewPasswordCheck::Accepted;
        QTest::addRow("old in other case") << "Sesame"
                                           << "sesame"
                                           << "abcd"
                                           << "abcd" << NewPasswordCheck::WrongOldPassword;
        QTest::addRow("old wrong comes first") << "Sesame"
                                               << ""
                                               << "abcd"
                                               << "x" << NewPasswordCheck::WrongOldPassword;
        QTest::addRow("old ignored without a password") << ""
                                                        << "anything"
                                                        << "abcd"
                                                        << "abcd" << NewPasswordCheck::Accepted;
    }

    void newPassword() {
        QFETCH(QString, current);
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, confirmed);
        QFETCH(NewPasswordCheck, check);
        QCOMPARE(CheckNewPassword(current, old, typed, confirmed), check);
    }
};

QTEST_GUILESS_MAIN(tst_PropertiesRules)
#include "tst_PropertiesRules.moc"
