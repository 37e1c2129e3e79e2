#pragma once
// The Configurations window's bookkeeping, apart from its check boxes: which setting each box
// edits, the Tag it carries ("key|section number", and from opening on "|value" too), and the
// keys that OK writes.

#include "ProgramSettings.h"

#include <QList>
#include <QString>
#include <array>

// The twelve boxes, in the window's order.
enum class ConfigBox {
    ShowCreateButt,
    AutoResult,
    ConfirmDel,
    AskExit,
    ShowCorrections,
    ShuffleSlots,
    HideRev,
    UseNextButt,
    DisableSlash,
    DisableRandolute,
    DisableLaterButt,
    DisableRestartButt
};
inline constexpr int ConfigBoxCount = 12;
using ConfigValues = std::array<bool, ConfigBoxCount>; // indexed by ConfigBox

// The boxes as the settings hold them; any non-zero value is on.
ConfigValues ConfigValuesOf(const ProgramSettings& settings);
// The boxes at the defaults of their settings.
ConfigValues DefaultConfigValues();

struct SettingWrite {
    int section = 0; // 1 "General", 2 "Options"
    QString key;
    QString value; // "0" or "1"
    bool operator==(const SettingWrite&) const = default;
};

class ConfigTags {
public:
    // Each Tag holds its setting's key and section number: "ShowCreateButton|1".
    ConfigTags();

    // The window opens with these values: each Tag becomes its key, section number and value
    // ("ShowCreateButton|1|1"), whatever an earlier opening left in it.
    void Open(const ConfigValues& values);
    const QString& Tag(ConfigBox box) const { return m_tags[int(box)]; }
    // Whether the box's value differs from the value in its Tag.
    bool Changed(ConfigBox box, bool value) const;
    // What OK saves, in the window's order: one write for every box whose value differs from
    // the value in its Tag.
    QList<SettingWrite> Writes(const ConfigValues& values) const;

private:
    std::array<QString, ConfigBoxCount> m_tags;
};
