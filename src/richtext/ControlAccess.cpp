/*
 * Gives custom controls a screen-reader interface. A ControlAccess, a child object of the control,
 * holds its kind, checked state and progress value. A factory installed on first use hands Qt a
 * ControlAccessible for any widget that has one, and that interface asks the ControlAccess for
 * name, state, actions and value on every call. Pressable controls also take Tab focus and show a
 * focus frame. They turn Space, Return or Enter into Pressed, as they do a screen reader's press
 * or toggle action.
 */
#include "ControlAccess.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>

namespace {
// Keeps a focus frame around the control while it has the focus.
class FocusFrameFollower : public QObject {
public:
    // Parented to the control, so it is deleted with it.
    explicit FocusFrameFollower(QWidget& control) : QObject(&control), m_control(control) {
        control.installEventFilter(this);
    }
    ~FocusFrameFollower() override { Remove(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // One frame at a time: a FocusIn while a frame exists makes none.
        if (event->type() == QEvent::FocusIn && !m_frame) {
            m_frame = new QFocusFrame(m_control.parentWidget());
            m_frame->setWidget(&m_control);
        } else if (event->type() == QEvent::FocusOut) {
            Remove();
        }
        return false;
    }

private:
    void Remove() {
        if (!m_frame)
            return;
        // Detached before deletion; the QPointer then reads null, so a second Remove from the
        // destructor does nothing.
        m_frame->setWidget(nullptr);
        delete m_frame;
    }

    QWidget& m_control;
    QPointer<QFocusFrame> m_frame;
};

QAccessible::Role RoleOf(ControlAccess::Kind kind) {
    switch (kind) {
    case ControlAccess::Kind::StaticText:
        return QAccessible::StaticText;
    case ControlAccess::Kind::Button:
    case ControlAccess::Kind::ToggleButton:
        return QAccessible::Button;
    case ControlAccess::Kind::CheckBox:
        return QAccessible::CheckBox;
    case ControlAccess::Kind::ProgressBar:
        return QAccessible::ProgressBar;
    }
    return QAccessible::Client;
}

class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ControlAccessible(QWidget* control, const ControlAccess& access)
        : QAccessibleWidget(control, RoleOf(access.ControlKind())) {}

    QString text(QAccessible::Text kind) const override {
        // So a label with no accessible name still reads as its visible text.
        if (kind == QAccessible::Name && Access())
            return Access()->Name();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Only checkable controls report checkable and checked; others keep the widget's own
        // state.
        if (const ControlAccess* access = Access(); access && access->Checkable()) {
            state.checkable = true;
            state.checked = access->Checked();
        }
        return state;
    }

    QStringList actionNames() const override {
        const ControlAccess* access = Access();
        if (!access || !access->Pressable())
            return QAccessibleWidget::actionNames();
        // The press or toggle action comes first, ahead of the widget's own actions.
        return QStringList(access->Checkable() ? toggleAction() : pressAction()) +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        ControlAccess* access = Access();
        // Either action name presses; Press itself ignores a hidden or disabled control.
        if (access && access->Pressable() && (action == pressAction() || action == toggleAction()))
            access->Press();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        const ControlAccess* access = Access();
        // Only progress bars offer the value interface, through which readers reach the value
        // methods below.
        if (type == QAccessible::ValueInterface && access &&
            access->ControlKind() == ControlAccess::Kind::ProgressBar)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Access() ? Access()->Value() : 0; }
    void setCurrentValue(const QVariant&) override {} // a progress bar only shows
    QVariant maximumValue() const override { return Access() ? Access()->Maximum() : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Looked up on every call, so once the ControlAccess is gone this gives null and the widget's
    // defaults apply.
    ControlAccess* Access() const { return ControlAccess::Of(object()); }
};

QAccessibleInterface* AccessibleOf(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    const ControlAccess* access = control ? ControlAccess::Of(control) : nullptr;
    // Null for a widget without a ControlAccess lets Qt build its usual interface.
    return access ? new ControlAccessible(control, *access) : nullptr;
}
} // namespace

ControlAccess::ControlAccess(QWidget& control, Kind kind, const QString& name)
    : QObject(&control), m_control(control), m_kind(kind) {
    // The static initialiser runs once, so the first ControlAccess made installs the factory for
    // the whole process.
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleOf), true);
    Q_UNUSED(factoryInstalled);
    // Building the control may already have made Qt's own interface for it (a label's text tells
    // of its change): that one goes, so the next question finds this one.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&control);
        known && !dynamic_cast<ControlAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    if (!name.isEmpty())
        control.setAccessibleName(name);
    if (!Pressable())
        return;
    // By Tab only: a click leaves the focus where it was, as it does on the labels today.
    control.setFocusPolicy(Qt::TabFocus);
    control.installEventFilter(this);
    ShowFocusFrame(control);
}

ControlAccess* ControlAccess::Of(const QObject* control) {
    // Direct children only, so a child widget's ControlAccess is never taken for its parent's.
    return control->findChild<ControlAccess*>(QString(), Qt::FindDirectChildrenOnly);
}

QString ControlAccess::Name() const {
    // An explicit accessible name wins; otherwise only a QLabel has a fallback, its text with
    // rich-text markup stripped, so "<b>Score</b>" reads "Score".
    if (!m_control.accessibleName().isEmpty())
        return m_control.accessibleName();
    const auto* label = qobject_cast<const QLabel*>(&m_control);
    if (!label)
        return {};
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

void ControlAccess::SetChecked(bool checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    // The event names only the flag that changed; readers ask state() for its new value.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&m_control, changed);
    QAccessible::updateAccessibility(&event);
}

void ControlAccess::SetValue(int value, int maximum) {
    if (value == m_value && maximum == m_maximum)
        return;
    m_value = value;
    m_maximum = maximum;
    // A change of maximum alone also sends the event, carrying the unchanged value.
    QAccessibleValueChangeEvent event(&m_control, value);
    QAccessible::updateAccessibility(&event);
}

void ControlAccess::Press() {
    if (m_control.isVisible() && m_control.isEnabled())
        emit Pressed();
}

bool ControlAccess::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool pressKey =
        key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // The keypad modifier is allowed so the keypad's Enter counts; any other modifier, or a
    // repeating held key, passes the key on.
    if (!pressKey || (key.modifiers() & ~Qt::KeypadModifier) || key.isAutoRepeat())
        return false;
    Press();
    // Consumed, so the control does not handle the key a second time.
    return true;
}

void ShowFocusFrame(QWidget& control) {
    new FocusFrameFollower(control);
}

void ShowAccessibleName(QWidget& control, const QString& name) {
    // CLabel calls this after every rendering; the name changes only when the plain caption does.
    if (control.accessibleName() != name)
        control.setAccessibleName(name);
}
