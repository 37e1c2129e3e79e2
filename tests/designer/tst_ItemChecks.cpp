// The checks of the edit fields, building items from them and the preview of choice D.
#include "DatabaseFixtures.h"
#include "ItemChecks.h"
#include "ItemFields.h"

#include <QTest>
#include <memory>

using Answers = std::array<QString, 4>;
// Registered so the four answers and an optional Refusal can go in QTest data columns.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(std::optional<Refusal>)

namespace {
// The same refusal text is expected both when adding and when confirming changes.
const QString EmptyAnswer = "One or more answer field is empty. You need to get all four of them filled.";

// A set of fields that passes every check: question, a false True/False flag, four answers with a
// choice D marked "<static>" whose tags point at choices 1 and 3, correct choice 2, and reviews.
EditFields Filled() {
    return {"What is 2+2?", false, {"3", "4", "5", "<static>None of <ans=1> and <ans=3>"}, 2, "Count."};
}

// A list of count entries where entry n points at item n. The first entry is Filled's question in
// capitals, so the duplicate check can be tested without regard to case.
std::unique_ptr<QuestionList> ListOf(int count, const QString& first = "WHAT IS 2+2?") {
    auto list = std::make_unique<QuestionList>();
    list->Append(MakeItem(first, {}, 1), 1);
    for (int n = 2; n <= count; ++n)
        list->Append(MakeItem(QString::number(n), {}, 1), n);
    return list;
}
} // namespace

class tst_ItemChecks : public QObject {
    Q_OBJECT
private slots:
    void addToList_data() {
        QTest::addColumn<EditFields>("fields");
        QTest::addColumn<int>("listCount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("matchRow");

        // This row breaks three rules at once; the blank question is reported because that check
        // comes first.
        EditFields fields = Filled();
        fields.question = "   ";
        fields.answers[0] = "";
        fields.cIndex = 0;
        QTest::addRow("blank question first") << fields << 1 << "Question text cannot be empty."
                                              << "Add" << -1;
        fields = Filled();
        fields.answers[0] = "  ";
        fields.cIndex = 0;
        QTest::addRow("blank answer before correct") << fields << 1 << EmptyAnswer << "Designer Page" << -1;
        fields = Filled();
        // A "<static>" marker with only blanks around it counts as an empty answer.
        fields.answers[3] = " <STATIC> ";
        QTest::addRow("bare static marker") << fields << 1 << EmptyAnswer << "Designer Page" << -1;
        // Reuses the fields of the row above but puts "<mode=tf>" in the question; the answer
        // check is then skipped and nothing is refused.
        fields.question = "<mode=tf>Paris is in [ans].";
        QTest::addRow("list mark skips the answer check") << fields << 1 << QString() << QString() << -1;
        fields = Filled();
        fields.cIndex = 0;
        // With cIndex 0 and 10000 entries, the missing correct answer is reported ahead of the
        // item limit.
        QTest::addRow("no correct answer")
            << fields << 10000 << "You haven't specified the Correct Answer for the question."
            << "Design Form" << -1;
        QTest::addRow("limit reached")
            << Filled() << 10000
            << "You have reached the limit number of items allowed.\r\nIf you wish to add some more entries, "
               "you are encouraged to create a new database instead."
            << "Add" << -1;
        fields = Filled();
        fields.question = "what is 2+2?";
        // matchRow is the list row of the clashing entry, here row 0.
        QTest::addRow("duplicate without regard to case") << fields << 3 << "Such entry already exists."
                                                          << "Add" << 0;
        // A trailing blank makes the question a different entry, so it is not treated as a
        // duplicate.
        fields.question = "What is 2+2? ";
        QTest::addRow("outer blanks are not a duplicate") << fields << 3 << QString() << QString() << -1;
        QTest::addRow("item 10000 is accepted") << Filled() << 9999 << QString() << QString() << -1;
    }
    void addToList() {
        QFETCH(EditFields, fields);
        QFETCH(int, listCount);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, matchRow);
        const std::optional<Refusal> refusal =
            CheckAddToList(fields, *ListOf(listCount, listCount >= 9999 ? "other" : "WHAT IS 2+2?"));
        QCOMPARE(refusal.has_value(), !text.isEmpty());
        if (refusal) {
            QCOMPARE(refusal->text, text);
            QCOMPARE(refusal->title, title);
            QCOMPARE(refusal->matchRow, matchRow);
        }
    }

    // The list entry of a True/False item does not clash with fields carrying the same plain
    // question text.
    void trueFalseEntryIsNoDuplicate() {
        QuestionList list;
        list.Append(MakeItem("Paris is in [ans].", {}, 1, {}, QuizItem::TrueFalse), 1);
        EditFields fields = Filled();
        fields.question = "Paris is in [ans].";
        QVERIFY(!CheckAddToList(fields, list));
    }

    // When confirming, the answer check comes before the question check, "<mode=tf>" gives no
    // exemption, and a missing correct answer is let through.
    void confirmChanges_data() {
        QTest::addColumn<EditFields>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        EditFields fields = Filled();
        fields.question = "";
        fields.answers[2] = "";
        QTest::addRow("answer checked first") << fields << EmptyAnswer << "Designer Page";
        fields.question = "<mode=tf>Statement";
        QTest::addRow("no list-mark exemption") << fields << EmptyAnswer << "Designer Page";
        fields = Filled();
        fields.question = "  ";
        QTest::addRow("empty question refused") << fields << "Question text cannot be empty."
                                                << "Edit";
        fields = Filled();
        fields.cIndex = 0;
        QTest::addRow("no correct answer passes") << fields << QString() << QString();
    }
    void confirmChanges() {
        QFETCH(EditFields, fields);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const std::optional<Refusal> refusal = CheckConfirmChanges(fields);
        QCOMPARE(refusal ? refusal->text : QString(), text);
        QCOMPARE(refusal ? refusal->title : QString(), title);
    }

