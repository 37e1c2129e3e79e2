// The Configurations window driven through its check boxes and buttons: what OK writes to the
// settings store, Default Settings, Remove, Cancel, and the quiz-screen options applied at once.
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "FindControl.h"
#include "ManualFolder.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "frmConfigs.h"
#include "frmMain.h"
#include "frmManual.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Registered so that MsgResult can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(MsgResult)

namespace {
void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

// Remembers every save as "section/key=value".
class RecordingStore : public MemorySettingsStore {
public:
    // Holds the saves in call order, which lets tests check both which keys were written and in
    // what order.
    QStringList saves;
    void Save(const QString& app, const QString& section, const QString& key, const QString& value) override {
        saves.append(QString("%1/%2=%3").arg(section, key, value));
        // Forwards each save to the memory store, so GetAll and LoadProgramSettings still see
        // every value that was recorded.
        MemorySettingsStore::Save(app, section, key, value);
    }
};

// Members are built in declaration order: the fakes and folder come first, then program is built
// from them, then window from program. Moving a member above something it uses would construct it
// from unbuilt parts.
struct ConfigsFixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    RecordingStore store;
    RecordingLauncher launcher;
    QTemporaryDir folder;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths(folder.path())}};
    frmConfigs window{program, nullptr};
    // The user's part in the window.
    std::function<void(QDialog&)> inConfigs;

    // Three keys are stored before the settings are loaded; UseNextButton set to "0" is the stored
    // value the tests expect the box to show.
    ConfigsFixture() {
        store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
        store.Save(ApplicationName, OptionsSection, "UseNextButton", "0");
        store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
        // Clearing the record drops the seeding saves, so tests see only what the window itself
        // writes.
        store.saves.clear();
        LoadProgramSettings(store, program.settings());
        // When the window runs modally, the scripted messages call the test's inConfigs, then
        // report whatever result the dialog ended with. With no inConfigs set, the dialog's
        // current result is returned unchanged.
        messages.onModal = [this](QDialog& dialog) {
            if (inConfigs)
                inConfigs(dialog);
            return dialog.result();
        };
    }

    // Counts the keys left across the three sections. Seeded with three keys, one more save makes
    // four, unless Remove cleared them first.
    int StoredKeys() const {
        int keys = 0;
        for (const char* section : {GeneralSection, OptionsSection, MiscSection})
            keys += int(store.GetAll(ApplicationName, section).size());
        return keys;
    }
};
} // namespace

class tst_frmConfigs : public QObject {
    Q_OBJECT

private slots:
    // A stored value that is not a number is told once, however many boxes OK saves.
    void badStoredValueToldOnce() {
        ConfigsFixture fixture;
        // The non-numeric value is stored after the settings were loaded, so it is read when the
        // window opens. Even so, only one error is told and the clicked boxes still take effect.
        fixture.store.Save(ApplicationName, OptionsSection, "DisableLater", "abc");
        fixture.inConfigs = [](QDialog& dialog) {
            Click(dialog, "chkHideRev");
            Click(dialog, "chkAskExit");
            Click(dialog, "cmdOK");
        };
        QVERIFY(fixture.window.ShowModal());
        QCOMPARE(fixture.messages.texts(), QStringList{"Error retrieving settings."});
        QCOMPARE(fixture.program.settings().HideReview, qint16(1));
        QCOMPARE(fixture.program.settings().AskOnExit, qint16(0));
    }
    void okWritesTheChangedBoxes_data() {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QStringList>("saves");

        QTest::addRow("nothing changed") << QStringList{} << QStringList{};
        // Only keys whose boxes changed are written. Toggling a box twice writes nothing, and
        // saves follow the window's order (General before Options) rather than the click order.
        QTest::addRow("hide review") << QStringList{"chkHideRev"} << QStringList{"Options/HideReview=1"};
        QTest::addRow("stored option turned back on")
            << QStringList{"chkUseNextButt"} << QStringList{"Options/UseNextButton=1"};
        QTest::addRow("changed and changed back") << QStringList{"chkAskExit", "chkAskExit"} << QStringList{};
        QTest::addRow("window order")
            << QStringList{"chkDisableRestartButt", "chkShowCreateButt"}
            << QStringList{"General/ShowCreateButton=0", "Options/DisableRestart=1"};
    }

