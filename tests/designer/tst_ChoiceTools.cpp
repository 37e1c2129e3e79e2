// The answer-choice tools: the type switch's knob and what switching does to the question, the
// "[ans]" marker, the two shuffles, and the static choice and numbering tags of choice D.
#include "ChoiceTools.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"

#include <QTest>
#include <algorithm>

// Both types are declared as metatypes so they can serve as QTest data columns.
Q_DECLARE_METATYPE(FieldText)
Q_DECLARE_METATYPE(MsgResult)

char* toString(const FieldText& field) {
    // Lets QCOMPARE print a FieldText as its text followed by the selection start and length, for
    // example "xy (0, 0)".
    return QTest::toString(QString("%1 (%2, %3)").arg(field.text).arg(field.selStart).arg(field.selLength));
}

namespace {
using Answers = std::array<QString, 4>;

// Item n has the choices "n1" to "n4", so every text tells where it came from.
QList<QuizItem> NumberedItems(int count, const QList<qint16>& correct) {
    QList<QuizItem> items;
    for (int n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n);
        // The correct choices cycle by index: for six items and {1, 2, 3, 4, 0}, item 6 takes
        // correct[5 % 5] = 1.
        items.append(MakeItem("Q" + prefix, {prefix + "1", prefix + "2", prefix + "3", prefix + "4"},
                              correct[(n - 1) % correct.size()]));
    }
    return items;
}
} // namespace

class tst_ChoiceTools : public QObject {
    Q_OBJECT
private slots:
    void knobSnapping_data() {
        QTest::addColumn<double>("startLeft");
        QTest::addColumn<QList<double>>("pointer"); // the press, then every move
        QTest::addColumn<double>("leftBeforeRelease");
        QTest::addColumn<bool>("trueFalse");
        // Each move is measured from the press, so 19 + 12 gives 31; a left edge above 30 releases
        // as True/False, while exactly 30 does not.
        QTest::addRow("released at 31") << 19.0 << QList<double>{0, 5, 12} << 31.0 << true;
        QTest::addRow("released at 30") << 19.0 << QList<double>{0, 11} << 30.0 << false;
        QTest::addRow("released at 30.5") << 19.0 << QList<double>{0, 11.5} << 30.5 << true;
        QTest::addRow("back below half-way") << 44.0 << QList<double>{0, -10, -14} << 30.0 << false;
        // Once the knob hits an end it stays there: 19 + 40 is held at 44, and the pointer's
        // return to 0 still leaves it at 44.
        QTest::addRow("stops at the end and stays") << 19.0 << QList<double>{0, 40, 0} << 44.0 << true;
        QTest::addRow("stops at the start and stays") << 44.0 << QList<double>{0, -30, 20} << 19.0 << false;
        // A press with no move leaves the knob where it started, so it releases on the side it
        // already showed.
        QTest::addRow("a click without a move") << 44.0 << QList<double>{3} << 44.0 << true;
    }
    void knobSnapping() {
        QFETCH(double, startLeft);
        QFETCH(QList<double>, pointer);
        QFETCH(double, leftBeforeRelease);
        QFETCH(bool, trueFalse);
        KnobDrag drag;
        drag.Press(pointer[0], startLeft);
        for (qsizetype move = 1; move < pointer.size(); ++move)
            drag.Move(pointer[move]);
        QCOMPARE(drag.KnobLeft(), leftBeforeRelease);
        QCOMPARE(drag.Release(), trueFalse);
        // After release the knob jumps to the resting place of the side it chose, whatever its
        // left edge was during the drag.
        QCOMPARE(drag.KnobLeft(), double(KnobRestLeft(trueFalse)));
        QVERIFY(!drag.Dragging());
    }

    void switchType_data() {
        QTest::addColumn<FieldText>("question");
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<FieldText>("switched");
        // Switching to True/False puts "[ans]" in front, so a caret at 5 moves 5 places to 10.
        QTest::addRow("to True/False") << FieldText{"Paris is the capital of France.", 5, 0} << true
                                       << FieldText{"[ans]Paris is the capital of France.", 10, 0};
        // The first marker is taken out wherever it stands and written in lower case at the front;
        // since both are 5 characters, the caret at the end stays at 24.
        QTest::addRow("the first marker of any case moves to the front")
            << FieldText{"Paris is [ANS] of [ans].", 24, 0} << true
            << FieldText{"[ans]Paris is  of [ans].", 24, 0};
        // Every marker before the caret shifts it back: "[ans]a[ANS]b" leaves caret 12 at 12 − 10
        // = 2.
        QTest::addRow("to multiple choice, every marker of any case")
            << FieldText{"[ans]a[ANS]b[Ans]", 12, 0} << false << FieldText{"ab", 2, 0};
        // A caret inside a removed marker, 3 in "[ans]xy", falls to 0 rather than below it.
        QTest::addRow("caret not below the start")
            << FieldText{"[ans]xy", 3, 0} << false << FieldText{"xy", 0, 0};
    }
    void switchType() {
        QFETCH(FieldText, question);
        QFETCH(bool, trueFalse);
        QFETCH(FieldText, switched);
        QCOMPARE(SwitchQuestionType(question, trueFalse), switched);
    }

