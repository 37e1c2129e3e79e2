// The grade table and the tips file beside the program, when an outside hand has put a FIFO, a
// link to a device or a huge file there: each is refused at once, never read without end.
#include "AppPaths.h"
#include "GradeTable.h"
#include "Tips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

enum class Kind { Regular, Fifo, LinkToZero, Folder, Huge };

// Puts a file of the kind at the path; a regular file gets the bytes.
void Place(const QString& path, Kind kind, const QByteArray& bytes, qint64 hugeSize) {
    switch (kind) {
    case Kind::Regular: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        break;
    }
    case Kind::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Kind::LinkToZero:
        QVERIFY(QFile::link("/dev/zero", path));
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Kind::Huge: {
        // Sparse: its start passes as a grade table or tips, but its size does not.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        QVERIFY(file.resize(hugeSize));
        break;
    }
    }
}

} // namespace

class tst_ProgramFileReaders : public QObject {
    Q_OBJECT

    static void kinds() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("regular") << Kind::Regular;
        QTest::newRow("fifo") << Kind::Fifo;
        QTest::newRow("link to /dev/zero") << Kind::LinkToZero;
        QTest::newRow("folder") << Kind::Folder;
        QTest::newRow("huge") << Kind::Huge;
    }

private slots:
    void gradeTable_data() { kinds(); }
    void gradeTable() {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QByteArray table = "AA=1\r\nA=2\r\nB=3\r\nC=4\r\nD=5\r\nE=6";
        Place(dir.filePath(GradeTableFileName), kind, table, MaximumGradeTableSize + 1);
        const QStringList expected = kind == Kind::Regular
                                         ? QStringList{"AA=1", "A=2", "B=3", "C=4", "D=5", "E=6"}
                                         : BuiltInGradeTable();
        QCOMPARE(ReadGradeTable(AppPaths(dir.path())), expected);
    }

    void tipsFile_data() { kinds(); }
    void tipsFile() {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(TipsFileName);
        Place(path, kind, "first|tip\r\nsecond", MaximumTipsFileSize + 1);
        const TipsFile read = ReadTipsFile(path);
        if (kind == Kind::Regular) {
            QCOMPARE(read.state, TipsFileState::Loaded);
            QCOMPARE(read.tips, (QStringList{"first|tip", "second"}));
        } else {
            QCOMPARE(read.state, TipsFileState::Corrupted);
            QVERIFY(read.tips.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(tst_ProgramFileReaders)
#include "tst_ProgramFileReaders.moc"
