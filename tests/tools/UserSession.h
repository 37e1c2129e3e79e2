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

#include "WindowSnapshot.h"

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
