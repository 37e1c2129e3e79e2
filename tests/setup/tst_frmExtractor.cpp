// The installer's window offscreen, over the files it really carries: its opening state and
// disk space figure, Extract into a folder with the default boxes (the program byte for byte,
// allowed to run, started through the launcher), a missing folder, an unsafe folder, a program
// changed before it is started, a failed extraction, the folder chooser and Cancel.
#include "DefaultInstallation.h"
#include "EmbeddedFiles.h"
#include "Fakes.h"
#include "FileFixtures.h"
#include "ProgramInfo.h"
#include "QtResourceStore.h"
#include "ResourceWriter.h"
#include "frmExtractor.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Members are built in declaration order. The window comes last, so the messages, launcher,
// resources and ownFolder it is handed already exist; it is also destroyed first. Its own folder
// is ownFolder, which seeds the folder box.
struct Fixture {
    QTemporaryDir ownFolder;
    QTemporaryDir target;
    ScriptedMessages messages;
    RecordingLauncher launcher;
    QtResourceStore resources;
    frmExtractor window{{messages, launcher, resources, ownFolder.path()}};

    Fixture() {
        // Runs in the constructor body, after every member, the window included, has been built.
        LoadEmbeddedFiles();
        window.show();
    }
    template <typename Control> Control* Find(const QString& name) {
        // findChild returns nullptr when no child has this type and object name, so a renamed
        // control makes the caller crash rather than fail cleanly.
        return window.findChild<Control*>(name);
    }
    // The file boxes are named chkFiles0 up to chkFiles5, in the order of the table in
    // opensReadyToExtract.
    QCheckBox* Box(int index) { return Find<QCheckBox>(QString("chkFiles%1").arg(index)); }
    void Extract(const QString& folder) {
        Find<QLineEdit>("txtInstallDir")->setText(folder);
        // The click runs the window's Extract handler before returning; every message it raises is
        // answered by ScriptedMessages.
        QTest::mouseClick(Find<QPushButton>("cmdExtract"), Qt::LeftButton);
    }
};

} // namespace

