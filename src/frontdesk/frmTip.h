#pragma once
// The Tip of the Day: the tips of "TIPOFDAY.TIP" in random order, beside the program, shown
// without blocking the window that opened it.

#include "Tips.h"

#include <QDialog>

class Program;
class QCheckBox;
class QLabel;
class QPushButton;

class frmTip : public QDialog {
    Q_OBJECT
public:
    frmTip(Program& program, QWidget* owner);

    // Opens the window (the Designer Page calls it as it opens and from its menu): reads the
    // option and the tips file afresh and shows the next tip. False, after the message, when the
    // file is corrupted: the window is then closed.
    bool ShowTips();

private:
    TipsFileState LoadTips(const QString& path);
    void ShowNextTip();
    void StartupBoxClicked(bool ticked);

    Program& m_program;
    TipDeck m_deck;
    QLabel* m_tipText = nullptr;
    QPushButton* m_nextTip = nullptr;
    QCheckBox* m_loadTipsAtStartup = nullptr;
};