    // The expected check is false, the zero-based index just past "<ans=", and the length of what
    // follows up to '>' or the end. For "<static><ans=1> <ans=5>", eight marker characters, a
    // seven-character tag and a blank put '5' at index 21 with length 1.
    void numberingTags_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<NumberingTagCheck>("check");
        QTest::addRow("no tags") << "<static>None" << NumberingTagCheck{};
        QTest::addRow("valid tags") << "<static>Both <ans=1> and <ans=4>" << NumberingTagCheck{};
        QTest::addRow("upper case passes") << "<static><ANS=2>" << NumberingTagCheck{};
        QTest::addRow("five selected") << "<static><ans=1> <ans=5>" << NumberingTagCheck{false, 21, 1};
        QTest::addRow("zero") << "<ans=0>" << NumberingTagCheck{false, 5, 1};
        QTest::addRow("blank before the digit") << "x<ans= 1>" << NumberingTagCheck{false, 6, 2};
        QTest::addRow("unclosed runs to the end") << "<ans=12" << NumberingTagCheck{false, 5, 2};
        QTest::addRow("cut short") << "<ans=" << NumberingTagCheck{false, 5, 0};
    }
    void numberingTags() {
        QFETCH(QString, answer);
        QFETCH(NumberingTagCheck, check);
        QCOMPARE(CheckNumberingTags(answer), check);
    }

    void numberingTagMessage() {
        // true selects the Add title and false the Edit title; the text is the same for both.
        const Refusal adding = NumberingTagRefusal(true);
        QCOMPARE(adding.text, QString("Wrong numbering tag.\r\nValid numbers are 1 to 4 only."));
        QCOMPARE(adding.title, QString("Add"));
        QCOMPARE(NumberingTagRefusal(false).title, QString("Edit"));
    }

    void renderChoiceD_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("not static") << "5 > 3"
                                    << "5 > 3";
        // Tags 1 to 4 become the letters A to D; a number outside that range, such as 7, is shown
        // as a bare number.
        QTest::addRow("letters of choice numbers") << "<static>Both <ans=1> and <ans=3>"
                                                   << "Both A and C";
        QTest::addRow("marker in any case") << "<STATIC>Only <ans=4>"
                                            << "Only D";
        QTest::addRow("out of range number") << "<static>See <ans=7>"
                                             << "See 7";
        QTest::addRow("same tag twice") << "<static><ans=2><ans=2>"
                                        << "BB";
        QTest::addRow("upper-case tag is text") << "<static><ANS=2>"
                                                << "<ANS=2";
        QTest::addRow("marker later drops the first eight") << "Neither <static>"
                                                            << "<static";
    }
    void renderChoiceD() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(RenderChoiceD(stored), shown);
    }

    // AddToList trims the question and reviews but leaves answers as typed, so "Yes " keeps its
    // blank; ConfirmChanges trims nothing. The "\r\n" inside the question is kept in both.
    void buildItem_data() {
        QTest::addColumn<BuildKind>("kind");
        QTest::addColumn<QuizItem>("item");
        const EditFields fields{" Is it\r\ntrue? ", true, {"Yes ", "No", "", ""}, 1, " Page "};
        QTest::addRow("add trims") << BuildKind::AddToList
                                   << MakeItem("Is it\r\ntrue?", fields.answers, 1, "Page",
                                               QuizItem::TrueFalse);
        QTest::addRow("confirm keeps")
            << BuildKind::ConfirmChanges
            << MakeItem(" Is it\r\ntrue? ", fields.answers, 1, " Page ", QuizItem::TrueFalse);
    }
    void buildItem() {
        QFETCH(BuildKind, kind);
        QFETCH(QuizItem, item);
        // The fields are built again here because the data row carries only the expected item.
        const EditFields fields{" Is it\r\ntrue? ", true, {"Yes ", "No", "", ""}, 1, " Page "};
        QCOMPARE(BuildItem(fields, kind), item);
    }

    // '|' in the stored question becomes "\r\n" for editing, and the untouched fields compare as
    // unchanged. A different cIndex or a single trailing blank in an answer counts as a change.
    void fieldsRoundTrip() {
        const QuizItem item = MakeItem("One|Two", {"a", "b", "c", "<static><ans=1>"}, 3, "R");
        const EditFields fields = FieldsForEditing(item);
        QCOMPARE(fields.question, QString("One\r\nTwo"));
        QCOMPARE(fields.answers[3], QString("<static><ans=1>"));
        QVERIFY(!ItemFieldsChanged(fields, item));
        EditFields changed = fields;
        changed.cIndex = 4;
        QVERIFY(ItemFieldsChanged(changed, item));
        changed = fields;
        changed.answers[1] = "b ";
        QVERIFY(ItemFieldsChanged(changed, item));
    }
};

QTEST_GUILESS_MAIN(tst_ItemChecks)
#include "tst_ItemChecks.moc"
