// The bulk text editor's pass over the Designer's list: which texts each operation reaches, the
// counts, the list entries rewritten, a pass that stops on an error, the checks before a pass and
// the summary message.
#include "BulkEdit.h"
#include "DatabaseFixtures.h"
#include "FakeToolsDesigner.h"

#include <QTest>

// Declared so these types can be used as test data columns and in QTEST comparisons.
Q_DECLARE_METATYPE(BulkEditSettings)
Q_DECLARE_METATYPE(BulkEditCounts)
Q_DECLARE_METATYPE(ToolsError)
Q_DECLARE_METATYPE(EditorFocus)

namespace {
using Choices = std::array<QString, 4>;

// Two multiple-choice items and a True/False one, listed in an order that is not the item order.
QuizDatabase Fixture() {
    QuizDatabase database;
    database.Items = {
        MakeItem("The cat\\nsat", {"cat", "Cat food", "concat", "[tab]"}, 2, "The cat\\nreview"),
        MakeItem("No match.|(here)", {"dog", "bird", "fish", "cow"}, 1),
        MakeItem("Cats are [ans].", {"pets", "wild", "", ""}, 1, {}, QuizItem::TrueFalse),
    };
    return database;
}

// List order 3, 1, 2: row 0 shows item 3, so rows and item numbers never agree and a pass must go
// through itemIndex.
QList<ListEntry> ListOf(const QuizDatabase& database) {
    return {{ListEntryText(database.Item(3)), 3},
            {ListEntryText(database.Item(1)), 1},
            {ListEntryText(database.Item(2)), 2}};
}

// Every other setting keeps the value it has in BulkEditSettings{}.
BulkEditSettings Replace(const QString& find, const QString& replacement, bool wholeWord = false) {
    BulkEditSettings settings;
    settings.replace = true;
    settings.findText = find;
    settings.replacement = replacement;
    settings.wholeWord = wholeWord;
    return settings;
}
} // namespace

