#pragma once
// The formatting tools' text operations: the bold, italic and underline tags, clearing formats,
// the review page header and separator, and the character counters. Each operation takes a
// field's text with its selection and gives the new text with the new selection; the window puts
// the result into the field and gives the field the focus.
//
// Texts are in their stored form, line breaks as CR LF, and positions count in that form.
// FromWidgetText and ToWidgetText convert a multi-line box's text (line breaks as LF) and its
// selection on the way in and out.

#include <QString>

class Messages;
class QWidget;

// A text field's text and selection; with no selection, selStart is the caret.
struct FieldText {
    QString text;
    int selStart = 0;
    int selLength = 0;

    QString SelectedText() const { return text.mid(selStart, selLength); }
    bool operator==(const FieldText&) const = default;
};

// The format numbers of the toolbars' first three buttons.
enum class FormatKind { Bold = 1, Italic = 2, Underline = 3 };

// The two fields with a formatting toolbar; clearing removes different tags from each.
enum class FormattedField { Question, Reviews };

// The selection moved inside the text, whatever the caller passed.
FieldText ClampSelection(const FieldText& field);

// The selection replaced by the text, the caret after it, as typing does.
FieldText ReplaceSelection(const FieldText& field, const QString& inserted);

// The selection put between the two tags and selected again inside them.
FieldText WrapSelection(const FieldText& field, const QString& opening, const QString& closing);

// "<b>" + source + "</b>", and likewise "i" and "u".
QString SetTag(const QString& source, FormatKind format);

// Bold, italic or underline on the selection. A selection holding both the opening and the
// closing tag of that format loses every one of them and gets one pair around it, all of it then
// selected; any other selection gets a new pair and stays selected inside it. An empty selection
// changes nothing.
FieldText MakeFormat(const FieldText& field, FormatKind format);

// Removes the formatting tags from the selection, or from the whole text when nothing is
// selected, and selects what is left. Both fields lose bold, italic, underline and colour tags
// (a "<color=" never closed by ">" goes with the number right after it); the question also loses
// every "[ans]" (the caller then puts the type switch at multiple choice, moving only the switch);
// the reviews also lose "<header>", "</header>" and "<separator>".
FieldText ClearFormatting(const FieldText& field, FormattedField kind);

// The header button of the reviews field: the selection becomes the page title, or, with nothing
// selected, the name typed into the input box goes in at the caret; a cancelled or blank answer
// inserts nothing. The title is followed by CR LF.
FieldText InsertHeader(const FieldText& field, Messages& messages, QWidget* owner = nullptr);

// The separator button: CR LF "<separator>" CR LF in place of the selection.
FieldText InsertSeparator(const FieldText& field);

// "(Chars: n)" under the question field.
QString QuestionCounterText(const QString& question);
// "(Chars: n | Page: p)" under the reviews field: one page more than there are "<separator>",
// wherever they stand, and no page for an empty text.
QString ReviewsCounterText(const QString& reviews);

// A multi-line box's text and selection (line breaks as LF) in the stored form, and back.
FieldText FromWidgetText(const FieldText& shown);
FieldText ToWidgetText(const FieldText& stored);
