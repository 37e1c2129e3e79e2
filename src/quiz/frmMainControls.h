#pragma once
// The controls of the quiz screen, built once with their names, captions, tooltips and first
// states. The screen mirrors the run into them; frmMainLayout places them.

#include <QString>
#include <array>

class CLabel;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

struct frmMainControls {
    QLabel* lblRemaining = nullptr;
    QLabel* lblPercentage = nullptr;
    QLabel* lblViewResult = nullptr;
    QFrame* fraSeparator = nullptr;
    QFrame* lnProgress = nullptr;

    CLabel* lblQuestion = nullptr;
    QFrame* pctField = nullptr;
    std::array<QLabel*, 4> lblAnswers{}; // ChoiceLabel
    QFrame* pctTrueFalse = nullptr;
    std::array<QLabel*, 2> lblTF{};
    QFrame* shpTFCentre = nullptr;
    QPushButton* cmdNext = nullptr;

    QFrame* fraStatus = nullptr;
    std::array<QLabel*, 4> img16px{};
    std::array<QLabel*, 4> lblStatusCaptions{};
    std::array<QLabel*, 4> lblCounters{}; // lblCorrect, lblWrong, lblDispute, lblStreak
    QFrame* fraTime = nullptr;
    QLabel* lblTimeCaption = nullptr;
    QLabel* lblTimer = nullptr;
    QFrame* fraButtons = nullptr;
    std::array<QPushButton*, 6> cmdButtons{};

    QFrame* Shape1 = nullptr; // the review tray
    QLabel* lblRevTitle = nullptr;
    QScrollArea* scrReviews = nullptr; // holds lblReviews
    CLabel* lblReviews = nullptr;
    std::array<QLabel*, 2> imgNavi{};
    QLabel* lblHideRev = nullptr;
    QLabel* imgLock = nullptr;

    QLabel* imgAdmin = nullptr;
    QLabel* imgFullscreen = nullptr;
    QLabel* imgHome = nullptr;
    QLabel* imgSound = nullptr;
};

// Indexes into cmdButtons, numbered from 1 as the buttons are.
enum class RunButton { Slash = 1, Randolute, Later, Restart, EndTest, Help };
QPushButton* Button(const frmMainControls& controls, RunButton button);

frmMainControls BuildControls(QWidget& window);

// Fonts: the window carries the base size; a control with a size of its own keeps its
// difference to it through a mode switch. Windows owned by the screen are not its controls.
void SetRelativeFont(QWidget& control, int extraPoints, bool bold = false);
void ApplyFontSize(QWidget& window, int basePoints);
// The size ApplyFontSize gives the control in its window's present mode.
int NaturalPointSize(const QWidget& control);

// A label's colours and strike-through, set for every palette group: a disabled answer area
// must still show its marks in their colours.
void ShowMarks(QLabel& label, quint32 backColor, quint32 foreColor, bool strikeOut);
void ClearMarks(QLabel& label);
void SetForeColor(QWidget& control, quint32 colorCode);
