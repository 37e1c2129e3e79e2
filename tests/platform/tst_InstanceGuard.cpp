// One running copy per user: a second one is refused until the first lets go.
#include "InstanceGuard.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_InstanceGuard : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefused() {
        QTemporaryDir folder;
        InstanceGuard first(folder.path());
        InstanceGuard second(folder.path());
        QVERIFY(first.TryAcquire());
        QVERIFY(first.TryAcquire()); // asking again keeps the lock
        QVERIFY(!second.TryAcquire());
        first.Release();
        QVERIFY(second.TryAcquire());
    }

    void staleLockIsTakenOver() {
        QTemporaryDir folder;
        InstanceGuard probe(folder.path());
        QVERIFY(probe.TryAcquire());
        const QStringList locks = QDir(folder.path()).entryList({"*.lock"}, QDir::Files);
        QCOMPARE(locks.size(), 1);
        probe.Release();
        // A lock file left by a process that no longer runs.
        QFile stale(folder.filePath(locks.first()));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999999\nveltrom\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QVERIFY(InstanceGuard(folder.path()).TryAcquire());
    }
};

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_InstanceGuard.moc"
