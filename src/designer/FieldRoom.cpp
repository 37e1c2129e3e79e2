#include "FieldRoom.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {
// The length the text of a plain text field had after its last accepted change.
constexpr char AcceptedLength[] = "acceptedLength";
} // namespace

void PutFieldText(QLineEdit& field, const QString& text, int limit) {
    field.setMaxLength(qMax(limit, int(text.size())));
    field.setText(text);
}

void LimitTyping(QLineEdit& field, int limit) {
    field.setMaxLength(limit);
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field, limit](const QString& text) {
        // Never below the text's own length: QLineEdit cuts a text longer than its maximum.
        if (field.maxLength() > limit)
            field.setMaxLength(qMax(limit, int(text.size())));
    });
}

void PutFieldText(QPlainTextEdit& field, const QString& text, qsizetype length) {
    field.setProperty(AcceptedLength, length);
    field.setPlainText(text);
}

void KeepWithinRoom(QPlainTextEdit& field, int limit, qsizetype length) {
    const qsizetype room = qMax<qsizetype>(limit, field.property(AcceptedLength).toLongLong());
    const QString text = field.toPlainText();
    const qsizetype excess = length - room;
    if (excess <= 0) {
        field.setProperty(AcceptedLength, length);
        return;
    }
    QTextCursor cursor = field.textCursor();
    const int end = cursor.position();
    // Every line break before the caret counts twice.
    int removeFrom = end;
    qsizetype counted = 0;
    while (removeFrom > 0 && counted < excess) {
        --removeFrom;
        counted += text[removeFrom] == '\n' ? 2 : 1;
    }
    const QSignalBlocker quiet(field);
    cursor.setPosition(removeFrom);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    field.setTextCursor(cursor);
    field.setProperty(AcceptedLength, length - counted);
}
