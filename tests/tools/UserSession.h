#pragma once
// What a user sees of a window's named controls, and random things a user does to them: the
// tools' windows must look the same at every opening, whatever was done to them before.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

// One line per named control: enabled, checked, default, texts, current entry, box colour;
// then the window's title and size. Sorted, so that a difference names its control.
inline QStringList ControlStates(QWidget& window, const QStringList& ignored = {}) {
    QStringList states{"title " + window.windowTitle(),
                       QString("size %1x%2").arg(window.width()).arg(window.height())};
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || ignored.contains(name))
            continue;
        QString state = QString("%1 enabled=%2 shown=%3 base=%4")
                            .arg(name)
                            .arg(control->isEnabled())
                            .arg(control->isVisibleTo(&window))
                            .arg(control->palette().color(QPalette::Base).name());
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            state += QString(" checked=%1 text=%2").arg(button->isChecked()).arg(button->text());
        if (const auto* push = qobject_cast<QPushButton*>(control))
            state += QString(" default=%1").arg(push->isDefault());
        if (const auto* line = qobject_cast<QLineEdit*>(control))
            state += " text=" + line->text();
        if (const auto* plain = qobject_cast<QPlainTextEdit*>(control))
            state += " text=" + plain->toPlainText();
        if (const auto* combo = qobject_cast<QComboBox*>(control))
            state += QString(" index=%1 text=%2").arg(combo->currentIndex()).arg(combo->currentText());
        states.append(state);
    }
    states.sort();
    return states;
}

// Where a key typed now goes: the window's focused control, or the window itself.
inline QWidget* FocusIn(QWidget& window) {
    QWidget* focused = window.focusWidget();
    return focused ? focused : &window;
}

// One thing a user may do to an enabled, shown control: tick a box, choose an option, type into
// a box, step through a list. Push buttons are left alone: they run the window's commands.
inline void RandomUserAction(QWidget& window, QRandomGenerator& random) {
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool input =
            (qobject_cast<QAbstractButton*>(control) && !qobject_cast<QPushButton*>(control)) ||
            qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
            qobject_cast<QComboBox*>(control);
        if (input && !control->objectName().isEmpty() && control->isEnabled() &&
            control->isVisibleTo(&window))
            controls.append(control);
    }
    if (controls.isEmpty())
        return;
    QWidget* control = controls[random.bounded(int(controls.size()))];
    static const QStringList typed{"x", "1", ", ", "[tab]", "cat", " ", "\\n"};
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QTest::keyClick(combo, random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setFocus();
        QTest::keyClicks(plain, typed[random.bounded(int(typed.size()))]);
    } else {
        control->setFocus();
        if (random.bounded(3) == 0)
            QTest::keyClick(control, Qt::Key_Backspace);
        else
            QTest::keyClicks(control, typed[random.bounded(int(typed.size()))]);
    }
}
