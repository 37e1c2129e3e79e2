#pragma once
// The hotkeys help of the quiz screen: what disputes and streaks are, and the keys it knows.

#include <QDialog>

class Program;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // Run modally by the quiz screen through Messages::ShowModal.
    frmHelp(Program& program, QWidget* owner);
};
