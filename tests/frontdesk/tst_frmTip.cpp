// The Tip of the Day through its controls: tips from the program's data in shuffled order,
// "&Next Tip" and the N key, a missing and a corrupted tips file, and the start-up check box
// saved at once.
#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "frmTip.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test builds its own Fixture, so files, settings and recorded messages never carry over from
// one test to the next; program is declared last because it is built from the members above it.
struct Fixture {
    QTemporaryDir folder; // the program's data; the user's files live apart
    QTemporaryDir userFolder;
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    // The program takes every service from the fakes above, so a test scripts its random draws and
    // reads back its messages and stored settings; the tips file is looked for in the first
    // folder.
    Program program{{messages, sound, clock, random, store, launcher,
                     AppPaths(folder.path(), folder.path(), userFolder.path())}};

    // Truncates before writing, so each call replaces the whole file; the bytes go in as given,
    // with no line ending added.
    void WriteTips(const QByteArray& bytes) {
        QFile file(folder.filePath(TipsFileName));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

struct Controls {
    QLabel* tip;
    QPushButton* next;
    QPushButton* ok;
    QCheckBox* atStartup;
};

Controls Find(const frmTip& window) {
    return {window.findChild<QLabel*>("lblTipText"), window.findChild<QPushButton*>("cmdNextTip"),
            window.findChild<QPushButton*>("cmdOK"), window.findChild<QCheckBox*>("chkLoadTipsAtStartup")};
}

} // namespace

class tst_frmTip : public QObject {
    Q_OBJECT
private slots:
    void showsTipsInShuffledOrder() {
        Fixture fixture;
        fixture.WriteTips("one\r\ntwo|2\r\nthree||3\r\n");
        // These two scripted draws steer the shuffle so that the third tip comes first and the
        // second next, as the comparisons below expect.
        fixture.random.sequence = {0.99, 0.0};
        frmTip window(fixture.program, nullptr);
        const Controls controls = Find(window);
        QCOMPARE(window.objectName(), "frmTip");
        QCOMPARE(window.windowTitle(), "Tip of the Day");
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), "Did you know...");

        QVERIFY(window.ShowTips());
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QVERIFY(QTest::qWaitForWindowActive(&window)); // N is a key of the active window
        // Each "|" of a tip line becomes a line break: "three||3" shows as "three", an empty line,
        // then "3".
        QCOMPARE(controls.tip->text(), "three\n\n3");
        QVERIFY(controls.next->isEnabled());
        QTest::mouseClick(controls.next, Qt::LeftButton);
        QCOMPARE(controls.tip->text(), "two\n2");
        // N is sent to the check box rather than the window, so it must move on whichever control
        // has the focus.
        QTest::keyClick(controls.atStartup, Qt::Key_N);
        QCOMPARE(controls.tip->text(), "one");
        // All three were shown: the next one comes from a new shuffle.
        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(controls.tip->text(), "three\n\n3");
        // Two reseeds are expected here, after the tips ran out once and a new shuffle began.
        QCOMPARE(fixture.random.reseeds, 2);

        // OK is the default button, and clicking it only hides the window, which is not modal.
        QVERIFY(controls.ok->isDefault());
        QTest::mouseClick(controls.ok, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void missingFileDisablesNextTip() {
        Fixture fixture;
        frmTip window(fixture.program, nullptr);
        const Controls controls = Find(window);

        // A missing file is no failure: ShowTips still returns true and opens the window with a
        // hint that names the data folder in place of a tip.
        QVERIFY(window.ShowTips());
        QVERIFY(window.isVisible());
        const QString notFound = QString("That the \"TIPOFDAY.TIP\" file was not found?\n\n"
                                         "Place the file in the folder \"%1\" to display tips.")
                                     .arg(fixture.folder.path());
        QCOMPARE(controls.tip->text(), notFound);
        QVERIFY(!controls.next->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(controls.tip->text(), notFound);
        QVERIFY(fixture.messages.shown.isEmpty());

        // The file arrives while the window is open: the next opening finds it.
        fixture.WriteTips("only tip");
        // ShowTips reads the file again on each call, which also turns Next Tip back on.
        QVERIFY(window.ShowTips());
        QCOMPARE(controls.tip->text(), "only tip");
        QVERIFY(controls.next->isEnabled());
    }

    void corruptedFileClosesTheWindow() {
        Fixture fixture;
        // An empty file counts as corrupted rather than missing: ShowTips returns false, leaves
        // the window hidden and reports one critical message.
        fixture.WriteTips("");
        frmTip window(fixture.program, nullptr);

        QVERIFY(!window.ShowTips());
        QVERIFY(!window.isVisible());
        QCOMPARE(fixture.messages.shown.size(), 1);
        const MessageRequest& shown = fixture.messages.shown.first();
        QCOMPARE(shown.text, "The TIPOFDAY.TIP is corrupted.");
        QCOMPARE(shown.title, "No Tip Available");
        QCOMPARE(shown.icon, MsgIcon::Critical);
    }

    void startupBoxIsSavedAtOnce() {
        Fixture fixture;
        fixture.WriteTips("tip");
        // The start-up setting is stored as "0" before the window exists, so the check box must
        // start cleared.
        SaveProgramSetting(fixture.store, 1, ShowTipsStartupKey, "0");
        frmTip window(fixture.program, nullptr);
        const Controls controls = Find(window);
        // Reads the stored value at each call, so each comparison sees what the last click saved.
        const auto stored = [&] {
            return fixture.store.Get(ApplicationName, GeneralSection, ShowTipsStartupKey, {});
        };

        QVERIFY(window.ShowTips());
        QVERIFY(!controls.atStartup->isChecked());
        QCOMPARE(stored(), "0"); // showing the stored state writes nothing

        // Checking the box saves "1" at once, with no message.
        QTest::mouseClick(controls.atStartup, Qt::LeftButton);
        QCOMPARE(stored(), "1");
        QVERIFY(fixture.messages.shown.isEmpty());

        // Clearing it saves "0" at once and shows one information message telling where the tips
        // can be turned on again.
        QTest::mouseClick(controls.atStartup, Qt::LeftButton);
        QCOMPARE(stored(), "0");
        QCOMPARE(
            fixture.messages.texts(),
            QStringList{"You can still view or reset the automatic startup Tips of the Day from the menu "
                        "Help > Show Tips of the Day."});
        QCOMPARE(fixture.messages.shown.first().title, "Tips");
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Information);
    }
};

QTEST_MAIN(tst_frmTip)
#include "tst_frmTip.moc"
