/*
 * Converts rich text, a list of text and line-break pieces with styles, to and from the Designer's
 * markup, plain text and HTML. AppendText splits text at line endings, so the pieces it adds never
 * hold CR or LF, and the markup and plain readers build on it. MarkupFromRich writes markup
 * through MarkupWriter, which writes tags only where the style changes. A literal '<' is handled
 * either by escaping the text with doubled brackets or by replacing it with a look-alike.
 * HtmlFromRich and HtmlFromPages write the small HTML subset used by the exports and the printed
 * quiz.
 */
#include "RichText.h"

namespace {

// Used when a text has a '<' with no '>' after it, so the markup cannot read it as the start of a
// tag.
constexpr QChar LessThanLookAlike(0x2039); // "‹", which Windows-1252 holds

MarkupPiece LineBreakPiece() {
    return {MarkupPieceKind::LineBreak, {}, {}};
}

// The escape writes each literal bracket twice: "a<b" becomes "a<<b".
QString Doubled(QString text) {
    return text.replace('<', "<<").replace('>', ">>");
}

QString ColorTag(ColorCode color) {
    return QString("<color=%1>").arg(color);
}

// Writes tags only where the style changes. Once the escape has begun, tags would be shown as
// text, so style changes are dropped from there on.
class MarkupWriter {
public:
    explicit MarkupWriter(bool escapeAtFirstLess) : m_escapeAtFirstLess(escapeAtFirstLess) {}

    // Text is held in m_tail until the next tag, so that starting the escape can still double it.
    void Text(const QString& text, const TextStyle& style) {
        if (m_escaping) {
            m_formattingDropped |= style != m_style;
            m_tail += Doubled(text);
            return;
        }
        SetStyle(style);
        // The escape starts at the first text that holds '<', and only if the writer was built to
        // escape. For example, with "a>b" then "x<y", the tail becomes "a>>bx<<y".
        const qsizetype less = m_escapeAtFirstLess ? text.indexOf('<') : -1;
        if (less < 0) {
            m_tail += text;
            return;
        }
        // The escape covers the whole text since the last tag, so its ">" are doubled as well.
        m_tail = Doubled(m_tail + text);
        m_escaping = true;
    }

    // Line breaks are written as CRLF in the markup.
    void LineBreak() { m_tail += "\r\n"; }

    // Closes what is still open, innermost first, as the Designer's formatting tools write it.
    QString Finish() {
        // Once escaping, closing tags would show as text, so open tags are left as they are.
        if (m_escaping)
            return m_done + m_tail;
        m_done += m_tail;
        for (qsizetype i = m_open.size() - 1; i >= 0; --i)
            m_done += ClosingTag(m_open[i]);
        return m_done;
    }

    bool FormattingDropped() const { return m_formattingDropped; }

private:
    static QString ClosingTag(char attribute) {
        switch (attribute) {
        case 'b':
            return "</b>";
        case 'i':
            return "</i>";
        case 'u':
            return "</u>";
        default:
            return "</color>";
        }
    }

    // The tail is moved into m_done before any tag, so that m_done always ends with the last tag
    // written.
    void SetStyle(const TextStyle& next) {
        if (next == m_style)
            return;
        m_done += m_tail;
        m_tail.clear();
        const ColorCode base = TextStyle().ForeColor;
        // What ends is closed innermost first.
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            const char attribute = m_open[i];
            if ((attribute == 'b' && !next.Bold) || (attribute == 'i' && !next.Italic) ||
                (attribute == 'u' && !next.Underline) || (attribute == 'c' && next.ForeColor == base))
                Close(attribute);
        }
        if (!m_style.Bold && next.Bold)
            Open('b', "<b>");
        if (!m_style.Italic && next.Italic)
            Open('i', "<i>");
        if (!m_style.Underline && next.Underline)
            Open('u', "<u>");
        // A change from one colour to another writes a new colour tag while 'c' stays open once in
        // m_open. A return to the base colour writes no tag and only closes.
        if (next.ForeColor != m_style.ForeColor && next.ForeColor != base)
            Open('c', ColorTag(next.ForeColor));
        m_style = next;
    }

    // Repeated tags of the same attribute do not add a second entry, so Finish closes each
    // attribute once.
    void Open(char attribute, const QString& tag) {
        m_done += tag;
        if (!m_open.contains(attribute))
            m_open.append(attribute);
    }

    void Close(char attribute) {
        m_done += ClosingTag(attribute);
        m_open.removeAll(attribute);
    }

    bool m_escapeAtFirstLess = false;
    bool m_escaping = false;
    bool m_formattingDropped = false;
    TextStyle m_style;
    // Each attribute appears at most once: 'b', 'i', 'u', or 'c' for colour.
    QList<char> m_open; // in the order they were opened
    QString m_done;     // up to and including the last tag
    QString m_tail;     // the text since the last tag
};