    void answerMarker_data() {
        QTest::addColumn<FieldText>("click");
        QTest::addColumn<bool>("selects");
        const QString text = "Paris is [Ans].";
        // The marker spans 9 to 14; a caret from 10 through 14 selects all five of its characters,
        // while 9, before the bracket, and 15, past the full stop, do not.
        QTest::addRow("before the bracket") << FieldText{text, 9, 0} << false;
        QTest::addRow("just inside") << FieldText{text, 10, 0} << true;
        QTest::addRow("just after the bracket") << FieldText{text, 14, 0} << true;
        QTest::addRow("past the marker") << FieldText{text, 15, 0} << false;
        QTest::addRow("a selection is left alone") << FieldText{text, 10, 2} << false;
        QTest::addRow("no marker") << FieldText{"Paris", 2, 0} << false;
    }
    void answerMarker() {
        QFETCH(FieldText, click);
        QFETCH(bool, selects);
        // A hit selects the whole marker from its bracket; anything else returns the field
        // unchanged.
        QCOMPARE(SelectAnswerMarker(click), (selects ? FieldText{click.text, 9, 5} : click));
    }

    void shuffleSelectedKeepsTheCorrectField() {
        ScriptedRandom random;
        random.sequence = {0.0, 0.5, 0.999};
        // Field 2 is the correct one and keeps "b"; the three draws fill A, C and D from the
        // items' choices, and the random source is reseeded once first.
        const Answers shuffled = ShuffleSelected({"a", "b", "c", "d"}, 2, NumberedItems(3, {1}), random);
        QCOMPARE(shuffled, (Answers{"11", "b", "23", "34"}));
        QCOMPARE(random.reseeds, 1);
    }

    // The pool of one item's choices: a b c d, shuffled to c b d a by the draws.
    void shuffleAllOneItem() {
        // Choice 2, "b", is the correct one, which is why it keeps its slot while the other three
        // move.
        QList<QuizItem> items{MakeItem("Q", {"a", "b", "c", "d"}, 2)};
        ScriptedRandom random;
        random.sequence = {0.5, 0.0, 0.9, 0.0};
        ShuffleAllChoices(items, random);
        QCOMPARE(items[0].Choices, (Answers{"c", "b", "d", "a"}));
        QCOMPARE(random.reseeds, 1);
    }

    void shuffleAllKeepsEveryCorrectChoice() {
        // Item 5 gets 0 as its correct choice, so it has no kept slot and all four of its choices
        // may move.
        const QList<QuizItem> before = NumberedItems(6, {1, 2, 3, 4, 0});
        QList<QuizItem> items = before;
        ScriptedRandom random;
        random.sequence = {0.73, 0.12, 0.999, 0.41, 0.58, 0.05, 0.86, 0.3};
        ShuffleAllChoices(items, random);

        // The pool holds every choice of every item, the correct ones too, and each text is used
        // up once it is taken.
        QStringList pool;
        for (const QuizItem& item : before)
            pool += QStringList(item.Choices.begin(), item.Choices.end());
        int moved = 0;
        for (qsizetype n = 0; n < items.size(); ++n) {
            QCOMPARE(items[n].QuestionText, before[n].QuestionText);
            for (int slot = 1; slot <= 4; ++slot) {
                const QString& text = items[n].Choice(slot);
                if (slot == before[n].CorrectChoice) {
                    QCOMPARE(text, before[n].Choice(slot));
                    continue;
                }
                // Each wrong slot takes a text of the pool, none more often than the pool holds it.
                QVERIFY2(pool.removeOne(text), qPrintable(text));
                moved += text != before[n].Choice(slot);
            }
        }
        // At least one slot must differ, so a shuffle that changed no item would fail here.
        QVERIFY(moved > 0);
    }