class tst_BulkEdit : public QObject {
    Q_OBJECT

private slots:
    void pass_data() {
        QTest::addColumn<BulkEditSettings>("settings");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<Choices>("choices1");
        QTest::addColumn<BulkEditCounts>("counts");
        const Choices unchanged{"cat", "Cat food", "concat", "[tab]"};
        const QString question2 = "No match.|(here)";

        // With the default find text and replacement, the literal backslash-n marker in question 1
        // becomes "|". Only that question changes, so the counts are one question and no choices.
        QTest::addRow("defaults replace \\n by a line break")
            << BulkEditSettings{.replace = true} << QStringList{"The cat|sat", question2, "Cats are [ans]."}
            << unchanged << BulkEditCounts{1, 0};
        // Counts are texts changed, not occurrences: questions 1 and 3 give 2, and the choices
        // cat, Cat food and concat give 3. Since the search is not whole word, concat becomes
        // condog.
        QTest::addRow("every occurrence, any case")
            << Replace("CAT", "dog") << QStringList{"The dog\\nsat", question2, "dogs are [ans]."}
            << Choices{"dog", "dog food", "condog", "[tab]"} << BulkEditCounts{2, 3};
        BulkEditSettings exactCase = Replace("Cat", "dog");
        exactCase.ignoreCase = false;
        // With case kept, "Cat" matches only in "Cats are" and "Cat food"; "The cat" and the
        // choice "cat" stay.
        QTest::addRow("exact case") << exactCase << QStringList{"The cat\\nsat", question2, "dogs are [ans]."}
                                    << Choices{"cat", "dog food", "concat", "[tab]"} << BulkEditCounts{1, 1};
        // In whole-word mode the backslash after "cat" ends the word, while "Cats" and "concat" do
        // not match. The replacement "[tab]" becomes a real tab in the question but stays as typed
        // in the choices.
        QTest::addRow("whole word: a tab in questions, the marker text in choices")
            << Replace("cat", "[tab]", true) << QStringList{"The \t\\nsat", question2, "Cats are [ans]."}
            << Choices{"[tab]", "[tab] food", "concat", "[tab]"} << BulkEditCounts{1, 2};
        BulkEditSettings newlineMarker = Replace("[newline]", " / ", true);
        newlineMarker.applyToChoices = false;
        // In question text "|" is the line break, and whole-word mode finds it through
        // "[newline]"; with choices off, the choice count stays 0.
        QTest::addRow("whole word searches [newline] as a line break")
            << newlineMarker << QStringList{"The cat\\nsat", "No match. / (here)", "Cats are [ans]."}
            << unchanged << BulkEditCounts{1, 0};
        newlineMarker.wholeWord = false;
        // The same search without whole word looks for the characters "[newline]" themselves and
        // finds none.
        QTest::addRow("otherwise [newline] is searched as typed")
            << newlineMarker << QStringList{"The cat\\nsat", question2, "Cats are [ans]."} << unchanged
            << BulkEditCounts{0, 0};
        BulkEditSettings questionsReplace = Replace("cat", "dog");
        questionsReplace.applyToChoices = false;
        QTest::addRow("questions only")
            << questionsReplace << QStringList{"The dog\\nsat", question2, "dogs are [ans]."} << unchanged
            << BulkEditCounts{2, 0};
        // Case changes and inserts leave the counts at zero; every text is upper-cased, markers
        // included.
        QTest::addRow("upper case") << BulkEditSettings{.changeCase = true, .caseMode = CaseMode::Upper}
                                    << QStringList{"THE CAT\\NSAT", "NO MATCH.|(HERE)", "CATS ARE [ANS]."}
                                    << Choices{"CAT", "CAT FOOD", "CONCAT", "[TAB]"} << BulkEditCounts{};
        BulkEditSettings allThree = Replace("\\n", " ");
        allThree.changeCase = true;
        allThree.insert = true;
        allThree.insertWhere = InsertWhere::CustomValue;
        allThree.insertPosition = 2;
        allThree.insertText = "**";
        // Trace of the choice "[tab]": the case change gives "[Tab].", then "**" goes in at
        // position 2, after the first character, giving "[**Tab].". Question 3 already ends in a
        // full stop and gets no second one. Only the replace in question 1 is counted.
        QTest::addRow("replace, then case, then insert")
            << allThree << QStringList{"T**he cat sat.", "N**o match.|(here).", "C**ats are [ans]."}
            << Choices{"C**at.", "C**at food.", "C**oncat.", "[**Tab]."} << BulkEditCounts{1, 0};
        // With no insert position the text goes at the end of each choice, and the questions stay
        // as they were.
        QTest::addRow("insert at the end of choices only")
            << BulkEditSettings{.insert = true, .insertText = "!", .applyToQuestions = false}
            << QStringList{"The cat\\nsat", question2, "Cats are [ans]."}
            << Choices{"cat!", "Cat food!", "concat!", "[tab]!"} << BulkEditCounts{};
    }
    void pass() {
        QFETCH(BulkEditSettings, settings);
        QuizDatabase database = Fixture();
        FakeToolsDesigner designer;
        designer.entries = ListOf(database);
        int yields = 0;

        // The callback is expected once per list entry: three entries, three calls.
        const BulkEditOutcome outcome = RunBulkEdit(settings, database, designer, [&] { ++yields; });

        QCOMPARE(outcome.error, ToolsError::None);
        QTEST(outcome.counts, "counts");
        QStringList questions;
        for (const QuizItem& item : database.Items)
            questions.append(item.QuestionText);
        QTEST(questions, "questions");
        QTEST(database.Item(1).Choices, "choices1");
        QCOMPARE(yields, 3);
        // Every entry shows its item; the reviews, the answer and the mode are never touched.
        for (const ListEntry& entry : designer.entries)
            QCOMPARE(entry.text, ListEntryText(database.Item(entry.itemIndex)));
        // Compared with a fresh Fixture, since the database under test has been changed.
        for (int number = 1; number <= 3; ++number) {
            QCOMPARE(database.Item(number).ReviewsText, Fixture().Item(number).ReviewsText);
            QCOMPARE(database.Item(number).CorrectChoice, Fixture().Item(number).CorrectChoice);
            QCOMPARE(database.Item(number).QuestionMode, Fixture().Item(number).QuestionMode);
        }
    }

