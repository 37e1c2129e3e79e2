// Saves that fail or die half-way: a full file system, a folder that may not be written and a
// save killed at any moment. Whatever happens, the old file stays byte for byte or the new one
// is complete, a failure is never told as a success, and nothing is left that would be listed
// as a database.
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "Fakes.h"
#include "GeneratedDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Operation { Save, HeaderRewrite };
enum class Room { Nothing, Half, AllButOneByte };

constexpr quint32 OldSeed = 1;
constexpr quint32 NewSeed = 2;
constexpr uid_t Nobody = 65534;
constexpr int CouldNotDropPrivileges = 99;

// Lowers the size up to which this process may write a file, so that writes fail with EFBIG
// as they fail on a full disk. SIGXFSZ would end the test, so it is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_active = false;
};

// The old file and what a save or a header rewrite would make of it.
struct SaveCase {
    QuizDatabase database; // saved whole, or whose header is rewritten
    QByteArray oldBytes;
    QByteArray newBytes;
};

SaveCase MakeCase(Operation operation, const QString& path, int items) {
    QuizDatabase old = GeneratedDatabase(path, OldSeed, items);
    SaveCase made{old, EncodeDatabase(old).bytes, {}};
    if (operation == Operation::Save)
        made.database = GeneratedDatabase(path, NewSeed, items);
    else
        made.database.Header = GeneratedHeader(NewSeed);
    made.newBytes = EncodeDatabase(made.database).bytes;
    return made;
}

SaveResult Write(Operation operation, const QuizDatabase& database) {
    return operation == Operation::Save ? WriteDatabaseFile(database)
                                        : WriteHeaderInPlace(database.Path, database.Header);
}

