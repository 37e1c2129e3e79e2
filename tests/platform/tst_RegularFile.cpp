// Reading files that may be FIFOs, devices, huge or unreadable: each is refused at once with a
// reason, and a regular file is read whole (or only its start).
#include "RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user and group id that the forked child in unreadableFileGivesTheSystemReason switches to
// when the test runs as root, so the read is made by a user other than the file's owner.
constexpr uid_t Nobody = 65534;

// A failed QVERIFY or QCOMPARE here returns from this helper only, so the calling test goes on but
// is already marked as failed.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QFile::write returns the count it wrote, so comparing it with the size also catches a short
    // write.
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class tst_RegularFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Builds the files every row reads: "small" with 10 bytes, an empty file, a FIFO, a link to
    // /dev/zero, a link to "small", and a sparse file.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        WriteFile(PathOf("small"), "0123456789");
        WriteFile(PathOf("empty"), {});
        // Opening a FIFO for reading with no writer would block, so the rows that expect it to be
        // refused at once also show that no read was tried.
        QCOMPARE(::mkfifo(QFile::encodeName(PathOf("fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", PathOf("zero")));
        QVERIFY(QFile::link(PathOf("small"), PathOf("linkToSmall")));
        QFile sparse(PathOf("sparse"));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // 1 << 32 is 4294967296 bytes, so the size is far over the row's 1 << 20 limit, while the
        // file is only resized and so holds no written data.
        QVERIFY(sparse.resize(qint64(1) << 32));
    }

    // "whole" picks ReadRegularFile, which refuses a file over the limit, and otherwise
    // ReadRegularFileStart, which returns at most the first limit bytes; for example "small" with
    // limit 9 is refused as too large, while a start read with limit 4 gives "0123".
    void readsOrRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("regular") << "small" << qint64(10) << true << QByteArray("0123456789") << QString();
        QTest::newRow("link to a regular file")
            << "linkToSmall" << qint64(100) << true << QByteArray("0123456789") << QString();
        QTest::newRow("empty") << "empty" << qint64(10) << true << QByteArray() << QString();
        QTest::newRow("one byte over") << "small" << qint64(9) << true << QByteArray() << "File too large";
        QTest::newRow("start of a longer file")
            << "small" << qint64(4) << false << QByteArray("0123") << QString();
        // A start limit of 64 on the 10-byte file is not an error: the read just gives all 10
        // bytes.
        QTest::newRow("start longer than the file")
            << "small" << qint64(64) << false << QByteArray("0123456789") << QString();
        QTest::newRow("fifo") << "fifo" << qint64(100) << true << QByteArray() << "Not a regular file";
        QTest::newRow("fifo, start only")
            << "fifo" << qint64(100) << false << QByteArray() << "Not a regular file";
        QTest::newRow("link to /dev/zero")
            << "zero" << qint64(100) << true << QByteArray() << "Not a regular file";
        QTest::newRow("link to /dev/zero, start only")
            << "zero" << qint64(100) << false << QByteArray() << "Not a regular file";
        QTest::newRow("sparse 4 GB") << "sparse" << (qint64(1) << 20) << true << QByteArray()
                                     << "File too large";
        QTest::newRow("missing") << "none" << qint64(100) << true << QByteArray()
                                 << "No such file or directory";
        // PathOf(".") names the test folder itself.
        QTest::newRow("folder") << "." << qint64(100) << true << QByteArray() << "Not a regular file";
    }

    void readsOrRefuses() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(bool, whole);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString why;
        const std::optional<QByteArray> read = whole ? ReadRegularFile(PathOf(name), limit, &why)
                                                     : ReadRegularFileStart(PathOf(name), limit, &why);
        QCOMPARE(why, reason);
        // A value comes back exactly when no reason was given.
        QCOMPARE(read.has_value(), reason.isEmpty());
        if (read)
            QCOMPARE(*read, bytes);
    }

    void kindOfFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileKind>("kind");
        QTest::newRow("regular") << "small" << FileKind::Regular;
        QTest::newRow("link to a regular file") << "linkToSmall" << FileKind::Regular;
        QTest::newRow("fifo") << "fifo" << FileKind::Other;
        QTest::newRow("link to /dev/zero") << "zero" << FileKind::Other;
        QTest::newRow("folder") << "." << FileKind::Other;
        // Missing is told apart from Other, so a caller can tell an absent file from one of the
        // wrong kind.
        QTest::newRow("missing") << "none" << FileKind::Missing;
    }

    void kindOfFile() {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QCOMPARE(KindOfFile(PathOf(name)), kind);
    }

    // Root reads every file, so the read runs in a child that has become an ordinary user.
    void unreadableFileGivesTheSystemReason() {
        const QString path = PathOf("secret");
        WriteFile(path, "hidden");
        // The file is left writable only, so even its owner cannot read it unless running as root.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Other users get search but not read on the folder, so the child can reach the file by
        // its full name, and the refusal comes from opening the file, not from looking it up.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QByteArray name = QFile::encodeName(path);
        // The child reports through its exit status: 0 when the read was refused with "Permission
        // denied", 1 otherwise, and 2 when root could not become the other user.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The groups and gid are set before the uid, because once the uid is dropped the
            // process may no longer change its groups.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                 ::setresuid(Nobody, Nobody, Nobody) != 0))
                ::_exit(2);
            QString why;
            const bool refused = !ReadRegularFile(QFile::decodeName(name), 100, &why);
            ::_exit(refused && why == "Permission denied" ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // Status 2 only means the privileges could not be changed, so the case is skipped rather
        // than failed.
        if (WEXITSTATUS(status) == 2)
            QSKIP("running as root without the right to change user");
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_GUILESS_MAIN(tst_RegularFile)
#include "tst_RegularFile.moc"