    // A question that the replace leaves alone keeps its list entry as it was.
    void unchangedEntriesAreNotRewritten() {
        QuizDatabase database = Fixture();
        FakeToolsDesigner designer;
        designer.entries = ListOf(database);
        // Row 2 holds item 2, whose question and choices contain no "cat".
        designer.entries[2].text = "stale";
        // The replace changes nothing in item 2, so its stale entry text is kept.
        RunBulkEdit(Replace("cat", "dog"), database, designer);
        QCOMPARE(designer.entries[2].text, QString("stale"));
        // Lower-casing does change item 2, so its entry is rewritten from the item.
        RunBulkEdit(BulkEditSettings{.changeCase = true, .caseMode = CaseMode::Lower}, database, designer);
        QCOMPARE(designer.entries[2].text, QString("no match.|(here)"));
    }

    void stopsOnAnError_data() {
        QTest::addColumn<int>("badItemIndex");
        QTest::addColumn<int>("insertPosition");
        QTest::addColumn<ToolsError>("error");
        QTest::addColumn<QStringList>("questions");
        // Item 7 does not exist: rows 0 and 1 (items 3 and 1) have already been given the leading
        // "-" when row 2 fails, and those changes stay.
        QTest::addRow("entry without an item")
            << 7 << 1 << ToolsError::NoSuchItem
            << QStringList{"-The cat\\nsat", "No match.|(here)", "-Cats are [ans]."};
        // Position 0 is refused before any text changes, so all three questions keep their text
        // even though every entry has an item.
        QTest::addRow("start below one")
            << 2 << 0 << ToolsError::StartBelowOne
            << QStringList{"The cat\\nsat", "No match.|(here)", "Cats are [ans]."};
    }
    void stopsOnAnError() {
        QFETCH(int, badItemIndex);
        QFETCH(int, insertPosition);
        QuizDatabase database = Fixture();
        FakeToolsDesigner designer;
        designer.entries = ListOf(database);
        // Row 2 is the last entry, item 2 in ListOf.
        designer.entries[2].itemIndex = badItemIndex;
        const BulkEditSettings settings{.insert = true,
                                        .insertWhere = InsertWhere::CustomValue,
                                        .insertPosition = insertPosition,
                                        .insertText = "-"};

        const BulkEditOutcome outcome = RunBulkEdit(settings, database, designer);

        QTEST(outcome.error, "error");
        QStringList questions;
        for (const QuizItem& item : database.Items)
            questions.append(item.QuestionText);
        QTEST(questions, "questions");
    }

    void outOfMemory() {
        // Memory runs out when the pass reaches the second entry.
        struct Exhausted : FakeToolsDesigner {
            ListEntry Entry(int row) const override {
                if (row == 1)
                    throw std::bad_alloc();
                return FakeToolsDesigner::Entry(row);
            }
        };
        QuizDatabase database = Fixture();
        Exhausted designer;
        designer.entries = ListOf(database);
        const BulkEditOutcome outcome =
            RunBulkEdit(BulkEditSettings{.insert = true, .insertText = "!"}, database, designer);
        QCOMPARE(outcome.error, ToolsError::OutOfMemory);
        // Item 3, at row 0, keeps its "!" and its rewritten entry; item 1, at row 1, is untouched.
        QCOMPARE(database.Item(3).QuestionText, QString("Cats are [ans].!"));
        QCOMPARE(database.Item(1).QuestionText, QString("The cat\\nsat"));
        QCOMPARE(designer.entries[0].text, QString("<mode=tf>Cats are [ans].!"));
    }

