/*
 * Builds the Configurations dialog: twelve check boxes split between two group boxes, beside a
 * column of buttons. ShowModal loads the current ProgramSettings into the boxes and gives the same
 * values to m_tags. cmdOK_Click later asks m_tags which writes to make and whether the review-tray
 * box changed. The Boxes table, m_boxes and ConfigValues are all indexed by the integer value of
 * ConfigBox, so the order of Boxes must match that enum. Default Settings only changes the boxes,
 * while removal deletes the stored settings at once.
 */
#include "frmConfigs.h"

#include "Messages.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "UiFont.h"
#include "frmManual.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One check box: its object name and its caption, in which & marks the keyboard shortcut.
struct BoxCaption {
    const char* name;
    const char* caption;
};

// In the order of ConfigBox.
constexpr std::array<BoxCaption, ConfigBoxCount> Boxes{{
    {"chkShowCreateButt", "Show Create New Questionnaire button"},
    {"chkAutoResult", "Automatically open Result window"},
    {"chkConfirmDel", "Confirm on item deletion"},
    {"chkAskExit", "Ask on program exit"},
    {"chkShowCorrections", "Show Corrections for Wrong answers"},
    {"chkShuffleSlots", "Shuffle Answer Choice Slots"},
    {"chkHideRev", "Hide Review tray"},
    {"chkUseNextButt", "Use the &Next button for the next question"},
    {"chkDisableSlash", "Disable the &Slash! button"},
    {"chkDisableRandolute", "Disable the &Randolute button"},
    {"chkDisableLaterButt", "Disable the Later button"},
    {"chkDisableRestartButt", "Disable the Restart button"},
}};

// Creates a named button as a child of parent and leaves its placement to the caller's layouts.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

