#pragma once
// The Quiz Generator: turns a pasted or dropped list of words and definitions into the items of
// a new, untitled database on the Designer Page. While it generates, the window turns into a
// progress bar that tells "Generating i of n"; closing it then asks whether to stop. Modal, run by
// the Designer through Messages::ShowModal.

#include <QDialog>

class Program;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QuizGeneration;
class TProgressBar;
class ToolsDesigner;

class frmGenerator : public QDialog {
    Q_OBJECT
public:
    frmGenerator(Program& program, ToolsDesigner& designer, QWidget* owner);

    // The menu entry "Quiz Generator": runs the window modally, centred on the Designer, with an
    // empty source and the delimiters tab and new line.
    void OpenFromDesigner();

    // Closing during generation asks "Stop generating quiz?"; Yes stops before the next entry.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildDelimiters();
    void ShowNormalForm();
    void ShowProgressForm();
    QString SourceText() const;
    QLineEdit* EmptyDelimiterBox() const;
    void cmdGenerate_Click();
    void Generate(const QuizGeneration& generation);
    void ShowFailure();
    void cmdHelp_Click();
    bool txtSource_Drop(QEvent& event);

    Program& m_program;
    ToolsDesigner& m_designer;
    QString m_wordDef;
    QString m_defWord;
    bool m_stopRequested = false;

    QWidget* m_form = nullptr;
    QRadioButton* m_opWordDef[3] = {};
    QRadioButton* m_opDefWord[3] = {};
    QLineEdit* m_txtWordDef = nullptr;
    QLineEdit* m_txtDefWord = nullptr;
    QPlainTextEdit* m_txtSource = nullptr;
    QPushButton* m_cmdGenerate = nullptr;
    TProgressBar* m_progressBar = nullptr;
};
