/*
 * Small helpers for Qt widgets: text selection, masks, font checks and pictures sized for the
 * screen's pixel density.
 */
#include "WidgetHelpers.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTextEdit>

void SelectAllText(QWidget& textBox, bool takeFocus) {
    if (takeFocus)
        textBox.setFocus();
    // The casts are tried in turn; a widget that is none of the three kinds has nothing selected.
    if (auto* line = qobject_cast<QLineEdit*>(&textBox))
        line->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(&textBox))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&textBox))
        plain->selectAll();
}

void DeselectAllListItems(QAbstractItemView& list) {
    list.clearSelection();
}

void ClipToInset(QWidget& control, int margin) {
    // A 100x30 control with margin 2 keeps a visible 96x26 area starting at (2, 2).
    control.setMask(QRegion(control.rect().adjusted(margin, margin, -margin, -margin)));
}

bool FontInstalled(const QString& fontName) {
    // QFontInfo reports the family that was actually matched, so a substitute font gives a
    // different name and the result is false.
    return QFontInfo(QFont(fontName)).family().compare(fontName, Qt::CaseInsensitive) == 0;
}

QPixmap Picture(const QString& path, int size, qreal devicePixelRatio) {
    return QIcon(path).pixmap(QSize(size, size), devicePixelRatio);
}

void ShowPicture(QLabel& image, const QString& path, int size) {
    // The "path@size" text stored as a widget property, for example ":/x.svg@32", lets a repeated
    // call skip drawing the pixmap again.
    const QString shown = path + '@' + QString::number(size);
    if (image.property("picture").toString() == shown)
        return;
    image.setProperty("picture", shown);
    image.setPixmap(Picture(path, size, image.devicePixelRatioF()));
}