// Escaped, with tabs and the second blank of a run written so that HTML does not collapse them.
QString HtmlText(const QString& text) {
    QString html = HtmlEscape(text);
    html.replace('\t', "&#9;");
    for (qsizetype at = html.indexOf("  "); at >= 0; at = html.indexOf("  ", at))
        html.replace(at + 1, 1, "&nbsp;");
    return html;
}

// Takes the lowest byte as red, then green, then blue. For example, 255 gives "#ff0000".
QString CssColor(ColorCode color) {
    return QString("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QChar('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QChar('0'));
}

} // namespace

// CRLF, a lone CR and a lone LF each make one break, so "a\r\nb\rc" gives a, break, b, break, c.
// Empty text adds nothing.
void AppendText(RichText& rich, QStringView text, const TextStyle& style) {
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        if (end > start)
            rich.append({MarkupPieceKind::Text, text.sliced(start, end - start).toString(), style});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        flush(i);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        rich.append(LineBreakPiece());
        start = i + 1;
    }
    flush(text.size());
}

// Text pieces from the parser may still hold raw line endings, and AppendText turns them into
// break pieces.
RichText RichFromMarkup(const QString& markup) {
    RichText rich;
    for (const MarkupPiece& piece : ParseMarkup(markup, {}).Pieces) {
        if (piece.Kind == MarkupPieceKind::LineBreak)
            rich.append(piece);
        else
            AppendText(rich, piece.Text, piece.Style);
    }
    return rich;
}

RichText RichFromPlain(QStringView text) {
    RichText rich;
    AppendText(rich, text);
    return rich;
}

QString PlainFromRich(const RichText& rich, QStringView lineBreak) {
    QString plain;
    for (const MarkupPiece& piece : rich)
        plain += piece.Kind == MarkupPieceKind::LineBreak ? lineBreak.toString() : piece.Text;
    return plain;
}

// Pieces that hold only whitespace are ignored, so styled blanks do not count as formatting.
bool HasFormatting(const RichText& rich) {
    for (const MarkupPiece& piece : rich)
        if (piece.Kind == MarkupPieceKind::Text && !piece.Text.trimmed().isEmpty() &&
            piece.Style != TextStyle())
            return true;
    return false;
}

// The text is escaped only when a '<' has a '>' somewhere after it, as in "a<b>c". A lone '<', as
// in "x<y", is replaced with the look-alike instead, and the returned flag reports that.
MarkupText MarkupFromRich(const RichText& rich) {
    const QString plain = PlainFromRich(rich);
    const qsizetype firstLess = plain.indexOf('<');
    const bool escape = firstLess >= 0 && plain.indexOf('>', firstLess) >= 0;
    const bool replaceLess = firstLess >= 0 && !escape;
    MarkupWriter writer(escape);
    for (const MarkupPiece& piece : rich) {
        if (piece.Kind == MarkupPieceKind::LineBreak) {
            writer.LineBreak();
            continue;
        }
        writer.Text(replaceLess ? QString(piece.Text).replace('<', LessThanLookAlike) : piece.Text,
                    piece.Style);
    }
    const QString text = writer.Finish();
    return {text, replaceLess, writer.FormattingDropped()};
}

// Single quotes are left as they are; the attributes written here use double quotes.
QString HtmlEscape(QStringView text) {
    QString html;
    html.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            html += "&amp;";
            break;
        case u'<':
            html += "&lt;";
            break;
        case u'>':
            html += "&gt;";
            break;
        case u'"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// At each style change, every open tag is closed and the new style reopened as a span, then b, i,
// u, so the tags always nest properly. A negative colour writes no span, and line breaks leave
// tags open.
QString HtmlFromRich(const RichText& rich) {
    QString html;
    TextStyle style;
    QStringList closers;
    const auto closeAll = [&] {
        while (!closers.isEmpty())
            html += closers.takeLast();
    };
    for (const MarkupPiece& piece : rich) {
        if (piece.Kind == MarkupPieceKind::LineBreak) {
            html += "<br>";
            continue;
        }
        if (piece.Style != style) {
            closeAll();
            style = piece.Style;
            if (style.ForeColor != TextStyle().ForeColor && style.ForeColor >= 0) {
                html += QString("<span style=\"color: %1\">").arg(CssColor(style.ForeColor));
                closers.append("</span>");
            }
            for (const auto& [on, tag] :
                 {std::pair{style.Bold, "b"}, {style.Italic, "i"}, {style.Underline, "u"}}) {
                if (!on)
                    continue;
                html += QString("<%1>").arg(tag);
                closers.append(QString("</%1>").arg(tag));
            }
        }
        html += HtmlText(piece.Text);
    }
    closeAll();
    return html;
}

// Each page is its optional title as <h3> followed by its body, and pages are separated by <hr>.
QString HtmlFromPages(const QList<RichPage>& pages) {
    QStringList html;
    for (const RichPage& page : pages)
        html.append((page.title.isEmpty() ? QString() : "<h3>" + HtmlEscape(page.title) + "</h3>") +
                    HtmlFromRich(page.body));
    return html.join("<hr>");
}
