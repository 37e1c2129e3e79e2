/*
 * Copies the twelve stored on/off options into a ProgramSettings record and gives single-value
 * access to the store by section number. One table pairs each key with a pointer to its field.
 * Both the whole-section load and ApplySetting go through that table, so a key that is not in it
 * is never applied. Loading resets a section's fields to the record's defaults before reading that
 * section, and reads General before Options.
 */
#include "ProgramSettings.h"

#include "NumberText.h"
#include "SettingsStore.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Field = qint16 ProgramSettings::*;

// Entries follow the record's field order, and the array size must equal the number of entries
// listed.
constexpr std::array<std::pair<const char*, Field>, 12> FieldsByKey{{
    {"ShowCreateButton", &ProgramSettings::ShowCreateButton},
    {"AutoShowResult", &ProgramSettings::AutoShowResult},
    {"ConfirmDelete", &ProgramSettings::ConfirmDelete},
    {"AskOnExit", &ProgramSettings::AskOnExit},
    {"ShowCorrections", &ProgramSettings::ShowCorrections},
    {"HideReview", &ProgramSettings::HideReview},
    {"UseNextButton", &ProgramSettings::UseNextButton},
    {"DisableSlash", &ProgramSettings::DisableSlash},
    {"DisableRando", &ProgramSettings::DisableRando},
    {"DisableLater", &ProgramSettings::DisableLater},
    {"DisableRestart", &ProgramSettings::DisableRestart},
    {"ShuffleSlots", &ProgramSettings::ShuffleSlots},
}};

void ResetGeneral(ProgramSettings& settings) {
    const ProgramSettings defaults;
    settings.ShowCreateButton = defaults.ShowCreateButton;
    settings.AutoShowResult = defaults.AutoShowResult;
    settings.ConfirmDelete = defaults.ConfirmDelete;
    settings.AskOnExit = defaults.AskOnExit;
}

void ResetOptions(ProgramSettings& settings) {
    const ProgramSettings defaults;
    settings.ShowCorrections = defaults.ShowCorrections;
    settings.HideReview = defaults.HideReview;
    settings.UseNextButton = defaults.UseNextButton;
    settings.DisableSlash = defaults.DisableSlash;
    settings.DisableRando = defaults.DisableRando;
    settings.DisableLater = defaults.DisableLater;
    settings.DisableRestart = defaults.DisableRestart;
    settings.ShuffleSlots = defaults.ShuffleSlots;
}

// Each option is read by its own name, in the order of the record, so that the store's order of
// keys never matters and a value that is not a number spoils only its own option.
bool ApplySection(const SettingsStore& store, const QString& section, ProgramSettings& settings) {
    const SettingPairs pairs = store.GetAll(ApplicationName, section);
    bool allRead = true;
    for (const auto& entry : FieldsByKey) {
        const QLatin1String key(entry.first);
        // When a section holds the same key twice, the first pair found is the one used.
        const auto stored =
            std::find_if(pairs.begin(), pairs.end(), [key](const auto& pair) { return pair.first == key; });
        // A missing key is not a failure; its field keeps the default that was just set.
        if (stored == pairs.end())
            continue;
        // A value that ToInt16 rejects leaves the field at its default and marks the section as
        // not fully read; the loop still goes on to the remaining keys.
        if (const std::optional<qint16> value = ToInt16(stored->second))
            settings.ApplySetting(key, *value);
        else
            allRead = false;
    }
    return allRead;
}

} // namespace

void ProgramSettings::ApplySetting(const QString& key, qint16 value) {
    // The key comparison is exact and case-sensitive; an unknown key changes nothing.
    for (const auto& [name, field] : FieldsByKey)
        if (key == QLatin1String(name))
            this->*field = value;
}

QString SectionName(int sectionNumber) {
    // Any number other than 1, such as 0 or 3, names Options.
    return sectionNumber == 1 ? GeneralSection : OptionsSection;
}

void SaveProgramSetting(SettingsStore& store, int sectionNumber, const QString& key, const QString& value) {
    store.Save(ApplicationName, SectionName(sectionNumber), key, value);
}

qint16 ReadProgramSetting(const SettingsStore& store, int sectionNumber, const QString& key,
                          const QString& defaultValue) {
    const QString text = store.Get(ApplicationName, SectionName(sectionNumber), key, defaultValue);
    // The default text goes through the same conversion as a stored one, and when RoundToInt16
    // yields no value the result is 0.
    return RoundToInt16(LeadingNumber(text)).value_or(0);
}

bool SettingsSectionExists(const SettingsStore& store, const QString& section) {
    // A section counts as present only when it holds at least one key.
    return !store.GetAll(ApplicationName, section).isEmpty();
}

bool LoadProgramSettings(const SettingsStore& store, ProgramSettings& settings) {
    ResetGeneral(settings);
    const bool generalRead = ApplySection(store, GeneralSection, settings);
    // Both sections are matched against all twelve keys, and the Options reset comes after General
    // has been applied. So an Options key found in General is put back to its default, while a
    // General key found in Options stays.
    ResetOptions(settings);
    const bool optionsRead = ApplySection(store, OptionsSection, settings);
    // Both sections are always read, even after General held a bad value.
    return generalRead && optionsRead;
}