    void okWritesTheChangedBoxes() {
        QFETCH(QStringList, clicked);
        QFETCH(QStringList, saves);
        ConfigsFixture fixture;
        bool useNextShown = true;
        fixture.inConfigs = [&](QDialog& dialog) {
            // Captured before any click, so it shows what the stored UseNextButton=0 made the box
            // display.
            useNextShown = Find<QCheckBox>(dialog, "chkUseNextButt")->isChecked();
            for (const QString& box : clicked)
                Click(dialog, box);
            Click(dialog, "cmdOK");
        };
        QVERIFY(fixture.window.ShowModal());

        QVERIFY(!useNextShown);
        QCOMPARE(fixture.store.saves, saves);
        // The settings in memory are read back from the store.
        ProgramSettings expected;
        QVERIFY(LoadProgramSettings(fixture.store, expected));
        // ConfigValuesOf lets the in-memory settings be compared whole against a fresh load from
        // the store.
        QCOMPARE(ConfigValuesOf(fixture.program.settings()), ConfigValuesOf(expected));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void defaultsAreSavedOnlyByOK_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("saves");

        // The first value answers the reset question and the second names the closing button; an
        // empty name means Esc. Declining the reset leaves AskOnExit as clicked, so OK writes
        // AskOnExit=0. Accepting it restores UseNextButton from its stored 0 to 1.
        QTest::addRow("OK, then OK") << MsgResult::OK << "cmdOK" << QStringList{"Options/UseNextButton=1"};
        QTest::addRow("OK, then Cancel") << MsgResult::OK << "cmdCancel" << QStringList{};
        QTest::addRow("OK, then Esc") << MsgResult::OK << "" << QStringList{};
        QTest::addRow("Cancel, then OK")
            << MsgResult::Cancel << "cmdOK" << QStringList{"General/AskOnExit=0"};
    }

    void defaultsAreSavedOnlyByOK() {
        QFETCH(MsgResult, answer);
        QFETCH(QString, closing);
        QFETCH(QStringList, saves);
        ConfigsFixture fixture;
        fixture.messages.answers.enqueue(answer);
        bool askExit = true;
        fixture.inConfigs = [&](QDialog& dialog) {
            Click(dialog, "chkAskExit");
            Click(dialog, "cmdDefaultSets");
            askExit = Find<QCheckBox>(dialog, "chkAskExit")->isChecked();
            if (closing.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                Click(dialog, closing);
        };
        // ShowModal reports true only when the window was closed with OK.
        QCOMPARE(fixture.window.ShowModal(), closing == "cmdOK");

        QCOMPARE(fixture.messages.texts(), QStringList{"Reset all settings to the default values?"});
        QCOMPARE(fixture.messages.shown[0].title, QString("Reset Settings"));
        // After Default Settings, the box shows checked only when the reset was confirmed; a
        // declined reset leaves it unchecked as clicked.
        QCOMPARE(askExit, answer == MsgResult::OK);
        QCOMPARE(fixture.store.saves, saves);
    }

    void removeThenOKStoresJustTheChangedKey_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addRow("Yes") << MsgResult::Yes;
        QTest::addRow("No") << MsgResult::No;
    }

