#pragma once
// The twelve on/off options of the program, copied from the settings store, and the
// store's addressing of sections by number.

#include <QString>

class SettingsStore;

inline constexpr char ApplicationName[] = "MCVeltrom";
inline constexpr char GeneralSection[] = "General";
inline constexpr char OptionsSection[] = "Options";
inline constexpr char MiscSection[] = "Misc";

struct ProgramSettings {
    // Section "General".
    qint16 ShowCreateButton = 1;
    qint16 AutoShowResult = 1;
    qint16 ConfirmDelete = 0;
    qint16 AskOnExit = 1;
    // Section "Options".
    qint16 ShowCorrections = 1;
    qint16 HideReview = 0;
    qint16 UseNextButton = 1;
    qint16 DisableSlash = 0;
    qint16 DisableRando = 0;
    qint16 DisableLater = 0;
    qint16 DisableRestart = 0;
    qint16 ShuffleSlots = 1;

    // Sets the field named exactly like the key (case counts); other keys are ignored.
    void ApplySetting(const QString& key, qint16 value);
};

// Section number 1 is "General", 2 is "Options".
QString SectionName(int sectionNumber);

void SaveProgramSetting(SettingsStore& store, int sectionNumber, const QString& key, const QString& value);

// The stored text's leading number as a 16-bit integer; never fails (no number, or one that
// does not fit, reads as 0).
qint16 ReadProgramSetting(const SettingsStore& store, int sectionNumber, const QString& key,
                          const QString& defaultValue);

bool SettingsSectionExists(const SettingsStore& store, const QString& section);

// Fills the settings from the store, each section after its defaults; keys are matched by name
// whatever section holds them. A stored value that is not a 16-bit number leaves its option at
// the default and makes the result false; every other option is still read.
bool LoadProgramSettings(const SettingsStore& store, ProgramSettings& settings);
