/*
 * Implements the text operations on FieldText values. Each operation first clamps the selection,
 * then builds its result through ReplaceSelection, and sets the returned selection itself when it
 * should differ from a caret after the insert. Positions are counted in the stored CR LF form;
 * FromWidgetText and ToWidgetText move a selection between that form and the LF form by counting
 * the line breaks before and inside it.
 */
#include "TextFormat.h"

#include "Helpers.h"
#include "Messages.h"

#include <algorithm>

namespace {
const QString LineBreak = QStringLiteral("\r\n");
const QString ColorOpening = QStringLiteral("<color=");
const QString ColorClosing = QStringLiteral("</color>");

// Underline, and any value outside the enum, give "u".
QString TagName(FormatKind format) {
    switch (format) {
    case FormatKind::Bold:
        return QStringLiteral("b");
    case FormatKind::Italic:
        return QStringLiteral("i");
    case FormatKind::Underline:
        break;
    }
    return QStringLiteral("u");
}

void RemoveAll(QString& text, std::initializer_list<const char*> tags) {
    for (const char* tag : tags)
        text.remove(QLatin1String(tag));
}

// Each pass takes out the first colour tag and the first closing tag. A "<color=" that no ">"
// closes goes with the digits of its number; every pass shortens the text, so the loop ends.
void RemoveColorTags(QString& text) {
    for (qsizetype at = text.indexOf(ColorOpening); at >= 0; at = text.indexOf(ColorOpening)) {
        const qsizetype close = text.indexOf('>', at + ColorOpening.size());
        // close is -1 when no ">" follows, so end is recomputed below rather than used as 0.
        qsizetype end = close + 1;
        if (close < 0) {
            end = at + ColorOpening.size();
            while (end < text.size() && text[end].isDigit())
                ++end;
        }
        text.remove(at, end - at);
        if (const qsizetype closing = text.indexOf(ColorClosing); closing >= 0)
            text.remove(closing, ColorClosing.size());
    }
}

// The number of CR LF pairs that end at or before the position.
int PairsBefore(const QString& text, int position) {
    int pairs = 0;
    for (int at = 0; at + 1 < position && at + 1 < text.size(); ++at)
        if (text[at] == '\r' && text[at + 1] == '\n')
            ++pairs;
    return pairs;
}
} // namespace

FieldText ClampSelection(const FieldText& field) {
    FieldText clamped = field;
    const int size = int(field.text.size());
    // In a five-character text, selStart 7 with selLength 3 becomes 5 and 0; selStart -2 becomes
    // 0, and the length is then cut to what remains after the start.
    clamped.selStart = std::clamp(field.selStart, 0, size);
    clamped.selLength = std::clamp(field.selLength, 0, size - clamped.selStart);
    return clamped;
}

FieldText ReplaceSelection(const FieldText& field, const QString& inserted) {
    FieldText result = ClampSelection(field);
    result.text.replace(result.selStart, result.selLength, inserted);
    // For example, "hello" with 1, 3 selected and "X" inserted gives "hXo" with the caret at 2.
    result.selStart += int(inserted.size());
    result.selLength = 0;
    return result;
}

FieldText WrapSelection(const FieldText& field, const QString& opening, const QString& closing) {
    const FieldText clamped = ClampSelection(field);
    FieldText result = ReplaceSelection(clamped, opening + clamped.SelectedText() + closing);
    // For example, "abc" with "b" selected, wrapped in <b> and </b>, gives "a<b>b</b>c" with
    // selStart 4 and length 1, so "b" is selected again.
    result.selStart = clamped.selStart + int(opening.size());
    result.selLength = clamped.selLength;
    return result;
}

QString SetTag(const QString& source, FormatKind format) {
    return "<" + TagName(format) + ">" + source + "</" + TagName(format) + ">";
}

