#pragma once
// Find and Count: searches the items of the Designer's list for a text or a wildcard pattern.
// "&Find Next" selects and scrolls to the next entry that matches, with a question at the end of
// the list; "&Count" tells how many entries match; "&Help" opens the manual at its page.
// Modeless and owned by the Designer Page; it never changes an item.

#include "FindSearch.h"

#include <QDialog>

class Program;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ToolsDesigner;

class frmFind : public QDialog {
    Q_OBJECT
public:
    frmFind(Program& program, ToolsDesigner& designer, QWidget* owner);

    // The menu entry "&Find and Count...": shows the window with the scope "&Question List", the
    // four options off, the next search starting at the top and the Designer's last search text;
    // a window already open only comes to the front.
    void OpenFromDesigner();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    FindQuery Query() const;
    void txtFind_Change();
    void cmdFind_Click();
    void cmdCount_Click();
    void ShowError(ToolsError error);
    void BringToFront();

    Program& m_program;
    ToolsDesigner& m_designer;
    SearchScope m_scope = SearchScope::QuestionList;
    bool m_searchStarted = false; // the next Find Next continues after the current entry

    QLineEdit* m_txtFind = nullptr;
    QRadioButton* m_opSearchIn[4] = {};
    QCheckBox* m_chkWholeWord = nullptr;
    QCheckBox* m_chkMatchCase = nullptr;
    QCheckBox* m_chkPattern = nullptr;
    QCheckBox* m_chkIgnoreBreaks = nullptr;
    QPushButton* m_cmdFind = nullptr;
    QPushButton* m_cmdCount = nullptr;
};
