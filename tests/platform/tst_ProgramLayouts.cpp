// The built program in the layouts it is found in: installed under a prefix, it gives a new user
// the sample database in their data home; a portable copy keeps everything beside itself; a copy
// that holds its data in a folder the user cannot write reads the data there and keeps the
// user's files in the data home. Each run has a private HOME and XDG folders, the runtime folder
// included, since the program allows one running copy per user.
#include "FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr int StartTimeout = 60000;
const QStringList DataFiles{"MCV Files/db_vezuder.mcv", "SE/correct_answer.wav", "TIPOFDAY.TIP",
                            "score_marks.dat"};

bool Copy(const QString& from, const QString& to) {
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

bool CopyProgram(const QString& binFolder, const QString& dataFolder, const QString& moduleFolder) {
    bool copied = Copy(VELTROM_BUILT_PROGRAM, QDir(binFolder).filePath("veltrom")) &&
                  Copy(QDir(VELTROM_PROGRAM_DIR).filePath("veltrom-sound.so"),
                       QDir(moduleFolder).filePath("veltrom-sound.so"));
    for (const QString& file : DataFiles)
        copied = copied && Copy(QDir(VELTROM_PROGRAM_DIR).filePath(file), QDir(dataFolder).filePath(file));
    return copied;
}

// A user's private HOME with its XDG folders, owned by that user.
struct Session {
    QTemporaryDir root;
    QString home = root.filePath("home");
    QString dataHome = root.filePath("home/data");
    QString runtime = root.filePath("runtime");
    QString UserFolder() const { return dataHome + "/MC Veltrom"; }

    explicit Session(uid_t user = ::getuid()) {
        for (const QString& folder : {dataHome, home + "/config", runtime}) {
            QDir().mkpath(folder);
            ::chown(QFile::encodeName(folder).constData(), user, user);
        }
        ::chown(QFile::encodeName(home).constData(), user, user);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_DATA_HOME", dataHome);
        environment.insert("XDG_CONFIG_HOME", home + "/config");
        environment.insert("XDG_RUNTIME_DIR", runtime);
        return environment;
    }
};

class Run {
public:
    Run(const QString& program, const Session& session, std::function<void()> asUser = {}) {
        m_process.setProcessEnvironment(session.Environment());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        if (asUser)
            m_process.setChildProcessModifier(asUser);
        m_process.start(program, {});
    }
    ~Run() {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool Running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

bool HoldsAnything(const QString& folder) {
    return !QDir(folder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty();
}

} // namespace

class tst_ProgramLayouts : public QObject {
    Q_OBJECT
private slots:
    void installedCopyGivesANewUserTheSample() {
        QTemporaryDir prefix;
        const QString shipped = prefix.filePath("share/mc-veltrom");
        QVERIFY(CopyProgram(prefix.filePath("bin"), shipped, prefix.filePath("lib/mc-veltrom")));
        const QStringList installed = FilesUnder(prefix.path());
        Session session;

        const Run run(prefix.filePath("bin/veltrom"), session);
        const QString sample = session.UserFolder() + "/MCV Files/db_vezuder.mcv";
        QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(sample) == ReadBytes(shipped + "/MCV Files/db_vezuder.mcv"),
                                 StartTimeout);
        QCOMPARE(ReadBytes(session.UserFolder() + "/score_marks.dat"),
                 ReadBytes(shipped + "/score_marks.dat"));
        QVERIFY(run.Running());
        QCOMPARE(FilesUnder(prefix.path()), installed);
    }

    // The runtime folder gets the lock once the user's files have been set up.
    void portableCopyKeepsEverythingBesideItself() {
        QTemporaryDir folder;
        QVERIFY(CopyProgram(folder.path(), folder.path(), folder.path()));
        Session session;

        const Run run(folder.filePath("veltrom"), session);
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(session.runtime).entryList({"*.lock"}, QDir::Files).isEmpty(),
                                 StartTimeout);
        QVERIFY(run.Running());
        QVERIFY(!HoldsAnything(session.dataHome));
    }

    // Root may write anywhere, so the program runs as another user, who cannot write root's folder.
    void readOnlyCopyKeepsTheUsersFilesInTheDataHome() {
        if (::getuid() != 0)
            QSKIP("needs root to run the program as another user");
        QTemporaryDir share;
        QVERIFY(::chmod(QFile::encodeName(share.path()).constData(), 0755) == 0);
        QVERIFY(CopyProgram(share.path(), share.path(), share.path()));
        const QStringList shipped = FilesUnder(share.path());
        Session session(Nobody);

        const Run run(share.filePath("veltrom"), session, [] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                ::setresuid(Nobody, Nobody, Nobody) != 0)
                ::_exit(2);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(session.UserFolder() + "/MCV Files/db_vezuder.mcv"),
                                 StartTimeout);
        QCOMPARE(QFileInfo(session.UserFolder()).ownerId(), Nobody);
        QVERIFY(run.Running());
        QCOMPARE(FilesUnder(share.path()), shipped);
    }
};

QTEST_GUILESS_MAIN(tst_ProgramLayouts)
#include "tst_ProgramLayouts.moc"
