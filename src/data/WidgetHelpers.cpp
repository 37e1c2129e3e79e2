#include "WidgetHelpers.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTextEdit>

void SelectAllText(QWidget& textBox, bool takeFocus) {
    if (takeFocus)
        textBox.setFocus();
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
    control.setMask(QRegion(control.rect().adjusted(margin, margin, -margin, -margin)));
}

bool FontInstalled(const QString& fontName) {
    return QFontInfo(QFont(fontName)).family().compare(fontName, Qt::CaseInsensitive) == 0;
}