// The flags give a fixed-size frame with only a title and a close button.
frmConfigs::frmConfigs(Program& program, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program) {
    setObjectName("frmConfigs");
    setWindowTitle("Configurations");
    setModal(true);
    setFont(UiFont(9));

    auto* frames = new QVBoxLayout;
    // Together the two frames must fill every entry of m_boxes from 0 to ConfigBoxCount - 1,
    // because BoxValues, ShowValues and ShowModal dereference those entries. Any entry left out
    // stays null.
    frames->addWidget(BuildFrame("General", ConfigBox::ShowCreateButt, ConfigBox::AskExit));
    frames->addWidget(BuildFrame("Quiz Options", ConfigBox::ShowCorrections, ConfigBox::DisableRestartButt));
    // Kept and saved like the others, but nothing in the program acts on them.
    m_boxes[int(ConfigBox::DisableSlash)]->setEnabled(false);
    m_boxes[int(ConfigBox::DisableRandolute)]->setEnabled(false);

    auto* cmdOK = Button("cmdOK", "OK", this);
    // OK is the default button, so Enter accepts through cmdOK_Click.
    cmdOK->setDefault(true);
    auto* cmdCancel = Button("cmdCancel", "&Cancel", this);
    auto* cmdDefaultSets = Button("cmdDefaultSets", "&Default Settings", this);
    m_cmdDelRegKeys = Button("cmdDelRegKeys", QStringLiteral("&Remove\nMC Veltrom"), this);
    auto* cmdHelp = Button("cmdHelp", "&Help", this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addSpacing(12);
    buttons->addWidget(cmdDefaultSets);
    buttons->addWidget(m_cmdDelRegKeys);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes exactly the layout's size hint and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmConfigs::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDefaultSets, &QPushButton::clicked, this, &frmConfigs::cmdDefaultSets_Click);
    connect(m_cmdDelRegKeys, &QPushButton::clicked, this, &frmConfigs::cmdDelRegKeys_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { OpenManual(m_program.services(), ManualPage::Configurations, this); });
}

// Fills m_boxes from first to last inclusive and captions each box from Boxes at the same index,
// so the enum values in that range must be contiguous.
QWidget* frmConfigs::BuildFrame(const char* title, ConfigBox first, ConfigBox last) {
    auto* frame = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(4);
    for (int box = int(first); box <= int(last); ++box) {
        m_boxes[box] = new QCheckBox(Boxes[box].caption, frame);
        m_boxes[box]->setObjectName(Boxes[box].name);
        column->addWidget(m_boxes[box]);
    }
    return frame;
}

bool frmConfigs::ShowModal() {
    // Values are read fresh on each opening, so edits from a cancelled earlier opening are gone.
    const ConfigValues values = ConfigValuesOf(m_program.settings());
    ShowValues(values);
    // m_tags keeps the opening values; OK compares the boxes against them.
    m_tags.Open(values);
    // Removal disables this button, and each opening enables it again.
    m_cmdDelRegKeys->setEnabled(true);
    // Each opening starts at the first box, so Enter is OK again whatever button had the focus last.
    m_boxes[0]->setFocus();
    return m_program.services().messages.ShowModal(*this) == QDialog::Accepted;
}

// values{} starts with every entry false; each entry is then overwritten from its box.
ConfigValues frmConfigs::BoxValues() const {
    ConfigValues values{};
    for (int box = 0; box < ConfigBoxCount; ++box)
        values[box] = m_boxes[box]->isChecked();
    return values;
}

void frmConfigs::ShowValues(const ConfigValues& values) {
    for (int box = 0; box < ConfigBoxCount; ++box)
        m_boxes[box]->setChecked(values[box]);
}

void frmConfigs::cmdOK_Click() {
    const Services& services = m_program.services();
    bool allRead = true;
    // For each write that ConfigTags returns for the current boxes, the value is saved under its
    // section and key and ProgramSettings is reloaded from the store. The reload call comes before
    // && allRead, so it still runs after every save once a read has failed. With no writes,
    // nothing is saved, reloaded or reported.
    for (const SettingWrite& write : m_tags.Writes(BoxValues())) {
        SaveProgramSetting(services.settingsStore, write.section, write.key, write.value);
        allRead = LoadProgramSettings(services.settingsStore, m_program.settings()) && allRead;
    }
    // One bad stored value is told once, not after every box saved.
    if (!allRead)
        services.messages.ShowMessage("Error retrieving settings.", MsgIcon::Critical, MsgButtons::OK,
                                      ProgramTitle, this);
    // Tells the program whether the review-tray box differs from its value at opening; this call
    // is made even when nothing was saved.
    m_program.NotifySettingsChanged(
        m_tags.Changed(ConfigBox::HideRev, m_boxes[int(ConfigBox::HideRev)]->isChecked()));
    accept();
}

// Only the boxes change here. Nothing is saved until OK, so Cancel afterwards keeps the stored
// settings.
void frmConfigs::cmdDefaultSets_Click() {
    const MsgResult answer = m_program.services().messages.ShowMessage(
        "Reset all settings to the default values?", MsgIcon::Question, MsgButtons::OKCancel,
        "Reset Settings", this);
    if (answer == MsgResult::OK)
        ShowValues(DefaultConfigValues());
}

// Deletes at once, without waiting for OK; the boxes are left showing what they show. Any answer
// but Yes returns without deleting.
void frmConfigs::cmdDelRegKeys_Click() {
    const Services& services = m_program.services();
    const MsgResult answer = services.messages.ShowMessage(
        "Remove all setting keys from the registry?\nPlease do this for uninstallation purposes only.\n"
        "This will also set all your settings back to default. Continue?",
        MsgIcon::Question, MsgButtons::YesNo, "Remove Settings from Registry", this);
    if (answer != MsgResult::Yes)
        return;
    // Nothing stored is nothing to remove.
    services.settingsStore.DeleteAll(ApplicationName);
    // Disabled for the rest of this opening; ShowModal enables it again.
    m_cmdDelRegKeys->setEnabled(false);
}
