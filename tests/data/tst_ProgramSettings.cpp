// The twelve options from the settings store: defaults, the section order, bad values in
// any stored order, and the number reading they rely on.
#include "Fakes.h"
#include "IniSettingsStore.h"
#include "NumberText.h"
#include "ProgramSettings.h"

#include <QTemporaryDir>
#include <QTest>

using Stored = QList<std::tuple<QString, QString, QString>>; // section, key, value
using Expected = QMap<QString, int>;                         // options that differ from the defaults

class tst_ProgramSettings : public QObject {
    Q_OBJECT

    static QMap<QString, int> AsMap(const ProgramSettings& s) {
        // Names each of the twelve options, so one QCOMPARE checks them all and a mismatch shows
        // which option differs.
        return {{"ShowCreateButton", s.ShowCreateButton}, {"AutoShowResult", s.AutoShowResult},
                {"ConfirmDelete", s.ConfirmDelete},       {"AskOnExit", s.AskOnExit},
                {"ShowCorrections", s.ShowCorrections},   {"HideReview", s.HideReview},
                {"UseNextButton", s.UseNextButton},       {"DisableSlash", s.DisableSlash},
                {"DisableRando", s.DisableRando},         {"DisableLater", s.DisableLater},
                {"DisableRestart", s.DisableRestart},     {"ShuffleSlots", s.ShuffleSlots}};
    }

private slots:
    // Each row gives the keys in the order they are saved, whether loading reports success, and
    // the options that must differ from the defaults. The rows show that ShowTipsStartup is none
    // of the twelve, that a quiz option is taken only from Options while a general option is taken
    // from either section, that key names must match in case, and that -1 is a value like any
    // other.
    void load_data() {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<Expected>("changed");
        QTest::addRow("empty store gives the defaults") << Stored{} << true << Expected{};
        QTest::addRow("tips key alone changes nothing")
            << Stored{{"General", "ShowTipsStartup", "0"}} << true << Expected{};
        QTest::addRow("both sections")
            << Stored{{"General", "ConfirmDelete", "1"},
                      {"Options", "ShuffleSlots", "0"},
                      {"Options", "DisableLater", "1"}}
            << true << Expected{{"ConfirmDelete", 1}, {"ShuffleSlots", 0}, {"DisableLater", 1}};
        QTest::addRow("quiz option under General is reset")
            << Stored{{"General", "ShuffleSlots", "0"}} << true << Expected{};
        QTest::addRow("general option under Options is applied")
            << Stored{{"Options", "AskOnExit", "0"}} << true << Expected{{"AskOnExit", 0}};
        QTest::addRow("minus one is kept")
            << Stored{{"Options", "HideReview", "-1"}} << true << Expected{{"HideReview", -1}};
        QTest::addRow("key names are case-sensitive")
            << Stored{{"Options", "hidereview", "1"}} << true << Expected{};
        // A bad value leaves its own option at the default and nothing else: the others apply
        // whatever order the store keeps them in.
        QTest::addRow("bad value after a good one")
            << Stored{{"Options", "ShuffleSlots", "0"}, {"Options", "HideReview", "abc"}} << false
            << Expected{{"ShuffleSlots", 0}};
        QTest::addRow("bad value before a good one")
            << Stored{{"Options", "HideReview", "abc"}, {"Options", "ShuffleSlots", "0"}} << false
            << Expected{{"ShuffleSlots", 0}};
        QTest::addRow("bad value in General, quiz options still read")
            << Stored{{"General", "AskOnExit", "yes"},
                      {"General", "ConfirmDelete", "1"},
                      {"Options", "HideReview", "1"}}
            << false << Expected{{"ConfirmDelete", 1}, {"HideReview", 1}};
        // 40000 is beyond the 16-bit range, so it counts as a bad value and the load fails.
        QTest::addRow("value out of range")
            << Stored{{"Options", "HideReview", "40000"}} << false << Expected{};
    }
    // The same stored keys give the same options in memory and in the INI file, whose keys
    // come back sorted by name rather than in the order they were saved.
    void load() {
        QFETCH(Stored, stored);
        QFETCH(bool, loads);
        QFETCH(Expected, changed);
        QTemporaryDir folder;
        MemorySettingsStore memory;
        IniSettingsStore file(folder.path());
        // Each store is filled from the same rows and loaded into a fresh ProgramSettings, so both
        // must give one result.
        for (SettingsStore* store : std::initializer_list<SettingsStore*>{&memory, &file}) {
            for (const auto& [section, key, value] : stored)
                store->Save(ApplicationName, section, key, value);
            // Every option is set by a load: 7 would show one left as it was.
            ProgramSettings settings;
            for (qint16* field : {&settings.ShowCreateButton, &settings.ShowCorrections, &settings.HideReview,
                                  &settings.UseNextButton, &settings.DisableLater, &settings.ShuffleSlots})
                *field = 7;

            QCOMPARE(LoadProgramSettings(*store, settings), loads);
            // The expected map starts with the defaults of all twelve options, and insert replaces
            // only those named in the row.
            QMap<QString, int> expected = AsMap(ProgramSettings{});
            expected.insert(changed);
            QCOMPARE(AsMap(settings), expected);
        }
    }