    void checkExecute_data() {
        QTest::addColumn<BulkEditSettings>("settings");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<EditorFocus>("focus");
        // A replace with no section chosen is refused, and focus goes to the questions box.
        QTest::addRow("no section") << BulkEditSettings{.replace = true,
                                                        .applyToQuestions = false,
                                                        .applyToChoices = false}
                                    << "1"
                                    << "You need at least one section to apply all these settings."
                                    << EditorFocus::ApplyToQuestions;
        QTest::addRow("no operation")
            << BulkEditSettings{} << "1"
            << "You haven't selected an operation mode to execute." << EditorFocus::None;
        // "1x" is refused as a position; the insert text is set, so only the position is wrong.
        QTest::addRow("position not a number")
            << BulkEditSettings{.insert = true, .insertWhere = InsertWhere::CustomValue, .insertText = "x"}
            << "1x"
            << "Only numbers are allowed." << EditorFocus::InsertPosition;
        // "12" is a valid position here, so the refusal is about the empty insert text.
        QTest::addRow("nothing to insert")
            << BulkEditSettings{.insert = true, .insertWhere = InsertWhere::CustomValue} << "12"
            << "You need something to insert." << EditorFocus::InsertText;
        // At the end of the string the position box is not read, so an empty one passes.
        QTest::addRow("position unused at the end of the string")
            << BulkEditSettings{.insert = true, .insertText = "x"} << ""
            << "" << EditorFocus::None;
        // An empty find text is not refused.
        QTest::addRow("replace with an empty find text")
            << BulkEditSettings{.replace = true, .findText = ""} << "1"
            << "" << EditorFocus::None;
    }
    void checkExecute() {
        QFETCH(BulkEditSettings, settings);
        QFETCH(QString, position);
        QFETCH(QString, refusal);
        const std::optional<ExecuteRefusal> refused = CheckExecute(settings, position);
        // Where nothing is refused, the comparison uses an empty text and EditorFocus::None.
        QCOMPARE(refused ? refused->text : QString(), refusal);
        QTEST(refused ? refused->focus : EditorFocus::None, "focus");
    }

    void summary_data() {
        QTest::addColumn<BulkEditSettings>("settings");
        QTest::addColumn<BulkEditCounts>("counts");
        QTest::addColumn<QString>("summary");
        // "have" for five replaced texts, against "has" in the next two rows, where one text in
        // all was replaced.
        QTest::addRow("both sections") << BulkEditSettings{.replace = true} << BulkEditCounts{2, 3}
                                       << "2 Question Items and 3 Answer Choices have been Replaced.";
        QTest::addRow("one replaced") << BulkEditSettings{.replace = true, .applyToChoices = false}
                                      << BulkEditCounts{1, 0} << "1 Question Items has been Replaced.";
        QTest::addRow("both sections, one replaced")
            << BulkEditSettings{.replace = true} << BulkEditCounts{0, 1}
            << "0 Question Items and 1 Answer Choices has been Replaced.";
        // When both counts are zero the message is the same whichever sections were chosen.
        QTest::addRow("nothing found, both sections")
            << BulkEditSettings{.replace = true} << BulkEditCounts{} << "No matching text found.";
        QTest::addRow("nothing found, choices only")
            << BulkEditSettings{.replace = true, .applyToQuestions = false} << BulkEditCounts{}
            << "No matching text found.";
        // Without a replace no counts are used; the totals come from the 12 questions passed to
        // BulkEditSummary and 48 choices, four per question.
        QTest::addRow("case and insert everywhere")
            << BulkEditSettings{.changeCase = true, .insert = true} << BulkEditCounts{}
            << "All 12 Question Items and 48 Answer Choices have been Case-changed and Text-inserted.";
        QTest::addRow("insert into questions")
            << BulkEditSettings{.insert = true, .applyToChoices = false} << BulkEditCounts{}
            << "All 12 Question Items have been Text-inserted.";
        // With a replace, its count leads the message and the other operations follow as "all".
        QTest::addRow("replace then case")
            << BulkEditSettings{.replace = true, .changeCase = true, .applyToQuestions = false}
            << BulkEditCounts{0, 3} << "3 Answer Choices have been Replaced, and all have been Case-changed.";
        QTest::addRow("nothing replaced, then inserted")
            << BulkEditSettings{.replace = true, .insert = true} << BulkEditCounts{}
            << "No matching text found, and all have been Text-inserted.";
    }
    void summary() {
        QFETCH(BulkEditSettings, settings);
        QFETCH(BulkEditCounts, counts);
        QTEST(BulkEditSummary(settings, counts, 12), "summary");
    }
};

// The tests build no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(tst_BulkEdit)
#include "tst_BulkEdit.moc"
