#pragma once
// The About window: the program's version, a description and a link to its web page that fades
// in as the window opens.

#include <QColor>
#include <QDialog>
#include <QTimer>
#include <array>

class Program;
class QLabel;

inline constexpr char WebsiteAddress[] = "https://mcveltrom.example.org/";
inline constexpr char ContactAddress[] = "author@mcveltrom.example.org";
// The fade has entries 0 to LinkFadeSteps; the link is given entries 0 to LinkFadeSteps - 1.
inline constexpr int LinkFadeSteps = 100;
inline constexpr int LinkFadeIntervalMs = 10;

// "Version 0.13.80 Build 83" for the file version 0.13.80.83.
QString VersionCaption(const std::array<int, 4>& version);

// Entry `step` of the fade from light grey (240, 240, 240) to blue (0, 0, 192), each channel
// rounded to a whole number.
QColor LinkFadeColour(int step);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Run modally by its callers through Messages::ShowModal.
    frmAbout(Program& program, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FadeStep();
    void SetLinkColour(const QColor& colour);

    Program& m_program;
    QLabel* m_website = nullptr;
    QTimer m_fade;
    int m_fadeStep = 0;
};
