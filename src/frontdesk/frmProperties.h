#pragma once
// The Properties window of the open database: its title, author, counts and file details on the
// General tab; setting, changing and removing the administrator password, with a strength
// meter, and the security question on the Security tab. Title and author are edited in place
// and kept in their labels until the window closes; the password and the security question go
// into the program-wide header at once. The file's header is rewritten once, on closing, when
// anything was changed.

#include <QDialog>

class InlineEditor;
class Program;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class frmForgotPass;

class frmProperties : public QDialog {
    Q_OBJECT
public:
    // securityEditor: the recovery window, whose edit mode the "Edit security question" link
    // opens. owner: the Designer Page.
    frmProperties(Program& program, frmForgotPass& securityEditor, QWidget* owner);

    // Set when the header was changed and must be written on closing; cleared at every opening,
    // so that opening and closing without a change writes nothing.
    bool ChangesMade = false;

    // The Designer's "Properties...": runs the window modally through Messages::ShowModal over
    // the open database. Does nothing for a database without a Path (never saved). On closing
    // (OK, Cancel, Esc or the close box alike) an edit still open is confirmed, the title and
    // author of the labels go into the header, and the header is written into the file when
    // ChangesMade, after asking when someone else has changed the file since it was read or
    // written here. True when it was written. Esc while editing leaves the edit, not the window.
    bool ShowModal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayWriteOverDisk();
    void BuildControls();
    QWidget* BuildGeneral();
    QWidget* BuildSecurity();
    void BuildEditor();
    void ShowProperties();
    void ShowPasswordState();
    void ShowTab(int tab);
    void RestoreDefaultButton();
    void BeginLabelEdit(QLabel* label);
    void ShowStrength();
    void cmdSetPass_Click();
    void cmdRemPass_Click();
    void lblEditScQuestion_Click();

    Program& m_program;
    frmForgotPass& m_securityEditor;

    QTabBar* m_tabs = nullptr;
    QLabel* m_imgIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblAuthorName = nullptr;
    QStackedWidget* m_body = nullptr;
    QLabel* m_lblItemCount = nullptr;
    QLabel* m_lblRevCount = nullptr;
    QLabel* m_lblFileName = nullptr;
    QLineEdit* m_txtLocation = nullptr;
    QLabel* m_lblSize = nullptr;
    QLabel* m_lblCreated = nullptr;
    QLabel* m_lblModified = nullptr;

    QWidget* m_picSecurity = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtOldPass = nullptr;
    QLineEdit* m_txtNewPass = nullptr;
    QLineEdit* m_txtConfPass = nullptr;
    QWidget* m_shpPStrengthH = nullptr;
    QWidget* m_shpPStrength = nullptr;
    QLabel* m_lblPStrength = nullptr;
    QPushButton* m_cmdSetPass = nullptr;
    QPushButton* m_cmdRemPass = nullptr;
    QLabel* m_lblEditScQuestion = nullptr;

    InlineEditor* m_editor = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
