// Where a copy of the program keeps its files: everything in its own folder when that folder holds
// the data and can be written, otherwise the user's files in their data home and the program's
// data beside it or in the installation.
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_AppPaths : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsTheProgramFolder_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("holdsShippedData");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("programData");
        QTest::addColumn<QString>("userData");
        const QString home = "/home/ann/.local/share";
        QTest::addRow("portable") << "/home/ann/mcv" << true << true << "/home/ann/mcv"
                                  << "/home/ann/mcv";
        QTest::addRow("installed") << "/usr/bin" << false << false << "/usr/share/mc-veltrom"
                                   << home + "/MC Veltrom";
        // Root may write to /usr/bin, which still holds no data.
        QTest::addRow("installed, run by root")
            << "/usr/bin" << false << true << "/usr/share/mc-veltrom" << home + "/MC Veltrom";
        QTest::addRow("installed under a prefix")
            << "/opt/mcv/bin" << false << false << "/opt/mcv/share/mc-veltrom" << home + "/MC Veltrom";
        QTest::addRow("read-only copy")
            << "/mnt/share/mcv" << true << false << "/mnt/share/mcv" << home + "/MC Veltrom";
    }
    void layoutFollowsTheProgramFolder() {
        QFETCH(QString, programFolder);
        QFETCH(bool, holdsShippedData);
        QFETCH(bool, writable);
        QFETCH(QString, programData);
        QFETCH(QString, userData);
        const AppPaths paths =
            ChooseAppPaths({programFolder, holdsShippedData, writable, "/home/ann/.local/share"});
        QCOMPARE(paths.ProgramFolder(), programFolder);
        QCOMPARE(paths.ProgramData("TIPOFDAY.TIP"), programData + "/TIPOFDAY.TIP");
        QCOMPARE(paths.UserData("MCV Files"), userData + "/MCV Files");
        QCOMPARE(paths.KeepsUserDataApart(), programData != userData);
    }

    // The running test holds no data beside it, so it is laid out as installed; the user's folder
    // follows XDG_DATA_HOME, or ~/.local/share without it.
    void userDataFollowsTheDataHome_data() {
        QTest::addColumn<QByteArray>("dataHome"); // empty: unset
        QTest::addColumn<QString>("userData");    // under the temporary HOME
        QTest::addRow("set") << QByteArray("/elsewhere/data") << "/elsewhere/data/MC Veltrom";
        QTest::addRow("unset") << QByteArray() << "HOME/.local/share/MC Veltrom";
    }
    void userDataFollowsTheDataHome() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, userData);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        const AppPaths paths = AppPaths::OfRunningProgram();
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldDataHome);

        const QString folder = QCoreApplication::applicationDirPath();
        QCOMPARE(paths.ProgramFolder(), folder);
        QCOMPARE(paths.ProgramDataFolder(), QDir::cleanPath(folder + "/../share/mc-veltrom"));
        QCOMPARE(paths.UserDataFolder(), QString(userData).replace("HOME", home.path()));
    }
};

QTEST_GUILESS_MAIN(tst_AppPaths)
#include "tst_AppPaths.moc"
