/*
 * Turns the bytes of an imported file into text, and text into lines. A byte-order mark decides
 * the encoding when there is one; otherwise UTF-8 is tried, and Windows-1252 is used only when
 * that decoding reports an error.
 */
#include "SourceText.h"

#include "Cp1252.h"
#include "RichText.h"

#include <QStringDecoder>

SourceText DecodeSource(const QByteArray& bytes) {
    SourceText source;
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    source.text = decoder.decode(bytes);
    // With a byte-order mark present, a decoding error still keeps the decoded text; only unmarked
    // bytes get the Windows-1252 retry.
    if (decoder.hasError() && !marked) {
        source.text = FromCp1252(bytes);
        source.readAsWindows1252 = true;
    }
    source.text.remove(GapMark);
    return source;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A trailing line end adds no empty last line: "a\nb\n" gives two lines, while "a\n\nb" keeps
    // its empty middle line.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}
