#pragma once
// The Advanced Text Editor: replaces text, changes letter case and inserts text in the question
// texts and answer choices of every item of the Designer's list in one pass, then reports what it
// did. Modeless and owned by the Designer Page; it works on the items in memory, never the file.

#include "BulkEdit.h"

#include <QDialog>

class Program;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ToolsDesigner;

class frmTextEditor : public QDialog {
    Q_OBJECT
public:
    frmTextEditor(Program& program, ToolsDesigner& designer, QWidget* owner);

    // The menu entry "Advanced &Text Editor": "Nothing to edit." for an empty list; otherwise the
    // window opens centred on the screen with its opening settings (a window already open only
    // comes to the front).
    void OpenFromDesigner();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one group whose enabled state follows the group's check box.
    struct Group {
        QCheckBox* check = nullptr;
        QGroupBox* frame = nullptr;
        QList<QWidget*> controls;
    };

    void BuildControls();
    QWidget* BuildReplaceGroup();
    QWidget* BuildCaseGroup();
    QWidget* BuildInsertGroup();
    QWidget* Framed(Group& group, const QString& caption, const QString& checkName, const QString& frameName);
    void ResetControls();
    void SetGroupEnabled(const Group& group, bool enabled);
    void chkReplace_Click();
    void chkCase_Click();
    void chkEnableEx_Click();
    void chkInsert_Click();
    void opInsertPos_Click();
    void txtInsertPos_Change();
    bool txtInsertPos_KeyPress(const QKeyEvent& key) const;
    void TidyExclusionBox();
    BulkEditSettings Settings() const;
    void cmdExecute_Click();
    void ApplyEdits(const BulkEditSettings& settings);

    Program& m_program;
    ToolsDesigner& m_designer;

    Group m_replace;
    Group m_case;
    Group m_insert;
    QLineEdit* m_txtReplace1 = nullptr;
    QComboBox* m_cboReplaceWith = nullptr;
    QCheckBox* m_chkIgnoreCase = nullptr;
    QCheckBox* m_chkMatching = nullptr;
    QComboBox* m_cboCase = nullptr;
    QCheckBox* m_chkEnableEx = nullptr;
    QPlainTextEdit* m_txtExclude = nullptr;
    QRadioButton* m_opInsertPos[2] = {};
    QLineEdit* m_txtInsertPos = nullptr;
    QLineEdit* m_txtInsert = nullptr;
    QCheckBox* m_chkApply[2] = {};
    QPushButton* m_cmdExecute = nullptr;
};