class tst_frmExtractor : public QObject {
    Q_OBJECT
private slots:
    void opensReadyToExtract() {
        Fixture fixture;
        QCOMPARE(fixture.window.windowTitle(), "Install MC Veltrom");
        QCOMPARE(fixture.Find<QLabel>("Label1")->text(),
                 "Welcome to the MC Veltrom Self-Extractor!\n"
                 "Follow the quick steps below to start the installation.");
        QCOMPARE(fixture.Find<QLineEdit>("txtInstallDir")->text(), fixture.ownFolder.path() + '/');
        QVERIFY(fixture.Find<QCheckBox>("chkLaunch")->isChecked());
        // The four version parts, in order, fill the "major.minor.build (Build revision)" text.
        const auto [major, minor, build, revision] = ProgramVersionNumbers;
        QCOMPARE(fixture.Find<QLabel>("lblVersion")->text(),
                 QString("Version: %1.%2.%3 (Build %4)").arg(major).arg(minor).arg(build).arg(revision));
        QVERIFY(fixture.Find<QLabel>("lblDesc")->text().isEmpty());

        // For each box index: its caption, its starting check state, and whether the user may
        // change it. The program and tips are checked but locked, the updater is unchecked and
        // locked, and score_marks.dat is unchecked but free.
        const QList<std::tuple<QString, Qt::CheckState, bool>> boxes{
            {"Sound files (48 KB)", Qt::Checked, true},
            {"Sample \"How-To\"s database.mcv", Qt::Checked, true},
            {"MCV Updater (soon)", Qt::Unchecked, false},
            {"Main Program (required)", Qt::Checked, false},
            {"TIPOFDAY.tip", Qt::Checked, false},
            {"score_marks.dat", Qt::Unchecked, true}};
        for (int index = 0; index < boxes.size(); ++index) {
            const auto& [caption, state, enabled] = boxes[index];
            QCOMPARE(fixture.Box(index)->text(), caption);
            QCOMPARE(fixture.Box(index)->checkState(), state);
            QCOMPARE(fixture.Box(index)->isEnabled(), enabled);
        }

        // The program, the sounds, the sample database and the tips, as carried.
        const qint64 program = QFileInfo(VELTROM_BUILT_PROGRAM).size();
        // value_or(-1) makes a missing resource fail the comparison instead of passing silently.
        QCOMPARE(fixture.resources.Size("FILES", "MAIN").value_or(-1), program);
        QCOMPARE(fixture.resources.Size("FILES", "SOUND_MODULE").value_or(-1),
                 QFileInfo(VELTROM_BUILT_SOUND_MODULE).size());
        // The sound files' share is the difference between program-only with sounds and
        // program-only without, so it needs no size list of its own.
        const qint64 sounds = RequiredBytes(fixture.resources, {true, false, false, false}) -
                              RequiredBytes(fixture.resources, {false, false, false, false});
        QVERIFY(sounds > 0);
        const qint64 defaults = RequiredBytes(fixture.resources, FileSelection{});
        QCOMPARE(fixture.Find<QLabel>("lblSize")->text(), RequiredSpaceText(defaults));
        // Unchecking the sounds box must lower the figure by exactly that share.
        QTest::mouseClick(fixture.Box(0), Qt::LeftButton);
        QCOMPARE(fixture.Find<QLabel>("lblSize")->text(), RequiredSpaceText(defaults - sounds));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // Over a file box its description shows (also over a disabled one); the window's
    // background empties it.
    void descriptionFollowsTheMouse() {
        Fixture fixture;
        // Waits for the window to be exposed, so that mouse moves land on real widget geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        auto* description = fixture.Find<QLabel>("lblDesc");
        QTest::mouseMove(fixture.Box(1));
        QTRY_COMPARE(description->text(),
                     "Example database containing five informative entries. (Recommended).");
        QTest::mouseMove(fixture.Box(4));
        QTRY_COMPARE(description->text(), "Tip of the day");
        // The version label is neither a box nor the background, so the text stays; this is
        // checked at once, without polling.
        QTest::mouseMove(fixture.Find<QLabel>("lblVersion"));
        QCOMPARE(description->text(), "Tip of the day");
        // A point near the bottom-left corner is plain window background, which clears the
        // description.
        QTest::mouseMove(&fixture.window, QPoint(2, fixture.window.height() - 2));
        QTRY_VERIFY(description->text().isEmpty());
    }

    void extractsTheDefaultFilesAndLaunches_data() {
        QTest::addColumn<bool>("launch");
        QTest::addColumn<bool>("launchWorks");
        QTest::addColumn<QStringList>("messages");
        const QString completed = "Installation completed.";
        QTest::addRow("launch") << true << true << QStringList{completed};
        QTest::addRow("no launch") << false << true << QStringList{completed};
        // A failed launch still shows the completion message first, then the error text.
        QTest::addRow("launch fails")
            << true << false
            << QStringList{completed, "An error occured while extracting or executing (some of) the files."};
    }
    void extractsTheDefaultFilesAndLaunches() {
        QFETCH(bool, launch);
        QFETCH(bool, launchWorks);
        QFETCH(QStringList, messages);
        Fixture fixture;
        fixture.launcher.succeeds = launchWorks;
        // Sets whether the window asks the launcher to start the program after extracting.
        fixture.Find<QCheckBox>("chkLaunch")->setChecked(launch);

        fixture.Extract(fixture.target.path()); // without a final separator
        const QString installation = fixture.target.filePath("Zuzezuza Zazudi Veltrom");
        const QString program = installation + "/MC Veltrom";
        // The installed tree holds exactly the default files.
        QCOMPARE(FilesUnder(installation), DefaultInstallationFiles());
        const QDir built = QFileInfo(VELTROM_BUILT_PROGRAM).dir();
        QCOMPARE(ReadBytes(installation + "/manual/index.html"),
                 ReadBytes(built.filePath("manual/index.html")));
        // The program and its module must match the built ones byte for byte.
        QVERIFY(ReadBytes(program) == ReadBytes(VELTROM_BUILT_PROGRAM));
        QVERIFY(ReadBytes(installation + "/veltrom-sound.so") == ReadBytes(VELTROM_BUILT_SOUND_MODULE));
        QVERIFY(QFileInfo(program).isExecutable());
        QCOMPARE(ReadBytes(installation + "/MCV Files/db_vezuder.mcv"), ReadBytes(SAMPLE_DATABASE));
        QCOMPARE(ReadBytes(installation + "/TIPOFDAY.TIP"), ReadBytes(SETUP_DATA "/TIPOFDAY.TIP"));
        QCOMPARE(ReadBytes(installation + "/SE/voice_result.wav"),
                 ReadBytes(SETUP_DATA "/SE/voice_result.wav"));

        QCOMPARE(fixture.messages.texts(), messages);
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Information);
        QCOMPARE(fixture.messages.shown.first().title, "Install MC Veltrom");
        QCOMPARE(fixture.launcher.programs, launch ? QStringList{program} : QStringList{});
        // After a success, Extract is disabled, Cancel reads "&Close" and the dialog ends as
        // accepted.
        QVERIFY(!fixture.Find<QPushButton>("cmdExtract")->isEnabled());
        QCOMPARE(fixture.Find<QPushButton>("cmdCancel")->text(), "&Close");
        QVERIFY(!fixture.window.isVisible());
        QCOMPARE(fixture.window.result(), int(QDialog::Accepted));
    }

