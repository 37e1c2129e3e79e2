// The grade table file: its pattern test, the remark taken from each line, Windows-1252 text,
// and the built-in table for a missing, unreadable or malformed file.
#include "AppPaths.h"
#include "GradeTable.h"
#include "Grading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The built-in remarks in line order, AA through E. Every row that rejects a file expects these.
const QStringList BuiltInRemarks{"PERFECT!", "VERY GOOD", "GOOD", "FAIR", "POOR", "TOO LOW!"};

QStringList RemarksOf(const QStringList& table) {
    QStringList remarks;
    for (int line = 1; line <= 6; ++line)
        remarks.append(RemarkOf(table, line));
    return remarks;
}

} // namespace

class tst_GradingTable : public QObject {
    Q_OBJECT
private slots:
    // Rows up to "empty remark" pass the pattern test. A file passes when it begins with AA at the
    // start of a line, has A, B, C, D and E after it, in order, each at the start of a
    // CRLF-separated line, and may have a trailing CRLF. Keys pass in either case.
    void remarksOfAFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("remarks");
        QTest::addRow("as the installer writes it")
            << QByteArray("AA=Flawless\r\nA=Great\r\nB=Good\r\nC=Fair\r\nD=Poor\r\nE=Low")
            << QStringList{"Flawless", "Great", "Good", "Fair", "Poor", "Low"};
        QTest::addRow("lower-case keys pass, remarks kept as written")
            << QByteArray("aa=perfect!\r\na=very good\r\nb=good\r\nc=fair\r\nd=poor\r\ne=too low!")
            << QStringList{"perfect!", "very good", "good", "fair", "poor", "too low!"};
        QTest::addRow("a second = ends the remark")
            << QByteArray("AA=P\r\nA=V\r\nB=GOOD=ENOUGH\r\nC=F\r\nD=D\r\nE=E")
            << QStringList{"P", "V", "GOOD", "F", "D", "E"};
        QTest::addRow("line break after the last line")
            << QByteArray("AA=1\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6\r\n")
            << QStringList{"1", "2", "3", "4", "5", "6"};
        // The bytes are decoded as Windows-1252, where 0xE8 is "è" and 0x80 is the euro sign.
        QTest::addRow("Windows-1252 letters")
            << QByteArray("AA=Tr\xE8s bien \x80\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6")
            << QStringList{QString::fromUtf8("Très bien €"), "2", "3", "4", "5", "6"};
        QTest::addRow("keys are not looked up: an extra line shifts the remarks")
            << QByteArray("AA=1\r\nA=2\r\nX=extra\r\nB=3\r\nC=4\r\nD=5\r\nE=6")
            << QStringList{"1", "2", "extra", "3", "4", "5"};
        // A line without '=' still counts as a line, and RemarkOf gives it the built-in remark for
        // that position.
        QTest::addRow("a line without = keeps the built-in remark")
            << QByteArray("AA=1\r\nnote\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6")
            << QStringList{"1", "VERY GOOD", "2", "3", "4", "5"};
        QTest::addRow("empty remark")
            << QByteArray("AA=\r\nA=\r\nB=\r\nC=\r\nD=\r\nE=") << QStringList{"", "", "", "", "", ""};
        // From here on, each file fails the pattern test, and the whole built-in table replaces
        // it.
        QTest::addRow("begins with a blank line")
            << QByteArray("\r\nAA=1\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6") << BuiltInRemarks;
        QTest::addRow("blank before the first key")
            << QByteArray(" AA=1\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6") << BuiltInRemarks;
        // Lines ending in bare LF fail, because the pattern needs CRLF between keys.
        QTest::addRow("LF line breaks") << QByteArray("AA=1\nA=2\nB=3\nC=4\nD=5\nE=6") << BuiltInRemarks;
        QTest::addRow("E missing") << QByteArray("AA=1\r\nA=2\r\nB=3\r\nC=4\r\nD=5") << BuiltInRemarks;
        QTest::addRow("keys out of order")
            << QByteArray("AA=1\r\nB=3\r\nA=2\r\nC=4\r\nD=5\r\nE=6") << BuiltInRemarks;
        QTest::addRow("key inside a line does not count")
            << QByteArray("AA=1 A=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6") << BuiltInRemarks;
        QTest::addRow("empty file") << QByteArray() << BuiltInRemarks;
    }
    void remarksOfAFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, remarks);
        QCOMPARE(RemarksOf(ParseGradeTable(bytes)), remarks);
    }

    // The user's own table counts whenever it is there, even malformed; the shipped one only
    // while the user has none.
    void readsTheUsersTableElseTheShippedOne_data() {
        QTest::addColumn<QByteArray>("own"); // null: no file
        QTest::addColumn<QByteArray>("shipped");
        QTest::addColumn<QString>("firstLine");
        // The two files differ only in the first line, so reading that line shows which table was
        // used.
        const QByteArray own = "AA=OWN\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6";
        const QByteArray shipped = "AA=SHIPPED\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6";
        QTest::addRow("both") << own << shipped << "AA=OWN";
        QTest::addRow("only the shipped one") << QByteArray() << shipped << "AA=SHIPPED";
        // An own file that exists but fails the pattern gives the built-in table, not the shipped
        // one.
        QTest::addRow("own one malformed") << QByteArray("AA=OWN") << shipped << "AA=PERFECT!";
        QTest::addRow("neither") << QByteArray() << QByteArray() << "AA=PERFECT!";
    }
    void readsTheUsersTableElseTheShippedOne() {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, shipped);
        QFETCH(QString, firstLine);
        QTemporaryDir program, user;
        const AppPaths paths(program.path(), program.path(), user.path());
        // Writes the user's file under UserData and the shipped one under ProgramData. A null
        // array leaves that file absent. An empty but non-null array would create an empty file,
        // which counts as present.
        for (const auto& [path, bytes] : {std::pair{paths.UserData(GradeTableFileName), own},
                                          std::pair{paths.ProgramData(GradeTableFileName), shipped}}) {
            QFile file(path);
            if (!bytes.isNull())
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        QCOMPARE(ReadGradeTable(paths).first(), firstLine);
    }

    void unreadableFileGivesTheBuiltInTable() {
        QTemporaryDir dir;
        // A directory with the table's file name cannot be read as a file. The read must then fall
        // back to the built-in table.
        QVERIFY(QDir(dir.path()).mkdir(GradeTableFileName));
        QCOMPARE(ReadGradeTable(AppPaths(dir.path())), BuiltInGradeTable());
    }
};

QTEST_GUILESS_MAIN(tst_GradingTable)
#include "tst_GradingTable.moc"
