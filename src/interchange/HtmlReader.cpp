/*
 * Turns HTML text into pages of styled pieces of rich text. HtmlReader reads tags, comments,
 * entities and characters in one pass from left to right. Open elements sit on a stack whose top
 * holds the current style, and a count by name lets stray closing tags be ignored. Whitespace and
 * block edges are not written at once: they are held as a pending space or break and written only
 * before the next text, so runs collapse and blank lines do not pile up. The first heading on an
 * empty page becomes its title, and each "<hr>" starts a new page. Plain dialect skips the reader
 * entirely.
 */
#include "HtmlReader.h"

#include "CssStyle.h"
#include "HtmlEntities.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace {

// Opening or closing any of these asks for a line break before the next text.
const QSet<QString> BlockElements{
    "p",   "div",        "ul",      "ol",      "li",         "dl",     "dt",      "dd",   "table", "tr",
    "pre", "blockquote", "section", "article", "header",     "footer", "h1",      "h2",   "h3",    "h4",
    "h5",  "h6",         "address", "figure",  "figcaption", "center", "caption", "tbody"};
// These are never pushed on the stack, since they have no closing tag.
const QSet<QString> VoidElements{"br",   "hr",   "img", "input",  "meta",  "link",  "wbr",
                                 "area", "base", "col", "source", "track", "param", "embed"};
// Elements whose content is not text to show.
const QSet<QString> SkippedElements{"script", "style",  "head",   "title",    "svg",  "video",
                                    "audio",  "object", "iframe", "noscript", "math", "template"};
// Any of these sets droppedPictures, since none of their content is kept.
const QSet<QString> MediaElements{"img", "svg", "video", "audio", "object", "iframe", "embed"};

bool IsHeading(const QString& name) {
    return name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6';
}

bool IsHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

struct Tag {
    QString name; // lower case
    bool closing = false;
    QHash<QString, QString> attributes; // names in lower case
};

// An open element and the style inside it.
struct OpenElement {
    QString name;
    TextStyle style;
};

class HtmlReader {
public:
    HtmlReader(QStringView html, HtmlDialect dialect) : m_html(html), m_dialect(dialect) {}

    HtmlContent Run() {
        while (m_pos < m_html.size()) {
            const QChar c = m_html[m_pos];
            // ReadMarkup returns false for a "<" that opens nothing, and that "<" is then read as
            // a character.
            if (c == u'<' && ReadMarkup())
                continue;
            if (c == u'&') {
                ReadEntity();
                continue;
            }
            Character(c);
            ++m_pos;
        }
        // A heading still open at the end becomes the title, and the last page is always appended,
        // so the result has at least one page.
        EndHeading();
        m_content.pages.append(m_page);
        return m_content;
    }

private:
    // The top of the stack holds the full inherited style, so no walk down the stack is needed.
    TextStyle Style() const { return m_open.isEmpty() ? TextStyle() : m_open.last().style; }

