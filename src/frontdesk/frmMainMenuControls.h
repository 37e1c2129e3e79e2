#pragma once
// The Main Menu's controls, named as the rest of the program and the tests know them.

#include "MainMenuOptions.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

enum class MenuCommand { StartQuiz, Sound, ExitProgram, About };
inline constexpr int MenuCommandCount = 4;

struct frmMainMenuControls {
    QGroupBox* fraQuestionnaire = nullptr;
    QComboBox* cboFileList = nullptr;
    QLabel* lblTitleCaption = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblAuthorCaption = nullptr;
    QLabel* lblAuName = nullptr;
    QPushButton* cmdCreate = nullptr;

    QGroupBox* fraMode = nullptr;
    std::array<QRadioButton*, 2> opMode{}; // Timed, Free (timeless)
    std::array<QRadioButton*, TimeOptionCount> opTimeSub{};
    QButtonGroup* timeGroup = nullptr;

    QGroupBox* fraQNum = nullptr;
    std::array<QRadioButton*, QuestionCountChoices> opQNum{};

    std::array<QPushButton*, MenuCommandCount> cmdMenu{};
    QLabel* lblVersion = nullptr;
    QLabel* lblVersionSd = nullptr;

    QPushButton* Command(MenuCommand command) const { return cmdMenu[int(command)]; }
};

// Builds the controls into the window and lays them out; the window's size follows from them.
frmMainMenuControls BuildMainMenuControls(QWidget& window);
