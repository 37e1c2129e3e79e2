// The built installer as a user starts it: while one copy is open, a second one ends at once
// without a window or a message.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_SetupInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyEndsSilently() {
        QTemporaryDir runtime; // the user's runtime folder, where the installer keeps its lock
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const auto start = [&](QProcess& copy) {
            copy.setProcessEnvironment(environment);
            copy.start(MCV_SETUP, {});
            return copy.waitForStarted();
        };

        QProcess first;
        QVERIFY(start(first));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(runtime.path()).entryList({"mcv-setup-*.lock"}).isEmpty(), 30000);

        QProcess second;
        QVERIFY(start(second));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(first.state() == QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(tst_SetupInstance)
#include "tst_SetupInstance.moc"
