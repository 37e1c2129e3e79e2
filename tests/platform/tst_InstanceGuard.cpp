// One running copy per user: a second one is refused until the first lets go, and no other user
// can take the lock's name first. The default lock lives in the user's private runtime folder,
// or in a private folder of the user's cache; here both point into temporary folders.
#include "InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr char FallbackName[] = "MCVeltrom-locks";

QString UserName() {
    const passwd* entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(getuid());
}

void SetMode(const QString& path, mode_t mode) {
    QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// Hands the entry to user 65534, as another user would have made it; only root can.
bool GiveToNobody(const QString& path) {
    return geteuid() == 0 && lchown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QStringList LocksIn(const QString& folder) {
    return QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::Hidden);
}

enum class Owner { User, Nobody };

} // namespace

class tst_InstanceGuard : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    int m_cases = 0;
    QString m_runtime; // $XDG_RUNTIME_DIR
    QString m_cache;   // $XDG_CACHE_HOME
    QString m_temp;    // $TMPDIR
    QList<QByteArray> m_saved;
    const QList<QByteArray> m_variables{"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR"};

private slots:
    void init() {
        m_saved.clear();
        for (const QByteArray& name : m_variables)
            m_saved.append(qgetenv(name));
        const QString folder = m_root.filePath(QString::number(++m_cases));
        m_runtime = folder + "/runtime";
        m_cache = folder + "/cache";
        m_temp = folder + "/tmp";
        for (const QString& folder : {m_runtime, m_cache, m_temp})
            QVERIFY(QDir().mkpath(folder));
        SetMode(m_runtime, 0700);
        SetMode(m_temp, 01777);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache));
        qputenv("TMPDIR", QFile::encodeName(m_temp));
    }
    void cleanup() {
        for (int index = 0; index < m_variables.size(); ++index)
            qputenv(m_variables[index], m_saved[index]);
    }

    void secondCopyIsRefused_data() {
        QTest::addColumn<bool>("defaultFolder");
        QTest::addRow("given folder") << false;
        QTest::addRow("runtime folder") << true;
    }
    void secondCopyIsRefused() {
        QFETCH(bool, defaultFolder);
        QTemporaryDir given;
        const QString folder = defaultFolder ? QString() : given.path();
        InstanceGuard first(folder);
        InstanceGuard second(folder);
        QVERIFY(first.TryAcquire());
        QVERIFY(first.TryAcquire()); // asking again keeps the lock
        QVERIFY(!second.TryAcquire());
        QCOMPARE(LocksIn(defaultFolder ? m_runtime : given.path()),
                 QStringList{"MCVeltrom-" + UserName() + ".lock"});
        first.Release();
        QVERIFY(second.TryAcquire());
    }

    // The installer and the program it starts each keep a lock of their own.
    void programsHaveLocksOfTheirOwn() {
        InstanceGuard program;
        InstanceGuard installer({}, "mcv-setup");
        QVERIFY(installer.TryAcquire());
        QVERIFY(program.TryAcquire());
        QVERIFY(!InstanceGuard({}, "mcv-setup").TryAcquire());
    }

    void staleLockIsTakenOver() {
        QTemporaryDir folder;
        InstanceGuard probe(folder.path());
        QVERIFY(probe.TryAcquire());
        const QStringList locks = LocksIn(folder.path());
        QCOMPARE(locks.size(), 1);
        probe.Release();
        // A lock file left by a process that no longer runs.
        QFile stale(folder.filePath(locks.first()));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999999\nveltrom\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QVERIFY(InstanceGuard(folder.path()).TryAcquire());
    }

    // Another user made the lock's old name in the shared temporary folder, as a folder or as a
    // file they keep locked open; the program starts all the same.
    void nameInSharedTemporaryFolderBlocksNothing_data() {
        QTest::addColumn<bool>("asFolder");
        QTest::addRow("a folder") << true;
        QTest::addRow("a file") << false;
    }
    void nameInSharedTemporaryFolderBlocksNothing() {
        QFETCH(bool, asFolder);
        const QString taken = m_temp + "/MCVeltrom-" + UserName() + ".lock";
        if (asFolder) {
            QVERIFY(QDir().mkdir(taken));
        } else {
            QFile file(taken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(getppid()) + "\nveltrom\n" + QSysInfo::machineHostName().toUtf8());
        }
        SetMode(taken, 0755);
        GiveToNobody(taken);

        InstanceGuard first;
        QVERIFY(first.TryAcquire());
        QVERIFY(!InstanceGuard().TryAcquire());
    }

    // The runtime folder is unset or open to others: the lock goes to the private folder under
    // the cache, made for it with mode 0700, and still keeps a second copy out.
    void unusableRuntimeFolderFallsBackToTheCache_data() {
        QTest::addColumn<QString>("runtime"); // "" unset, "open" mode 0755, "others'" owned by 65534
        QTest::addRow("unset") << "";
        QTest::addRow("open to others") << "open";
        QTest::addRow("another user's") << "others'";
    }
    void unusableRuntimeFolderFallsBackToTheCache() {
        QFETCH(QString, runtime);
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtime == "open")
            SetMode(m_runtime, 0755);
        else if (!GiveToNobody(m_runtime))
            QSKIP("only root can make a folder of another user");

        const QString fallback = m_cache + '/' + FallbackName;
        QCOMPARE(PrivateLockFolder(), fallback);
        InstanceGuard first;
        QVERIFY(first.TryAcquire());
        QVERIFY(!InstanceGuard().TryAcquire());
        QCOMPARE(LocksIn(fallback).size(), 1);
        QVERIFY(LocksIn(m_runtime).isEmpty());
        QCOMPARE(ModeOf(fallback), mode_t(0700));
    }

    // A fallback folder that others may enter or write to, or that is not the user's own, is not
    // used (nor repaired): the program then runs without the single-copy check.
    void unsafeFallbackFolderIsNotUsed_data() {
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<bool>("asLink"); // a link to a private folder of the user's
        QTest::addRow("open to others") << mode_t(0755) << Owner::User << false;
        QTest::addRow("writable by all") << mode_t(0777) << Owner::User << false;
        QTest::addRow("another user's") << mode_t(0700) << Owner::Nobody << false;
        QTest::addRow("a link") << mode_t(0700) << Owner::User << true;
    }
    void unsafeFallbackFolderIsNotUsed() {
        QFETCH(mode_t, mode);
        QFETCH(Owner, owner);
        QFETCH(bool, asLink);
        qunsetenv("XDG_RUNTIME_DIR");
        const QString fallback = m_cache + '/' + FallbackName;
        const QString linked = m_cache + "/elsewhere";
        QVERIFY(QDir().mkdir(asLink ? linked : fallback));
        SetMode(asLink ? linked : fallback, mode);
        if (asLink)
            QVERIFY(QFile::link(linked, fallback));
        if (owner == Owner::Nobody && !GiveToNobody(fallback))
            QSKIP("only root can make a folder of another user");

        QVERIFY(PrivateLockFolder().isEmpty());
        InstanceGuard first;
        InstanceGuard second;
        QVERIFY(first.TryAcquire());
        QVERIFY(second.TryAcquire());
        QVERIFY(LocksIn(asLink ? linked : fallback).isEmpty());
        QCOMPARE(ModeOf(asLink ? linked : fallback), mode);
    }
};

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_InstanceGuard.moc"
