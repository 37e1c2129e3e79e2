#pragma once
// The window tests' way to a control: by its objectName, ending the test at once when it is
// missing (a renamed control must not pass as a null pointer).

#include <QString>
#include <QWidget>

template <typename Control = QWidget> Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}
