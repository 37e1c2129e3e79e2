#pragma once
// The result window: the figures of a finished run, its grade and the statistics report.
// Every figure comes from ComputeResultFigures; the window only shows them and saves them.

#include "GradingFigures.h"

#include <QDialog>

class Program;
class QLabel;
class QPushButton;

// What the result window asks of the quiz screen.
class ResultActions {
public:
    virtual ~ResultActions() = default;
    virtual void StartOver() = 0;      // "Start &Over": RestartQuiz(false, 0) on the quiz screen
    virtual void BackToMainMenu() = 0; // "Back to Main Menu": show the menu, close the screen
    virtual void ResultClosed() = 0;   // the window closed: the screen hides "View &Result"
};

class frmResult : public QDialog {
    Q_OBJECT
public:
    frmResult(Program& program, ResultActions& actions, QWidget* parent);

    // Computes every figure once from the inputs and the grade table beside the program, then
    // runs the window modally.
    void ShowResult(const ResultInputs& inputs);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildStatistics();
    void BuildGradePanel();
    void BuildButtons();
    void ShowFigures();
    void SaveLog();
    void SaveFailed(int errorNumber, const QString& reason = {});
    void WhatsThis(const QString& text);

    Program& m_program;
    ResultActions& m_actions;
    ResultFigures m_figures;
    QLabel* m_hintFailCaption = nullptr;
    QLabel* m_genuineness = nullptr;
    QPushButton* m_restart = nullptr;
};