    void missingFolderIsRefused_data() {
        QTest::addColumn<QString>("folder");
        QTest::addRow("empty box") << "";
        QTest::addRow("no such folder") << "/no/such/folder/";
        // A file that exists but is not a folder is refused the same way as a missing one.
        QTest::addRow("a file") << VELTROM_BUILT_PROGRAM;
    }
    void missingFolderIsRefused() {
        QFETCH(QString, folder);
        Fixture fixture;
        // Waits until the window is active, since the focus checks below only hold for an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        auto* folderBox = fixture.Find<QLineEdit>("txtInstallDir");
        // Focus is moved off the folder box first, so hasFocus afterwards shows the window gave it
        // back.
        fixture.Find<QPushButton>("cmdExtract")->setFocus();
        fixture.Extract(folder);

        // The box takes the focus back with its whole text selected, ready to be typed over.
        QVERIFY(folderBox->hasFocus());
        QCOMPARE(folderBox->selectedText(), folder);
        QCOMPARE(fixture.messages.texts(), QStringList{"Folder does not exist!"});
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Exclamation);
        QCOMPARE(fixture.messages.shown.first().title, "Extract");
        QVERIFY(fixture.Find<QPushButton>("cmdExtract")->isEnabled());
        QVERIFY(fixture.window.isVisible());
        QVERIFY(fixture.launcher.programs.isEmpty());
    }

    // A folder others may write to is refused by name before anything is written; the box takes
    // the focus back for another folder.
    void unsafeFolderIsRefused() {
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        // The resolved path is typed into the box and also used to build the expected refusal
        // text.
        const QString folder = QFileInfo(fixture.target.path()).canonicalFilePath();
        // Mode 0777 lets others write to the folder, which is the WritableByOthers case.
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        fixture.Find<QPushButton>("cmdExtract")->setFocus();
        fixture.Extract(folder);

        QCOMPARE(fixture.messages.texts(), QStringList{RefusalText(folder, FolderVerdict::WritableByOthers)});
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Exclamation);
        QCOMPARE(fixture.messages.shown.first().title, "Extract");
        QVERIFY(fixture.Find<QLineEdit>("txtInstallDir")->hasFocus());
        // The folder stays empty, with not even the installation folder created, so the refusal
        // came before any write.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(fixture.launcher.programs.isEmpty());
        QVERIFY(fixture.window.isVisible());
        QVERIFY(fixture.Find<QPushButton>("cmdExtract")->isEnabled());
    }

    // Someone swaps the program while "Installation completed." is on show: the swapped file is
    // not started, and the user is told.
    void programReplacedBeforeStartingIsNotStarted() {
        Fixture fixture;
        const QString program = fixture.target.filePath("Zuzezuza Zazudi Veltrom/MC Veltrom");
        const QString impostor = fixture.target.filePath("impostor");
        WriteBytes(impostor, "#!/bin/sh\necho owned\n");
        QVERIFY(chmod(QFile::encodeName(impostor).constData(), 0755) == 0);
        // Runs while "Installation completed." is being shown, which is after writing and before
        // launching. The rename puts the script in the program's place.
        fixture.messages.onMessage = [&](const MessageRequest& request) {
            if (request.text == "Installation completed.")
                std::rename(QFile::encodeName(impostor).constData(), QFile::encodeName(program).constData());
            return MsgResult::OK;
        };
        fixture.Extract(fixture.target.path());

        QCOMPARE(fixture.messages.texts(),
                 QStringList({"Installation completed.",
                              "The installed program \"" + program +
                                  "\" was changed after it was written, so it was not started."}));
        QCOMPARE(fixture.messages.shown.last().icon, MsgIcon::Critical);
        QCOMPARE(fixture.messages.shown.last().title, "Error");
        QVERIFY(fixture.launcher.programs.isEmpty());
        // The swapped file is left where it is; it is neither started nor rewritten.
        QCOMPARE(ReadBytes(program), "#!/bin/sh\necho owned\n");
        // Extraction itself succeeded, so the window has already closed.
        QVERIFY(!fixture.window.isVisible());
    }

    // Nothing is reported as completed and nothing started; another folder can be tried.
    void failedExtractionKeepsTheWindowReady() {
        Fixture fixture;
        // A plain file holding the installation folder's name stops that folder from being made,
        // so the extraction fails.
        QFile blocker(fixture.target.filePath("Zuzezuza Zazudi Veltrom"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        fixture.Extract(fixture.target.path() + '/');

        QCOMPARE(fixture.messages.texts(),
                 QStringList{"An error occured while extracting or executing (some of) the files."});
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Critical);
        QCOMPARE(fixture.messages.shown.first().title, "Error");
        QVERIFY(fixture.launcher.programs.isEmpty());
        QVERIFY(fixture.window.isVisible());
        QVERIFY(fixture.Find<QPushButton>("cmdExtract")->isEnabled());
        // After a failure, Cancel keeps its caption and Extract stays enabled for another try.
        QCOMPARE(fixture.Find<QPushButton>("cmdCancel")->text(), "&Cancel");
    }

    void selectFolder() {
        Fixture fixture;
        auto* folderBox = fixture.Find<QLineEdit>("txtInstallDir");
        auto* select = fixture.Find<QPushButton>("cmdSelectFolder");
        const QString before = folderBox->text();

        // Each click on the folder button takes the next queued answer from the chooser; nullopt
        // stands for a cancelled choice.
        fixture.messages.folders.enqueue(std::nullopt); // cancelled
        QTest::mouseClick(select, Qt::LeftButton);
        QCOMPARE(folderBox->text(), before);

        fixture.messages.folders.enqueue(fixture.target.path());
        QTest::mouseClick(select, Qt::LeftButton);
        // A chosen folder gets a trailing '/' and its whole text selected.
        QCOMPARE(folderBox->text(), fixture.target.path() + '/');
        QCOMPARE(folderBox->selectedText(), folderBox->text());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void cancelAsksFirst() {
        Fixture fixture;
        auto* cancel = fixture.Find<QPushButton>("cmdCancel");
        // Answers are used in order: the first click gets No and the window stays; the second gets
        // Yes and the window closes as rejected.
        fixture.messages.answers << MsgResult::No << MsgResult::Yes;

        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(fixture.window.isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!fixture.window.isVisible());
        QCOMPARE(fixture.window.result(), int(QDialog::Rejected));
        QCOMPARE(fixture.messages.texts(), QStringList(2, "Cancel the installation and exit now?"));
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Question);
        QCOMPARE(fixture.messages.shown.first().buttons, MsgButtons::YesNo);
        QCOMPARE(fixture.messages.shown.first().title, "Cancel");
    }
};

// Runs under a full widget application, since the window is a dialog.
QTEST_MAIN(tst_frmExtractor)
#include "tst_frmExtractor.moc"
