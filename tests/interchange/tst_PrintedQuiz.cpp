// The printable quiz: header, numbered questions with their shuffled choices, statements, the
// answer key on its own page matching the printed order, and no item split by a page break.
#include "DatabaseFixtures.h"
#include "PrintedQuiz.h"
#include "PrintedQuizPages.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// The choices as printed, item by item, and the key's entries, from the quiz's HTML.
struct PrintedChoices {
    // Index 0 holds the text printed at "A" and index 3 the text at "D", so a key letter converted
    // by Letter indexes straight into the list.
    QList<QStringList> items; // "A" to "D" in order, the texts shown
    QStringList key;
};

// Splits the HTML at its first "Answer key". Choice rows before that point become items, and each
// "A" row starts a new list, so every item is expected to begin with its "A" row. Entry rows after
// that point become the key. The lazy capture stops at the first closing cell, so a choice text is
// taken as it appears in the HTML, escapes included.
PrintedChoices ReadBack(const QString& html) {
    const qsizetype keyStart = html.indexOf("Answer key");
    PrintedChoices read;
    static const QRegularExpression choice(R"(<td>([A-D])\.&nbsp;</td><td>(.*?)</td>)");
    for (const QRegularExpressionMatch& match : choice.globalMatch(html.first(keyStart))) {
        if (match.captured(1) == "A")
            read.items.append(QStringList());
        read.items.last().append(match.captured(2));
    }
    // The word after each bold entry number is taken as it stands: a letter for lettered items, or
    // a word such as "True" for a true/false item.
    static const QRegularExpression entry(R"(<b>\d+\.</b>&nbsp;</td><td>(\w+)</td>)");
    for (const QRegularExpressionMatch& match : entry.globalMatch(html.sliced(keyStart)))
        read.key.append(match.captured(1));
    return read;
}

// Items as the Quiz Generator makes them: the right answer always first.
QuizDatabase GeneratedQuiz(int items) {
    QuizDatabase database;
    database.Items.clear(); // a new database holds one empty item
    // Each item stores its right answer as choice 1 with correct index 1. The numbered text lets
    // the page-break test find where item n starts by looking for "n. Definition".
    for (int n = 1; n <= items; ++n)
        database.Items.append(
            MakeItem(QString("Definition number %1, long enough to fill a line or two of the "
                             "printed page when the page is narrow.")
                         .arg(n),
                     {QString("right %1").arg(n), QString("wrong %1a").arg(n), QString("wrong %1b").arg(n),
                      QString("wrong %1c").arg(n)},
                     1));
    return database;
}
} // namespace

class tst_PrintedQuiz : public QObject {
    Q_OBJECT
private slots:
    void questionsAndKey() {
        QuizDatabase database;
        // The trailing blanks are there to show the title is trimmed in the heading, while the
        // angle brackets in the author must come out escaped.
        database.Header.Title = "Capitals  ";
        database.Header.Author = "Zoe <Miller>";
        database.Items = {
            MakeItem("Capital of <b>France</b>?", {"Paris", "Lyon", "Nice", "Lille"}, 1),
            MakeItem("\"Oslo is in Norway\" is [ans].", {"true", "false", "false", "false"}, 1, {},
                     QuizItem::TrueFalse),
            MakeItem("", {"a", "b", "c", "d"}, 1), // no question: left out, numbering goes on
            MakeItem("Rome lies on the [ans].", {"Po", "Tiber", "Arno", "Rhine"}, 2, {}, QuizItem::TrueFalse),
        };
        // A fixed seed fixes the shuffle, so printing again with 4242 at the end must give
        // identical HTML.
        const QString html = PrintedQuizHtml(database, 4242);
        QVERIFY(html.contains("<h1>Capitals</h1>"));
        QVERIFY(html.contains("Author: Zoe &lt;Miller&gt;"));
        QVERIFY(html.contains("1.</a></b> Capital of <b>France</b>?"));
        QVERIFY(html.contains("Oslo is in Norway"));
        QVERIFY(html.contains("True / False"));
        // The question with no text is left out, and Rome, the fourth stored item, is printed as
        // number 3. Its "[ans]" gap is printed as a blank line.
        QVERIFY(html.contains("3.</a></b> Rome lies on the _____."));
        // The seed on the quiz and again on the key, so that a sheet finds its key.
        QCOMPARE(html.count("Choice order: 4242"), 2);
        // Everything after the page-break heading belongs to the key, so the last question has to
        // come before it and the second seed line after it.
        const qsizetype key = html.indexOf("page-break-before: always;\">Answer key");
        QVERIFY(key > html.indexOf("Rome lies"));
        QVERIFY(html.indexOf("Choice order: 4242", key) > key);

        const PrintedChoices printed = ReadBack(html);
        // Only France and Rome print lettered choices; the Oslo item adds just a "True" entry to
        // the key. That gives two items but three key entries, so key[2] belongs with items[1].
        QCOMPARE(printed.items.size(), 2);
        QCOMPARE(printed.key.size(), 3);
        QCOMPARE(printed.key[1], QString("True"));
        QCOMPARE(printed.items[0][Letter(printed.key[0])], QString("Paris"));
        QCOMPARE(printed.items[1][Letter(printed.key[2])], QString("Tiber"));
        QCOMPARE(PrintedQuizHtml(database, 4242), html);
    }

