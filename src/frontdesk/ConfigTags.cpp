/*
 * Links each Configurations box to its settings key, section and ProgramSettings field, and keeps
 * a "|"-separated Tag string per box. The constructor fills "key|section"; Open appends the value
 * the window opened with; Changed compares a box with the third field; Writes turns each differing
 * box into a SettingWrite by parsing the key and section back out of the Tag. Before Open, the
 * third field is empty, so it equals neither "0" nor "1" and every box counts as changed.
 */
#include "ConfigTags.h"

#include <QStringList>

namespace {

struct BoxSetting {
    const char* key;
    int section;
    // A pointer to the qint16 member of ProgramSettings that this box reads.
    qint16 ProgramSettings::*field;
};

// In the order of ConfigBox.
constexpr std::array<BoxSetting, ConfigBoxCount> Settings{{
    {"ShowCreateButton", 1, &ProgramSettings::ShowCreateButton},
    {"AutoShowResult", 1, &ProgramSettings::AutoShowResult},
    {"ConfirmDelete", 1, &ProgramSettings::ConfirmDelete},
    {"AskOnExit", 1, &ProgramSettings::AskOnExit},
    {"ShowCorrections", 2, &ProgramSettings::ShowCorrections},
    {"ShuffleSlots", 2, &ProgramSettings::ShuffleSlots},
    {"HideReview", 2, &ProgramSettings::HideReview},
    {"UseNextButton", 2, &ProgramSettings::UseNextButton},
    {"DisableSlash", 2, &ProgramSettings::DisableSlash},
    {"DisableRando", 2, &ProgramSettings::DisableRando},
    {"DisableLater", 2, &ProgramSettings::DisableLater},
    {"DisableRestart", 2, &ProgramSettings::DisableRestart},
}};

QString BaseTag(const BoxSetting& setting) {
    return QString::fromLatin1(setting.key) + '|' + QString::number(setting.section);
}

QString ValueText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ConfigValues ConfigValuesOf(const ProgramSettings& settings) {
    ConfigValues values{};
    for (int box = 0; box < ConfigBoxCount; ++box)
        values[box] = settings.*Settings[box].field != 0;
    return values;
}

ConfigValues DefaultConfigValues() {
    return ConfigValuesOf(ProgramSettings{});
}

ConfigTags::ConfigTags() {
    for (int box = 0; box < ConfigBoxCount; ++box)
        m_tags[box] = BaseTag(Settings[box]);
}

void ConfigTags::Open(const ConfigValues& values) {
    for (int box = 0; box < ConfigBoxCount; ++box)
        m_tags[box] = BaseTag(Settings[box]) + '|' + ValueText(values[box]);
}

bool ConfigTags::Changed(ConfigBox box, bool value) const {
    // For "ConfirmDelete|1|0" the field is "0"; a checked box gives "1", so it counts as changed.
    return m_tags[int(box)].section('|', 2, 2) != ValueText(value);
}

QList<SettingWrite> ConfigTags::Writes(const ConfigValues& values) const {
    QList<SettingWrite> writes;
    for (int box = 0; box < ConfigBoxCount; ++box) {
        if (!Changed(ConfigBox(box), values[box]))
            continue;
        const QStringList parts = m_tags[box].split('|');
        // For "AskOnExit|1|1", parts[0] is the key "AskOnExit" and parts[1] is section 1; the
        // written value is the box's current one.
        writes.append({parts[1].toInt(), parts[0], ValueText(values[box])});
    }
    return writes;
}
