// The user's own folder of an installed copy on real folders: made private, given the sample
// database and the grade table once, never overwritten, never made or written through a link,
// and a failure told once while the program goes on.
#include "AppPaths.h"
#include "Fakes.h"
#include "FileFixtures.h"
#include "Program.h"
#include "UserFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QByteArray SampleBytes = "a shipped database";
const QByteArray GradeBytes = "AA=TOP\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\nE=5";

// An installation's data and a data home with nothing of the user's yet.
struct Installation {
    QTemporaryDir root;
    QString shipped = root.filePath("share/mc-veltrom");
    QString userFolder = root.filePath("home/.local/share/MC Veltrom");
    QString outside = root.filePath("outside");
    AppPaths paths{root.filePath("bin"), shipped, userFolder};

    Installation() {
        QDir().mkpath(shipped + "/MCV Files");
        QDir().mkpath(outside);
        WriteBytes(shipped + "/MCV Files/db_vezuder.mcv", SampleBytes);
        WriteBytes(shipped + "/score_marks.dat", GradeBytes);
    }
    QString Own(const QString& name) const { return QDir(userFolder).filePath(name); }
    QString Sample() const { return Own("MCV Files/db_vezuder.mcv"); }
};

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class tst_UserFiles : public QObject {
    Q_OBJECT
private slots:
    void firstStartCopiesOnceAndKeepsTheUsersChanges() {
        Installation install;
        QCOMPARE(PrepareUserFiles(install.paths), QString());
        QCOMPARE(ModeOf(install.userFolder), mode_t(0700));
        QCOMPARE(ReadBytes(install.Sample()), SampleBytes);
        QCOMPARE(ReadBytes(install.Own("score_marks.dat")), GradeBytes);
        const QStringList given{"MCV Files/db_vezuder.mcv", "score_marks.dat"};
        QCOMPARE(FilesUnder(install.userFolder), given);

        // The user edits the table and deletes the sample; later starts leave both so.
        WriteBytes(install.Own("score_marks.dat"), "edited");
        QVERIFY(QFile::remove(install.Sample()));
        for (int start = 0; start < 2; ++start)
            QCOMPARE(PrepareUserFiles(install.paths), QString());
        QCOMPARE(FilesUnder(install.userFolder), QStringList{"score_marks.dat"});
        QCOMPARE(ReadBytes(install.Own("score_marks.dat")), QByteArray("edited"));
    }

    void aPortableCopyIsLeftAlone() {
        QTemporaryDir folder;
        QCOMPARE(PrepareUserFiles(AppPaths(folder.path())), QString());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // A link where the user's folder, its database folder or its grade table belongs: nothing
    // is written where it leads, and what is not in its way is still given.
    void linksAreNotFollowed_data() {
        QTest::addColumn<QString>("linked"); // relative to the data home
        QTest::addColumn<bool>("toAFolder");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<bool>("told");
        QTest::addRow("user's folder, dangling") << "MC Veltrom" << false << QStringList{} << true;
        QTest::addRow("database folder")
            << "MC Veltrom/MCV Files" << true << QStringList{"score_marks.dat"} << false;
        QTest::addRow("grade table") << "MC Veltrom/score_marks.dat" << false
                                     << QStringList{"MCV Files/db_vezuder.mcv"} << false;
    }
    void linksAreNotFollowed() {
        QFETCH(QString, linked);
        QFETCH(bool, toAFolder);
        QFETCH(QStringList, given);
        QFETCH(bool, told);
        Installation install;
        const QString dataHome = QFileInfo(install.userFolder).path();
        const QString link = QDir(dataHome).filePath(linked);
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        const QString target = toAFolder ? install.outside : QDir(install.outside).filePath("planted");
        QVERIFY(QFile::link(target, link));

        const QString problems = PrepareUserFiles(install.paths);
        QCOMPARE(problems.contains(install.userFolder), told);
        QVERIFY(QDir(install.outside).isEmpty());
        if (!told)
            QCOMPARE(FilesUnder(install.userFolder), given);
    }

    // The user's own link from the user's folder to a private folder of theirs elsewhere is used;
    // one to a folder others may write to is not.
    void ownFolderElsewhereThroughALink_data() {
        QTest::addColumn<QFile::Permissions>("targetMode");
        QTest::addColumn<bool>("used");
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QTest::addRow("private") << owner << true;
        QTest::addRow("open to others") << (owner | QFile::WriteOther | QFile::ExeOther) << false;
    }
    void ownFolderElsewhereThroughALink() {
        QFETCH(QFile::Permissions, targetMode);
        QFETCH(bool, used);
        Installation install;
        QVERIFY(QDir().mkpath(QFileInfo(install.userFolder).path()));
        QVERIFY(QFile::setPermissions(install.outside, targetMode));
        QVERIFY(QFile::link(install.outside, install.userFolder));

        const QString problems = PrepareUserFiles(install.paths);
        QCOMPARE(problems.isEmpty(), used);
        const QStringList given{"MCV Files/db_vezuder.mcv", "score_marks.dat"};
        QCOMPARE(FilesUnder(install.outside), used ? given : QStringList());
    }

    void failuresNameTheirPlace_data() {
        QTest::addColumn<QString>("inTheWay"); // a file at this path, relative to the root
        QTest::addColumn<QString>("shippedGradeTable");
        QTest::addColumn<QString>("named");
        QTest::addRow("user's folder cannot be made") << "home/.local"
                                                      << "score_marks.dat"
                                                      << "home/.local/share/MC Veltrom";
        QTest::addRow("shipped grade table is a FIFO") << ""
                                                       << "fifo"
                                                       << "home/.local/share/MC Veltrom/score_marks.dat";
    }
    void failuresNameTheirPlace() {
        QFETCH(QString, inTheWay);
        QFETCH(QString, shippedGradeTable);
        QFETCH(QString, named);
        Installation install;
        if (!inTheWay.isEmpty()) {
            const QString file = install.root.filePath(inTheWay);
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            WriteBytes(file, "a file");
        }
        if (shippedGradeTable == "fifo") {
            const QString table = QDir(install.shipped).filePath("score_marks.dat");
            QVERIFY(QFile::remove(table));
            QCOMPARE(::mkfifo(QFile::encodeName(table).constData(), 0600), 0);
        }
        ScriptedMessages messages;
        RecordingSoundPlayer sound;
        FakeClock clock;
        ScriptedRandom random;
        MemorySettingsStore store;
        RecordingLauncher launcher;
        const Program program({messages, sound, clock, random, store, launcher, install.paths});
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.contains('"' + install.root.filePath(named) + '"'),
                 qPrintable(messages.shown[0].text));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
    }
};

QTEST_GUILESS_MAIN(tst_UserFiles)
#include "tst_UserFiles.moc"