    // A tag, comment or declaration at m_pos; false when the "<" opens none and is text.
    bool ReadMarkup() {
        const QStringView rest = m_html.sliced(m_pos);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = m_html.indexOf(u"-->", m_pos + 4);
            // A comment that is never closed takes the rest of the text.
            m_pos = end < 0 ? m_html.size() : end + 3;
            return true;
        }
        // A "<" not followed by a letter, "/", "!" or "?" is text, so "a < b" keeps its "<".
        if (rest.size() < 2 || !(rest[1].isLetter() || rest[1] == u'/' || rest[1] == u'!' || rest[1] == u'?'))
            return false;
        if (rest[1] == u'/' && (rest.size() < 3 || !rest[2].isLetter()))
            return false;
        const std::optional<qsizetype> end = TagEnd(m_pos);
        if (!end)
            return false;
        const QStringView inside = m_html.sliced(m_pos + 1, *end - m_pos - 1);
        m_pos = *end + 1;
        // Declarations and processing instructions such as "<!DOCTYPE html>" are dropped whole.
        if (inside.startsWith(u'!') || inside.startsWith(u'?'))
            return true;
        Element(ParseTag(inside));
        return true;
    }

    // The ">" that ends the tag starting at `from`, outside quoted attribute values. Once a quote
    // has run to the end of the text, quotes are no longer trusted and the next ">" ends a tag;
    // that search only moves forward, so a text full of stray "<" is still read in linear time.
    std::optional<qsizetype> TagEnd(qsizetype from) {
        if (!m_quotesUnreliable) {
            QChar quote;
            for (qsizetype i = from + 1; i < m_html.size(); ++i) {
                const QChar c = m_html[i];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'>') {
                    return i;
                }
            }
            m_quotesUnreliable = true;
        }
        // m_nextGreater caches the last ">" found; the search runs again only when the tag starts
        // at or after it.
        if (m_nextGreater <= from) {
            const qsizetype found = m_html.indexOf(u'>', from + 1);
            m_nextGreater = found < 0 ? m_html.size() : found;
        }
        return m_nextGreater < m_html.size() ? std::optional(m_nextGreater) : std::nullopt;
    }

    static Tag ParseTag(QStringView inside) {
        Tag tag;
        qsizetype i = 0;
        if (inside.startsWith(u'/')) {
            tag.closing = true;
            i = 1;
        }
        const qsizetype nameStart = i;
        // Letters, digits, "-" and ":" make up the name, so "o:p" keeps its prefix.
        while (i < inside.size() && (inside[i].isLetterOrNumber() || inside[i] == u'-' || inside[i] == u':'))
            ++i;
        tag.name = inside.sliced(nameStart, i - nameStart).toString().toLower();
        while (i < inside.size()) {
            // Slashes between attributes, as in "<br/>", are passed over like spaces.
            while (i < inside.size() && (IsHtmlSpace(inside[i]) || inside[i] == u'/'))
                ++i;
            const qsizetype attrStart = i;
            while (i < inside.size() && !IsHtmlSpace(inside[i]) && inside[i] != u'=' && inside[i] != u'/')
                ++i;
            const QString name = inside.sliced(attrStart, i - attrStart).toString().toLower();
            while (i < inside.size() && IsHtmlSpace(inside[i]))
                ++i;
            QString value;
            if (i < inside.size() && inside[i] == u'=') {
                ++i;
                while (i < inside.size() && IsHtmlSpace(inside[i]))
                    ++i;
                if (i < inside.size() && (inside[i] == u'"' || inside[i] == u'\'')) {
                    const QChar quote = inside[i];
                    const qsizetype valueEnd = inside.indexOf(quote, i + 1);
                    const qsizetype stop = valueEnd < 0 ? inside.size() : valueEnd;
                    value = inside.sliced(i + 1, stop - i - 1).toString();
                    // A quote that is never closed takes the rest of the tag as the value.
                    i = stop + 1;
                } else {
                    const qsizetype valueStart = i;
                    while (i < inside.size() && !IsHtmlSpace(inside[i]))
                        ++i;
                    value = inside.sliced(valueStart, i - valueStart).toString();
                }
            }
            if (!name.isEmpty())
                tag.attributes.insert(name, value);
            // Makes sure each pass of the loop moves forward.
            if (i == attrStart)
                ++i;
        }
        return tag;
    }

    void Element(const Tag& tag) {
        if (tag.name.isEmpty())
            return;
        if (tag.closing) {
            Close(tag.name);
            return;
        }
        if (MediaElements.contains(tag.name))
            m_content.droppedPictures = true;
        if (SkippedElements.contains(tag.name)) {
            SkipContent(tag.name);
            return;
        }
        if (tag.name == u"br") {
            LineBreak();
            return;
        }
        if (tag.name == u"hr") {
            NewPage();
            return;
        }
        if (tag.name == u"sup" || tag.name == u"sub")
            m_content.flattenedScripts = true;
        if (BlockElements.contains(tag.name))
            BlockBoundary();
        if (tag.name == u"td" || tag.name == u"th") {
            // A table cell that follows text on the same line is separated from it by a space in
            // the style current at the cell.
            m_pendingSpace = m_lineHasText;
            m_spaceStyle = Style();
        }
        if (VoidElements.contains(tag.name))
            return;
        Open(tag);
        // List items get a bullet as their first text.
        if (tag.name == u"li")
            Text(QStringLiteral("\u2022 "));
    }

    void Open(const Tag& tag) {
        TextStyle style = Style();
        const QString& name = tag.name;
        if (name == u"b" || name == u"strong")
            style.Bold = true;
        else if (name == u"i" || name == u"em" || name == u"cite" || name == u"var" || name == u"dfn")
            style.Italic = true;
        else if (name == u"u" || name == u"ins")
            style.Underline = true;
        // The color attribute of <font> is applied first; the style attribute is applied after it.
        if (name == u"font" && tag.attributes.contains("color"))
            if (const std::optional<ColorCode> color = ParseCssColor(tag.attributes["color"]))
                style.ForeColor = *color;
        ApplyCss(tag.attributes.value("style"), style);
        // Only the first heading on a page with no body and no title yet becomes the title; later
        // headings are bold body text.
        if (IsHeading(name)) {
            if (m_page.body.isEmpty() && m_page.title.isEmpty() && !m_inTitle)
                m_inTitle = true;
            else
                style.Bold = true;
        }
        m_open.append({name, style});
        ++m_openCount[name];
    }

    void Close(const QString& name) {
        if (m_openCount.value(name) == 0)
            return; // a stray closing tag
        // Closing pops every element opened after the matching one, so "<b><i>x</b>" also closes
        // the "<i>"; each popped heading or block ends its title or line.
        while (!m_open.isEmpty()) {
            const OpenElement element = m_open.takeLast();
            --m_openCount[element.name];
            if (IsHeading(element.name))
                EndHeading();
            if (BlockElements.contains(element.name))
                BlockBoundary();
            if (element.name == name)
                break;
        }
    }

    void SkipContent(const QString& name) {
        // The closing tag is searched for without regard to case; without one, as for an unclosed
        // <script>, the rest of the text is skipped.
        const qsizetype end = m_html.indexOf(QString("</%1").arg(name), m_pos, Qt::CaseInsensitive);
        if (end < 0) {
            m_pos = m_html.size();
            return;
        }
        const std::optional<qsizetype> close = TagEnd(end);
        m_pos = close ? *close + 1 : m_html.size();
    }

    void ReadEntity() {
        constexpr qsizetype LongestName = 32;
        // Only the next 33 characters are searched for ";", so a name of up to 32 characters can
        // be found and a lone "&" costs little.
        const QStringView window = m_html.sliced(m_pos + 1).left(LongestName + 1);
        const qsizetype semicolon = window.indexOf(u';');
        // Requiring a position above 0 rejects "&;".
        if (semicolon > 0) {
            if (const std::optional<QString> text = DecodeEntity(window.left(semicolon))) {
                // Moves past "&", the name and ";": for "&amp;" that is 3 + 2 = 5 characters.
                m_pos += semicolon + 2;
                // A non-breaking space is a space that does not collapse.
                Text(*text == QChar(0xA0) ? QStringLiteral(" ") : *text);
                return;
            }
        }
        Character(u'&');
        ++m_pos;
    }

    void Character(QChar c) {
        // In auto-format a typed line break is kept as a break; in HTML it is only whitespace.
        if (c == u'\n' && m_dialect == HtmlDialect::AutoFormat) {
            LineBreak();
            return;
        }
        if (IsHtmlSpace(c)) {
            // The first space of a run sets the style the collapsed space will have.
            if (!m_pendingSpace)
                m_spaceStyle = Style();
            m_pendingSpace = true;
            return;
        }
        Text(QString(c));
    }

    void Text(const QString& text) {
        if (m_inTitle) {
            // Title text joins its words with single spaces and ignores breaks.
            if (m_pendingSpace && !m_title.isEmpty())
                m_title += u' ';
            m_pendingSpace = false;
            m_title += text;
            return;
        }
        // A pending break takes the place of a pending space, and neither is written at the start
        // of a line, so leading whitespace and empty paragraphs leave nothing behind.
        if (m_lineHasText && m_pendingBreak)
            m_page.body.append({MarkupPieceKind::LineBreak, {}, {}});
        else if (m_lineHasText && m_pendingSpace)
            AppendToBody(QStringLiteral(" "), m_spaceStyle);
        m_pendingBreak = false;
        m_pendingSpace = false;
        AppendToBody(text, Style());
        m_lineHasText = true;
    }

    void AppendToBody(const QString& text, const TextStyle& style) {
        RichText& body = m_page.body;
        // Adjacent text in an equal style merges into one piece.
        if (!body.isEmpty() && body.last().Kind == MarkupPieceKind::Text && body.last().Style == style)
            body.last().Text += text;
        else
            body.append({MarkupPieceKind::Text, text, style});
    }

    void LineBreak() {
        // A break inside a title is dropped, which keeps the title on one line.
        if (m_inTitle)
            return;
        m_page.body.append({MarkupPieceKind::LineBreak, {}, {}});
        m_lineHasText = false;
        m_pendingBreak = false;
        m_pendingSpace = false;
    }

    void BlockBoundary() {
        m_pendingBreak = true;
        m_pendingSpace = false;
    }

    void EndHeading() {
        if (!m_inTitle)
            return;
        // simplified trims the ends and collapses inner whitespace to single spaces.
        m_page.title = m_title.simplified();
        m_title.clear();
        m_inTitle = false;
        m_lineHasText = false;
        m_pendingBreak = false;
        m_pendingSpace = false;
    }

    void NewPage() {
        EndHeading();
        // The finished page is kept even when empty, so an "<hr>" at the very start gives an empty
        // first page.
        m_content.pages.append(m_page);
        m_page = {};
        m_lineHasText = false;
        m_pendingBreak = false;
        m_pendingSpace = false;
    }

    QStringView m_html;
    HtmlDialect m_dialect;
    qsizetype m_pos = 0;
    HtmlContent m_content;
    RichPage m_page;
    QList<OpenElement> m_open;
    QHash<QString, int> m_openCount; // open elements by name, so a stray closing tag costs nothing
    bool m_quotesUnreliable = false;
    // -1 means no ">" has been searched for yet.
    qsizetype m_nextGreater = -1;
    bool m_inTitle = false;
    QString m_title;
    bool m_lineHasText = false;
    bool m_pendingSpace = false;
    TextStyle m_spaceStyle; // a collapsed space keeps the style it was written in
    bool m_pendingBreak = false;
};

} // namespace

HtmlContent ReadHtml(QStringView html, HtmlDialect dialect) {
    // Plain dialect takes the text literally as one untitled page, with no markup or entities
    // read.
    if (dialect == HtmlDialect::Plain)
        return {{RichPage{{}, RichFromPlain(html)}}};
    return HtmlReader(html, dialect).Run();
}

RichText FlattenPages(const QList<RichPage>& pages) {
    RichText flat;
    for (const RichPage& page : pages) {
        // Pages are joined by a single line break, and a title is added as text on a line of its
        // own above its body.
        if (!flat.isEmpty())
            flat.append({MarkupPieceKind::LineBreak, {}, {}});
        if (!page.title.isEmpty()) {
            AppendText(flat, page.title);
            if (!page.body.isEmpty())
                flat.append({MarkupPieceKind::LineBreak, {}, {}});
        }
        flat += page.body;
    }
    return flat;
}
