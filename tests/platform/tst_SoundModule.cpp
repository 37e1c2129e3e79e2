// The sound player behind the program's sound module: loaded from the program's folder, or, when
// the module is missing or no library, no sound and no failure. The program itself does not
// link Qt Multimedia, which is why the module exists.
#include "SoundModule.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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
