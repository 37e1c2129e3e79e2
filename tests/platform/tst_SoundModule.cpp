// The sound player behind the program's sound module: loaded from the program's folder or the
// installation's library folder, or, when the module is missing, no library or open to other
// users' changes, no sound and no failure. The program itself does not
// link Qt Multimedia, which is why the module exists.
#include "SoundModule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Module { None, Built, NotALibrary };

// Puts this build's module, or a file that is no library, in the folder.
void Place(Module module, const QString& folder) {
    const QString path = QDir(folder).filePath(QString(SoundModuleName) + ".so");
    if (module == Module::Built)
        QVERIFY(QFile::copy(QDir(VELTROM_PROGRAM_DIR).filePath(QString(SoundModuleName) + ".so"), path));
    if (module == Module::NotALibrary) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MZ not an ELF file");
    }
}

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions Shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

Q_DECLARE_METATYPE(Module)
Q_DECLARE_METATYPE(QFile::Permissions)

class tst_SoundModule : public QObject {
    Q_OBJECT
private slots:
    void loadsFromTheProgramFolderAndPlays() {
        ModuleSoundPlayer sound(VELTROM_PROGRAM_DIR);
        QVERIFY(sound.Load());
        // Without an audio device nothing is heard; playing, a missing file included, never fails.
        sound.Play(SOUND_FILE);
        sound.Play(SOUND_FILE);
        sound.Play("/no/such/sound.wav");
        QVERIFY(sound.Load());
    }

    void withoutAUsableModuleNothingPlays_data() {
        QTest::addColumn<QByteArray>("moduleContent"); // empty: no module at all
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("not a library") << QByteArray("MZ not an ELF file");
    }
    void withoutAUsableModuleNothingPlays() {
        QFETCH(QByteArray, moduleContent);
        QTemporaryDir folder;
        if (!moduleContent.isEmpty()) {
            QFile module(folder.filePath(QString(SoundModuleName) + ".so"));
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(moduleContent);
        }
        ModuleSoundPlayer sound(folder.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound effects: "));
        sound.Play(SOUND_FILE);
        // Told once: the module is not tried again at every sound.
        sound.Play(SOUND_FILE);
        QVERIFY(!sound.Load());
    }

    // An installation: <prefix>/bin holds the program, <prefix>/lib/mc-veltrom the module.
    void findsTheModuleBesideTheProgramFirstThenInTheInstallation_data() {
        QTest::addColumn<Module>("beside");
        QTest::addColumn<Module>("installed");
        QTest::addColumn<QFile::Permissions>("installedFolderMode");
        QTest::addColumn<QFile::Permissions>("installedFileMode");
        QTest::addColumn<QString>("warning"); // empty: the module loads
        const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        QTest::addRow("installed") << Module::None << Module::Built << Shared << file << "";
        QTest::addRow("a portable copy's own first")
            << Module::NotALibrary << Module::Built << Shared << file << "bin/veltrom-sound.so";
        QTest::addRow("neither") << Module::None << Module::None << Shared << file
                                 << "no veltrom-sound.so beside the program or in ../lib/mc-veltrom";
        QTest::addRow("folder others may write")
            << Module::None << Module::Built << (Shared | QFile::WriteOther) << file
            << "lib/mc-veltrom/veltrom-sound.so could be changed by another user";
        QTest::addRow("folder its group may write")
            << Module::None << Module::Built << (OwnerOnly | QFile::WriteGroup) << file
            << "lib/mc-veltrom/veltrom-sound.so could be changed by another user";
        QTest::addRow("module others may write")
            << Module::None << Module::Built << Shared << (file | QFile::WriteOther)
            << "lib/mc-veltrom/veltrom-sound.so could be changed by another user";
    }
    void findsTheModuleBesideTheProgramFirstThenInTheInstallation() {
        QFETCH(Module, beside);
        QFETCH(Module, installed);
        QFETCH(QFile::Permissions, installedFolderMode);
        QFETCH(QFile::Permissions, installedFileMode);
        QFETCH(QString, warning);
        QTemporaryDir prefix;
        const QString programFolder = prefix.filePath("bin");
        const QString moduleFolder = prefix.filePath("lib/mc-veltrom");
        QVERIFY(QDir().mkpath(programFolder) && QDir().mkpath(moduleFolder));
        Place(beside, programFolder);
        Place(installed, moduleFolder);
        const QString installedModule = QDir(moduleFolder).filePath(QString(SoundModuleName) + ".so");
        if (installed != Module::None)
            QVERIFY(QFile::setPermissions(installedModule, installedFileMode));
        QVERIFY(QFile::setPermissions(moduleFolder, installedFolderMode));

        ModuleSoundPlayer sound(programFolder);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound effects: .*" +
                                                                  QRegularExpression::escape(warning)));
        QCOMPARE(sound.Load(), warning.isEmpty());
        sound.Play(SOUND_FILE);
    }

    void theProgramStartsWithoutQtMultimedia() {
        QProcess readelf;
        readelf.start("readelf", {"--dynamic", VELTROM_BUILT_PROGRAM});
        QVERIFY(readelf.waitForFinished());
        const QString needed = readelf.readAllStandardOutput();
        QVERIFY2(needed.contains("libQt6Widgets"), qPrintable(needed));
        QVERIFY2(!needed.contains("Multimedia"), qPrintable(needed));
    }
};

QTEST_GUILESS_MAIN(tst_SoundModule)
#include "tst_SoundModule.moc"
