/*
 * A text box that floats over a label so its text can be edited in place. Edit places it over the
 * label and selects the text. Enter confirms and emits the label with the typed text. Escape, or
 * focus moving to another widget of the same window that is not listed in takesEditAlong, drops
 * the edit. A non-null m_label marks an open edit, and each text change is cut to the maximum
 * length.
 */
#include "InlineEditor.h"

#include "InlineEditorText.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Builds the pale rounded note shown under the box, with an info icon and text that stretches to
// fill the row.
QFrame* Hint(QWidget& panel) {
    auto* hint = new QFrame(&panel);
    hint->setObjectName("hintBox");
    hint->setStyleSheet("#hintBox { background: #FFFFE1; border: 1px solid #C8C8A0; border-radius: 5px; }");
    auto* icon = new QLabel(hint);
    icon->setPixmap(panel.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(14, 14));
    auto* layout = new QHBoxLayout(hint);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->addWidget(icon);
    layout->addWidget(new QLabel("Hit Enter key to confirm", hint), 1);
    return hint;
}

// True only for a key press whose key is in the list; releases and all other events give false.
bool IsKey(const QEvent& event, std::initializer_list<int> keys) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

InlineEditor::InlineEditor(QWidget& window, QList<const QWidget*> takesEditAlong)
    : QWidget(&window), m_takesEditAlong(std::move(takesEditAlong)) {
    setObjectName("picEditText");
    setAutoFillBackground(true);
    m_box = new QPlainTextEdit(this);
    m_box->setObjectName("txtEditText");
    m_box->setTabChangesFocus(true);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter sees Enter and Escape before the box does, so they never reach its text.
    m_box->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_box);
    layout->addWidget(Hint(*this));
    connect(m_box, &QPlainTextEdit::textChanged, this, &InlineEditor::KeepWithinLength);
    connect(qApp, &QApplication::focusChanged, this, &InlineEditor::FocusMoved);
    hide();
}

void InlineEditor::Edit(QLabel& label, const QString& text, int maxLength, int lines) {
    // An edit still open on another label is dropped (emitting closed), not confirmed.
    Drop();
    m_label = &label;
    m_maxLength = maxLength;
    m_box->setPlainText(text);
    m_box->setLineWrapMode(lines > 1 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The box is sized by line count: 3 lines at a line spacing of 16 give 3 × 16 + 10 = 58
    // pixels.
    m_box->setFixedHeight(lines * fontMetrics().lineSpacing() + 10);

    adjustSize();
    const QPoint at = label.mapTo(parentWidget(), QPoint(0, 0));
    // Overhangs the label by 4 pixels on each side. The height is the size hint after adjustSize,
    // which counts the hint note below the box.
    setGeometry(at.x() - 4, at.y() - 4, label.width() + 8, sizeHint().height());
    show();
    raise();
    m_box->setFocus();
    m_box->selectAll();
    emit opened();
}

void InlineEditor::Confirm() {
    // The label and text are taken first, because Close clears m_label and hides the box.
    QLabel* label = m_label;
    if (!label)
        return;
    const QString typed = m_box->toPlainText();
    Close();
    emit confirmed(label, typed);
}

void InlineEditor::Drop() {
    if (m_label)
        Close();
}

void InlineEditor::Close() {
    // Cleared first: hiding the box moves the focus on, and that is no leaving of an open edit.
    m_label = nullptr;
    hide();
    emit closed();
}

void InlineEditor::FocusMoved(QWidget*, QWidget* now) {
    // A message box, a pop-up or another window taking the focus gives it back to the box.
    if (!m_label || !now || now->window() != window())
        return;
    if (now != m_box && !m_takesEditAlong.contains(now))
        Drop();
}

void InlineEditor::KeepWithinLength() {
    const QString text = m_box->toPlainText();
    const EditedText fitted = FitToLength({text, m_box->textCursor().position()}, m_maxLength);
    // Text that already fits is left alone, so the cursor is not moved.
    if (fitted.text == text)
        return;
    // Blocked so that replacing the text does not fire textChanged and re-enter this method.
    const QSignalBlocker blocker(m_box);
    m_box->setPlainText(fitted.text);
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(fitted.cursor);
    m_box->setTextCursor(cursor);
}

bool InlineEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box)
        return QWidget::eventFilter(watched, event);
    if (IsKey(*event, {Qt::Key_Return, Qt::Key_Enter})) {
        Confirm();
        // Consuming Enter keeps a newline out of the box.
        return true;
    }
    if (IsKey(*event, {Qt::Key_Escape})) {
        Drop();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
