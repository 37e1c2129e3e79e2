#pragma once
// The first window until the Main Menu exists: it lists the databases found and starts a quiz
// on the selected one the way the Main Menu will.

#include <QWidget>

class Program;
class QComboBox;
class QListWidget;
class frmMain;

class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    PlaceholderWindow(Program& program, frmMain& quiz);

private:
    void StartQuiz();

    Program& m_program;
    frmMain& m_quiz;
    QListWidget* m_databases = nullptr;
    QComboBox* m_mode = nullptr;
    QComboBox* m_count = nullptr;
};
