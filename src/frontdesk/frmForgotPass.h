#pragma once
// Password recovery by the open database's security question, and, in its second mode, the
// editing of that question and its answer.

#include <QDialog>
#include <functional>

class CLabel;
class Program;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Counts one wrong guess at the password's door, told in `window`; returns true when it started a
// lock-out, which it has announced.
using CountWrongGuess = std::function<bool(QWidget& window)>;

class frmForgotPass : public QDialog {
    Q_OBJECT
public:
    frmForgotPass(Program& program, QWidget* owner);

    // Set when the edit mode saved a new question and answer into the open database's header;
    // cleared when the edit mode opens.
    bool ChangesMade = false;

    // Runs the recovery modally: the right answer shows the password, a wrong one is counted by
    // `countWrongAnswer` with the wrong passwords and closes the window. `owner`, when given, owns
    // the window while it is open; it opens in the middle of the screen.
    void ShowRecovery(QWidget* owner, const CountWrongGuess& countWrongAnswer);
    // Runs the edit mode modally over the header's question and answer; returns ChangesMade.
    bool ShowEdit(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildRecovery();
    void BuildEdit();
    void cmdScSubmit_Click();
    void cmdSave_Click();
    void LimitQuestionLength();

    Program& m_program;
    bool m_submitCloses = false;
    CountWrongGuess m_countWrongAnswer;

    CLabel* m_lblNotice = nullptr;
    QLabel* m_lblQuestionText = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtScAnswer = nullptr;
    QPushButton* m_cmdScSubmit = nullptr;

    QWidget* m_picEdit = nullptr;
    QPlainTextEdit* m_txtEditQuestion = nullptr;
    QLineEdit* m_txtEditAnswer = nullptr;
};
