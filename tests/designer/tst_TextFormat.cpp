// The formatting tools' text operations: tags around a selection, clearing, the review page
// header and separator, the counters, and the way between a box's LF text and the stored CR LF.
#include "Fakes.h"
#include "TextFormat.h"

#include <QTest>

// QTest::addColumn accepts only types known to the meta-type system, and these three are column
// types of the tables below.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(FormatKind)
Q_DECLARE_METATYPE(FormattedField)

namespace {
// The selection written into the text as [ ], a caret as |, so a table row reads at a glance.
QString Marked(const FieldText& field) {
    // Example: "a word here" with selStart 2 and selLength 4 gives "a [word] here".
    QString marked = field.text;
    if (field.selLength == 0)
        return marked.insert(field.selStart, '|');
    // The closing mark goes in first, at the end of the selection, so selStart still points before
    // the word; putting '[' in first would push the end one place to the right.
    return marked.insert(field.selStart + field.selLength, ']').insert(field.selStart, '[');
}

// Inverse of Marked: strips the marks and gives back the plain text with its selection or caret.
FieldText Unmarked(QString marked) {
    // A caret is looked for first, so a row with a caret may hold literal brackets as text, as the
    // reviews row "Two [ans]" does.
    if (const qsizetype caret = marked.indexOf('|'); caret >= 0)
        return {marked.remove(caret, 1), int(caret), 0};
    // The first '[' and the last ']' are taken, so brackets inside a selection stay as text, as in
    // "[<header>[ANS]<B>]".
    const qsizetype start = marked.indexOf('[');
    const qsizetype end = marked.lastIndexOf(']');
    // ']' is removed before '[' because it lies later, and removing it leaves start unchanged; for
    // "a [word] here" start is 2, end 7 and the length 7 - 2 - 1 = 4.
    return {marked.remove(end, 1).remove(start, 1), int(start), int(end - start - 1)};
}
} // namespace

class tst_TextFormat : public QObject {
    Q_OBJECT
private slots:
    // When the selection is exactly a run already holding the same tags, the inner tags go and one
    // pair wraps it, with the selection then covering the tags too; in the other rows a new pair
    // goes outside the selection, which stays on its old text.
    void makeFormat_data() {
        QTest::addColumn<FormatKind>("format");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addRow("bold keeps the word selected") << FormatKind::Bold << "a [word] here"
                                                      << "a <b>[word]</b> here";
        QTest::addRow("both tags merge into one pair") << FormatKind::Bold << "[<b>x</b> and <b>y</b>]"
                                                       << "[<b>x and y</b>]";
        QTest::addRow("merge inside a longer text") << FormatKind::Italic << "see [<i>a</i> b<i>c</i>]!"
                                                    << "see [<i>a bc</i>]!";
        QTest::addRow("an opening tag alone nests") << FormatKind::Bold << "[<b>x]"
                                                    << "<b>[<b>x]</b>";
        QTest::addRow("a closing tag alone nests") << FormatKind::Underline << "[x</u>]"
                                                   << "<u>[x</u>]</u>";
        QTest::addRow("tags of another format nest") << FormatKind::Italic << "[<b>x</b>]"
                                                     << "<i>[<b>x</b>]</i>";
        // Tags are matched by case: "<B>" counts as another tag, so a new "<b>" pair is nested
        // around it.
        QTest::addRow("tags compare by case") << FormatKind::Bold << "[<B>x</B>]"
                                              << "<b>[<B>x</B>]</b>";
        QTest::addRow("an empty selection changes nothing") << FormatKind::Bold << "ab|c"
                                                            << "ab|c";
    }
    void makeFormat() {
        QFETCH(FormatKind, format);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Each row goes from marked text to FieldText, through the operation and back, so text and
        // selection are compared at once.
        QCOMPARE(Marked(MakeFormat(Unmarked(before), format)), after);
    }

