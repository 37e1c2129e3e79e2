// GIFT: the documented forms, a file as authors write it (comments, names, categories, feedback,
// escapes, HTML, missing words, every other question type), and what we write.
#include "InterchangeFixtures.h"
#include "QuizInterchange.h"

#include <QTest>

namespace {
// Builds the reason text for question types that are not imported, so expected notes can name the
// type without repeating the whole sentence.
QString OtherType(const QString& type) {
    return QString(
               "a question of the type \"%1\"; only multiple-choice and true/false questions are imported")
        .arg(type);
}
} // namespace

class tst_GiftFormat : public QObject {
    Q_OBJECT
private slots:
    void documentedForms_data() {
        QTest::addColumn<QByteArray>("gift");
        QTest::addColumn<QuizItem>("item");
        // The "::" name is dropped, and the "=" answer, first here, gives correct choice 1.
        QTest::addRow("multiple choice")
            << QByteArray("::Capital:: What is the capital of France? {=Paris ~Lyon ~Nice ~Lille}")
            << MakeItem("What is the capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 1);
        // The answers' place in the sentence becomes [ans] and the item turns True/False; "the
        // capital" is the second answer, hence 2.
        QTest::addRow("missing word")
            << QByteArray("Paris is {~a town =the capital ~a village ~a port} of France.")
            << MakeItem("Paris is [ans] of France.", {"a town", "the capital", "a village", "a port"}, 2, {},
                        QuizItem::TrueFalse);
        // {T} yields the quoted statement with choices true, false, false, false and choice 1
        // correct, since the statement is true.
        QTest::addRow("true/false") << QByteArray("The sky is blue. {T}")
                                    << MakeItem("\"The sky is blue.\" is [ans].",
                                                {"true", "false", "false", "false"}, 1, {},
                                                QuizItem::TrueFalse);
        // General feedback after "####" becomes the first review page; per-answer feedback after
        // "#" follows on a "Feedback" page as "answer: text" lines, with answers that have no
        // feedback left out and the pages joined by a CRLF separator line.
        QTest::addRow("feedback") << QByteArray(
                                         "Capital? {=Paris#Right! ~Lyon#No, that is a city in the south "
                                         "~Nice ~Lille ####Since 987.}")
                                  << MakeItem("Capital?", {"Paris", "Lyon", "Nice", "Lille"}, 1,
                                              "Since 987.\r\n<separator>\r\n<header>Feedback</header>\r\n"
                                              "Paris: Right!\r\nLyon: No, that is a city in the south");
    }
    void documentedForms() {
        QFETCH(QByteArray, gift);
        QFETCH(QuizItem, item);
        const ImportResult read = ImportQuizData(gift, QuizFormat::Gift);
        // Each row is imported on its own, so it must yield exactly that one item.
        QCOMPARE(read.items, QList<QuizItem>{item});
    }

    void fileAsAuthorsWriteIt() {
        const QByteArray file =
            "// Geography quiz, exported for class 7B\n"
            "$CATEGORY: $course$/Geography\n"
            "\n"
            "::Q1 Capital:: What is the capital of France? {\n"
            "\t=Paris#Right, Paris has been the capital since 987.\n"
            "\t~Lyon#No, Lyon is in the south-east.\n"
            "\t~Nice\n"
            "\t~Lille\n"
            "\t####Paris is also the largest city.\n"
            "}\n"
            "\n"
            "// A missing-word question\n"
            "::Q2:: The Seine flows {=through ~around ~under ~past} Paris.\n"
            "\n"
            "::Q3:: [html]Which river is the <b>longest</b> in <i>Europe</i>?{\n"
            "\t=Volga ~Danube ~Rhine ~Loire\n"
            "}\n"
            "\n"
            "::Q4:: Mount Everest is in the Alps.{FALSE#Wrong: it is in the Himalayas.#Right.}\n"
            "\n"
            "::Q5:: Name the capital of Spain. {=Madrid =madrid}\n"
            "\n"
            "::Q6:: How high is Mont Blanc in metres? {#4808:25}\n"
            "\n"
            "::Q7:: Match the countries and capitals. {\n"
            "\t=France -> Paris\n\t=Spain -> Madrid\n\t=Italy -> Rome\n"
            "}\n"
            "\n"
            "::Q8:: Describe the climate of Norway. {}\n"
            "\n"
            "::Q9:: Which are Scandinavian countries? {\n"
            "\t~%50%Norway\n\t~%50%Sweden\n\t~%-100%Spain\n\t~%-100%Italy\n"
            "}\n"
            "\n"
            "::Q10:: Which is the highest mountain? {=Everest ~K2 ~Kangchenjunga\n"
            "\n"
            "::Q11:: Time zone of Paris\\: UTC+1? Pick the offset \\{hours\\}. "
            "{=+1 ~+2#\\#no ~0 ~-1}\n"
            "\n"
            "::Q12:: Best answer? {=A ~%50%B ~C ~D}\n"
            "\n"
            "Just a sentence without answers.\n";
        const ImportResult read = ImportQuizData(file, QuizFormat::Gift);
        // Six questions survive, in file order: the tab-indented multi-line answers, the missing
        // word, the [html] question with its tags kept, the false statement, the resolved escapes
        // and the dropped partial credit. The false statement gets choices true, false, true, true
        // with choice 2 correct, because only "... is false." is a right claim. In {FALSE#...#...}
        // the first feedback is listed under True and the second under False.
        const QList<QuizItem> expected{
            MakeItem("What is the capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 1,
                     "Paris is also the largest city.\r\n<separator>\r\n<header>Feedback</header>\r\n"
                     "Paris: Right, Paris has been the capital since 987.\r\nLyon: No, Lyon is in the "
                     "south-east."),
            MakeItem("The Seine flows [ans] Paris.", {"through", "around", "under", "past"}, 1, {},
                     QuizItem::TrueFalse),
            MakeItem("Which river is the <b>longest</b> in <i>Europe</i>?",
                     {"Volga", "Danube", "Rhine", "Loire"}, 1),
            MakeItem("\"Mount Everest is in the Alps.\" is [ans].", {"true", "false", "true", "true"}, 2,
                     "<header>Feedback</header>\r\nTrue: Wrong: it is in the Himalayas.\r\nFalse: Right.",
                     QuizItem::TrueFalse),
            MakeItem("Time zone of Paris: UTC+1? Pick the offset {hours}.", {"+1", "+2", "0", "-1"}, 1,
                     "<header>Feedback</header>\r\n+2: #no"),
            MakeItem("Best answer?", {"A", "B", "C", "D"}, 1),
        };
        QCOMPARE(read.items, expected);
        QCOMPARE(
            NoteLines(read.report.notes),
            QStringList({
                "2 skipped: a category, not a question",
                "19 changed: true/false statement (false) became the True/False item '\"...\" is [ans].'",
                "21 skipped: " + OtherType("short answer"),
                "23 skipped: " + OtherType("numerical"),
                "25 skipped: " + OtherType("matching"),
                "31 skipped: " + OtherType("essay"),
                "33 skipped: several right answers; an item has exactly one",
                "40 skipped: the \"{\" of the answers has no closing \"}\"",
                "44 changed: partial credit for \"B\" dropped; it counts as wrong",
                "46 skipped: no answers in braces: a description, not a question",
            }));
    }

    // Each question that cannot be read is reported at its first line; the others still come.
    void syntaxSkips_data() {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QString>("reason");
        QTest::addRow("name not closed")
            << QByteArray("::Q1 Capital? {=a ~b ~c ~d}") << "the name has no closing \"::\"";
        // An unescaped "{" before the closing brace is an error; written as \{ it would be plain
        // text.
        QTest::addRow("brace inside the answers")
            << QByteArray("Capital? {=a {~b ~c ~d}")
            << "a \"{\" inside the answers (write \\{ for the character)";
        // Only one brace set per question is allowed, even when the second one looks valid.
        QTest::addRow("two sets of answers")
            << QByteArray("Capital {=a ~b ~c ~d} and {=e ~f}") << "more than one set of answers in braces";
        QTest::addRow("answer without a marker")
            << QByteArray("Capital? {Paris ~b ~c ~d}") << "the answers must each start with \"=\" or \"~\"";
    }
    void syntaxSkips() {
        QFETCH(QByteArray, question);
        QFETCH(QString, reason);
        const ImportResult read =
            ImportQuizData("// first\n\n" + question + "\n\nLast? {=a ~b ~c ~d}\n", QuizFormat::Gift);
        QCOMPARE(read.items, QList<QuizItem>{MakeItem("Last?", {"a", "b", "c", "d"}, 1)});
        QCOMPARE(NoteLines(read.report.notes), QStringList{"3 skipped: " + reason});
    }

    void writesGift() {
        const QList<QuizItem> items = EveryKindOfItem();
        // The items go out in this order, so note positions count from 1 within this list: the
        // static-choice item is the fourth.
        const ExportedData written = ExportQuizData(
            {items[PlainItem], items[GapItem], items[StatementItem], items[StaticItem], items[SpecialsItem]},
            QuizFormat::Gift);
        // Two items get an [html] prefix. Answers go one per tab-indented line, with "=" on the
        // right one. Reviews follow "####", a page header becoming <h3> and a page break <hr>. The
        // gap item is written as a missing-word sentence and the statement as {TRUE}. GIFT
        // specials get a backslash, and HTML specials become entities whose "#" is escaped too. A
        // tab becomes &\#9;, and "//" inside a line is left as it is.
        QCOMPARE(
            QString::fromUtf8(written.data),
            QString("[html]What is the capital of France? {\n"
                    "\t=Paris\n\t~Lyon\n\t~Nice\n\t~Lille\n"
                    "\t####<h3>Hint</h3>Think of the Eiffel tower.<hr>Page two\n"
                    "}\n\n"
                    "Paris is the capital of {\n\t=France\n\t~Spain\n\t~Italy\n\t~Peru\n}.\n\n"
                    "The sky is blue. {TRUE}\n\n"
                    "Which are even? {\n\t~2\n\t~4\n\t~7\n\t=Both A and B\n}\n\n"
                    "[html]Is 3 &lt; 5 &gt; 2? \\{braces\\} \\~tilde \\=equals \\#hash\\: colon &amp; amp "
                    "// not a comment {\n"
                    "\t~a, b\n\t=say &quot;hi&quot;\n\t~&\\#37;5;x -&gt; y\n\t~x &lt; y\n"
                    "\t####Tab&\\#9;here &amp; &quot;quotes&quot;\n"
                    "}\n\n"));
        // Only the static choice earns a note; escaping, [html] and the missing-word form pass
        // silently.
        QCOMPARE(
            NoteLines(written.report.notes),
            QStringList{"4 changed: static choice D written as the text it shows; other tools may move it"});
    }
};

QTEST_GUILESS_MAIN(tst_GiftFormat)
#include "tst_GiftFormat.moc"