bool RunCommand(Operation operation, QuizDatabase database, Messages& messages) {
    return operation == Operation::Save ? SaveDatabase(database, messages)
                                        : RewriteDatabaseHeader(database, messages);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList ChildArguments(Operation operation, const QString& path, int items) {
    if (operation == Operation::HeaderRewrite)
        return {"header", path, QString::number(NewSeed)};
    return {"save", path, QString::number(NewSeed), QString::number(items)};
}

// Writes a file at the path until its file system is full.
void FillUp(const QString& path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Room)

class tst_SaveFaults : public QObject {
    Q_OBJECT

    ScriptedMessages m_messages;

private slots:
    void init() { m_messages.shown.clear(); }

    // QSaveFile writes a file of up to 16 KB only when it commits; that last write must be
    // checked as well as the earlier ones.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("items");
        QTest::addColumn<Room>("room");
        QTest::addRow("small save, nothing fits") << Operation::Save << 3 << Room::Nothing;
        QTest::addRow("small save, one byte short") << Operation::Save << 3 << Room::AllButOneByte;
        QTest::addRow("large save, half fits") << Operation::Save << 300 << Room::Half;
        QTest::addRow("large save, one byte short") << Operation::Save << 300 << Room::AllButOneByte;
        QTest::addRow("small header rewrite, half fits") << Operation::HeaderRewrite << 3 << Room::Half;
        QTest::addRow("large header rewrite, one byte short")
            << Operation::HeaderRewrite << 300 << Room::AllButOneByte;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(Operation, operation);
        QFETCH(int, items);
        QFETCH(Room, room);
        QTemporaryDir dir;
        const SaveCase save = MakeCase(operation, dir.filePath("quiz.mcv"), items);
        WriteBytes(save.database.Path, save.oldBytes);
        const qint64 size = save.newBytes.size();
        const qint64 limit = room == Room::Nothing ? 0 : room == Room::Half ? size / 2 : size - 1;
        {
            FileSizeLimit full(limit);
            QVERIFY(full.Active());
            const SaveResult result = Write(operation, save.database);
            QCOMPARE(result.error, DataError::WriteFailed);
            QVERIFY(!result.systemMessage.isEmpty());
            QVERIFY(!RunCommand(operation, save.database, m_messages));
        }
        QCOMPARE(ReadBytes(save.database.Path), save.oldBytes);
        QCOMPARE(Entries(dir.path()), QStringList{"quiz.mcv"});
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown.first().text.startsWith(SaveFailedMessage));
        QCOMPARE(m_messages.shown.first().title, QString(SaveFailedTitle));
        QCOMPARE(m_messages.shown.first().icon, MsgIcon::Critical);

        // With room again the same save goes through: the limit was the only obstacle.
        QVERIFY(Write(operation, save.database).Ok());
        QCOMPARE(ReadBytes(save.database.Path), save.newBytes);
    }

    // The same on a real file system that is full. The mount lives in a mount namespace of
    // this process alone, so nobody else sees it and it goes away with the process.
    void fullFileSystemKeepsTheOldFile() {
        if (unshare(CLONE_NEWNS) != 0)
            QSKIP(qPrintable(QString("cannot make a private mount namespace (%1); mounting a small "
                                     "tmpfs needs CAP_SYS_ADMIN")
                                 .arg(std::strerror(errno))));
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP(qPrintable(QString("cannot make the mounts private: %1").arg(std::strerror(errno))));
        QTemporaryDir dir;
        const QString folder = dir.filePath("small");
        QVERIFY(QDir(dir.path()).mkdir("small"));
        if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP(qPrintable(QString("mounting a tmpfs is not permitted: %1").arg(std::strerror(errno))));
        const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });

        const QString path = folder + "/quiz.mcv";
        const SaveCase small = MakeCase(Operation::Save, path, 3);
        const SaveCase large = MakeCase(Operation::Save, path, 100);
        const SaveCase header = MakeCase(Operation::HeaderRewrite, path, 3);
        QCOMPARE(small.oldBytes, header.oldBytes);
        QVERIFY(large.newBytes.size() < 256 * 1024);
        WriteBytes(path, small.oldBytes);
        FillUp(folder + "/filler");

        for (const auto& [operation, save] : {std::pair{Operation::Save, &small},
                                              {Operation::Save, &large},
                                              {Operation::HeaderRewrite, &header}}) {
            QCOMPARE(Write(operation, save->database).error, DataError::WriteFailed);
            QCOMPARE(ReadBytes(path), small.oldBytes);
            QCOMPARE(Entries(folder), (QStringList{"filler", "quiz.mcv"}));
        }

        QVERIFY(QFile::remove(folder + "/filler"));
        QVERIFY(WriteDatabaseFile(large.database).Ok());
        QCOMPARE(ReadBytes(path), large.newBytes);
    }

    // Root may write anywhere, so the save runs in a child that gives up root first.
    void unwritableFolderKeepsTheOldFile_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QFile::Permissions>("oldFilePermissions");
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions writable =
            readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QTest::addRow("no old file") << Operation::Save << false << readOnly;
        QTest::addRow("old file read-only") << Operation::Save << true << readOnly;
        QTest::addRow("old file writable") << Operation::Save << true << writable;
        QTest::addRow("header rewrite, file writable") << Operation::HeaderRewrite << true << writable;
    }
    void unwritableFolderKeepsTheOldFile() {
        QFETCH(Operation, operation);
        QFETCH(bool, oldFile);
        QFETCH(QFile::Permissions, oldFilePermissions);
        QTemporaryDir dir;
        const QFile::Permissions enterable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), enterable | QFile::WriteOwner));
        const QString folder = dir.filePath("locked");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString path = folder + "/quiz.mcv";
        const SaveCase save = MakeCase(operation, path, 3);
        if (oldFile) {
            WriteBytes(path, save.oldBytes);
            QVERIFY(QFile::setPermissions(path, oldFilePermissions));
        }
        QVERIFY(QFile::setPermissions(folder, enterable));
        const auto unlock =
            qScopeGuard([&] { QFile::setPermissions(folder, enterable | QFile::WriteOwner); });

        // The build tree may lie where the user 65534 cannot reach (under /root, say): the child
        // runs from a copy in the enterable temporary folder.
        const QString childCopy = dir.filePath("mcv_save_child");
        QVERIFY(QFile::copy(SAVE_CHILD_PATH, childCopy));
        QVERIFY(QFile::setPermissions(childCopy, enterable));

        QProcess child;
        if (geteuid() == 0)
            child.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
                    setresuid(Nobody, Nobody, Nobody) != 0)
                    _exit(CouldNotDropPrivileges);
            });
        child.start(childCopy, ChildArguments(operation, path, 3));
        QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (child.exitCode() == CouldNotDropPrivileges)
            QSKIP("running as root without the right to change user: no folder is unwritable to it");
        QCOMPARE(child.exitCode(), ErrorNumber(DataError::WriteFailed));
        QCOMPARE(Entries(folder), oldFile ? QStringList{"quiz.mcv"} : QStringList{});
        if (oldFile)
            QCOMPARE(ReadBytes(path), save.oldBytes);
    }

    // A child saves a database of some megabytes and is killed at evenly spread moments:
    // over its measured lifetime from start to end, and as many again over the save itself.
    void killedSaveLeavesTheOldOrTheNewFile_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addRow("whole save") << Operation::Save;
        QTest::addRow("header rewrite") << Operation::HeaderRewrite;
    }
    void killedSaveLeavesTheOldOrTheNewFile() {
        QFETCH(Operation, operation);
        constexpr int Items = 5000;
        constexpr int KillsPerSpan = 16;
        QTemporaryDir dir;
        const QString folder = dir.filePath(DatabaseFolderName);
        QVERIFY(QDir(dir.path()).mkdir(DatabaseFolderName));
        const QString path = folder + "/quiz.mcv";
        const SaveCase save = MakeCase(operation, path, Items);
        QVERIFY(save.oldBytes != save.newBytes);

        // A whole run first: the child must leave exactly the expected bytes.
        WriteBytes(path, save.oldBytes);
        QElapsedTimer clock;
        QProcess child;
        clock.start();
        child.start(SAVE_CHILD_PATH, ChildArguments(operation, path, Items));
        QVERIFY(child.waitForReadyRead(60000));
        const qint64 savingAt = clock.nsecsElapsed() / 1000;
        QVERIFY(child.waitForFinished(60000));
        const qint64 lifetime = clock.nsecsElapsed() / 1000;
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(ReadBytes(path), save.newBytes);

        QList<qint64> delays;
        for (int kill = 0; kill < KillsPerSpan; ++kill) {
            const qint64 step = 2 * kill + 1;
            delays << lifetime * step / (2 * KillsPerSpan)
                   << savingAt + (lifetime - savingAt) * step / (2 * KillsPerSpan);
        }
        int killedBefore = 0;
        int killedAfter = 0;
        int leftovers = 0;
        for (const qint64 delay : delays) {
            WriteBytes(path, save.oldBytes);
            QProcess killed;
            clock.start();
            killed.start(SAVE_CHILD_PATH, ChildArguments(operation, path, Items));
            QVERIFY(killed.waitForStarted());
            std::this_thread::sleep_for(std::chrono::microseconds(delay) -
                                        std::chrono::nanoseconds(clock.nsecsElapsed()));
            killed.kill();
            QVERIFY(killed.waitForFinished(60000));

            const QByteArray bytes = ReadBytes(path);
            QVERIFY2(QFile::exists(path), qPrintable(QString("missing after %1 us").arg(delay)));
            QVERIFY2(bytes == save.oldBytes || bytes == save.newBytes,
                     qPrintable(QString("torn after %1 us: %2 bytes").arg(delay).arg(bytes.size())));
            ++(bytes == save.oldBytes ? killedBefore : killedAfter);

            QCOMPARE(ListDatabaseFiles(folder), QStringList{"quiz.mcv"});
            for (const QString& name : Entries(folder))
                if (name != "quiz.mcv") {
                    ++leftovers;
                    QVERIFY(QFile::remove(folder + '/' + name));
                }
        }
        qInfo("saving from %lld of %lld us; %lld kills: old %d, new %d, leftover temporary files %d",
              savingAt, lifetime, delays.size(), killedBefore, killedAfter, leftovers);
    }
};

QTEST_GUILESS_MAIN(tst_SaveFaults)
#include "tst_SaveFaults.moc"
