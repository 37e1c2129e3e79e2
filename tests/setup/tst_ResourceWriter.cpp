// Writing the embedded files into a folder: whole files, replaced whole on a second run, the
// program file allowed to run, and failures that stop nothing else.
#include "DefaultInstallation.h"
#include "FileFixtures.h"
#include "MemoryResourceStore.h"
#include "ResourceWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The installed files hold exactly the store's bytes.
void VerifyContents(const QString& installation, const MemoryResourceStore& store,
                    const FileSelection& selection) {
    // Each expected file is joined onto the installation folder by its Target and compared with
    // the store's bytes for its Type and Name; the store must therefore carry every selected
    // resource, as the full store does.
    for (const EmbeddedFile& file : FilesToWrite(selection))
        QCOMPARE(ReadBytes(QDir(installation).filePath(file.Target)),
                 store.Read(file.Type, file.Name).value());
}

} // namespace

// Drives ExtractFiles and WriteResource against a MemoryResourceStore and checks the resulting
// tree on disk, byte for byte, along with the permissions.
class tst_ResourceWriter : public QObject {
    Q_OBJECT
private slots:
    // With the default boxes, every file goes into a "Zuzezuza Zazudi Veltrom" folder created
    // under the chosen one, and nothing is written beside that folder.
    void extractsTheSelectedFiles() {
        QTemporaryDir chosen;
        const MemoryResourceStore store = FullStore();
        const ExtractionResult result = ExtractFiles(store, chosen.path(), FileSelection{});

        QVERIFY(result.Succeeded());
        const QString installation = chosen.filePath("Zuzezuza Zazudi Veltrom");
        QCOMPARE(result.Program.Path, installation + "/MC Veltrom");
        QStringList expected = DefaultInstallationFiles();
        // FilesUnder(chosen) lists paths relative to the chosen folder, while
        // DefaultInstallationFiles() is relative to the installation folder, so each entry gets
        // the folder name prepended.
        for (QString& file : expected)
            file.prepend("Zuzezuza Zazudi Veltrom/");
        QCOMPARE(FilesUnder(chosen.path()), expected);
        VerifyContents(installation, store, FileSelection{});
        // Only the program is made runnable; a data file such as the tips must not be.
        QVERIFY(QFileInfo(result.Program.Path).isExecutable());
        QVERIFY(!QFileInfo(installation + "/TIPOFDAY.TIP").isExecutable());
    }

    // A second run over a first one with longer files leaves nothing of the first behind, also
    // where the first files were read-only or the program was no longer allowed to run.
    void extractingTwiceReplacesEveryFile() {
        QTemporaryDir chosen;
        const FileSelection everything{true, true, true, true};
        // The first run uses FullStore(5000), which the test's comment calls longer files. A
        // second write that kept the old length would leave tail bytes that VerifyContents
        // catches.
        QVERIFY(ExtractFiles(FullStore(5000), chosen.path(), everything).Succeeded());
        const QString installation = chosen.filePath("Zuzezuza Zazudi Veltrom");
        const QString program = installation + "/MC Veltrom";
        // Strips the execute bit, so the second run has to give it back.
        QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Owner read only, so the second run cannot simply open this file for writing over it.
        QVERIFY(QFile::setPermissions(installation + "/TIPOFDAY.TIP", QFileDevice::ReadOwner));

        const MemoryResourceStore store = FullStore();
        // The trailing separator must still resolve to the same installation folder and program
        // path.
        const ExtractionResult second = ExtractFiles(store, chosen.path() + '/', everything);
        QVERIFY(second.Succeeded());
        QCOMPARE(second.Program.Path, program);
        // With all four boxes on there are 11 fixed files (program, sound module, six sounds,
        // database, tips, grade table) plus the manual pages; any extra entry, such as a leftover
        // temporary file, changes the count.
        QCOMPARE(FilesUnder(installation).size(), 11 + ManualFiles().size());
        VerifyContents(installation, store, everything);
        QVERIFY(QFileInfo(program).isExecutable());
    }

