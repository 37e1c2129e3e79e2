// The printable quiz: header, numbered questions with their choices, statements, and the answer
// key on its own page.
#include "DatabaseFixtures.h"
#include "PrintedQuiz.h"

#include <QTest>

class tst_PrintedQuiz : public QObject {
    Q_OBJECT
private slots:
    void questionsAndKey() {
        QuizDatabase database;
        database.Header.Title = "Capitals  ";
        database.Header.Author = "Zoe <Miller>";
        database.Items = {
            MakeItem("Capital of <b>France</b>?", {"Paris", "Lyon", "Nice", "Lille"}, 1),
            MakeItem("\"Oslo is in Norway\" is [ans].", {"true", "false", "false", "false"}, 1, {},
                     QuizItem::TrueFalse),
            MakeItem("", {"a", "b", "c", "d"}, 1), // no question: left out, numbering goes on
            MakeItem("Rome lies on the [ans].", {"Po", "Tiber", "Arno", "Rhine"}, 2, {}, QuizItem::TrueFalse),
        };
        const QString html = PrintedQuizHtml(database);
        QVERIFY(html.contains("<h1>Capitals</h1>"));
        QVERIFY(html.contains("Author: Zoe &lt;Miller&gt;"));
        QVERIFY(html.contains("<b>1.</b> Capital of <b>France</b>?"));
        QVERIFY(html.contains("<td>A.&nbsp;</td><td>Paris</td>"));
        QVERIFY(html.contains("Oslo is in Norway"));
        QVERIFY(html.contains("True / False"));
        QVERIFY(html.contains("<b>3.</b> Rome lies on the _____."));
        const qsizetype key = html.indexOf("page-break-before: always;\">Answer key");
        QVERIFY(key > html.indexOf("Rome lies"));
        const QString answers = html.mid(key);
        QVERIFY(answers.contains("<b>1.</b>&nbsp;</td><td>A</td>"));
        QVERIFY(answers.contains("<b>2.</b>&nbsp;</td><td>True</td>"));
        QVERIFY(answers.contains("<b>3.</b>&nbsp;</td><td>B</td>"));
        QVERIFY(!answers.contains("<b>4.</b>"));
    }
};

QTEST_GUILESS_MAIN(tst_PrintedQuiz)
#include "tst_PrintedQuiz.moc"
