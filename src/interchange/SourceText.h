#pragma once
// The text of an imported file.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct SourceText {
    QString text;
    bool readAsWindows1252 = false; // the bytes were not UTF-8
};

// UTF-8, or UTF-16/UTF-32 when a byte-order mark says so; bytes that are not valid UTF-8 are
// read as Windows-1252, as spreadsheets and old editors on Windows write them. The private
// character that marks gaps during conversion is taken out.
SourceText DecodeSource(const QByteArray& bytes);

// The lines without their ends (CR LF, LF or a lone CR).
QStringList SplitLines(const QString& text);
