// The Configurations window's bookkeeping: the boxes from the settings and their defaults, the
// Tags at opening, and which keys OK writes.
#include "ConfigTags.h"

#include <QTest>

// Registers the list of writes as a metatype so a QTest data column can hold it and QCOMPARE can
// compare the expected list with the one Writes returns.
Q_DECLARE_METATYPE(QList<SettingWrite>)

namespace {
// Returns a copy of the values with each listed box toggled, indexed by the box's integer value. A
// box listed twice is toggled back, so With(With(v, {b}), {b}) gives v again.
ConfigValues With(ConfigValues values, std::initializer_list<ConfigBox> flipped) {
    for (ConfigBox box : flipped)
        values[int(box)] = !values[int(box)];
    return values;
}
} // namespace

class tst_ConfigTags : public QObject {
    Q_OBJECT

private slots:
    void boxesFollowTheSettings() {
        ProgramSettings settings;
        settings.AskOnExit = 0;
        // Against the defaults, AskOnExit 0 turns a default-on box off, while HideReview -1 and
        // DisableRestart 1 turn two default-off boxes on, so exactly these three boxes differ.
        settings.HideReview = -1; // any non-zero value is on
        settings.DisableRestart = 1;
        const ConfigValues values = ConfigValuesOf(settings);
        QCOMPARE(values, With(DefaultConfigValues(),
                              {ConfigBox::AskExit, ConfigBox::HideRev, ConfigBox::DisableRestartButt}));
        // On: Show Create, Auto Result, Ask on Exit, Show Corrections, Shuffle Slots, Use Next.
        QCOMPARE(DefaultConfigValues(), (ConfigValues{true, true, false, true, true, true, false, true, false,
                                                      false, false, false}));
    }

    // Before any Open a Tag is the setting's key and a number joined by "|"; Open appends "|" and
    // the box's value, 0 for off.
    void tagsAtOpening() {
        ConfigTags tags;
        QCOMPARE(tags.Tag(ConfigBox::ShowCreateButt), QString("ShowCreateButton|1"));
        QCOMPARE(tags.Tag(ConfigBox::DisableRandolute), QString("DisableRando|2"));
        // This first opening is overwritten by the next one; the expected "ShowCreateButton|1|0"
        // rather than "|1|1|0" shows the value is not appended twice.
        tags.Open(DefaultConfigValues());
        // A second opening starts from the plain Tag again.
        tags.Open(With(DefaultConfigValues(), {ConfigBox::ShowCreateButt}));
        QCOMPARE(tags.Tag(ConfigBox::ShowCreateButt), QString("ShowCreateButton|1|0"));
        QCOMPARE(tags.Tag(ConfigBox::HideRev), QString("HideReview|2|0"));
    }

    // A box is written only when its value at OK differs from its value at opening, as "1" or "0",
    // and its first field matches the number in its Tag (1 for ShowCreateButton, 2 for
    // HideReview).
    void writes_data() {
        QTest::addColumn<ConfigValues>("atOpening");
        QTest::addColumn<ConfigValues>("atOK");
        QTest::addColumn<QList<SettingWrite>>("writes");

        const ConfigValues defaults = DefaultConfigValues();
        QTest::addRow("nothing changed") << defaults << defaults << QList<SettingWrite>{};
        QTest::addRow("hide review on") << defaults << With(defaults, {ConfigBox::HideRev})
                                        << QList<SettingWrite>{{2, "HideReview", "1"}};
        QTest::addRow("changed back")
            << defaults << With(With(defaults, {ConfigBox::AskExit}), {ConfigBox::AskExit})
            << QList<SettingWrite>{};
        // The boxes are flipped as DisableRestart, ShuffleSlots, ShowCreate, but the writes must
        // come out as ShowCreate, ShuffleSlots, DisableRestart, so the order follows the boxes and
        // not the changes.
        QTest::addRow("in the window's order")
            << defaults
            << With(defaults,
                    {ConfigBox::DisableRestartButt, ConfigBox::ShuffleSlots, ConfigBox::ShowCreateButt})
            << QList<SettingWrite>{
                   {1, "ShowCreateButton", "0"}, {2, "ShuffleSlots", "0"}, {2, "DisableRestart", "1"}};
        // Every box of ConfigValues{} is flipped. Going from this to the defaults writes "0" for
        // just the six boxes that are off by default; the six default-on boxes are unchanged and
        // not written.
        const ConfigValues allOn =
            With(ConfigValues{},
                 {ConfigBox::ShowCreateButt, ConfigBox::AutoResult, ConfigBox::ConfirmDel, ConfigBox::AskExit,
                  ConfigBox::ShowCorrections, ConfigBox::ShuffleSlots, ConfigBox::HideRev,
                  ConfigBox::UseNextButt, ConfigBox::DisableSlash, ConfigBox::DisableRandolute,
                  ConfigBox::DisableLaterButt, ConfigBox::DisableRestartButt});
        QTest::addRow("defaults from all on")
            << allOn << defaults
            << QList<SettingWrite>{{1, "ConfirmDelete", "0"}, {2, "HideReview", "0"},
                                   {2, "DisableSlash", "0"},  {2, "DisableRando", "0"},
                                   {2, "DisableLater", "0"},  {2, "DisableRestart", "0"}};
    }

    void writes() {
        QFETCH(ConfigValues, atOpening);
        QFETCH(ConfigValues, atOK);
        QFETCH(QList<SettingWrite>, writes);
        ConfigTags tags;
        // Writes compares against the values recorded here, so Open has to come first.
        tags.Open(atOpening);
        QCOMPARE(tags.Writes(atOK), writes);
    }
};

QTEST_GUILESS_MAIN(tst_ConfigTags)
#include "tst_ConfigTags.moc"
