// The bulk text editor's string operations: whole-word replace, replace by position, the marker
// translation, the case changes with and without the exclusion list, and the final period.
#include "TextCase.h"
#include "TextOperations.h"

#include <QTest>

// Checks the text operations and the CaseChange class through Qt Test data-driven slots, each
// _data slot building rows that its paired slot fetches and compares. Replacements are called as
// free functions given the text, what to find or where, and the replacement text. Case changes go
// through a CaseChange built from a mode, an exclusion switch and a comma list, then applied with
// Apply. With exclusion on and a comma list, the rows expect Apply to end the text by the same
// rule EndWithPeriod tests; without it, only sentence case adds the period. Registering CaseMode
// as a metatype lets it serve as a column type.
Q_DECLARE_METATYPE(CaseMode)

class tst_TextOperations : public QObject {
    Q_OBJECT

private slots:
    // Only the first whole-word match is replaced. A digit or unaccented letter next to it joins
    // it into a longer word, while tags, "|" and accented letters act as boundaries.
    void exactReplace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QString>("expected");
        QTest::addRow("first whole word only") << "cat catalog cat"
                                               << "cat" << true << "dog catalog cat";
        QTest::addRow("skips a word that goes on") << "catalog cat"
                                                   << "cat" << true << "catalog dog";
        QTest::addRow("inside a word") << "concat"
                                       << "cat" << true << "concat";
        QTest::addRow("digits join words") << "cat5 cat"
                                           << "cat" << true << "cat5 dog";
        QTest::addRow("tags are boundaries") << "<b>cat</b>"
                                             << "cat" << true << "<b>dog</b>";
        QTest::addRow("line break is a boundary") << "one|cat"
                                                  << "cat" << true << "one|dog";
        QTest::addRow("ignoring case") << "the CAT"
                                       << "cat" << true << "the dog";
        QTest::addRow("exact case") << "the CAT cat"
                                    << "cat" << false << "the CAT dog";
        QTest::addRow("accented letter is a boundary")
            << QString::fromUtf8("écat") << "cat" << true << QString::fromUtf8("édog");
        // An empty find leaves the text unchanged rather than matching everywhere.
        QTest::addRow("empty find") << "cat"
                                    << "" << true << "cat";
        QTest::addRow("at the very end") << "a cat"
                                         << "cat" << true << "a dog";
    }
    void exactReplace() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, ignoreCase);
        QFETCH(QString, expected);
        QCOMPARE(ExactReplace(text, find, "dog", ignoreCase), expected);
    }

    void replaceEvery() {
        // Ignoring case, "\\n" also matches "\\N"; with exact case the "\\N" stays.
        QCOMPARE(ReplaceEvery("one\\ntwo\\N", "\\n", "|", true), QString("one|two|"));
        QCOMPARE(ReplaceEvery("one\\ntwo\\N", "\\n", "|", false), QString("one|two\\N"));
        QCOMPARE(ReplaceEvery("text", "", "x", true), QString("text"));
        // Only the lower-case markers translate: "[newline]" becomes "|" and "[tab]" a tab.
        QCOMPARE(TranslateMarkers("a[newline]b[tab]c[NEWLINE]"), QString("a|b\tc[NEWLINE]"));
    }

    // start is 1-based and length counts the characters removed from there: start 2, length 2 on
    // "world" removes "or". A start anywhere past the end appends.
    void replaceByPos_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::addRow("insert at the start") << "world" << 1 << 0 << "XYworld";
        QTest::addRow("insert inside") << "world" << 3 << 0 << "woXYrld";
        QTest::addRow("insert just past the end") << "world" << 6 << 0 << "worldXY";
        QTest::addRow("insert far past the end") << "world" << 99 << 0 << "worldXY";
        QTest::addRow("insert into empty text") << "" << 5 << 0 << "XY";
        QTest::addRow("replace two characters") << "world" << 2 << 2 << "wXYld";
    }
    void replaceByPos() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceByPos(text, "XY", start, length), std::optional<QString>(expected));
    }

    void replaceByPosRefusesStartBelowOne() {
        // A start below 1 gives nullopt instead of a string.
        QCOMPARE(ReplaceByPos("world", "XY", 0, 0), std::nullopt);
        QCOMPARE(ReplaceByPos("world", "XY", -3, 0), std::nullopt);
    }

    void changeCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CaseMode>("mode");
        QTest::addColumn<QString>("expected");
        QTest::addRow("sentence") << "hello WORLD" << CaseMode::Sentence << "Hello world.";
        QTest::addRow("sentence keeps its ending") << "Done!" << CaseMode::Sentence << "Done!";
        QTest::addRow("sentence of nothing") << "" << CaseMode::Sentence << ".";
        QTest::addRow("sentence opening with a quote")
            << "\"HELLO,\" she said" << CaseMode::Sentence << "\"Hello,\" she said.";
        // "ß" is kept under upper case rather than becoming two letters.
        QTest::addRow("upper") << QString::fromUtf8("straße über") << CaseMode::Upper
                               << QString::fromUtf8("STRAßE ÜBER");
        QTest::addRow("lower") << QString::fromUtf8("ŒUVRE ŸES") << CaseMode::Lower
                               << QString::fromUtf8("œuvre ÿes");
        // The micro sign is left as it is under upper case.
        QTest::addRow("micro sign stays storable")
            << QString::fromUtf8("5µm") << CaseMode::Upper << QString::fromUtf8("5µM");
        // Title case splits words only at spaces, tabs and line breaks. It raises the first letter
        // of each word even behind a bracket, quote or dash, and lowers the rest, so "o'NEIL"
        // gives "O'neil" and "one|two" gives "One|two".
        QTest::addRow("title") << "the o'NEIL x-ray\tone|two\r\nnew (line) 1st" << CaseMode::Title
                               << "The O'neil X-ray\tOne|two\r\nNew (Line) 1st";
        QTest::addRow("title raises the first letter, not the first mark")
            << "(hello) \"quoted\" 'tis --now" << CaseMode::Title << "(Hello) \"Quoted\" 'Tis --Now";
        QTest::addRow("title without period") << "mr. smith" << CaseMode::Title << "Mr. Smith";
        QTest::addRow("toggle") << "Hello World 42!" << CaseMode::Toggle << "hELLO wORLD 42!";
    }
    void changeCase() {
        QFETCH(QString, text);
        QFETCH(CaseMode, mode);
        QFETCH(QString, expected);
        // Exclusion is off here, so the list has no effect.
        QCOMPARE(CaseChange(mode, false, "a, an").Apply(text), expected);
    }

    // Excluded words keep their letters exactly as written and are matched whole, punctuation
    // included: "Of," is lowered while "Of" stays. The first word in sentence case is raised
    // unless it is excluded.
    void changeCaseWithExclusion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CaseMode>("mode");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");
        const QString defaults = "a, an, of, in, on, at, is, am, are";
        QTest::addRow("lower keeps excluded words")
            << "The Cat Is On The Mat" << CaseMode::Lower << defaults << "the cat Is On the mat.";
        QTest::addRow("sentence: first word title, rest lower")
            << "tHE CAT IS ON THE MAT" << CaseMode::Sentence << defaults << "The cat IS ON the mat.";
        QTest::addRow("excluded first word") << "A CAT" << CaseMode::Sentence << defaults << "A cat.";
        QTest::addRow("upper ends with a period")
            << "one of two?" << CaseMode::Upper << defaults << "ONE of TWO?";
        QTest::addRow("punctuation stays part of the word")
            << "Word Of, Of" << CaseMode::Lower << defaults << "word of, Of.";
        QTest::addRow("two spaces give an empty word") << "x  y" << CaseMode::Title << defaults << "X  Y.";
        QTest::addRow("toggle") << "Hi In There" << CaseMode::Toggle << defaults << "hI In tHERE.";
        // A list with no comma leaves no exclusions and no added period.
        QTest::addRow("a single word without a comma is ignored") << "The Cat Is" << CaseMode::Lower << "is"
                                                                  << "the cat is";
    }
    void changeCaseWithExclusion() {
        QFETCH(QString, text);
        QFETCH(CaseMode, mode);
        QFETCH(QString, list);
        QFETCH(QString, expected);
        QCOMPARE(CaseChange(mode, true, list).Apply(text), expected);
    }

    void exclusionList() {
        const CaseChange change(CaseMode::Lower, true, "a, an, of");
        // Matching ignores case but takes the word whole, so "an," and "and" are not excluded.
        QVERIFY(!change.IsNotExcluded("AN"));
        QVERIFY(change.IsNotExcluded("an,"));
        QVERIFY(change.IsNotExcluded("and"));
        // Tidying splits at commas and line breaks, trims each word, drops empty ones and joins
        // the rest with ", ".
        QCOMPARE(TidyExclusionList("a,an , of,\r\nin"), QString("a, an, of, in"));
        QCOMPARE(TidyExclusionList("a, an, of, in, on, at, is, am, \r\nare\r\n"),
                 QString("a, an, of, in, on, at, is, am, are"));
    }

    // Text ending in one of these eight marks is kept; anything else, a closing bracket or empty
    // text included, gets a period.
    void endWithPeriod_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        for (const QString ending : {".", ",", ";", ":", "!", "?", "'", "\""})
            QTest::addRow("ends with %s", qPrintable(ending)) << "x" + ending << "x" + ending;
        QTest::addRow("letter") << "x"
                                << "x.";
        QTest::addRow("closing bracket") << "(x)"
                                         << "(x).";
        QTest::addRow("empty") << ""
                               << ".";
    }
    void endWithPeriod() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(EndWithPeriod(text), expected);
    }
};

QTEST_GUILESS_MAIN(tst_TextOperations)
#include "tst_TextOperations.moc"
