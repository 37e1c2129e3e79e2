// The Quiz Generator's rules: the delimiter options, splitting a source into entries, raising the
// first letter, the random picks, the progress figures and whole generations.
#include "Fakes.h"
#include "QuizGeneration.h"

#include <QTest>

Q_DECLARE_METATYPE(GeneratorDelimiters)

namespace {
const GeneratorDelimiters Defaults;

QStringList Column(const QList<QuizItem>& items, int choice) {
    QStringList texts;
    for (const QuizItem& item : items)
        texts.append(choice == 0 ? item.QuestionText : item.Choice(choice));
    return texts;
}
} // namespace

class tst_QuizGeneration : public QObject {
    Q_OBJECT

private slots:
    void delimiters() {
        QCOMPARE(WordDefDelimiterOf("[tab]"), QString("\t"));
        QCOMPARE(WordDefDelimiterOf("x[tab]\\n"), QString("x\t\\n"));
        QCOMPARE(DefWordDelimiterOf("\\n"), QString("\r\n"));
        QCOMPARE(DefWordDelimiterOf("\\n\\N"), QString("\r\n\r\n"));
        QCOMPARE(DefWordDelimiterOf("[tab];"), QString("[tab];"));
    }

    void splitEntries_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QStringList>("entries");
        QTest::addRow("lines") << "a\tb\r\nc\td"
                               << "\r\n"
                               << QStringList{"a\tb", "c\td"};
        QTest::addRow("last line ended") << "a\tb\r\n"
                                         << "\r\n"
                                         << QStringList{"a\tb"};
        QTest::addRow("last entry of blanks") << "a\tb\r\n   "
                                              << "\r\n"
                                              << QStringList{"a\tb"};
        QTest::addRow("only the last empty entry goes") << "a\r\n\r\nb\r\n\r\n"
                                                        << "\r\n"
                                                        << QStringList{"a", "", "b", ""};
        QTest::addRow("blank lines between entries") << "a\r\nmore\r\n\r\nb"
                                                     << "\r\n\r\n"
                                                     << QStringList{"a\r\nmore", "b"};
        QTest::addRow("no delimiter") << "a b"
                                      << ";" << QStringList{"a b"};
    }
    void splitEntries() {
        QFETCH(QString, source);
        QFETCH(QString, delimiter);
        QTEST(SplitEntries(source, delimiter), "entries");
    }

    void capitaliseFirst_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("blanks trimmed, first raised") << "  apple pie "
                                                      << "Apple pie";
        QTest::addRow("rest unchanged") << "iPHONE"
                                        << "IPHONE";
        QTest::addRow("tabs are not blanks") << "\tapple"
                                             << "\tapple";
        QTest::addRow("line break stays") << "two\r\nlines"
                                          << "Two\r\nlines";
        QTest::addRow("accented") << QString::fromUtf8("élan") << QString::fromUtf8("Élan");
        QTest::addRow("empty") << "   "
                               << "";
    }
    void capitaliseFirst() {
        QFETCH(QString, text);
        QTEST(CapitaliseFirst(text), "expected");
    }

    void pickEntry_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("picked");
        QTest::addRow("first") << 0.0 << 5 << 0;
        QTest::addRow("last") << 0.9999 << 5 << 4;
        QTest::addRow("half goes down to even") << 0.125 << 5 << 0;
        QTest::addRow("half goes up to even") << 0.375 << 5 << 2;
        QTest::addRow("above a half") << 0.13 << 5 << 1;
        QTest::addRow("single entry") << 0.7 << 1 << 0;
    }
    void pickEntry() {
        QFETCH(double, r);
        QFETCH(int, entries);
        QTEST(PickEntry(r, entries), "picked");
    }

    void progress() {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(ProgressCaption(0, 3, english), QString("Generating 1 of 3"));
        QCOMPARE(ProgressCaption(1233, 10000, english), QString("Generating 1,234 of 10,000"));
        QCOMPARE(ProgressValue(300, 0, 4), 0);
        QCOMPARE(ProgressValue(300, 1, 4), 100);
        QCOMPARE(ProgressValue(300, 3, 4), 300);
        QCOMPARE(ProgressValue(10, 1, 5), 2); // 2.5 to the even neighbour
        QCOMPARE(ProgressValue(300, 0, 1), 300);
        QCOMPARE(CountLabelCaption(0), QString("Question &List (0):"));
    }

    void twoPairs() {
        ScriptedRandom random;
        random.sequence = {0.0, 0.9, 0.5};
        const GeneratedQuiz quiz = GenerateQuiz("Cat\tA small pet\r\nDog\tA loyal pet", Defaults, random);
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(quiz.items.size(), 2);
        QCOMPARE(Column(quiz.items, 0), (QStringList{"A small pet", "A loyal pet"}));
        QCOMPARE(Column(quiz.items, 1), (QStringList{"Cat", "Dog"}));
        // Draws 0, 0.9, 0.5 give entries 0, 1, 0 (a half to the even neighbour), then again.
        QCOMPARE(Column(quiz.items, 2), (QStringList{"Cat", "Cat"}));
        QCOMPARE(Column(quiz.items, 3), (QStringList{"Dog", "Dog"}));
        QCOMPARE(Column(quiz.items, 4), (QStringList{"Cat", "Cat"}));
        for (const QuizItem& item : quiz.items) {
            QCOMPARE(item.CorrectChoice, 1);
            QCOMPARE(item.QuestionMode, QuizItem::MultipleChoice);
            QCOMPARE(item.ReviewsText, QString());
        }
        QCOMPARE(quiz.entries, (QList<ToolsListEntry>{{"A small pet", 1}, {"A loyal pet", 2}}));
    }

    void sources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<GeneratorDelimiters>("delimiters");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("listed");
        QTest::addRow("ending with a line break")
            << "Cat\tpet\r\n"
            << Defaults << QStringList{"Pet"} << QStringList{"Cat"} << QList<int>{1};
        QTest::addRow("blank line in the middle")
            << "cat\tpet\r\n\r\ncow\tfarm animal" << Defaults << QStringList{"Pet", "", "Farm animal"}
            << QStringList{"Cat", "", "Cow"} << QList<int>{1, 3};
        QTest::addRow("custom hyphen") << "apple - fruit" << GeneratorDelimiters{"-", "\r\n"}
                                       << QStringList{"Fruit"} << QStringList{"Apple"} << QList<int>{1};
        QTest::addRow("a second delimiter ends the definition")
            << "sun\tstar\tignored" << Defaults << QStringList{"Star"} << QStringList{"Sun"} << QList<int>{1};
        QTest::addRow("comma and semicolon")
            << "cat,pet;dog,animal" << GeneratorDelimiters{",", ";"} << QStringList{"Pet", "Animal"}
            << QStringList{"Cat", "Dog"} << QList<int>{1, 2};
        QTest::addRow("line breaks in an entry")
            << "big cat\r\n(wild)\tlives\r\nin Africa\r\n\r\nx\ty" << GeneratorDelimiters{"\t", "\r\n\r\n"}
            << QStringList{"Lives|in Africa", "Y"} << QStringList{"Big cat\r\n(wild)", "X"}
            << QList<int>{1, 2};
        QTest::addRow("no word-definition delimiter anywhere")
            << "one\r\ntwo" << Defaults << QStringList{"", ""} << QStringList{"", ""} << QList<int>{};
    }
    void sources() {
        QFETCH(QString, source);
        QFETCH(GeneratorDelimiters, delimiters);
        ScriptedRandom random;
        const GeneratedQuiz quiz = GenerateQuiz(source, delimiters, random);
        QTEST(Column(quiz.items, 0), "questions");
        QTEST(Column(quiz.items, 1), "words");
        QList<int> listed;
        for (const ToolsListEntry& entry : quiz.entries) {
            QCOMPARE(entry.text, quiz.items[entry.itemIndex - 1].QuestionText);
            listed.append(entry.itemIndex);
        }
        QTEST(listed, "listed");
    }

    // A pick may land on an entry without a delimiter: its whole text, raised, is the choice.
    void picksFromAnyEntry() {
        ScriptedRandom random;
        random.sequence = {0.99};
        const GeneratedQuiz quiz = GenerateQuiz("cat\tpet\r\n just words ", Defaults, random);
        QCOMPARE(quiz.items[0].Choices,
                 (std::array<QString, 4>{"Cat", "Just words", "Just words", "Just words"}));
        QCOMPARE(quiz.items[1], QuizItem{});
    }

    void singlePair() {
        ScriptedRandom random;
        random.sequence = {0.3, 0.99};
        const GeneratedQuiz quiz = GenerateQuiz("sole\tonly one", Defaults, random);
        QCOMPARE(quiz.items[0].Choices, (std::array<QString, 4>{"Sole", "Sole", "Sole", "Sole"}));
    }
};

QTEST_GUILESS_MAIN(tst_QuizGeneration)
#include "tst_QuizGeneration.moc"
