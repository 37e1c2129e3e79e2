// The inline markup: how a caption is cut into styled pieces and line breaks, and its plain text.
#include "MarkupParser.h"

#include <QTest>

namespace {

// The base colour is not 0, so any colour change shows up in Describe. Tags that yield colour 0
// also differ from it.
constexpr ColorCode BaseColour = 32768;

// A piece as "text", with "@" and what differs from the base style ("B", "I", "U", "#colour");
// a line break as "<>".
QStringList Describe(const ParsedCaption& parsed) {
    QStringList pieces;
    for (const MarkupPiece& piece : parsed.Pieces) {
        // A line break has no text or style, so only its marker is listed.
        if (piece.Kind == MarkupPieceKind::LineBreak) {
            pieces.append("<>");
            continue;
        }
        QString marks;
        marks += piece.Style.Bold ? "B" : "";
        marks += piece.Style.Italic ? "I" : "";
        marks += piece.Style.Underline ? "U" : "";
        if (piece.Style.ForeColor != BaseColour)
            marks += "#" + QString::number(piece.Style.ForeColor);
        pieces.append(marks.isEmpty() ? piece.Text : piece.Text + "@" + marks);
    }
    return pieces;
}

} // namespace

class tst_MarkupParser : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a caption, its pieces as Describe writes them, and its plain text. Tags split
    // pieces even when the style stays the same. Tags are switches, not nesting counters, and
    // names match in any case. The escape rows show that "<<" counts as an escape only when ">>"
    // follows it. Text around such an escape is unescaped, and a tag after it stays literal, while
    // a tag before it still applies.
    void parse_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("plain");
        QTest::addRow("empty") << "" << QStringList{} << "";
        QTest::addRow("no tags") << "abc" << QStringList{"abc"} << "abc";
        QTest::addRow("pieces never merged") << "a<b>b</b>c" << QStringList{"a", "b@B", "c"} << "abc";
        QTest::addRow("unknown tag still splits") << "x<mode=tf>y" << QStringList{"x", "y"} << "xy";
        QTest::addRow("switches, not counters") << "<b><b>x</b>y" << QStringList{"x@B", "y"} << "xy";
        QTest::addRow("any case") << "<B><I><U>x</u></I>y</b>z" << QStringList{"x@BIU", "y@B", "z"} << "xyz";
        // </color> returns to the base colour, not to the colour set by the earlier tag.
        QTest::addRow("colour closes to the base")
            << "<color=255><Color=128>x</color>y" << QStringList{"x@#128", "y"} << "xy";
        QTest::addRow("closing tags with arguments are unknown")
            << "<color=255>a</color=3>b</>c" << QStringList{"a@#255", "b@#255", "c@#255"} << "abc";
        QTest::addRow("line break") << "A<>B" << QStringList{"A", "<>", "B"} << "A\r\nB";
        QTest::addRow("line break first") << "<>x" << QStringList{"<>", "x"} << "\r\nx";
        // " =5" trims to an empty name, which acts like <>.
        QTest::addRow("empty name after trimming breaks too")
            << "a< =5>b" << QStringList{"a", "<>", "b"} << "a\r\nb";
        QTest::addRow("name without = is not trimmed") << "< b>x" << QStringList{"x"} << "x";
        QTest::addRow("trimmed around =, argument ignored") << "< b = 1>x" << QStringList{"x@B"} << "x";
        QTest::addRow("caption's own CR LF kept") << "a\r\nb" << QStringList{"a\r\nb"} << "a\r\nb";
        // With no closing ">", everything from "<" onward is dropped.
        QTest::addRow("unclosed < ends the caption") << "one < two" << QStringList{"one "} << "one ";
        QTest::addRow("lone >") << "a > b" << QStringList{"a > b"} << "a > b";
        // The tag runs to the first ">", so its name is "A<B", which is unknown.
        QTest::addRow("tag runs to the first >") << "<A<B>x" << QStringList{"x"} << "x";
        QTest::addRow("escape") << "<<b>> is a tag" << QStringList{"<b> is a tag"} << "<b> is a tag";
        QTest::addRow("escape after tags")
            << "Press <b>OK</b> or <<Esc>>" << QStringList{"Press ", "OK@B", " or <Esc>"}
            << "Press OK or <Esc>";
        QTest::addRow("escape keeps the style") << "<i>a <<b>>" << QStringList{"a <b>@I"} << "a <b>";
        QTest::addRow("escape unescapes before the <<, and stops tags")
            << "a>>b<<c>><b>d" << QStringList{"a>b<c><b>d"} << "a>b<c><b>d";
        QTest::addRow("<< without >> is literal")
            << "x << y <b>z</b>" << QStringList{"x << y <b>z</b>"} << "x << y <b>z</b>";
        QTest::addRow(">> only before the <<") << "a>> <<b" << QStringList{"a>> <<b"} << "a>> <<b";
    }
    void parse() {
        QFETCH(QString, caption);
        QFETCH(QStringList, pieces);
        QFETCH(QString, plain);
        const ParsedCaption parsed = ParseMarkup(caption, TextStyle{BaseColour});
        QCOMPARE(Describe(parsed), pieces);
        QCOMPARE(parsed.PlainCaption, plain);
    }

    // The argument is read as a decimal up to the first non-number character or the next "=". It
    // is rounded half to even and takes no exponent, and "&H" marks hex. A missing or empty number
    // gives 0. Values past 24 bits, -1, and numbers too long for 64 bits leave the colour
    // unchanged, while the system-colour row is accepted as written.
    void colourArgument_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<ColorCode>("colour");
        QTest::addRow("decimal") << "<color=255>" << 255;
        QTest::addRow("trailing letters") << "<color=255abc>" << 255;
        QTest::addRow("blanks around") << "<color =  255  >" << 255;
        QTest::addRow("up to the next =") << "<color=12=34>" << 12;
        QTest::addRow("half to even, down") << "<color=12.5>" << 12;
        QTest::addRow("half to even, up") << "<color=13.5>" << 14;
        QTest::addRow("fraction only") << "<color=.7>" << 1;
        QTest::addRow("plus sign") << "<color=+7>" << 7;
        QTest::addRow("negative rounding to zero") << "<color=-0.4>" << 0;
        QTest::addRow("no exponent") << "<color=1e3>" << 1;
        QTest::addRow("hex") << "<color=&HFF0000>" << 16711680;
        QTest::addRow("hex, lower case") << "<color=&hff>" << 255;
        // &HFFFF reads as 65535, not as a negative 16-bit value.
        QTest::addRow("hex has no sign of its own") << "<color=&HFFFF>" << 65535;
        QTest::addRow("no number") << "<color=abc>" << 0;
        QTest::addRow("empty argument") << "<color=>" << 0;
        QTest::addRow("no argument") << "<color>" << 0;
        QTest::addRow("system colour") << "<color=-2147483624>" << -2147483624;
        QTest::addRow("past 24 bits, unchanged") << "<color=16777216>" << BaseColour;
        QTest::addRow("negative, unchanged") << "<color=-1>" << BaseColour;
        QTest::addRow("past 64 bits, unchanged") << "<color=99999999999999999999999>" << BaseColour;
        QTest::addRow("long hex, unchanged") << "<color=&HFFFFFFFFFFFFFFFFFFFF>" << BaseColour;
    }
    void colourArgument() {
        QFETCH(QString, tag);
        QFETCH(ColorCode, colour);
        // The "x" after the tag gives exactly one piece whose style shows the parsed colour.
        const ParsedCaption parsed = ParseMarkup(tag + "x", TextStyle{BaseColour});
        QCOMPARE(parsed.Pieces.size(), 1);
        QCOMPARE(parsed.Pieces[0].Style.ForeColor, colour);
    }

    // Closing tags set flags off and the colour back to the base colour even when the base style
    // has the flags on. Text before any tag keeps the base unchanged.
    void closingTagsIgnoreTheBase() {
        const TextStyle base{BaseColour, true, true, true};
        const ParsedCaption parsed = ParseMarkup("a</b></i></u>b<color=5>c</color>d", base);
        QCOMPARE(parsed.Pieces.size(), 4);
        QCOMPARE(parsed.Pieces[0].Style, base);
        QCOMPARE(parsed.Pieces[1].Style, (TextStyle{BaseColour, false, false, false}));
        QCOMPARE(parsed.Pieces[2].Style, (TextStyle{5, false, false, false}));
        QCOMPARE(parsed.Pieces[3].Style, (TextStyle{BaseColour, false, false, false}));
    }
};

// The parser needs no GUI, so no widget application is created.
QTEST_GUILESS_MAIN(tst_MarkupParser)
#include "tst_MarkupParser.moc"
