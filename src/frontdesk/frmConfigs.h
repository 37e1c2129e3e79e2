#pragma once
// The Configurations window: the twelve options of ProgramSettings as check boxes. OK saves only
// the boxes the user changed and applies the quiz-screen options at once; "&Default Settings"
// sets the boxes to the defaults (saved only by OK); "&Remove MC Veltrom" deletes everything the
// program stored in the settings store; "&Help" opens the manual at its page.

#include "ConfigTags.h"

#include <QDialog>
#include <array>

class Program;
class QCheckBox;
class QPushButton;

class frmConfigs : public QDialog {
    Q_OBJECT
public:
    // owner: the window that opens it (the Designer Page).
    frmConfigs(Program& program, QWidget* owner);

    // The Designer's "&Settings...": runs the window modally through Messages::ShowModal, its
    // boxes set from ProgramSettings. OK saves each changed box to its key, reloads
    // ProgramSettings, and gives the quiz screen, when one exists, its review tray and its Later
    // and Restart buttons by the new settings. Cancel and Esc close without saving. True after OK.
    bool ShowModal();

private:
    QWidget* BuildFrame(const char* title, ConfigBox first, ConfigBox last);
    ConfigValues BoxValues() const;
    void ShowValues(const ConfigValues& values);
    void cmdOK_Click();
    void cmdDefaultSets_Click();
    void cmdDelRegKeys_Click();

    Program& m_program;
    ConfigTags m_tags;
    std::array<QCheckBox*, ConfigBoxCount> m_boxes{};
    QPushButton* m_cmdDelRegKeys = nullptr;
};
