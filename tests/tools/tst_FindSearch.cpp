// Find's matching rule and pattern language, the texts each scope searches, and Find Next and
// Count over a list whose order differs from the item order.
#include "DatabaseFixtures.h"
#include "FakeToolsDesigner.h"
#include "FindSearch.h"
#include "TextMatching.h"

#include <QTest>

// Declared so these types can be used as test data columns.
Q_DECLARE_METATYPE(SearchScope)
Q_DECLARE_METATYPE(ToolsError)
Q_DECLARE_METATYPE(FindQuery)

namespace {
// Item 1 has a choice containing "cat" in all four slots and reviews with a CR LF between "cat"
// and "purrs."; item 3's reviews put a digit right after "cat".
QuizDatabase Fixture() {
    QuizDatabase database;
    database.Items = {
        MakeItem("Which animal purrs?", {"cat", "cats", "a cat", "concat"}, 1, "A cat\r\npurrs."),
        MakeItem("Tom is a [ans].", {"dog", "cat", "", ""}, 2, {}, QuizItem::TrueFalse),
        MakeItem("Count\r\nto 3", {"one", "two", "three", "four"}, 3, "Review with cat5"),
    };
    return database;
}
} // namespace

class tst_FindSearch : public QObject {
    Q_OBJECT

private slots:
    void pattern_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        // Without wildcards the pattern must fit the whole text, so "cat" does not fit "cats".
        QTest::addRow("literal") << "cat"
                                 << "cat" << true;
        QTest::addRow("literal is whole") << "cat"
                                          << "cats" << false;
        QTest::addRow("any one character") << "c?t"
                                           << "cut" << true;
        QTest::addRow("any one is not none") << "c?t"
                                             << "ct" << false;
        QTest::addRow("run of none") << "c*t"
                                     << "ct" << true;
        // Once "*ab" has taken "xxab", a second "*" that matched nothing would let "abc" end three
        // characters early; it must grow to "abc" so that the last "abc" ends the text.
        QTest::addRow("run that backtracks") << "*ab*abc"
                                             << "xxababcabc" << true;
        QTest::addRow("runs in a row") << "a**b"
                                       << "ab" << true;
        QTest::addRow("trailing run") << "ab*"
                                      << "a" << false;
        // "#" is one digit, so "#*" fits any text that starts with a digit.
        QTest::addRow("digit") << "#*"
                               << "5th" << true;
        QTest::addRow("digit is not a letter") << "#*"
                                               << "fifth" << false;
        QTest::addRow("list") << "[bc]at"
                              << "cat" << true;
        QTest::addRow("list misses") << "[bc]at"
                                     << "rat" << false;
        QTest::addRow("range") << "[a-c]#"
                               << "b7" << true;
        QTest::addRow("range misses") << "[a-c]#"
                                      << "d7" << false;
        QTest::addRow("not in list") << "[!a-c]x"
                                     << "dx" << true;
        QTest::addRow("not in list misses") << "[!a-c]x"
                                            << "ax" << false;
        // A hyphen first or last in brackets is a plain character, not a range.
        QTest::addRow("hyphen at the end of a list") << "[a-]"
                                                     << "-" << true;
        QTest::addRow("hyphen at the start of a list") << "[-a]"
                                                       << "-" << true;
        QTest::addRow("brackets take wildcards literally") << "[*?#]"
                                                           << "?" << true;
        // An unclosed bracket is taken as a literal "[", so "[ab" fits itself.
        QTest::addRow("bracket never closed") << "[ab"
                                              << "[ab" << true;
        // "[]" takes no character, so "a[]b" fits "ab".
        QTest::addRow("empty brackets stand for nothing") << "a[]b"
                                                          << "ab" << true;
        QTest::addRow("reversed range holds nothing") << "[z-a]"
                                                      << "m" << false;
        QTest::addRow("empty pattern") << ""
                                       << "" << true;
        QTest::addRow("case counts") << "Cat"
                                     << "cat" << false;
    }
    void pattern() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QTEST(WildcardPattern(pattern).Fits(text), "fits");
    }

    void textMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::addRow("whole word before a full stop") << "the cat."
                                                       << "cat" << false << true << false << true;
        // In whole-word mode without a pattern, a digit right after the word still ends it, while
        // a letter does not, as "cats" and "concat" show.
        QTest::addRow("whole word before a digit") << "cat5"
                                                   << "cat" << false << true << false << true;
        QTest::addRow("whole word in brackets") << "(cat)"
                                                << "cat" << false << true << false << true;
        QTest::addRow("whole word, plural") << "cats"
                                            << "cat" << false << true << false << false;
        QTest::addRow("whole word, ending another") << "concat"
                                                    << "cat" << false << true << false << false;
        QTest::addRow("whole word, second occurrence") << "cats and cat"
                                                       << "cat" << false << true << false << true;
        QTest::addRow("whole word ignoring case") << "The CAT"
                                                  << "cat" << false << true << false << true;
        QTest::addRow("whole word with case") << "The CAT"
                                              << "cat" << true << true << false << false;
        // With a pattern and whole word, some word must fit the pattern as a whole: "cut" fits
        // "c?t" but no word of "scathing" does. Without whole word the pattern may fit inside a
        // word.
        QTest::addRow("pattern word") << "a cut here"
                                      << "c?t" << false << true << true << true;
        QTest::addRow("pattern word is whole") << "scathing"
                                               << "c?t" << false << true << true << false;
        QTest::addRow("pattern anywhere") << "scathing"
                                          << "c?t" << false << false << true << true;
        QTest::addRow("pattern word with a digit") << "item 4u"
                                                   << "#*" << false << true << true << true;
        QTest::addRow("pattern word without a digit") << "item four"
                                                      << "#*" << false << true << true << false;
        QTest::addRow("pattern lower-cased both") << "A CUT"
                                                  << "C?T" << false << true << true << true;
        QTest::addRow("pattern with case") << "A CUT"
                                           << "c?t" << true << true << true << false;
        // These two rows pin down how empty words count: a leading space gives an empty first word
        // and no match even for "*", while an empty word between two spaces matches an empty
        // search.
        QTest::addRow("empty first word decides") << " cat"
                                                  << "*" << false << true << true << false;
        QTest::addRow("empty later word matches") << "a  b"
                                                  << "" << false << true << true << true;
        // Without whole word or pattern the search is a substring test, with case ignored unless
        // matchCase is set.
        QTest::addRow("contains") << "Concatenate"
                                  << "CAT" << false << false << false << true;
        QTest::addRow("contains with case") << "Concatenate"
                                            << "CAT" << true << false << false << false;
    }
    void textMatches() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(bool, pattern);
        QTEST(TextMatches(text, search, matchCase, wholeWord, pattern), "matches");
    }

    void searchedTexts() {
        const QuizDatabase database = Fixture();
        // The QuestionList scope searches the entry's display text, here with "|" where the item
        // has its CR LF.
        const ListEntry entry{"Count|to 3", 3};
        QCOMPARE(SearchedTexts(SearchScope::QuestionList, entry, database, false), QStringList{"Count|to 3"});
        QCOMPARE(SearchedTexts(SearchScope::AnswerChoices, entry, database, false),
                 (QStringList{"one", "two", "three", "four"}));
        // With the last argument true, the reviews' CR LF comes back as a single space, and the
        // texts come in the order entry text, reviews, choices.
        QCOMPARE(SearchedTexts(SearchScope::Everywhere, {"x", 1}, database, true),
                 (QStringList{"x", "A cat purrs.", "cat", "cats", "a cat", "concat"}));
        // A missing item gives no texts for the reviews, but the question list needs only the
        // entry.
        QCOMPARE(SearchedTexts(SearchScope::Reviews, {"x", 4}, database, false), std::nullopt);
        QCOMPARE(SearchedTexts(SearchScope::QuestionList, {"x", 4}, database, false), QStringList{"x"});
    }

    void count_data() {
        QTest::addColumn<FindQuery>("query");
        QTest::addColumn<int>("count");
        QTest::addRow("questions") << FindQuery{"[ans]", SearchScope::QuestionList} << 1;
        // Item 1 has four matching choices and item 2 has one; each item is counted once, giving
        // 2.
        QTest::addRow("an item counts once however many choices match")
            << FindQuery{"cat", SearchScope::AnswerChoices} << 2;
        QTest::addRow("whole word in choices") << FindQuery{"cat", SearchScope::AnswerChoices, true} << 2;
        QTest::addRow("reviews") << FindQuery{"cat", SearchScope::Reviews} << 2;
        // Item 3's "cat5" still counts as a whole word, as in textMatches.
        QTest::addRow("reviews, whole word with a digit after")
            << FindQuery{"cat", SearchScope::Reviews, true} << 2;
        // Setting the sixth field ignores line breaks; the CR LF between "cat" and "purrs." then
        // reads as a space.
        QTest::addRow("a line break is not a space") << FindQuery{"cat purrs", SearchScope::Reviews} << 0;
        QTest::addRow("unless line breaks are ignored")
            << FindQuery{"cat purrs", SearchScope::Reviews, false, false, false, true} << 1;
        // "#" as a pattern fits a digit anywhere in the text; only item 3's entry has one.
        QTest::addRow("pattern") << FindQuery{"#", SearchScope::QuestionList, false, false, true} << 1;
    }
    void count() {
        QFETCH(FindQuery, query);
        const QuizDatabase database = Fixture();
        FakeToolsDesigner designer;
        designer.ListItems(database);
        const CountOutcome outcome = CountMatches(query, designer, database);
        QCOMPARE(outcome.error, ToolsError::None);
        QTEST(outcome.count, "count");
    }

    void findNextRow() {
        const QuizDatabase database = Fixture();
        FakeToolsDesigner designer;
        // List order 3, 1, 2, so rows and item numbers differ.
        designer.entries = {{"Count|to 3", 3}, {"Which animal purrs?", 1}, {"<mode=tf>Tom is a [ans].", 2}};
        const FindQuery query{"cat", SearchScope::AnswerChoices, true};
        int before = 0;
        // From row 0: item 3 has no "cat" choice and item 1 has one, so the result is row 1; the
        // callback ran once for each of the two rows tried.
        QCOMPARE(FindNextRow(query, designer, database, 0, [&] { ++before; }).row, 1);
        QCOMPARE(before, 2);
        // The start row itself is tried, and item 2's choice "cat" matches there.
        QCOMPARE(FindNextRow(query, designer, database, 2).row, 2);
        // Past the last row the search finds nothing, reported as -1; it does not wrap round to
        // row 0.
        QCOMPARE(FindNextRow(query, designer, database, 3).row, -1);
        // Everywhere tries the reviews too: "cat5" in the reviews of item 3.
        QCOMPARE(FindNextRow({"cat", SearchScope::Everywhere, true}, designer, database, 0).row, 0);

        // Row 1 now names an item that does not exist; the search from row 0 reaches it after row
        // 0 fails to match.
        designer.entries[1].itemIndex = 9;
        const RowSearch broken = FindNextRow(query, designer, database, 0);
        QCOMPARE(broken.error, ToolsError::NoSuchItem);
        QCOMPARE(CountMatches(query, designer, database).error, ToolsError::NoSuchItem);
        // The display text alone needs no item.
        QCOMPARE(CountMatches({" ", SearchScope::QuestionList}, designer, database).count, 3);
    }
};

QTEST_GUILESS_MAIN(tst_FindSearch)
#include "tst_FindSearch.moc"
