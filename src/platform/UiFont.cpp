/*
 * Uses the fixed Windows family on Windows and the application's own font elsewhere, at the given
 * point size.
 */
#include "UiFont.h"

#include <QGuiApplication>

QFont UiFont(qreal points) {
#ifdef Q_OS_WIN
    QFont font(QString::fromLatin1(WindowsUiFontFamily));
#else
    QFont font = QGuiApplication::font();
#endif
    font.setPointSizeF(points);
    return font;
}
