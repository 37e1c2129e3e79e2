// The Quiz Generator's rules: the delimiter options, splitting a source into entries, raising the
// first letter, the random picks, the progress figures and whole generations with their steps.
#include "Fakes.h"
#include "QuizGeneration.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <new>

// Drives the quiz generation functions through Qt Test data-driven slots: each *_data slot fills a
// table of rows, and its paired slot fetches one row, calls the code under test and compares the
// result with the expected column. Whole generations are run with one of two random sources.
// ScriptedRandom replays a fixed sequence and counts its draws and re-seeds. LoggingRandom writes
// each re-seed and draw into a text log, and the step callback writes entry numbers into the same
// log, so the order of re-seed, step reports and draws can be checked as one string. Column
// flattens items into one field per item for comparison, and registering GeneratorDelimiters as a
// metatype lets it serve as a column type.
Q_DECLARE_METATYPE(GeneratorDelimiters)

namespace {
// The sources passed with Defaults separate word from definition by a tab and entries by CRLF, and
// the rows expect those two to split them.
const GeneratorDelimiters Defaults;

// Writes what the generation does into a log: "R" for a re-seed, " d" for each draw (further ones in
// a row add "d"), and the steps as " N"; the draw numbered `failAt` runs out of memory.
class LoggingRandom : public RandomSource {
public:
    QString log;
    // Counts every Next call, including the one that throws.
    int draws = 0;
    // 0 never matches, because draws is at least 1 after the increment, so the default never
    // fails.
    int failAt = 0;

    double Next() override {
        // A draw right after another adds only "d", so the three draws of one item log as " ddd"
        // and the steps rows can count draws per item.
        log += log.endsWith('d') ? "d" : " d";
        // The log is written before this check, so the failing draw still shows: with failAt 5,
        // draws 1 to 3 make the first item and draw 5 is the second draw of the next, giving "
        // dd".
        if (++draws == failAt)
            throw std::bad_alloc();
        // A fixed value keeps the picks repeatable; the steps rows compare the questions and the
        // log, not the choices.
        return 0.5;
    }
    // There is no space before "R", so a log starts "R" and the first step follows as " 0".
    void Reseed() override { log += "R"; }
};

// Field 0 is the question text and 1 to 4 go through Choice, which the rows treat as 1-based, with
// choice 1 the entry's own word.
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
    // Each option translates only its own markers: "[tab]" becomes a tab in the word-definition
    // delimiter while "\\n" stays literal there, and "\\n" or "\\N" becomes CRLF in the
    // definition-word delimiter while "[tab]" stays literal.
    void delimiters() {
        QCOMPARE(WordDefDelimiterOf("[tab]"), QString("\t"));
        QCOMPARE(WordDefDelimiterOf("x[tab]\\n"), QString("x\t\\n"));
        QCOMPARE(DefWordDelimiterOf("\\n"), QString("\r\n"));
        QCOMPARE(DefWordDelimiterOf("\\n\\N"), QString("\r\n\r\n"));
        QCOMPARE(DefWordDelimiterOf("[tab];"), QString("[tab];"));
    }

