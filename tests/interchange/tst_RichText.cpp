// Formatted text between our markup, HTML and plain text: what survives each way, and the
// literal "<" that our markup can only show through its escape.
#include "HtmlReader.h"
#include "RichText.h"

#include <QTest>
#include <optional>

namespace {

// What a caption shows: neighbouring pieces of one style as one "text@marks" ("B", "I", "U",
// "#colour"; nothing for the base style), a line break as "<>".
QStringList Shown(const RichText& rich) {
    // Neighbouring pieces of the same style are joined by inserting the new text before the "@",
    // so the marks stay at the end. For example, bold "a" followed by bold "b" gives "a@B", then
    // "ab@B". The marks for a red foreground come out as "#255".
    QStringList shown;
    std::optional<TextStyle> last;
    for (const MarkupPiece& piece : rich) {
        if (piece.Kind == MarkupPieceKind::LineBreak) {
            shown.append("<>");
            // Forgetting the last style means text after a break starts a new entry, even in the
            // same style.
            last.reset();
            continue;
        }
        QString marks = QString(piece.Style.Bold ? "B" : "") + (piece.Style.Italic ? "I" : "") +
                        (piece.Style.Underline ? "U" : "");
        if (piece.Style.ForeColor != 0)
            marks += "#" + QString::number(piece.Style.ForeColor);
        if (last == piece.Style)
            shown.last().insert(
                shown.last().indexOf('@') < 0 ? shown.last().size() : shown.last().indexOf('@'), piece.Text);
        else
            shown.append(marks.isEmpty() ? piece.Text : piece.Text + "@" + marks);
        last = piece.Style;
    }
    return shown;
}

// A style with bold as its only property.
TextStyle Bold() {
    TextStyle style;
    style.Bold = true;
    return style;
}

} // namespace

class tst_RichText : public QObject {
    Q_OBJECT
private slots:
    // The Designer's own markup comes back unchanged from its pieces.
    void markupRoundTrips_data() {
        QTest::addColumn<QString>("markup");
        QTest::addRow("plain") << "What is the capital of France?";
        QTest::addRow("bold and italic") << "A <b>bold</b> and <i>italic</i> word";
        QTest::addRow("nested") << "<b><i>both</i></b> then <u>under</u>";
        QTest::addRow("colour") << "Which is <color=255>red</color>?";
        // Line breaks are written as CRLF pairs.
        QTest::addRow("line breaks") << "one\r\ntwo\r\n";
        QTest::addRow("lone >") << "a > b";
        QTest::addRow("escaped < with > after it") << "Is 3 << 5 >> 2?";
        QTest::addRow("escape after a tag") << "<b>Note</b>: 3 << 5 >> 2";
    }
    // Converting from markup to pieces and back must reproduce the input exactly and raise neither
    // flag.
    void markupRoundTrips() {
        QFETCH(QString, markup);
        const MarkupText written = MarkupFromRich(RichFromMarkup(markup));
        QCOMPARE(written.text, markup);
        QVERIFY(!written.lessThanReplaced && !written.formattingDropped);
    }

    // Whatever the pieces, the markup written for them shows the same text.
    void literalAngles_data() {
        QTest::addColumn<RichText>("rich");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("shownPlain");
        QTest::addColumn<bool>("lessReplaced");
        QTest::addColumn<bool>("formattingDropped");
        // When the text has a literal "<", it is written "<<", and every ">" is doubled as well,
        // even one that comes before the "<".
        QTest::addRow("< then > later") << RichFromPlain(u"a < b and c > d") << "a << b and c >> d"
                                        << "a < b and c > d" << false << false;
        QTest::addRow("> before the < is doubled too") << RichFromPlain(u"x >> y < z >") << "x >>>> y << z >>"
                                                       << "x >> y < z >" << false << false;
        // A "<" with no ">" after it cannot use the escape, so it becomes U+2039 and
        // lessThanReplaced is set.
        QTest::addRow("< with no > after it") << RichFromPlain(u"3 < 5") << "3 \u2039 5"
                                              << "3 \u2039 5" << true << false;
        RichText styled = RichFromPlain(u"if a < b");
        styled.append({MarkupPieceKind::Text, " then >", Bold()});
        // The bold on " then >" is dropped so the escape can be written, and formattingDropped
        // reports it; the plain text is unchanged.
        QTest::addRow("bold after the escape is lost") << styled << "if a << b then >>"
                                                       << "if a < b then >" << false << true;
    }
    void literalAngles() {
        QFETCH(RichText, rich);
        QFETCH(QString, markup);
        QFETCH(QString, shownPlain);
        QFETCH(bool, lessReplaced);
        QFETCH(bool, formattingDropped);
        const MarkupText written = MarkupFromRich(rich);
        QCOMPARE(written.text, markup);
        QCOMPARE(ParseMarkup(written.text, {}).PlainCaption, shownPlain);
        QCOMPARE(written.lessThanReplaced, lessReplaced);
        QCOMPARE(written.formattingDropped, formattingDropped);
    }

