#pragma once
// What screen readers and the keyboard make of a control the program paints itself: a picture or a
// label that takes clicks, the rich label, a progress bar. Attached to the control as its child, it
// gives assistive tools the control's role, name and state through Qt's accessibility interfaces.
// A control that takes clicks also takes the focus by Tab and shows a focus frame then; Space or
// Enter on it, and the press or toggle action of a screen reader, emit Pressed, which the window
// connects to what a click on the control does.
//
// The name is the control's accessibleName(), or a label's plain text when it has none.

#include <QObject>

class QWidget;

class ControlAccess : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        StaticText,
        Button,
        CheckBox,
        ToggleButton, // a button that stays down or up: Checked says which
        ProgressBar
    };

    // Attach before anything asks the control for its accessibility interface.
    ControlAccess(QWidget& control, Kind kind, const QString& name = {});
    // The access attached to the control, null when it has none.
    static ControlAccess* Of(const QObject* control);

    QWidget& Control() const { return m_control; }
    Kind ControlKind() const { return m_kind; }
    bool Pressable() const { return m_kind == Kind::Button || Checkable(); }
    bool Checkable() const { return m_kind == Kind::CheckBox || m_kind == Kind::ToggleButton; }

    QString Name() const;
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    // A progress bar's value, from 0 to the maximum.
    int Value() const { return m_value; }
    int Maximum() const { return m_maximum; }
    void SetValue(int value, int maximum);

    // Emits Pressed when the control could take a click now: shown and enabled.
    void Press();

signals:
    void Pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_control;
    Kind m_kind;
    bool m_checked = false;
    int m_value = 0;
    int m_maximum = 100;
};

// A frame around a control while it has the focus, for controls whose painting shows none.
void ShowFocusFrame(QWidget& control);
// Gives the control the name screen readers call it by; they hear of a change only.
void ShowAccessibleName(QWidget& control, const QString& name);