    // The key gives each right answer where it is printed; the orders differ from item to item
    // and from seed to seed, so the key is not "A" for every item of a generated quiz.
    void keyFollowsTheShuffle() {
        // Twelve items, each printed under 20 seeds, make 240 shuffles to check.
        const QuizDatabase database = GeneratedQuiz(12);
        QSet<QString> orders;
        for (quint32 seed = 1; seed <= 20; ++seed) {
            const PrintedChoices printed = ReadBack(PrintedQuizHtml(database, seed));
            QCOMPARE(printed.items.size(), 12);
            QCOMPARE(printed.key.size(), 12);
            QSet<QString> letters;
            for (int i = 0; i < 12; ++i) {
                // Item() counts from 1, so loop index i reads item i + 1.
                const QuizItem item = database.Item(i + 1);
                QCOMPARE(printed.items[i][Letter(printed.key[i])], item.Choice(1));
                // Sorting both lists shows that the printed choices are exactly the stored four,
                // only reordered.
                QStringList shown = printed.items[i];
                QStringList stored(item.Choices.begin(), item.Choices.end());
                shown.sort();
                stored.sort();
                QCOMPARE(shown, stored);
                letters.insert(printed.key[i]);
                orders.insert(printed.items[i].join('|'));
            }
            // Within one seed, at least two different key letters must appear across the 12 items.
            QVERIFY2(letters.size() > 1,
                     qPrintable(QString("seed %1: every answer is %2").arg(seed).arg(*letters.begin())));
        }
        // The items have distinct texts, so each one adds at least one order and the 12 items
        // alone account for 12. A count above 12 means at least one item was printed in two
        // different orders across the seeds.
        QVERIFY(orders.size() > 12);
    }

    // A choice marked static stays at "D", and its answer references are rewritten to the letters
    // where choices 1 and 2 were printed. For example, if "2" prints at C and "4" at A, D reads
    // "Both C and A".
    void staticChoiceDStaysInSlotD() {
        QuizDatabase database;
        database.Items = {MakeItem("Which are even?", {"2", "4", "7", "<static>Both <ans=1> and <ans=2>"}, 4),
                          MakeItem("Which is odd?", {"2", "4", "7", "<static>None"}, 3)};
        for (quint32 seed = 1; seed <= 12; ++seed) {
            const PrintedChoices printed = ReadBack(PrintedQuizHtml(database, seed));
            const QStringList& even = printed.items[0];
            // The expected text is built from where "2" and "4" actually landed in this seed's
            // order.
            const QString both = QString("Both %1 and %2")
                                     .arg(QChar(char16_t(u'A' + even.indexOf("2"))))
                                     .arg(QChar(char16_t(u'A' + even.indexOf("4"))));
            QCOMPARE(even[3], both);
            QCOMPARE(printed.key[0], QString("D"));
            QCOMPARE(printed.items[1][3], QString("None"));
            // Stored choice 3 ("7") is the right answer of the second item, wherever it is
            // shuffled to among A to C.
            QCOMPARE(printed.items[1][Letter(printed.key[1])], QString("7"));
        }
    }

    // An empty author, or a lone dash even with blanks around it, hides the author line; a dash
    // inside a name does not.
    void authorLine_data() {
        QTest::addColumn<QString>("author");
        QTest::addColumn<bool>("shown");
        QTest::addRow("a name") << "Zoe" << true;
        QTest::addRow("no author") << "" << false;
        QTest::addRow("a dash") << "-" << false;
        QTest::addRow("a dash in blanks") << "  -  " << false;
        QTest::addRow("a name with a dash") << "Anne-Marie" << true;
    }
    void authorLine() {
        QFETCH(QString, author);
        QuizDatabase database = GeneratedQuiz(1);
        database.Header.Author = author;
        const QString html = PrintedQuizHtml(database, 7);
        QTEST(html.contains("Author:"), "shown");
    }

    // Laid out on pages a few items high, every item's question and choices share one page.
    void noItemIsSplitByAPageBreak_data() {
        QTest::addColumn<QSizeF>("page");
        QTest::addRow("small") << QSizeF(360, 300);
        QTest::addRow("narrow") << QSizeF(260, 420);
        QTest::addRow("wide") << QSizeF(600, 260);
    }
    void noItemIsSplitByAPageBreak() {
        QFETCH(QSizeF, page);
        QTextDocument document;
        // Lays out 30 items with seed 99 on pages of the given size. Only a document with more
        // than three pages gives page breaks that can fall among the items.
        LayOutPrintedQuiz(document, GeneratedQuiz(30), 99, page);
        QVERIFY(document.pageCount() > 3);
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        int item = 0;
        int itemPage = -1;
        for (QTextBlock block = document.begin(); block.isValid() && !block.text().contains("Answer key");
             block = block.next()) {
            // A block whose text starts with the next number followed by "Definition" opens a new
            // item and clears the page that item was first seen on.
            if (block.text().startsWith(QString("%1. Definition").arg(item + 1))) {
                ++item;
                itemPage = -1;
            }
            const qreal blockTop = layout->blockBoundingRect(block).top();
            // Blocks before the first question (item 0) are not checked.
            for (int i = 0; item > 0 && i < block.layout()->lineCount(); ++i) {
                // Gives the page of a line from its absolute position. With a page 300 high, a
                // line at y = 650 falls on page 2, counting from 0.
                const int linePage = int((blockTop + block.layout()->lineAt(i).y()) / page.height());
                if (itemPage < 0)
                    itemPage = linePage;
                QVERIFY2(linePage == itemPage,
                         qPrintable(QString("item %1 crosses a page at \"%2\"").arg(item).arg(block.text())));
            }
        }
        // Reaching 30 shows that every item's start block was recognised before the key.
        QCOMPARE(item, 30);
    }

private:
    // Converts a key letter to an index: "A" gives 0 and "C" gives 2.
    static int Letter(const QString& letter) { return letter.front().unicode() - 'A'; }
};

QTEST_MAIN(tst_PrintedQuiz)
#include "tst_PrintedQuiz.moc"
