#pragma once
// Formatted text on its way between our inline markup and the outside formats: the markup
// parser's own pieces (styled text and line breaks). Text pieces made here never hold a line
// feed; every line break is a piece of its own.

#include "MarkupParser.h"

#include <QList>
#include <QString>

using RichText = QList<MarkupPiece>;

// One review page: its title (empty when it has none) and its body.
struct RichPage {
    QString title;
    RichText body;
    bool operator==(const RichPage&) const = default;
};

// Stands for the gap of a missing-word question while its text is converted; a private-use
// character that no outside text keeps (readers remove it).
inline constexpr QChar GapMark(0xE000);

// Our markup (a question with its "|" already expanded, or a review page's body) as pieces.
RichText RichFromMarkup(const QString& markup);
// Text without markup; CR LF, LF and CR are line breaks.
RichText RichFromPlain(QStringView text);
// Appends text in a style; its line feeds become line breaks.
void AppendText(RichText& rich, QStringView text, const TextStyle& style = {});

// The text pieces back to back, with the given text for each line break.
QString PlainFromRich(const RichText& rich, QStringView lineBreak = u"\r\n");
// Some piece is bold, italic, underlined or coloured.
bool HasFormatting(const RichText& rich);

struct MarkupText {
    QString text;
    // A "<" with no ">" anywhere after it cannot be shown by the markup (it would hide the rest
    // of the text), so it became the look-alike "‹".
    bool lessThanReplaced = false;
    // The markup's "<<" escape shows everything after the first "<" literally, so formatting
    // that changes after it was left out.
    bool formattingDropped = false;
};

// The pieces as our markup: tags where the style changes (closed at the end), CR LF for line
// breaks, and literal "<" and ">" through the "<<" ">>" escape. Parsing the result gives the
// same text in the same styles, apart from what the flags report.
MarkupText MarkupFromRich(const RichText& rich);

QString HtmlEscape(QStringView text);
// <b>, <i>, <u>, <span style="color: #rrggbb"> and <br>.
QString HtmlFromRich(const RichText& rich);
// The pages joined by <hr>, each title as <h3>.
QString HtmlFromPages(const QList<RichPage>& pages);
