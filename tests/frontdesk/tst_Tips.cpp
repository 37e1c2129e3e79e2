// The tips file and the order of the tips: line splitting, the missing and the corrupted file,
// the shuffle's draws, "|" as line breaks, reshuffling after the last tip, and the Designer's
// start-up rule.
#include "Fakes.h"
#include "ProgramSettings.h"
#include "Tips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registers TipsFileState for use as a test-data column.
Q_DECLARE_METATYPE(TipsFileState)

class tst_Tips : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // CR LF, lone LF and lone CR each end a line. A final break adds no empty tip, but an empty
    // line between tips counts as one, and a lone break gives a single empty tip. The bytes are
    // decoded as Windows-1252, and no bytes give no tips.
    void splitsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("CR LF") << QByteArray("one\r\ntwo\r\nthree") << QStringList{"one", "two", "three"};
        QTest::addRow("final line break") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
        QTest::addRow("empty line is a tip") << QByteArray("one\r\n\r\ntwo") << QStringList{"one", "", "two"};
        QTest::addRow("only a line break") << QByteArray("\r\n") << QStringList{""};
        QTest::addRow("lone LF and CR")
            << QByteArray("one\ntwo\rthree") << QStringList{"one", "two", "three"};
        QTest::addRow("Windows-1252")
            << QByteArray("5 \x80 for a caf\xe9") << QStringList{QString::fromUtf8("5 € for a café")};
        QTest::addRow("no bytes") << QByteArray() << QStringList{};
    }
    void splitsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitTipLines(bytes), lines);
    }

    void readsTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written unless null
        QTest::addColumn<TipsFileState>("state");
        QTest::addColumn<QStringList>("tips");
        // Tips keep their "|" as read; turning bars into line breaks happens only for display.
        QTest::addRow("tips") << "tips.tip" << QByteArray("a|b\r\n\r\nc") << TipsFileState::Loaded
                              << QStringList{"a|b", "", "c"};
        // A missing file and an empty path both give Missing, while a file that exists but holds
        // no bytes gives Corrupted.
        QTest::addRow("no file") << "absent.tip" << QByteArray() << TipsFileState::Missing << QStringList{};
        QTest::addRow("empty path") << "" << QByteArray() << TipsFileState::Missing << QStringList{};
        QTest::addRow("no line at all")
            << "empty.tip" << QByteArray("") << TipsFileState::Corrupted << QStringList{};
    }
    void readsTheFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(TipsFileState, state);
        QFETCH(QStringList, tips);
        // A null QByteArray means no file is written. QByteArray("") is empty but not null, so the
        // "no line at all" row writes an empty file.
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        if (!bytes.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        const TipsFile read = ReadTipsFile(path);
        QCOMPARE(read.state, state);
        QCOMPARE(read.tips, tips);
    }

    void shufflesWithUniformDraws_data() {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("order");
        // Position i swaps with i + whole part of (count - i) * draw.
        QTest::addRow("all zero keeps the order") << QList<double>{0.0} << QStringList{"a", "b", "c", "d"};
        // Traced with four entries: 0.99 at position 0 gives 0 + 3 = 3, swapping a and d. In the
        // mixed row, 0.5 swaps positions 0 and 2 for c b a d, 0.0 leaves b in place, and 0.99 at
        // position 2 gives 2 + 1 = 3, swapping a and d for c b d a.
        QTest::addRow("first with last")
            << QList<double>{0.99, 0.0, 0.0, 0.0} << QStringList{"d", "b", "c", "a"};
        QTest::addRow("mixed") << QList<double>{0.5, 0.0, 0.99, 0.0} << QStringList{"c", "b", "d", "a"};
    }
    void shufflesWithUniformDraws() {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, order);
        ScriptedRandom random;
        random.sequence = draws;
        QStringList entries{"a", "b", "c", "d"};
        ShuffleStrings(entries, random);
        QCOMPARE(entries, order);
        // The shuffle reseeds the random source exactly once.
        QCOMPARE(random.reseeds, 1);
    }

    void showsBarsAsLineBreaks_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shown");
        // Each "|" becomes one "\n", so two bars leave an empty line between.
        QTest::addRow("one bar") << "one|two"
                                 << "one\ntwo";
        QTest::addRow("two bars") << "one||two"
                                  << "one\n\ntwo";
        QTest::addRow("no bar") << "one two"
                                << "one two";
    }
    void showsBarsAsLineBreaks() {
        QFETCH(QString, tip);
        QFETCH(QString, shown);
        QCOMPARE(TipDisplayText(tip), shown);
    }

    void showsEveryTipBeforeReshuffling() {
        ScriptedRandom random;
        // Dealing three tips with 0.99 first swaps "one" and "three", so the deck reads three,
        // two|2, one. Bars turn into line breaks only as NextTip hands each tip out.
        random.sequence = {0.99, 0.0};
        TipDeck deck(random);
        deck.Deal({"one", "two|2", "three"});
        QCOMPARE(random.reseeds, 1);

        QStringList shown;
        for (int i = 0; i < 3; ++i)
            shown.append(deck.NextTip());
        QCOMPARE(shown, (QStringList{"three", "two\n2", "one"}));
        // Showing the three dealt tips in turn does not reseed.
        QCOMPARE(random.reseeds, 1);

        // The fourth tip comes from a new shuffle and counts as the first again.
        QCOMPARE(deck.NextTip(), QString("three"));
        QCOMPARE(random.reseeds, 2);
        QCOMPARE(deck.Shown(), 1);
        // Tips returns the stored order with the bar still unconverted.
        QCOMPARE(deck.Tips(), (QStringList{"three", "one", "two|2"}));
    }

    void carriesTheCountIntoTheNextDeal() {
        ScriptedRandom random;
        TipDeck deck(random);
        // The expected "c" and "x" show that this unscripted random leaves the dealt order as it
        // is; what carries over between deals is how many tips were shown.
        deck.Deal({"a", "b", "c"});
        deck.NextTip();
        deck.NextTip();
        // Two tips were shown, so dealing the same three again goes on with the third.
        deck.Deal({"a", "b", "c"});
        QCOMPARE(deck.NextTip(), QString("c"));
        // Fewer tips than the count reached: the deck starts over.
        deck.Deal({"x", "y"});
        QCOMPARE(deck.NextTip(), QString("x"));
        QCOMPARE(deck.Shown(), 1);
    }

    void designerShowsTipsUnlessOffOrFirstRun_data() {
        QTest::addColumn<QString>("stored"); // null: never stored
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<bool>("shows");
        // A null stored value saves nothing and leaves the default, which shows tips. "0" turns
        // them off, and a first run hides them even when "1" is stored.
        QTest::addRow("default") << QString() << false << true;
        QTest::addRow("on") << "1" << false << true;
        QTest::addRow("off") << "0" << false << false;
        QTest::addRow("first run") << "1" << true << false;
    }
    void designerShowsTipsUnlessOffOrFirstRun() {
        QFETCH(QString, stored);
        QFETCH(bool, firstRun);
        QFETCH(bool, shows);
        MemorySettingsStore store;
        if (!stored.isNull())
            SaveProgramSetting(store, 1, ShowTipsStartupKey, stored);
        QCOMPARE(ShowTipsOnDesignerOpen(store, firstRun), shows);
    }
};

QTEST_GUILESS_MAIN(tst_Tips)
#include "tst_Tips.moc"