    void readHtml_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QStringList>("shown");
        // The dialect is stored as an int and cast back to HtmlDialect when it is read.
        const int html = int(HtmlDialect::Html);
        // Runs of whitespace collapse to one space, and consecutive paragraphs are separated by a
        // single line break.
        QTest::addRow("paragraphs") << "<p>What is\n  the capital?</p>\n<p>Pick one.</p>" << html
                                    << QStringList{"What is the capital?", "<>", "Pick one."};
        QTest::addRow("strong, em, ins") << "<strong>a</strong> <em>b</em> <ins>c</ins>" << html
                                         << QStringList{"a@B", " ", "b@I", " ", "c@U"};
        // #FF0000 gives 255 and blue gives 16711680, so the stored colour keeps red in its lowest
        // byte.
        QTest::addRow("span colour and CSS bold")
            << R"(<span style="color: #FF0000; font-weight: bold">hot</span> <font color="blue">cold</font>)"
            << html << QStringList{"hot@B#255", " ", "cold@#16711680"};
        // Known named and numeric entities are decoded, while an unknown one such as "&bogus;"
        // stays as text.
        QTest::addRow("entities") << "&lt;b&gt; &amp; &eacute;&#233;&#xE9;&nbsp;&euro; &bogus;" << html
                                  << QStringList{"<b> & ééé € &bogus;"};
        QTest::addRow("br and stray <") << "3 < 5<br/>x<y" << html << QStringList{"3 < 5", "<>", "x<y"};
        QTest::addRow("list items") << "<ul><li>one</li><li>two</li></ul>" << html
                                    << QStringList{"\u2022 one", "<>", "\u2022 two"};
        // The script's content and the comment are dropped, and an unclosed tag at the end is kept
        // as text.
        QTest::addRow("script, comment, unclosed tag")
            << "a<script>alert(1)</script><!-- c -->b<i" << html << QStringList{"ab<i"};
        // AutoFormat turns a line feed into a break, while Plain also keeps the tags as literal
        // text.
        QTest::addRow("auto-format line feeds")
            << "one\ntwo <b>x</b>" << int(HtmlDialect::AutoFormat) << QStringList{"one", "<>", "two ", "x@B"};
        QTest::addRow("plain keeps tags")
            << "a <b>x</b>\nb" << int(HtmlDialect::Plain) << QStringList{"a <b>x</b>", "<>", "b"};
    }
    void readHtml() {
        QFETCH(QString, html);
        QFETCH(int, dialect);
        QFETCH(QStringList, shown);
        const HtmlContent content = ReadHtml(html, HtmlDialect(dialect));
        QCOMPARE(Shown(FlattenPages(content.pages)), shown);
    }

    void htmlPagesAndMedia() {
        // A heading such as h3 starts a titled page. The image is dropped, leaving "Look again." A
        // horizontal rule starts an untitled page. The superscript is flattened to "x2", and the
        // h4 becomes a bold line between breaks.
        const HtmlContent content =
            ReadHtml(u"<h3>Hint</h3><p>Look <img src=\"@@PLUGINFILE@@/a.png\"> again.</p><hr>x<sup>2</sup>"
                     "<h4>Later</h4>y",
                     HtmlDialect::Html);
        QCOMPARE(content.pages.size(), 2);
        QCOMPARE(content.pages[0].title, QString("Hint"));
        QCOMPARE(Shown(content.pages[0].body), QStringList{"Look again."});
        QCOMPARE(content.pages[1].title, QString());
        QCOMPARE(Shown(content.pages[1].body), QStringList({"x2", "<>", "Later@B", "<>", "y"}));
        QVERIFY(content.droppedPictures);
        QVERIFY(content.flattenedScripts);
    }

    // What we write as HTML reads back as the same pieces.
    void htmlRoundTrips_data() {
        QTest::addColumn<QString>("markup");
        QTest::addRow("styles") << "<b>bold</b>, <i><u>both</u></i> and <color=32768>green</color>";
        QTest::addRow("breaks and specials") << "a & b\r\n\r\n\"quoted\" 3 << 5 >>";
        // A break at the very start must survive the trip through HTML.
        QTest::addRow("leading break") << "\r\nafter a break";
    }
    void htmlRoundTrips() {
        QFETCH(QString, markup);
        const RichText rich = RichFromMarkup(markup);
        const HtmlContent read = ReadHtml(HtmlFromRich(rich), HtmlDialect::Html);
        QCOMPARE(read.pages.size(), 1);
        QCOMPARE(MarkupFromRich(read.pages[0].body).text, markup);
    }
};

QTEST_GUILESS_MAIN(tst_RichText)
#include "tst_RichText.moc"
