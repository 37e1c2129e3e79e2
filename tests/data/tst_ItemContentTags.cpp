// Resolving the structural markers of item texts for display.
#include "ItemContentTags.h"

#include <QTest>

using Slots = std::array<int, 4>;
// Registered so the four-slot array can be a QTest data column.
Q_DECLARE_METATYPE(Slots)

class tst_ItemContentTags : public QObject {
    Q_OBJECT
private slots:
    // Each '|' becomes CR LF, so two in a row give an empty line.
    void questionBreaks() { QCOMPARE(ExpandQuestionBreaks("One|Two||"), QString("One\r\nTwo\r\n\r\n")); }

    void staticChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("isStatic");
        // "<static>" counts in any case, but only at the very start of the choice and only when
        // complete.
        QTest::addRow("lower case") << "<static>All of them" << true;
        QTest::addRow("upper case") << "<STATIC>choice" << true;
        QTest::addRow("leading blank") << " <static>choice" << false;
        QTest::addRow("later in the text") << "All <static>" << false;
        QTest::addRow("too short") << "<static" << false;
    }
    void staticChoice() {
        QFETCH(QString, choice);
        QFETCH(bool, isStatic);
        QCOMPARE(IsStaticChoice(choice), isStatic);
    }

    void resolveStaticChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Slots>("slotOfChoice");
        QTest::addColumn<QString>("shown");
        QTest::addRow("letters of the slots")
            << "<static>Both <ans=1> and <ans=2>" << Slots{3, 1, 2, 4} << "Both C and A";
        QTest::addRow("no tags, trimmed")
            << "<static>  None of these  " << Slots{1, 2, 3, 4} << "None of these";
        QTest::addRow("choice 4 is always D") << "<static>Only <ans=4>" << Slots{2, 3, 1, 4} << "Only D";
        // A number outside 1 to 4 leaves just the number in place of the tag.
        QTest::addRow("out of range number") << "<static>See <ans=7>" << Slots{1, 2, 3, 4} << "See 7";
        QTest::addRow("same tag twice") << "<static><ans=2> or <ans=2>" << Slots{2, 3, 1, 4} << "C or C";
        QTest::addRow("case-sensitive tags")
            << "<static><ANS=1> <ans= 1>" << Slots{2, 1, 3, 4} << "<ANS=1  1";
        // Every '>' is removed, even one that belongs to no tag.
        QTest::addRow("every > goes") << "<static>5 > 3" << Slots{1, 2, 3, 4} << "5  3";
    }
    void resolveStaticChoice() {
        QFETCH(QString, choice);
        QFETCH(Slots, slotOfChoice);
        QFETCH(QString, shown);
        QCOMPARE(ResolveStaticChoice(choice, slotOfChoice), shown);
    }

    void answerPlaceholder_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("statement");
        QTest::addRow("first placeholder") << "Paris is the capital of [ans]."
                                           << "Paris is the capital of France.";
        QTest::addRow("any case") << "[ANS] is in Europe."
                                  << "France is in Europe.";
        // Only the first placeholder, found in any case, takes the answer.
        QTest::addRow("only the first") << "[ans] and [ans]"
                                        << "France and [ans]";
        QTest::addRow("no placeholder") << "Is it France?"
                                        << "Is it France?";
    }
    void answerPlaceholder() {
        QFETCH(QString, question);
        QFETCH(QString, statement);
        QCOMPARE(FillAnswerPlaceholder(question, "France"), statement);
    }

    void reviewPages_data() {
        QTest::addColumn<QString>("reviews");
        QTest::addColumn<QStringList>("pages");
        // A separator counts only on a line of its own, and the line breaks around it go with it.
        // An empty text has no pages, but a lone separator gives two empty ones.
        QTest::addRow("empty text has no pages") << "" << QStringList{};
        QTest::addRow("separator on its own line")
            << "One\r\n<separator>\r\nTwo" << QStringList{"One", "Two"};
        QTest::addRow("inline separator is text") << "One<separator>Two" << QStringList{"One<separator>Two"};
        QTest::addRow("empty pages count") << "\r\n<separator>\r\n" << QStringList{"", ""};
    }
    void reviewPages() {
        QFETCH(QString, reviews);
        QFETCH(QStringList, pages);
        QCOMPARE(SplitReviewPages(reviews), pages);
    }

    void pageHeader_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addRow("no header") << "Look again."
                                   << "Reviews"
                                   << "Look again.";
        QTest::addRow("header line") << "<header>Hints</header>\r\nLook again."
                                     << "Hints"
                                     << "Look again.";
        QTest::addRow("unclosed header") << "<header>Hints"
                                         << "<header>Hints"
                                         << "";
        QTest::addRow("header without its line break") << "<header>Hints</header>Look"
                                                       << "Hints"
                                                       << "ok";
    }
    void pageHeader() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const ReviewPage split = SplitPageHeader(page);
        QCOMPARE(split.title, title);
        QCOMPARE(split.body, body);
    }

    void listEntry() {
        QuizItem item;
        item.QuestionText = "Line one\r\nLine two";
        // CR LF become '|', the reverse of the question breaks, and a true/false item is prefixed
        // with "<mode=tf>".
        QCOMPARE(ListEntryText(item), QString("Line one|Line two"));
        item.QuestionMode = QuizItem::TrueFalse;
        QCOMPARE(ListEntryText(item), QString("<mode=tf>Line one|Line two"));
    }
};

QTEST_GUILESS_MAIN(tst_ItemContentTags)
#include "tst_ItemContentTags.moc"
