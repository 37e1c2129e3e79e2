#pragma once
// A window as a screen reader reads it, through Qt's accessibility interfaces, and as a keyboard
// user walks it, by the Tab key.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace AccessibilityProbe {

inline void Collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& nodes) {
    nodes.append(node);
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface* child = node->child(index))
            Collect(child, nodes);
}

// Every node of the window's tree, depth first.
inline QList<QAccessibleInterface*> Nodes(QWidget& window) {
    QList<QAccessibleInterface*> nodes;
    Collect(QAccessible::queryAccessibleInterface(&window), nodes);
    return nodes;
}

// The node of that role and name, null when there is none.
inline QAccessibleInterface* Find(QWidget& window, QAccessible::Role role, const QString& name) {
    for (QAccessibleInterface* node : Nodes(window))
        if (node->role() == role && node->text(QAccessible::Name) == name)
            return node;
    return nullptr;
}

// The press or toggle action the node offers, empty when none.
inline QString Command(QAccessibleInterface* node) {
    QAccessibleActionInterface* actions = node->actionInterface();
    if (!actions)
        return {};
    for (const QString& action : actions->actionNames())
        if (action == QAccessibleActionInterface::pressAction() ||
            action == QAccessibleActionInterface::toggleAction())
            return action;
    return {};
}

// Runs the node's press or toggle action, as a screen reader does.
inline void Act(QAccessibleInterface* node) {
    const QString command = Command(node);
    QVERIFY2(!command.isEmpty(),
             qPrintable(node->text(QAccessible::Name) + " has no press or toggle action"));
    node->actionInterface()->doAction(command);
}

// The controls a screen reader can press or toggle now: shown and enabled.
inline QList<QWidget*> Commands(QWidget& window) {
    QList<QWidget*> controls;
    for (QAccessibleInterface* node : Nodes(window)) {
        auto* control = qobject_cast<QWidget*>(node->object());
        if (control && !Command(node).isEmpty() && !node->state().invisible && !node->state().disabled)
            controls.append(control);
    }
    return controls;
}

// The controls Tab leads through from the focused one (or the window's first), once round.
inline QList<QWidget*> TabStops(QWidget& window) {
    if (!QApplication::focusWidget())
        QTest::keyClick(&window, Qt::Key_Tab);
    QList<QWidget*> stops;
    while (QWidget* focused = QApplication::focusWidget()) {
        if (stops.contains(focused) || focused->window() != &window || stops.size() > 200)
            break;
        stops.append(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
}

// Whether the control and the few pixels around it look different with the focus from without it.
inline bool FocusShows(QWidget& window, QWidget& control) {
    const QRect around =
        QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).adjusted(-3, -3, 3, 3) & window.rect();
    control.setFocus(Qt::TabFocusReason);
    const QImage focused = window.grab(around).toImage();
    control.clearFocus();
    const QImage unfocused = window.grab(around).toImage();
    control.setFocus(Qt::TabFocusReason);
    return focused != unfocused;
}

} // namespace AccessibilityProbe
