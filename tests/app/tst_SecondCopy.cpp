// The real program, twice for one user, each in a private home and runtime folder: a second copy
// asked to open a file hands it to the first and ends at once with exit code 0 while the first
// runs on; the first copy's socket is closed to other users; a socket left by a killed copy does
// not keep the next one from listening.
#include "FileFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int StartMs = 60000;    // a first start under the sanitizers on a busy machine
constexpr int HandOverMs = 20000; // the second copy's whole life, start-up included

QString UserName() {
    const passwd* entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(getuid());
}

} // namespace

class tst_SecondCopy : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    QString m_runtime;
    QString m_quiz;

    QString SocketPath() const { return m_runtime + "/MCVeltrom-" + UserName() + ".socket"; }

    // A copy of the program; the caller ends it.
    void Start(QProcess& copy, const QStringList& arguments = {}) {
        copy.setProcessEnvironment(m_environment);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(VELTROM, arguments);
        QVERIFY(copy.waitForStarted());
    }

    // Waits until this copy holds the single-copy lock and its socket is there.
    void AwaitRunning(QProcess& copy) {
        const QString lock = m_runtime + "/MCVeltrom-" + UserName() + ".lock";
        QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(lock).startsWith(QByteArray::number(copy.processId()) + '\n') &&
                                     QFileInfo(SocketPath()).exists(),
                                 StartMs);
    }

    // A second copy with the file: exit code 0 well before any window could have asked anything.
    void HandOverAndEnd() {
        QProcess second;
        QElapsedTimer clock;
        clock.start();
        Start(second, {m_quiz});
        if (!second.waitForFinished(HandOverMs)) {
            second.kill();
            second.waitForFinished();
            QFAIL("the second copy did not end");
        }
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        qInfo("the second copy ended after %lld ms", clock.elapsed());
    }

private slots:
    void initTestCase() {
        m_runtime = m_root.filePath("runtime");
        QVERIFY(QDir().mkpath(m_runtime));
        QVERIFY(chmod(QFile::encodeName(m_runtime).constData(), 0700) == 0);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_environment.insert("XDG_RUNTIME_DIR", m_runtime);
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = m_root.filePath(QString(variable).toLower());
            QVERIFY(QDir().mkpath(folder));
            m_environment.insert(variable, folder);
        }
        m_quiz = m_root.filePath("quiz.mcv");
        // Only the first copy reads it; what it makes of the file is the windows' tests' business.
        WriteBytes(m_quiz, "not a database");
    }

    void secondCopyHandsTheFileOverAndEnds() {
        QProcess first;
        Start(first);
        AwaitRunning(first);
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(SocketPath()).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QVERIFY2((status.st_mode & 077) == 0, qPrintable(QString::number(status.st_mode & 0777, 8)));

        HandOverAndEnd();
        HandOverAndEnd();
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void socketOfAKilledCopyIsTakenOver() {
        QProcess killed;
        Start(killed);
        AwaitRunning(killed);
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(QFileInfo::exists(SocketPath()));

        QProcess next;
        Start(next);
        AwaitRunning(next);
        HandOverAndEnd();
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(tst_SecondCopy)
#include "tst_SecondCopy.moc"
