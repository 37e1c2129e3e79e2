/*
 * Turns a caption into styled text pieces and a tag-free plain text in one left-to-right pass.
 * Parser::Run walks from one '<' to the next. It hands each stretch of text to EmitText with the
 * style then in force, and each tag's inner text to ApplyTag, which changes that style or adds a
 * line break. Colour arguments go through ColorArgument and LeadingColorNumber, and are applied
 * only when IsColorCode accepts them.
 */
#include "MarkupParser.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// Only the space character is trimmed; a tab stays, so "b\t=1" has a name that matches no tag.
QStringView TrimSpaces(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

bool IsDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which ends the hex run.
int HexDigitValue(QChar c) {
    if (IsDecimalDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// The number at the start of the argument: blanks skipped, then "&H" and hex digits, or an optional
// sign and decimal digits with an optional fraction. No exponent and no other radix: "1e3" is 1.
// A text without digits reads as 0; nothing when the digits do not make a finite number.
std::optional<double> LeadingColorNumber(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    // The hex form has no sign and stops at the first character that is not a hex digit: "&HFF" is
    // 255, and "&H" alone is 0.
    if (pos + 1 < text.size() && text[pos] == u'&' && text[pos + 1].toLower() == u'h') {
        double value = 0;
        for (pos += 2; pos < text.size() && HexDigitValue(text[pos]) >= 0; ++pos)
            value = value * 16 + HexDigitValue(text[pos]);
        return value;
    }
    const qsizetype start = pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        ++pos;
    qsizetype digits = 0;
    for (; pos < text.size() && IsDecimalDigit(text[pos]); ++pos)
        ++digits;
    if (pos < text.size() && text[pos] == u'.')
        for (++pos; pos < text.size() && IsDecimalDigit(text[pos]); ++pos)
            ++digits;
    if (digits == 0)
        return 0.0;
    bool ok = false;
    // Only the scanned prefix is converted, and the C locale makes '.' the decimal separator
    // whatever the user's locale: "12.5xyz" converts "12.5".
    const double value = QLocale::c().toDouble(text.sliced(start, pos - start), &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The colour a "<color=N>" argument names, rounded half to even; nothing when it cannot be drawn.
std::optional<ColorCode> ColorArgument(QStringView argument) {
    const std::optional<double> number = LeadingColorNumber(argument);
    // The 1e18 bound keeps the number well inside the qint64 range, because converting a larger
    // double to an integer is undefined.
    if (!number || std::fabs(*number) > 1e18)
        return std::nullopt;
    const qint64 rounded = qint64(std::nearbyint(*number)); // the default rounding takes halves to even
    // "<color=2.5>" gives 2 and "<color=3.5>" gives 4; the result is used only if it is a drawable
    // colour code.
    return IsColorCode(rounded) ? std::optional(ColorCode(rounded)) : std::nullopt;
}

class Parser {
public:
    Parser(const QString& caption, const TextStyle& baseStyle)
        : m_caption(caption), m_base(baseStyle), m_style(baseStyle) {}

    ParsedCaption Run() {
        QStringView rest(m_caption);
        for (;;) {
            const qsizetype open = rest.indexOf(u'<');
            if (open < 0)
                break;
            // A "<<" decides the rest of the caption. With a ">>" anywhere after it, the rest is
            // emitted literally; without one, the loop stops and the rest, "<<" included, becomes
            // plain text with no more tags read. In both cases the text before the "<<" has not
            // been emitted yet, so it joins that piece.
            if (rest.sliced(open).startsWith(u"<<")) {
                if (rest.indexOf(u">>", open) >= 0)
                    return EmitUnescaped(rest);
                break;
            }
            // Skipping an empty prefix keeps empty text pieces out of the result.
            if (open > 0)
                EmitText(rest.first(open));
            const qsizetype close = rest.indexOf(u'>', open + 1);
            if (close < 0)
                return std::move(m_result); // an unclosed "<" takes the rest of the caption with it
            // The inner text excludes both brackets, so "<>" passes an empty view, which becomes a
            // line break.
            ApplyTag(rest.sliced(open + 1, close - open - 1));
            rest = rest.sliced(close + 1);
        }
        if (!rest.isEmpty())
            EmitText(rest);
        return std::move(m_result);
    }

private:
    // Each call adds a piece of its own, even when its style equals the previous piece's.
    void EmitText(QStringView text) {
        m_result.Pieces.append({MarkupPieceKind::Text, text.toString(), m_style});
        m_result.PlainCaption += text;
    }

    // The whole rest, text before the "<<" included, becomes one literal piece.
    ParsedCaption EmitUnescaped(QStringView rest) {
        QString literal = rest.toString();
        literal.replace(QStringLiteral("<<"), QStringLiteral("<"))
            .replace(QStringLiteral(">>"), QStringLiteral(">"));
        EmitText(literal);
        return std::move(m_result);
    }

    // `inner` is the text between "<" and ">".
    void ApplyTag(QStringView inner) {
        // Lowering the whole tag makes names and arguments case-insensitive, "<B>" and
        // "<COLOR=&hff>" included.
        const QString lower = inner.toString().toLower();
        if (lower.startsWith(u'/'))
            ApplyClosingTag(QStringView(lower).sliced(1));
        else
            ApplyOpeningTag(lower);
    }

    // Closing names are compared untrimmed and switch the attribute off even when the base style
    // had it on; "</color>" restores the base colour, not the colour before the last "<color>".
    void ApplyClosingTag(QStringView name) {
        if (name == u"b")
            m_style.Bold = false;
        else if (name == u"i")
            m_style.Italic = false;
        else if (name == u"u")
            m_style.Underline = false;
        else if (name == u"color")
            m_style.ForeColor = m_base.ForeColor;
    }

    void ApplyOpeningTag(QStringView text) {
        QStringView name = text;
        QStringView argument;
        // With an '=', the name is trimmed and the argument runs only to a second '=', so "color =
        // 255 = 9" reads 255. Without one, the whole text is the name, so "< b>" matches nothing.
        if (const qsizetype equals = text.indexOf(u'='); equals >= 0) {
            name = TrimSpaces(text.first(equals));
            argument = text.sliced(equals + 1);
            if (const qsizetype next = argument.indexOf(u'='); next >= 0)
                argument = argument.first(next);
            argument = TrimSpaces(argument);
        }
        // An empty name comes from "<>" and also from tags such as "<=3>" or "< =3>"; each adds
        // one line-break piece and a CR LF.
        if (name.isEmpty()) {
            m_result.Pieces.append({MarkupPieceKind::LineBreak, {}, m_style});
            m_result.PlainCaption += u"\r\n";
        } else if (name == u"b") {
            m_style.Bold = true;
        } else if (name == u"i") {
            m_style.Italic = true;
        } else if (name == u"u") {
            m_style.Underline = true;
        } else if (name == u"color") {
            // A number that is not a colour code leaves the colour as it was, while text without
            // digits reads as 0.
            if (const std::optional<ColorCode> colour = ColorArgument(argument))
                m_style.ForeColor = *colour;
        }
    }

    // A reference: Run's views point into the caller's caption, which must outlive the Parser.
    const QString& m_caption;
    const TextStyle m_base;
    TextStyle m_style;
    ParsedCaption m_result;
};

} // namespace

// Each call gets a fresh Parser, so no style carries over from one caption to the next.
ParsedCaption ParseMarkup(const QString& caption, const TextStyle& baseStyle) {
    return Parser(caption, baseStyle).Run();
}