    void failuresStopNothingElse_data() {
        QTest::addColumn<QString>("missingResource"); // "TYPE/NAME" left out of the store, if any
        QTest::addColumn<QString>("blockingFile");    // a file where a folder is needed, if any
        QTest::addColumn<QStringList>("failed");

        // Dropping one resource fails only its own target.
        QTest::addRow("resource not carried")
            << "SOUNDS/SKIP_SE" << QString() << QStringList{"SE/skip_item.wav"};
        // A plain file named SE, where the sound folder must go, fails all six sound targets and
        // no others.
        QTest::addRow("sound folder blocked")
            << QString() << "SE"
            << QStringList{"SE/correct_answer.wav",  "SE/wrong_answer.wav", "SE/lifeline1_click.wav",
                           "SE/lifeline2_click.wav", "SE/skip_item.wav",    "SE/voice_result.wav"};
        // The trailing '/' makes the setup create a folder with the program's name, so the program
        // file cannot be written there.
        QTest::addRow("program name taken by a folder")
            << QString() << "MC Veltrom/" << QStringList{"MC Veltrom"};
    }
    void failuresStopNothingElse() {
        QFETCH(QString, missingResource);
        QFETCH(QString, blockingFile);
        QFETCH(QStringList, failed);
        QTemporaryDir chosen;
        const QDir installation(chosen.filePath("Zuzezuza Zazudi Veltrom"));
        MemoryResourceStore store = FullStore();
        store.blocks.remove(missingResource);
        // A name ending in '/' is made as a folder. Otherwise the installation folder is created
        // first, then an empty file; the QFile closes it when it goes out of scope at the end of
        // the block.
        if (blockingFile.endsWith('/')) {
            QVERIFY(installation.mkpath(blockingFile));
        } else if (!blockingFile.isEmpty()) {
            QVERIFY(installation.mkpath("."));
            QFile blocker(installation.filePath(blockingFile));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        const ExtractionResult result = ExtractFiles(store, chosen.path(), FileSelection{});
        QVERIFY(!result.Succeeded());
        // FailedFiles holds just the failing targets, in the order FilesToWrite gives them.
        QCOMPARE(result.FailedFiles, failed);
        // Every target that did not fail must still be complete, which shows that one failure does
        // not stop the rest.
        for (const EmbeddedFile& file : FilesToWrite(FileSelection{}))
            if (!failed.contains(file.Target))
                QCOMPARE(ReadBytes(installation.filePath(file.Target)),
                         store.Read(file.Type, file.Name).value());
    }

    // A folder typed relative to the installer's working folder still names the program fully,
    // since it is started from its own folder.
    void programPathIsAbsolute() {
        QTemporaryDir working;
        const QString before = QDir::currentPath();
        // Changes the process-wide working folder, so the relative "Apps" is resolved against the
        // temporary one.
        QVERIFY(QDir::setCurrent(working.path()));
        QVERIFY(QDir().mkdir("Apps"));
        const ExtractionResult result = ExtractFiles(FullStore(), "Apps", FileSelection{});
        // Worked out while the temporary folder is still current. The old folder is restored
        // before any check that could return early, so later tests are not affected.
        const QString expected = QDir::current().absoluteFilePath("Apps/Zuzezuza Zazudi Veltrom/MC Veltrom");
        QDir::setCurrent(before);
        QVERIFY(result.Succeeded());
        QCOMPARE(result.Program.Path, expected);
    }

    void missingResourceLeavesTheEarlierFile() {
        QTemporaryDir chosen;
        // Opens the chosen folder for the current effective user, giving the folder handle that
        // WriteResource writes through.
        FolderOpening folder = OpenFolderSafely(chosen.path(), geteuid());
        QVERIFY(folder.Opened());
        MemoryResourceStore store;
        store.Put("FILES", "TIPOFDAY", "first tips");
        const EmbeddedFile tips{"FILES", "TIPOFDAY", "TIPOFDAY.TIP"};
        QVERIFY(WriteResource(store, tips, folder.Folder));
        // "UPDATER" is not in the store, so this write to the same target must fail.
        QVERIFY(!WriteResource(store, {"FILES", "UPDATER", "TIPOFDAY.TIP"}, folder.Folder));
        QCOMPARE(ReadBytes(chosen.filePath("TIPOFDAY.TIP")), "first tips");
        // Hidden entries are included, so no temporary file may be left beside the tips.
        QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"TIPOFDAY.TIP"});
    }
};

// The test needs only a core application, with no widgets.
QTEST_GUILESS_MAIN(tst_ResourceWriter)
#include "tst_ResourceWriter.moc"