    void removeThenOKStoresJustTheChangedKey() {
        QFETCH(MsgResult, answer);
        // Yes removes the stored keys and No keeps them. Either way, the later OK saves only
        // ConfirmDelete.
        const bool removed = answer == MsgResult::Yes;
        ConfigsFixture fixture;
        fixture.messages.answers.enqueue(answer);
        bool buttonEnabled = true;
        fixture.inConfigs = [&](QDialog& dialog) {
            Click(dialog, "cmdDelRegKeys");
            buttonEnabled = Find(dialog, "cmdDelRegKeys")->isEnabled();
            Click(dialog, "chkConfirmDel");
            Click(dialog, "cmdOK");
        };
        QVERIFY(fixture.window.ShowModal());

        QCOMPARE(
            fixture.messages.texts(),
            QStringList{"Remove all setting keys from the registry?\nPlease do this for uninstallation "
                        "purposes only.\nThis will also set all your settings back to default. Continue?"});
        QCOMPARE(fixture.messages.shown[0].title, QString("Remove Settings from Registry"));
        QCOMPARE(fixture.messages.shown[0].buttons, MsgButtons::YesNo);
        // After a confirmed removal the Remove button is disabled for the rest of that opening.
        QCOMPARE(buttonEnabled, !removed);
        QCOMPARE(fixture.store.saves, QStringList{"General/ConfirmDelete=1"});
        // A confirmed removal leaves only ConfirmDelete stored, which is 1 key; without removal
        // that key joins the three seeded ones, making 4.
        QCOMPARE(fixture.StoredKeys(), removed ? 1 : 4);
        // The next opening offers Remove again.
        fixture.inConfigs = [&](QDialog& dialog) {
            buttonEnabled = Find(dialog, "cmdDelRegKeys")->isEnabled();
        };
        fixture.window.ShowModal();
        QVERIFY(buttonEnabled);
    }

    void quizScreenFollowsAtOnce() {
        ConfigsFixture fixture;
        // A one-item database is enough to start the quiz screen, so the window's options can be
        // seen applied to it.
        fixture.program.database().Items = {
            MakeItem("Capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 1)};
        frmMain screen(fixture.program);
        screen.Start(RequestFor(fixture.program.database(), QuizOrigin::MainMenu));
        QWidget* tray = Find(screen, "lblHideRev");
        QWidget* later = Find(screen, "cmdButtons3");
        QWidget* restart = Find(screen, "cmdButtons4");
        QVERIFY(tray->isVisibleTo(&screen));

        fixture.inConfigs = [&](QDialog& dialog) {
            // cmdOK comes last, so it is clicked after the three boxes have been toggled.
            for (const char* box : {"chkHideRev", "chkDisableLaterButt", "chkDisableRestartButt", "cmdOK"})
                Click(dialog, box);
        };
        QVERIFY(fixture.window.ShowModal());
        // These effects show on the already open screen as soon as OK is pressed, with no restart
        // of the quiz.
        QVERIFY(!tray->isVisibleTo(&screen));
        QVERIFY(!later->isEnabled());
        QVERIFY(!restart->isEnabled());

        fixture.inConfigs = [&](QDialog& dialog) {
            // The restart box is not clicked this time, so restart stays disabled while the other
            // two return to their earlier state.
            for (const char* box : {"chkHideRev", "chkDisableLaterButt", "cmdOK"})
                Click(dialog, box);
        };
        QVERIFY(fixture.window.ShowModal());
        QVERIFY(tray->isVisibleTo(&screen));
        QVERIFY(later->isEnabled());
        QVERIFY(!restart->isEnabled());
    }

    // Help opens the manual at the Configurations page in a window of the dialog's own (a modal
    // dialog blocks every other window), and leaves the options as they were.
    void helpOpensTheConfigurationsPage() {
        ConfigsFixture fixture;
        // Writes the manual's files under the temporary paths, so Help has a page to open.
        WriteManualFolder(fixture.program.services().paths);
        QString shown;
        fixture.inConfigs = [&](QDialog& dialog) {
            Click(dialog, "cmdHelp");
            auto* manual = dialog.findChild<frmManual*>();
            // The manual only counts when it is visible and parented to the dialog itself.
            if (manual && manual->isVisible() && manual->parentWidget() == &dialog)
                shown = manual->Browser().source().fileName();
            // Rejecting closes the window without saving, so ShowModal returns false and nothing
            // is written.
            dialog.reject();
        };
        QVERIFY(!fixture.window.ShowModal());
        QCOMPARE(shown, QString("configurations.html"));
        QVERIFY(fixture.store.saves.isEmpty());
        QVERIFY(fixture.messages.shown.isEmpty());
    }
};

QTEST_MAIN(tst_frmConfigs)
#include "tst_frmConfigs.moc"
