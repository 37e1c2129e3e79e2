#pragma once
// What a user sees of a window, one line per named control: shown, enabled, place, what it holds
// (text, tick, default button, current entry or tab, read-only), font and colours; first the
// window's caption and size. A window opened a second time is compared with its first opening
// this way, and a difference names the control. Controls of windows the window owns (a pop-up,
// a dialog) are left out, and so are the toolkit's own parts ("qt_" names).

#include "CLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

inline QString ControlContent(const QWidget& control) {
    if (const auto* rich = qobject_cast<const CLabel*>(&control))
        return " text=" + rich->Caption();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return " text=" + label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return " text=" + line->text() + (line->isReadOnly() ? " read-only" : "");
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return " text=" + plain->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return QString(" index=%1 text=%2").arg(combo->currentIndex()).arg(combo->currentText());
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&control); list && list->model())
        return QString(" rows=%1 current=%2").arg(list->model()->rowCount()).arg(list->currentIndex().row());
    if (const auto* tabs = qobject_cast<const QTabBar*>(&control))
        return QString(" tab=%1").arg(tabs->currentIndex());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const auto* push = qobject_cast<const QPushButton*>(&control);
        return QString(" text=%1 checked=%2%3")
            .arg(button->text())
            .arg(button->isChecked())
            .arg(push && push->isDefault() ? " default" : "");
    }
    return {};
}

inline QStringList ControlStates(const QWidget& window, const QStringList& ignored = {}) {
    QStringList states;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (control->window() != &window || name.isEmpty() || name.startsWith("qt_") ||
            ignored.contains(name))
            continue;
        // A hidden control is not seen: only that it is hidden counts (it is placed and filled
        // again before it shows).
        if (!control->isVisibleTo(&window)) {
            states.append(name + ": hidden");
            continue;
        }
        const QRect place = control->geometry();
        const QFont font = control->font();
        const QPalette& colours = control->palette();
        states.append(QString("%1: %2 %3 %4,%5 %6x%7%8 %9 pt%10%11 %12 on %13 base %14")
                          .arg(name, "shown", control->isEnabled() ? "enabled" : "disabled")
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(ControlContent(*control))
                          .arg(font.pointSizeF())
                          .arg(font.bold() ? " bold" : "", font.strikeOut() ? " struck out" : "",
                               colours.color(QPalette::WindowText).name(),
                               colours.color(QPalette::Window).name(), colours.color(QPalette::Base).name()));
    }
    states.sort();
    states.prepend(
        QString("caption %1, size %2x%3").arg(window.windowTitle()).arg(window.width()).arg(window.height()));
    return states;
}
