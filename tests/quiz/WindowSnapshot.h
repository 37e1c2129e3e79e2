#pragma once
// Every named control of a window in one line each: shown, enabled, place, text, font and
// colours. A window shown a second time is compared with its opening state this way, and a
// difference names the control.

#include "CLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QString ControlText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* rich = qobject_cast<const CLabel*>(&control))
        return rich->Caption();
    return {};
}

// Controls of windows the window owns (a pop-up, a dialog) are left out: they are windows of
// their own. So are the toolkit's own parts of a control (a scroll area's viewport).
inline QStringList ControlStates(const QWidget& window) {
    QStringList states;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (control->window() != &window || name.isEmpty() || name.startsWith("qt_"))
            continue;
        const QFont font = control->font();
        // A hidden control's place is not seen; it is placed again before it shows.
        const bool shown = control->isVisibleTo(&window);
        const QRect place = shown ? control->geometry() : QRect();
        states.append(
            QString("%1: %2, %3, %4,%5 %6x%7, \"%8\", %9 pt%10%11, %12 on %13")
                .arg(name, shown ? "shown" : "hidden", control->isEnabled() ? "enabled" : "disabled")
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(ControlText(*control))
                .arg(font.pointSizeF())
                .arg(font.bold() ? " bold" : "", font.strikeOut() ? " struck out" : "",
                     control->palette().color(QPalette::WindowText).name(),
                     control->palette().color(QPalette::Window).name()));
    }
    return states;
}