FieldText MakeFormat(const FieldText& field, FormatKind format) {
    const FieldText clamped = ClampSelection(field);
    if (clamped.selLength == 0)
        return clamped;
    const QString opening = "<" + TagName(format) + ">";
    const QString closing = "</" + TagName(format) + ">";
    QString selected = clamped.SelectedText();
    // A selection lacking either tag is wrapped as it is, and any lone tag inside it is kept.
    if (!selected.contains(opening) || !selected.contains(closing))
        return WrapSelection(clamped, opening, closing);
    selected.remove(opening);
    selected.remove(closing);
    // For example, "<b>x</b> y" loses both tags and becomes "<b>x y</b>", whose ten characters are
    // then selected from the old start.
    const QString merged = SetTag(selected, format);
    FieldText result = ReplaceSelection(clamped, merged);
    result.selStart = clamped.selStart;
    result.selLength = int(merged.size());
    return result;
}

FieldText ClearFormatting(const FieldText& field, FormattedField kind) {
    FieldText source = ClampSelection(field);
    // An empty selection widens to the whole text.
    if (source.selLength == 0)
        source = {source.text, 0, int(source.text.size())};
    QString cleared = source.SelectedText();
    RemoveAll(cleared, {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"});
    if (kind == FormattedField::Question)
        RemoveAll(cleared, {"[ans]"});
    else
        RemoveAll(cleared, {"<header>", "</header>", "<separator>"});
    RemoveColorTags(cleared);
    FieldText result = ReplaceSelection(source, cleared);
    result.selStart = source.selStart;
    result.selLength = int(cleared.size());
    return result;
}

FieldText InsertHeader(const FieldText& field, Messages& messages, QWidget* owner) {
    const FieldText clamped = ClampSelection(field);
    QString title = clamped.SelectedText();
    if (title.isEmpty()) {
        const std::optional<QString> answer = messages.InputBox(
            "Enter the header name:\r\nLeave it blank to assign it to the default line (\"Reviews\")",
            "Header Name", {}, owner);
        // A page without a header is titled "Reviews" anyway.
        if (!answer || TrimBlanks(*answer).isEmpty())
            return clamped;
        title = *answer;
    }
    // A selected title is replaced by itself inside the header tags, without asking for a name.
    return ReplaceSelection(clamped, "<header>" + title + "</header>" + LineBreak);
}

FieldText InsertSeparator(const FieldText& field) {
    return ReplaceSelection(field, LineBreak + "<separator>" + LineBreak);
}

QString QuestionCounterText(const QString& question) {
    return QStringLiteral("(Chars: %1)").arg(question.size());
}

QString ReviewsCounterText(const QString& reviews) {
    // For example, "a<separator>b<separator>" counts three pages, the trailing separator included.
    const qsizetype pages = reviews.isEmpty() ? 0 : reviews.count(QStringLiteral("<separator>")) + 1;
    return QStringLiteral("(Chars: %1 | Page: %2)").arg(reviews.size()).arg(pages);
}

FieldText FromWidgetText(const FieldText& shown) {
    const FieldText clamped = ClampSelection(shown);
    const QString before = clamped.text.left(clamped.selStart);
    // Each LF before the selection grows by one character in the stored form, which moves the
    // start; each LF inside the selection lengthens it. For example, "a\nb" with "b" at 2 becomes
    // "a\r\nb" with the start at 3.
    const int breaksBefore = int(before.count('\n'));
    const int breaksInside = int(clamped.SelectedText().count('\n'));
    QString stored = clamped.text;
    stored.replace('\n', LineBreak);
    return {stored, clamped.selStart + breaksBefore, clamped.selLength + breaksInside};
}

FieldText ToWidgetText(const FieldText& stored) {
    const FieldText clamped = ClampSelection(stored);
    const int end = clamped.selStart + clamped.selLength;
    // For example, "a\r\nb" with "b" at 3 and length 1: one pair ends before 3 and one before 4,
    // so the shown start is 2 and the length is 1. The max keeps the length at zero or more.
    const int start = clamped.selStart - PairsBefore(clamped.text, clamped.selStart);
    const int shownEnd = end - PairsBefore(clamped.text, end);
    QString shown = clamped.text;
    shown.replace(LineBreak, QStringLiteral("\n"));
    return {shown, start, std::max(shownEnd - start, 0)};
}