    // With only a caret the whole text is cleared and comes back selected; with a selection only
    // that part is cleared and stays selected. The question field also loses "[ans]" but keeps
    // "<header>" and upper-case tags; the reviews field loses <header>, </header> and <separator>
    // but keeps "[ans]".
    void clearFormatting_data() {
        QTest::addColumn<FormattedField>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addRow("question, whole text")
            << FormattedField::Question << "<b>[ans]</b> is <color=255>red</color>, <i>x</i><u>y</u>.|"
            << "[ is red, xy.]";
        QTest::addRow("question keeps review tags and other cases")
            << FormattedField::Question << "<header>[ANS]<B>|"
            << "[<header>[ANS]<B>]";
        QTest::addRow("reviews, whole text")
            << FormattedField::Reviews << "|<header>Hint</header>\r\n<b>One</b>\r\n<separator>\r\nTwo [ans]"
            << "[Hint\r\nOne\r\n\r\nTwo [ans]]";
        QTest::addRow("only the selection") << FormattedField::Reviews << "<b>a</b> [<b>b</b>] <i>c</i>"
                                            << "<b>a</b> [b] <i>c</i>";
        QTest::addRow("nested colours") << FormattedField::Question << "|<color=1><color=2>a</color></color>"
                                        << "[a]";
        // The unclosed "<color=255" goes up to its number and the text after it stays, so "z
        // <color=255 w" becomes "z  w" with two spaces.
        QTest::addRow("colour never closed, then a closed one")
            << FormattedField::Question << "x<color=12>y</color>z <color=255 w|"
            << "[xyz  w]";
        QTest::addRow("colour opening at the very end") << FormattedField::Reviews << "ab<color=|"
                                                        << "[ab]";
        QTest::addRow("a closing tag without an opening stays") << FormattedField::Question << "a</color>|"
                                                                << "[a</color>]";
    }
    void clearFormatting() {
        QFETCH(FormattedField, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(Marked(ClearFormatting(Unmarked(before), kind)), after);
    }

    // asked says whether InsertHeader read the prompt's answer: a selection becomes the title with
    // no prompt; at a caret the typed name is used as typed, leading space included, and a blank
    // or cancelled answer changes nothing.
    void header_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("asked");
        QTest::addRow("selection becomes the title") << "[Hints]\r\nLook again." << std::optional<QString>()
                                                     << "<header>Hints</header>\r\n|\r\nLook again." << false;
        QTest::addRow("typed name at the caret") << "|Look again." << std::optional<QString>(" Tips")
                                                 << "<header> Tips</header>\r\n|Look again." << true;
        QTest::addRow("blank answer inserts nothing")
            << "ab|c" << std::optional<QString>("   ") << "ab|c" << true;
        QTest::addRow("cancel inserts nothing") << "ab|c" << std::optional<QString>() << "ab|c" << true;
    }
    void header() {
        QFETCH(QString, before);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, after);
        QFETCH(bool, asked);
        ScriptedMessages messages;
        // One answer is queued for every row; the selection row leaves it unread, which the last
        // comparison detects.
        messages.inputs.enqueue(answer);
        QCOMPARE(Marked(InsertHeader(Unmarked(before), messages)), after);
        QCOMPARE(messages.inputs.isEmpty(), asked);
    }

    void separator() {
        // The selection " and " is replaced by a separator on its own line, and the caret lands
        // after the second CR LF.
        QCOMPARE(Marked(InsertSeparator(Unmarked("One[ and ]Two"))), "One\r\n<separator>\r\n|Two");
    }

    // Chars is the raw length, tags included and each CR LF counted as two; Page is 0 for empty
    // text, otherwise one plus one per "<separator>" wherever it stands. Example:
    // "a\r\n<separator>\r\nb<separator>c" is 1+2+11+2+1+11+1 = 29 characters and 3 pages.
    void counters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("reviews");
        QTest::addRow("empty") << ""
                               << "(Chars: 0)"
                               << "(Chars: 0 | Page: 0)";
        QTest::addRow("line break counts two") << "a\r\nb"
                                               << "(Chars: 4)"
                                               << "(Chars: 4 | Page: 1)";
        QTest::addRow("two separators, on their lines or not") << "a\r\n<separator>\r\nb<separator>c"
                                                               << "(Chars: 29)"
                                                               << "(Chars: 29 | Page: 3)";
    }
    void counters() {
        QFETCH(QString, text);
        QFETCH(QString, question);
        QFETCH(QString, reviews);
        QCOMPARE(QuestionCounterText(text), question);
        QCOMPARE(ReviewsCounterText(text), reviews);
    }

    void widgetText_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // Positions move with each break: in "a\n[b\nc]\n" the selection starts at 2 for 3
        // characters, in the stored text at 3 for 4, one more for each CR before or inside it.
        QTest::addRow("selection over a break") << "a\n[b\nc]\n"
                                                << "a\r\n[b\r\nc]\r\n";
        QTest::addRow("caret after breaks") << "\n\nx|y"
                                            << "\r\n\r\nx|y";
        QTest::addRow("no break") << "[ab]c"
                                  << "[ab]c";
    }
    void widgetText() {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // Both directions are checked on the same row, so the two conversions must be exact
        // inverses for these texts.
        QCOMPARE(Marked(FromWidgetText(Unmarked(shown))), stored);
        QCOMPARE(Marked(ToWidgetText(Unmarked(stored))), shown);
    }
};

// Nothing here needs widgets, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_TextFormat)
#include "tst_TextFormat.moc"
