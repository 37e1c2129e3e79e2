#include "InlineEditor.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

void LayOutInlineEditor(QWidget& panel, QWidget& editBox) {
    auto* hint = new QFrame(&panel);
    hint->setObjectName("hintBox");
    hint->setStyleSheet("#hintBox { background: #FFFFE1; border: 1px solid #C8C8A0; border-radius: 5px; }");
    auto* hintIcon = new QLabel(hint);
    hintIcon->setPixmap(panel.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(14, 14));
    auto* hintLayout = new QHBoxLayout(hint);
    hintLayout->setContentsMargins(5, 2, 5, 2);
    hintLayout->addWidget(hintIcon);
    hintLayout->addWidget(new QLabel("Hit Enter key to confirm", hint), 1);
    auto* editLayout = new QVBoxLayout(&panel);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->setSpacing(2);
    editLayout->addWidget(&editBox);
    editLayout->addWidget(hint);
}

InlineEditorEvent ClassifyInlineEditorEvent(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return InlineEditorEvent::Confirm;
    }
    if (event.type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            return InlineEditorEvent::Leave;
    }
    return InlineEditorEvent::Other;
}