    void shuffleAllAsksFirst_data() {
        QTest::addColumn<bool>("tutorial");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("shuffled");
        // Answering Yes shows the question and then the done message; No stops after the question;
        // the tutorial skips the question but still shows the done message.
        QTest::addRow("yes") << false << MsgResult::Yes << QStringList{"Shuffle All", "Designer Page"}
                             << true;
        QTest::addRow("no") << false << MsgResult::No << QStringList{"Shuffle All"} << false;
        QTest::addRow("tutorial asks nothing")
            << true << MsgResult::No << QStringList{"Designer Page"} << true;
    }
    void shuffleAllAsksFirst() {
        QFETCH(bool, tutorial);
        QFETCH(MsgResult, answer);
        QFETCH(QStringList, titles);
        QFETCH(bool, shuffled);
        QList<QuizItem> items = NumberedItems(2, {1});
        ScriptedRandom random;
        random.sequence = {0.99};
        ScriptedMessages messages;
        if (!tutorial) // the tutorial's shuffle has no question to answer
            messages.answers.enqueue(answer);
        QCOMPARE(ShuffleAll(items, random, messages, tutorial), shuffled);
        // Comparing with a fresh copy tells whether any choice moved, and that must match whether
        // a shuffle ran.
        QCOMPARE(items != NumberedItems(2, {1}), shuffled);
        QStringList shownTitles;
        for (const MessageRequest& request : messages.shown)
            shownTitles.append(request.title);
        QCOMPARE(shownTitles, titles);
        // The done message splits its two lines with CR LF.
        if (shuffled)
            QCOMPARE(
                messages.shown.last().text,
                QString("All answer choices have been shuffled,\r\nleaving the Correct Answer in place."));
    }

    void staticChoice_data() {
        QTest::addColumn<FieldText>("answer");
        QTest::addColumn<FieldText>("result");
        // Adding "<static>" pushes the caret 8 places on; a field that already starts with the tag
        // in any case keeps both its text and its caret.
        QTest::addRow("marker in front") << FieldText{"Both", 4, 0} << FieldText{"<static>Both", 8, 0};
        QTest::addRow("empty field") << FieldText{"", 0, 0} << FieldText{"<static>", 8, 0};
        QTest::addRow("already static in any case")
            << FieldText{"<STATIC>x", 2, 0} << FieldText{"<STATIC>x", 2, 0};
    }
    void staticChoice() {
        QFETCH(FieldText, answer);
        QFETCH(FieldText, result);
        QCOMPARE(MakeStaticChoice(answer), result);
    }

    void numberingTag_data() {
        QTest::addColumn<FieldText>("answer");
        QTest::addColumn<int>("n");
        QTest::addColumn<FieldText>("result");
        // An empty choice D gets the static tag, a blank and the numbering tag, with the caret at
        // the end, 16.
        QTest::addRow("empty choice D") << FieldText{"", 0, 0} << 2 << FieldText{"<static> <ans=2>", 16, 0};
        QTest::addRow("caret at the end")
            << FieldText{"<static>Both", 12, 0} << 2 << FieldText{"<static>Both <ans=2>", 20, 0};
        // A blank already before the caret is reused, and a word after the caret gets a blank
        // before it, so the caret ends at 13 + 7 = 21, just after the tag.
        QTest::addRow("blank before, word after")
            << FieldText{"<static>Both and", 13, 0} << 1 << FieldText{"<static>Both <ans=1> and", 21, 0};
        // Without the static tag, the numbering tag goes to the front after "<static> ", whatever
        // the caret, and a blank separates it from the old text.
        QTest::addRow("not static yet")
            << FieldText{"Both", 4, 0} << 3 << FieldText{"<static> <ans=3> Both", 17, 0};
        // The selected "X" is replaced by the tag, and nothing is added after it because the field
        // ends there.
        QTest::addRow("the selection is replaced")
            << FieldText{"<static>Both X", 13, 1} << 4 << FieldText{"<static>Both <ans=4>", 20, 0};
        // Unlike MakeStaticChoice, this check is case sensitive, so "<STATIC>" is treated as text
        // and a new lower-case tag is put in front of it.
        QTest::addRow("the marker compares by case")
            << FieldText{"<STATIC>x", 9, 0} << 1 << FieldText{"<static> <ans=1> <STATIC>x", 17, 0};
    }
    void numberingTag() {
        QFETCH(FieldText, answer);
        QFETCH(int, n);
        QFETCH(FieldText, result);
        QCOMPARE(InsertNumberingTag(answer, n), result);
    }

    void numberingTagsHelp() {
        ScriptedMessages messages;
        ShowNumberingTagsHelp(messages);
        QCOMPARE(messages.shown.size(), 1);
        const MessageRequest& help = messages.shown[0];
        QCOMPARE(help.title, QString("Alphabetical Numbering Tags"));
        QCOMPARE(help.icon, MsgIcon::Information);
        QVERIFY(
            help.text.contains("on the item. \r\n\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n\r\nFormat: <ans=#>\r\n"));
        // The manual that ships with the program, never a web address.
        QVERIFY(
            help.text.endsWith("\r\n\r\nFor further explanations, see \"Numbering tags\" on the page "
                               "\"Formatting and Answer Choices\" of the manual (Help > Open Complete Help "
                               "pages)."));
        QVERIFY(!help.text.contains("https://"));
        // The caption uses the same mapping as the help, 1 to 4 onto A to D, so 3 reads "C".
        QCOMPARE(NumberingTagMenuCaption(3), QString("Insert \"C\" tag"));
    }
};

// The functions under test act on plain values, so no widgets or windowed application are needed.
QTEST_GUILESS_MAIN(tst_ChoiceTools)
#include "tst_ChoiceTools.moc"
