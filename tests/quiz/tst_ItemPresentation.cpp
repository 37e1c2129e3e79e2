// One item as shown for a given slot arrangement: captions, the right slot, the True/False
// statement, the choice layout and the slots Slash! hides.
#include "DatabaseFixtures.h"
#include "ItemContentTags.h"
#include "ItemPresentation.h"

#include <QTest>

using Hidden = std::array<int, 2>;
Q_DECLARE_METATYPE(Hidden)
Q_DECLARE_METATYPE(ItemKind)
Q_DECLARE_METATYPE(ChoiceLayout)

namespace {
// Expects at least four entries, because it indexes 0 to 3 without a check.
std::array<QString, 4> FourChoices(const QStringList& choices) {
    return {choices[0], choices[1], choices[2], choices[3]};
}

// Ten pixels a character: a caption of 18 characters is exactly as wide as one column needs.
int TenPixelsEach(const QString& caption) {
    return int(caption.size()) * 10;
}
} // namespace

class tst_ItemPresentation : public QObject {
    Q_OBJECT
private slots:
    // slotOrder[i] is the 1-based choice shown in slot i + 1 (A, B, C, D). ranAnswer is the
    // 1-based slot that holds the correct choice.
    void multipleChoice_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QList<int>>("slotOrder");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("ranAnswer");
        const QStringList cities{"Paris", "Lyon", "Nice", "Lille"};
        const QStringList colours{"Red", "Blue", "Green", "<static>Both <ans=1> and <ans=2>"};
        QTest::addRow("in order") << cities << 3 << QList<int>{1, 2, 3, 4}
                                  << QStringList{"A. Paris", "B. Lyon", "C. Nice", "D. Lille"} << 3;
        // Order {3, 1, 4, 2} puts Nice in A, Paris in B, Lille in C and Lyon in D. The correct
        // choice 1 (Paris) sits in slot B, so ranAnswer is 2.
        QTest::addRow("shuffled") << cities << 1 << QList<int>{3, 1, 4, 2}
                                  << QStringList{"A. Nice", "B. Paris", "C. Lille", "D. Lyon"} << 2;
        // A three-entry order leaves D for the static fourth choice. Each <ans=n> becomes the
        // letter of the slot holding choice n: Red (1) is in B and Blue (2) is in C.
        QTest::addRow("static D names the slots of the others")
            << colours << 1 << QList<int>{3, 1, 2}
            << QStringList{"A. Green", "B. Red", "C. Blue", "D. Both B and C"} << 2;
        QTest::addRow("static D is the right one")
            << colours << 4 << QList<int>{2, 3, 1}
            << QStringList{"A. Blue", "B. Green", "C. Red", "D. Both C and A"} << 4;
        // A correct number that matches no slot in the order gives ranAnswer 4.
        QTest::addRow("a correct choice in no slot is taken as D")
            << cities << 0 << QList<int>{1, 2, 3, 4}
            << QStringList{"A. Paris", "B. Lyon", "C. Nice", "D. Lille"} << 4;
        QTest::addRow("markup in a choice stays as typed")
            << QStringList{"<b>bold</b>", "x|y", "", "d"} << 2 << QList<int>{1, 2, 3, 4}
            << QStringList{"A. <b>bold</b>", "B. x|y", "C. ", "D. d"} << 2;
    }
    void multipleChoice() {
        QFETCH(QStringList, choices);
        QFETCH(int, correct);
        QFETCH(QList<int>, slotOrder);
        QFETCH(QStringList, captions);
        QFETCH(int, ranAnswer);
        // The '|' in the question text becomes CRLF in the caption.
        const QuizItem item = MakeItem("Pick|one", FourChoices(choices), qint16(correct));
        const ItemPresentation shown = PresentItem(item, slotOrder, TenPixelsEach);
        QCOMPARE(shown.Kind, ItemKind::MultipleChoice);
        QCOMPARE(shown.QuestionCaption, QString("Pick\r\none"));
        QCOMPARE(QStringList(shown.Captions.begin(), shown.Captions.end()), captions);
        QCOMPARE(shown.ranAnswer, ranAnswer);
        // StaticChoiceD is expected exactly when the order has three entries.
        QCOMPARE(shown.StaticChoiceD, slotOrder.size() == 3);
    }

    // In mode 1 the item becomes True/False. The first [ans], in any case, is replaced by the
    // choice in slot 1, slotOrder[0]. The statement is true when that choice is the correct one.
    // ranAnswer is then 0.
    void statement_data() {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QList<int>>("slotOrder");
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("statementTrue");
        const QString capital = "Paris is the capital of [ans].";
        QTest::addRow("slot 1's choice, the right one")
            << qint16(1) << capital << 1 << QList<int>{1, 2, 3, 4} << ItemKind::TrueFalse
            << "Paris is the capital of France." << true;
        // Slot 1 holds choice 3, Italy, while choice 1 is correct, so the statement is false.
        QTest::addRow("slot 1's choice, a wrong one")
            << qint16(1) << capital << 1 << QList<int>{3, 1, 2, 4} << ItemKind::TrueFalse
            << "Paris is the capital of Italy." << false;
        // Order {2, 1, 3} puts Spain (choice 2) in slot 1. That matches correct = 2, so the
        // statement is true.
        QTest::addRow("placeholder in any case, after a line break")
            << qint16(1) << "Europe:|[ANS] is in it" << 2 << QList<int>{2, 1, 3} << ItemKind::TrueFalse
            << "Europe:\r\nSpain is in it" << true;
        // With no placeholder, the caption is left as written, and truth still depends on
        // slotOrder[0] = 4 matching correct = 4.
        QTest::addRow("without a placeholder") << qint16(1) << "Is it true?" << 4 << QList<int>{4, 1, 2, 3}
                                               << ItemKind::TrueFalse << "Is it true?" << true;
        // Mode 2 is not recognised: the kind is Unknown and [ans] stays in the caption.
        // StatementTrue is still computed: slotOrder[0] = 2 equals correct = 2.
        QTest::addRow("unknown mode fills nothing but is judged")
            << qint16(2) << capital << 2 << QList<int>{2, 1, 3, 4} << ItemKind::Unknown << capital << true;
    }
    void statement() {
        QFETCH(qint16, mode);
        QFETCH(QString, question);
        QFETCH(int, correct);
        QFETCH(QList<int>, slotOrder);
        QFETCH(ItemKind, kind);
        QFETCH(QString, caption);
        QFETCH(bool, statementTrue);
        const QuizItem item =
            MakeItem(question, {"France", "Spain", "Italy", "Peru"}, qint16(correct), {}, mode);
        const ItemPresentation shown = PresentItem(item, slotOrder, TenPixelsEach);
        QCOMPARE(shown.Kind, kind);
        QCOMPARE(shown.QuestionCaption, caption);
        QCOMPARE(shown.StatementTrue, statementTrue);
        QCOMPARE(shown.ranAnswer, 0);
    }

    // Captions are measured with the letter prefix. Any caption of 180 pixels or more (18
    // characters here) forces one column.
    void layout_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<ChoiceLayout>("layout");
        QTest::addRow("short captions") << QStringList{"a", "b", "c", "d"} << ChoiceLayout::TwoColumns;
        // "D. fourteen chars" is 17 characters, or 170 pixels, which is still below the limit.
        QTest::addRow("one caption just below")
            << QStringList{"a", "b", "c", "fourteen chars"} << ChoiceLayout::TwoColumns;
        // "B. fifteen letters" is 18 characters, or 180 pixels, which reaches the limit.
        QTest::addRow("one caption reaching the width")
            << QStringList{"a", "fifteen letters", "c", "d"} << ChoiceLayout::OneColumn;
        QTest::addRow("a long static D is not measured")
            << QStringList{"a", "b", "c", "<static>a very long text that no column holds"}
            << ChoiceLayout::TwoColumns;
    }
    void layout() {
        QFETCH(QStringList, choices);
        QFETCH(ChoiceLayout, layout);
        const QuizItem item = MakeItem("Q", FourChoices(choices), 1);
        // A static fourth choice takes no shuffled slot, so it is left out of the order, as
        // PresentItem expects.
        const QList<int> slotOrder =
            IsStaticChoice(choices[3]) ? QList<int>{1, 2, 3} : QList<int>{1, 2, 3, 4};
        QCOMPARE(PresentItem(item, slotOrder, TenPixelsEach).Layout, layout);
    }

    // Slash! hides the two lowest-lettered slots other than the right one. So when the right
    // answer is in C or D, A and B are hidden.
    void slashHides_data() {
        QTest::addColumn<int>("ranAnswer");
        QTest::addColumn<Hidden>("hidden");
        QTest::addRow("right in A") << 1 << Hidden{2, 3};
        QTest::addRow("right in B") << 2 << Hidden{1, 3};
        QTest::addRow("right in C") << 3 << Hidden{1, 2};
        QTest::addRow("right in D") << 4 << Hidden{1, 2};
    }
    void slashHides() {
        QFETCH(int, ranAnswer);
        QFETCH(Hidden, hidden);
        QCOMPARE(SlashHiddenSlots(ranAnswer), hidden);
    }
};

QTEST_GUILESS_MAIN(tst_ItemPresentation)
#include "tst_ItemPresentation.moc"