    // Only a last entry that is empty or all spaces is dropped: "a\r\n\r\nb\r\n\r\n" splits into
    // a, "", b, "", "" and loses just the final "".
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
        // QTEST compares the result with the named column of the current row.
        QTEST(SplitEntries(source, delimiter), "entries");
    }

    // Only spaces are trimmed, as the tab row shows, and only the first character is raised, so a
    // leading tab leaves the text as it is and all spaces give an empty string.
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

    // The rows fit rounding r times (entries - 1) to the nearest index with ties to even: 0.125 ×
    // 4 = 0.5 gives 0, 0.375 × 4 = 1.5 gives 2, 0.13 × 4 = 0.52 gives 1 and 0.9999 × 4 = 3.9996
    // gives 4.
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
        // The caption shows the index plus one, with the locale's grouping, so index 1233 of 10000
        // reads "1,234 of 10,000".
        QCOMPARE(ProgressCaption(0, 3, english), QString("Generating 1 of 3"));
        QCOMPARE(ProgressCaption(1233, 10000, english), QString("Generating 1,234 of 10,000"));
        // The value is max × index / (count - 1): 300 × 1/3 = 100 and 10 × 1/4 = 2.5, which
        // becomes 2; a single entry gives the full 300 instead of dividing by zero.
        QCOMPARE(ProgressValue(300, 0, 4), 0);
        QCOMPARE(ProgressValue(300, 1, 4), 100);
        QCOMPARE(ProgressValue(300, 3, 4), 300);
        QCOMPARE(ProgressValue(10, 1, 5), 2); // 2.5 to the even neighbour
        QCOMPARE(ProgressValue(300, 0, 1), 300);
        // The "&" marks the label's keyboard shortcut letter in Qt.
        QCOMPARE(CountLabelCaption(0), QString("Question &List (0):"));
    }

    void fourPairs() {
        ScriptedRandom random;
        random.sequence = {0.0, 0.9, 0.5};
        // Definitions become questions and words become choices, both with the first letter raised
        // ("cow" gives "Cow", "gives milk" gives "Gives milk"), and every item gets the same three
        // picks from the sequence.
        const GeneratedQuiz quiz = GenerateQuiz(
            "Cat\tA small pet\r\nDog\tA loyal pet\r\ncow\tgives milk\r\nHen\tlays eggs", Defaults, random);
        // A generation re-seeds exactly once.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(quiz.items.size(), 4);
        QCOMPARE(Column(quiz.items, 0),
                 (QStringList{"A small pet", "A loyal pet", "Gives milk", "Lays eggs"}));
        QCOMPARE(Column(quiz.items, 1), (QStringList{"Cat", "Dog", "Cow", "Hen"}));
        // Each draw picks among the words not yet in the item: 0 the first of three, 0.9 the last
        // of two (a half and more rounds up), 0.5 the one left (0.5 of nothing rounds to 0).
        QCOMPARE(Column(quiz.items, 2), (QStringList{"Dog", "Cat", "Cat", "Cat"}));
        QCOMPARE(Column(quiz.items, 3), (QStringList{"Hen", "Hen", "Hen", "Cow"}));
        QCOMPARE(Column(quiz.items, 4), (QStringList{"Cow", "Cow", "Dog", "Dog"}));
        // Every item has its own word at choice 1, is multiple choice and has no reviews text.
        for (const QuizItem& item : quiz.items) {
            QCOMPARE(item.CorrectChoice, 1);
            QCOMPARE(item.QuestionMode, QuizItem::MultipleChoice);
            QCOMPARE(item.ReviewsText, QString());
        }
        QCOMPARE(quiz.entries.size(), 4);
        // Each list entry pairs a question with the 1-based number of its item.
        QCOMPARE(quiz.entries.first(), (ListEntry{"A small pet", 1}));
    }

    // Word lists full of repeats, in any letter case, with blank words and stray lines, under
    // random draws: every item made has four choices a student can tell apart, its own word
    // first, the others words of the list.
    void choicesAreAlwaysDistinct_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 8; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void choicesAreAlwaysDistinct() {
        QFETCH(quint32, seed);
        // A fixed seed per row keeps every round repeatable while still mixing letter cases, blank
        // words and stray lines.
        QRandomGenerator generator(seed);
        const QStringList vocabulary{"cat", "Cat", "CAT", "dog", "cow", "hen", "", " ", "ox", "Ox"};
        for (int round = 0; round < 40; ++round) {
            QString source;
            QSet<QString> words;
            // bounded excludes its upper limit, so a round has 1 to 12 entries.
            const int entries = 1 + generator.bounded(12);
            for (int n = 0; n < entries; ++n) {
                const QString word = vocabulary[generator.bounded(int(vocabulary.size()))];
                // About one entry in six is a stray line with no tab.
                const bool stray = generator.bounded(6) == 0;
                source += stray ? word + "\r\n" : word + "\tdefinition\r\n";
                // words holds the distinct non-blank words in lower case, the count that must
                // reach four for a quiz to be made.
                if (!word.trimmed().isEmpty())
                    words.insert(word.toLower());
            }
            ScriptedRandom random;
            for (int n = 0; n < 30; ++n)
                random.sequence.append(generator.bounded(1.0));
            const GeneratedQuiz quiz = GenerateQuiz(source, Defaults, random);
            // Fewer than four distinct words must refuse the whole generation and leave no items
            // at all.
            QCOMPARE(quiz.tooFewWords, words.size() < 4);
            QCOMPARE(quiz.items.isEmpty(), quiz.tooFewWords);
            for (const ListEntry& entry : quiz.entries) {
                const QuizItem& item = quiz.items[entry.itemIndex - 1];
                QSet<QString> shown;
                for (const QString& choice : item.Choices) {
                    shown.insert(choice.toLower());
                    // An empty choice is let through; any other must be one of the list's words in
                    // some letter case.
                    QVERIFY2(choice.isEmpty() || words.contains(choice.toLower()), qPrintable(choice));
                }
                // Four distinct lower-cased choices mean no two choices differ only by case.
                QVERIFY2(shown.size() == 4, qPrintable(source));
                // The first choice is the text before the first tab of the same source entry,
                // raised.
                QCOMPARE(
                    item.Choice(1),
                    CapitaliseFirst(SplitEntries(source, "\r\n")[entry.itemIndex - 1].section('\t', 0, 0)));
            }
        }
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
        // "apple - fruit" gives "Apple" and "Fruit", so the spaces around the delimiter are
        // trimmed from both sides.
        QTest::addRow("custom hyphen") << "apple - fruit" << GeneratorDelimiters{"-", "\r\n"}
                                       << QStringList{"Fruit"} << QStringList{"Apple"} << QList<int>{1};
        QTest::addRow("a second delimiter ends the definition")
            << "sun\tstar\tignored" << Defaults << QStringList{"Star"} << QStringList{"Sun"} << QList<int>{1};
        QTest::addRow("comma and semicolon")
            << "cat,pet;dog,animal" << GeneratorDelimiters{",", ";"} << QStringList{"Pet", "Animal"}
            << QStringList{"Cat", "Dog"} << QList<int>{1, 2};
        // A line break inside a definition shows as "|" in the question, while one inside the word
        // is kept as CRLF.
        QTest::addRow("line breaks in an entry")
            << "big cat\r\n(wild)\tlives\r\nin Africa\r\n\r\nx\ty" << GeneratorDelimiters{"\t", "\r\n\r\n"}
            << QStringList{"Lives|in Africa", "Y"} << QStringList{"Big cat\r\n(wild)", "X"}
            << QList<int>{1, 2};
        // Entries without the delimiter still take item slots but get no list entry.
        QTest::addRow("no word-definition delimiter anywhere")
            << "one\r\ntwo" << Defaults << QStringList{"", ""} << QStringList{"", ""} << QList<int>{};
    }
    void sources() {
        QFETCH(QString, source);
        QFETCH(GeneratorDelimiters, delimiters);
        // Four pairs ahead of the source give every item enough different words; the rows look at
        // what follows them.
        QString fillers;
        for (int n = 1; n <= 4; ++n)
            fillers += QString("w%1").arg(n) + delimiters.wordDef + "d" + delimiters.defWord;
        ScriptedRandom random;
        const GeneratedQuiz quiz = GenerateQuiz(fillers + source, delimiters, random);
        // Dropping the first four items leaves only those made from the row's source.
        const QList<QuizItem> items = quiz.items.mid(4);
        QTEST(Column(items, 0), "questions");
        QTEST(Column(items, 1), "words");
        QList<int> listed;
        for (const ListEntry& entry : quiz.entries.mid(4)) {
            QCOMPARE(entry.text, quiz.items[entry.itemIndex - 1].QuestionText);
            // Subtracting the four fillers numbers the listed items from the source's own first
            // entry.
            listed.append(entry.itemIndex - 4);
        }
        QTEST(listed, "listed");
    }

    // A pick may land on an entry without a delimiter: its whole text, raised, is the choice.
    void picksFromAnyEntry() {
        ScriptedRandom random;
        random.sequence = {0.99};
        const GeneratedQuiz quiz =
            GenerateQuiz("cat\tpet\r\n just words \r\ncow\tmilk\r\nhen\teggs", Defaults, random);
        QCOMPARE(quiz.items[0].Choices, (std::array<QString, 4>{"Cat", "Hen", "Cow", "Just words"}));
        // The stray entry's item stays a default QuizItem.
        QCOMPARE(quiz.items[1], QuizItem{});
    }

    // Every entry is reported before it is made, skipped ones too, after the re-seed; a step that
    // says stop ends the generation before its entry, and memory running out ends it where it was.
    void steps_data() {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("failAtDraw");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<bool>("stopped");
        // The stray second entry still reports its step (" 2") but draws nothing, and each of the
        // four pairs takes three draws.
        QTest::addRow("whole") << -1 << 0 << "R 0 ddd 1 2 ddd 3 ddd 4 ddd"
                               << QStringList{"1", "", "2", "3", "4"} << QList<int>{1, 3, 4, 5} << false;
        QTest::addRow("stopped before the first")
            << 0 << 0 << "R 0" << QStringList(5) << QList<int>{} << true;
        QTest::addRow("stopped at a skipped entry")
            << 1 << 0 << "R 0 ddd 1" << QStringList{"1", "", "", "", ""} << QList<int>{1} << true;
        QTest::addRow("stopped part-way")
            << 3 << 0 << "R 0 ddd 1 2 ddd 3" << QStringList{"1", "", "2", "", ""} << QList<int>{1, 3} << true;
        QTest::addRow("stopped before the last")
            << 4 << 0 << "R 0 ddd 1 2 ddd 3 ddd 4" << QStringList{"1", "", "2", "3", ""}
            << QList<int>{1, 3, 4} << true;
        QTest::addRow("memory runs out in the second item")
            << -1 << 5 << "R 0 ddd 1 2 dd" << QStringList{"1", "", "", "", ""} << QList<int>{1} << false;
    }
    void steps() {
        QFETCH(int, stopAt);
        QFETCH(int, failAtDraw);
        // Five entries, the second a stray line, so the callback should always be told a count of
        // 5.
        const QuizGeneration generation("a\t1\r\nstray\r\nb\t2\r\nc\t3\r\nd\t4", Defaults);
        LoggingRandom random;
        random.failAt = failAtDraw;
        // The callback gets the 0-based entry about to be made and the entry count; returning
        // false stops the generation.
        const GeneratedQuiz quiz = GenerateQuiz(generation, random, [&](int entry, int count) {
            if (count != 5)
                qWarning("told %d entries", count);
            random.log += QString(" %1").arg(entry);
            // stopAt -1 never matches, so the whole source is generated.
            return entry != stopAt;
        });
        QTEST(random.log, "log");
        QTEST(Column(quiz.items, 0), "questions");
        QList<int> listed;
        for (const ListEntry& entry : quiz.entries) {
            QCOMPARE(entry.text, quiz.items[entry.itemIndex - 1].QuestionText);
            listed.append(entry.itemIndex);
        }
        QTEST(listed, "listed");
        QTEST(quiz.stopped, "stopped");
        // A failed draw reports OutOfMemory, yet stopped stays false, as the memory row expects.
        QCOMPARE(quiz.error, failAtDraw > 0 ? ToolsError::OutOfMemory : ToolsError::None);
        QVERIFY(!quiz.tooFewWords);
    }

    void tooFewDifferentWordsMakeNothing_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("words");
        QTest::addRow("a single pair") << "sole\tonly one" << 1;
        // "cat"/"CAT" and "dog"/"Dog" count once each, leaving three distinct words.
        QTest::addRow("repeats in another case") << "cat\ta\r\nCAT\tb\r\ndog\tc\r\nDog\td\r\nhen\te" << 3;
        // A word that is empty or only a space does not count.
        QTest::addRow("blank words") << "\ta\r\n \tb\r\ncat\tc\r\ndog\td\r\ncow\te" << 3;
    }
    void tooFewDifferentWordsMakeNothing() {
        QFETCH(QString, source);
        QFETCH(int, words);
        QCOMPARE(QuizGeneration(source, Defaults).DistinctWordCount(), words);
        ScriptedRandom random;
        const GeneratedQuiz quiz = GenerateQuiz(source, Defaults, random);
        QVERIFY(quiz.tooFewWords);
        QVERIFY(quiz.items.isEmpty() && quiz.entries.isEmpty());
        // The refusal comes before any draw or re-seed.
        QCOMPARE(random.next, 0);
        QCOMPARE(random.reseeds, 0);
        bool stepped = false;
        // The overload with a step callback must refuse as well, without reporting a single step.
        const GeneratedQuiz refused = GenerateQuiz(QuizGeneration(source, Defaults), random, [&](int, int) {
            stepped = true;
            return true;
        });
        QVERIFY(refused.tooFewWords && refused.items.isEmpty() && !stepped);
    }
};

// QTEST_GUILESS_MAIN supplies main without a GUI application, and the moc include adds the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(tst_QuizGeneration)
#include "tst_QuizGeneration.moc"