    // ReadProgramSetting takes the number at the start of the text and ignores the rest: " 12abc"
    // gives 12, and no number or one beyond 16 bits gives 0. 2.5 rounds half to even to 2, and &H
    // marks hex, so &H10 is 16.
    void readProgramSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        QTest::addRow("plain") << "1" << 1;
        QTest::addRow("leading number") << " 12abc" << 12;
        QTest::addRow("no number") << "abc" << 0;
        QTest::addRow("half to even") << "2.5" << 2;
        QTest::addRow("hex") << "&H10" << 16;
        QTest::addRow("too large") << "99999" << 0;
    }
    void readProgramSetting() {
        QFETCH(QString, stored);
        QFETCH(int, value);
        MemorySettingsStore store;
        // Section 1 is stored as General, as the next check shows by reading the text back
        // unchanged.
        SaveProgramSetting(store, 1, "ShowTipsStartup", stored);
        QCOMPARE(store.Get(ApplicationName, "General", "ShowTipsStartup", {}), stored);
        QCOMPARE(int(ReadProgramSetting(store, 1, "ShowTipsStartup", "1")), value);
        // Section 2 holds no such key, so the default text "1" is read instead.
        QCOMPARE(int(ReadProgramSetting(store, 2, "ShowTipsStartup", "1")), 1); // missing: the default
    }

    // ToInt16 needs the whole text to be a number, blanks aside, so "1x" and the empty text give
    // nothing. 3.5 goes to the even 4, 1e3 is 1000, and &HFFFF read as 16 bits is -1. 32768 is one
    // past the largest 16-bit value, so it overflows.
    void wholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99999 for "not a 16-bit number"
        QTest::addRow("blanks around") << " 1 " << 1;
        QTest::addRow("negative") << "-1" << -1;
        QTest::addRow("fraction to even") << "3.5" << 4;
        QTest::addRow("exponent") << "1e3" << 1000;
        QTest::addRow("hex all ones") << "&HFFFF" << -1;
        QTest::addRow("empty") << "" << -99999;
        QTest::addRow("trailing letters") << "1x" << -99999;
        QTest::addRow("overflow") << "32768" << -99999;
    }
    void wholeNumbers() {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<qint16> parsed = ToInt16(text);
        // -99999 lies outside the 16-bit range, so no parsed value can be mistaken for it.
        QCOMPARE(parsed ? int(*parsed) : -99999, value);
    }

    // A section counts as existing only once a key in it has been saved.
    void sectionExists() {
        MemorySettingsStore store;
        QVERIFY(!SettingsSectionExists(store, MiscSection));
        store.Save(ApplicationName, MiscSection, "IsFirstTime", "0");
        QVERIFY(SettingsSectionExists(store, MiscSection));
    }
};

QTEST_GUILESS_MAIN(tst_ProgramSettings)
#include "tst_ProgramSettings.moc"
