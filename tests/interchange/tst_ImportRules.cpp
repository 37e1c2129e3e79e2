// The import rules every format shares: what a question from outside becomes, and the note
// that says so when it is skipped or changed.
#include "DatabaseFile.h"
#include "ImportRules.h"
#include "ItemContentTags.h"

#include <QTest>

namespace {

// Every question built here sits on this line, so every expected note starts with 7.
constexpr int Line = 7;

// The flag is set only for a credit of 100 or more, so 50 marks a partial answer that is not
// right; text and feedback become plain rich text.
ForeignAnswer Answer(const QString& text, double credit = 0, const QString& feedback = {}) {
    return {RichFromPlain(text), credit >= 100, credit, RichFromPlain(feedback)};
}

// Builds a question at Line; kind and the other fields are left as ForeignQuestion sets them,
// which the choice rows expect to read as multiple choice.
ForeignQuestion Question(const QString& text, const QList<ForeignAnswer>& answers = {}) {
    ForeignQuestion question;
    question.line = Line;
    question.question = RichFromPlain(text);
    question.answers = answers;
    return question;
}

// Names the answers a, b, c, ... by position, one per credit; with {0, 0, 0, 0, 100} the fifth,
// "e", is the right one.
QList<ForeignAnswer> Answers(const QList<double>& credits) {
    QList<ForeignAnswer> answers;
    for (qsizetype i = 0; i < credits.size(); ++i)
        answers.append(Answer(QString(QChar(char16_t(u'a' + i))), credits[i]));
    return answers;
}

// The reasons of the notes, each as "skipped: ..." or "changed: ...", all at the question's line.
QStringList Reasons(const QList<ReportNote>& notes) {
    // Formats each note as "position kind: reason", so a row can give a whole note as one string.
    QStringList reasons;
    for (const ReportNote& note : notes)
        reasons.append(QString("%1 %2: %3")
                           .arg(note.position)
                           .arg(note.kind == NoteKind::Skipped ? "skipped" : "changed", note.reason));
    return reasons;
}

} // namespace

class tst_ImportRules : public QObject {
    Q_OBJECT
private slots:
    void choices_data() {
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<QStringList>("choices"); // empty when skipped
        QTest::addColumn<int>("correct");
        QTest::addColumn<QStringList>("notes");
        QTest::addRow("four, one right")
            << QList<double>{0, 100, 0, 0} << QStringList{"a", "b", "c", "d"} << 2 << QStringList{};
        // Credits a to e with e right: e joins a, b and c in their original order, so it lands
        // fourth and correct is 4. The note names d, the fourth wrong answer.
        QTest::addRow("five: the right one and the first three wrong ones")
            << QList<double>{0, 0, 0, 0, 100} << QStringList{"a", "b", "c", "e"} << 4
            << QStringList{
                   "7 changed: 5 choices: kept the right one and the first three wrong ones; left out \"d\""};
        // Fewer than four answers are not padded out; the question is skipped.
        QTest::addRow("three") << QList<double>{100, 0, 0} << QStringList{} << 0
                               << QStringList{"7 skipped: only 3 choice(s); an item needs four"};
        QTest::addRow("two right") << QList<double>{100, 100, 0, 0} << QStringList{} << 0
                                   << QStringList{
                                          "7 skipped: several right answers; an item has exactly one"};
        // Two half credits make no single right answer, and this is reported as several right
        // answers rather than none.
        QTest::addRow("credit shared by several")
            << QList<double>{50, 50, 0, -50} << QStringList{} << 0
            << QStringList{"7 skipped: several right answers; an item has exactly one"};
        // A partial answer next to a full one stays as a wrong choice, with a note, so correct is
        // 1 for "a".
        QTest::addRow("partial credit beside the right one")
            << QList<double>{100, 50, 0, 0} << QStringList{"a", "b", "c", "d"} << 1
            << QStringList{"7 changed: partial credit for \"b\" dropped; it counts as wrong"};
        QTest::addRow("none right") << QList<double>{0, 0, 0, 0} << QStringList{} << 0
                                    << QStringList{"7 skipped: no right answer"};
    }
    void choices() {
        QFETCH(QList<double>, credits);
        QFETCH(QStringList, choices);
        QFETCH(int, correct);
        QFETCH(QStringList, notes);
        QList<ReportNote> written;
        const std::optional<QuizItem> item =
            ItemFromQuestion(Question("Pick one", Answers(credits)), written);
        QCOMPARE(Reasons(written), notes);
        // An item comes back exactly when the row lists choices; the checks below apply only to
        // kept items.
        QCOMPARE(item.has_value(), !choices.isEmpty());
        if (!item)
            return;
        QCOMPARE(QStringList(item->Choices.begin(), item->Choices.end()), choices);
        // The correct choice counts from 1.
        QCOMPARE(item->CorrectChoice, correct);
        QCOMPARE(item->QuestionMode, QuizItem::MultipleChoice);
        QCOMPARE(item->QuestionText, QString("Pick one"));
    }

    void otherTypesAreSkipped() {
        ForeignQuestion question = Question("Name a colour");
        // A kind the rules do not import is skipped under the type name carried in typeName.
        question.kind = ForeignKind::Other;
        question.typeName = "short answer";
        QList<ReportNote> notes;
        QVERIFY(!ItemFromQuestion(question, notes));
        // The note holds the question's line, the kind, the question's text and the reason.
        const ReportNote skipped{
            Line, NoteKind::Skipped, "Name a colour",
            "a question of the type \"short answer\"; only multiple-choice and true/false questions are "
            "imported"};
        QCOMPARE(notes, QList<ReportNote>{skipped});
    }

    // The quiz fills [ans] with one of the choices and judges True exactly when it is the
    // correct one; for an imported statement that must be the statement's own truth, whichever
    // choice the shuffle picks.
    void statementsAreJudgedAsWritten_data() {
        QTest::addColumn<ForeignQuestion>("question");
        QTest::addColumn<bool>("statementTrue");
        // Each row stores a copy, so changing statementTrue for the second row leaves the first
        // untouched.
        ForeignQuestion statement = Question("The sky is blue.");
        statement.kind = ForeignKind::Statement;
        statement.statementTrue = true;
        QTest::addRow("true statement") << statement << true;
        statement.statementTrue = false;
        QTest::addRow("false statement") << statement << false;
        // A question whose only answers are False and True is read as a statement, true or false
        // according to which answer has full credit; here False does.
        QList<ForeignAnswer> pair{Answer("False", 100), Answer("True")};
        QTest::addRow("False and True as the only choices") << Question("The sky is blue.", pair) << false;
    }
    void statementsAreJudgedAsWritten() {
        QFETCH(ForeignQuestion, question);
        QFETCH(bool, statementTrue);
        QList<ReportNote> notes;
        const std::optional<QuizItem> item = ItemFromQuestion(question, notes);
        QVERIFY(item);
        QCOMPARE(item->QuestionMode, QuizItem::TrueFalse);
        QCOMPARE(item->QuestionText, QString("\"The sky is blue.\" is [ans]."));
        // Tries each of the four choices in [ans]: the quiz must judge a choice right exactly when
        // the filled sentence states the statement's truth. For instance, with choices true,
        // false, true, true and choice 2 correct, only choice 2 yields "... is false.".
        for (int picked = 1; picked <= 4; ++picked) {
            const QString shown = FillAnswerPlaceholder(item->QuestionText, item->Choice(picked));
            const bool claimRight = shown.endsWith(statementTrue ? " is true." : " is false.");
            QCOMPARE(picked == item->CorrectChoice, claimRight);
        }
        // Without shuffling the quiz always picks choice 1: the statement, called true.
        QCOMPARE(item->Choice(1), QString("true"));
        // Exactly one note is expected, for the change into a statement item.
        QCOMPARE(Reasons(notes).size(), 1);
        QVERIFY(notes[0].reason.startsWith("true/false statement"));
    }

    void gapBecomesThePlaceholder() {
        ForeignQuestion question =
            Question(QString("Paris is %1 of France.").arg(GapMark), Answers({100, 0, 0, 0}));
        QList<ReportNote> notes;
        const std::optional<QuizItem> item = ItemFromQuestion(question, notes);
        QVERIFY(item && notes.isEmpty());
        QCOMPARE(item->QuestionMode, QuizItem::TrueFalse);
        QCOMPARE(item->QuestionText, QString("Paris is [ans] of France."));
    }

    void feedbackBecomesReviewPages() {
        ForeignQuestion question =
            Question("Capital?", {Answer("Paris", 100, "Right!"), Answer("Lyon", 0, "No."), Answer("Nice"),
                                  Answer("Lille")});
        // Each general feedback entry is a title and a text; the untitled entry becomes a page
        // with no header, and the titled one a page headed by its title.
        question.generalFeedback = {{{}, RichFromPlain(u"Paris since 987.")},
                                    {"More", RichFromPlain(u"Two")}};
        QList<ReportNote> notes;
        const std::optional<QuizItem> item = ItemFromQuestion(question, notes);
        QVERIFY(item);
        // Expected order is the untitled page, the titled page, then the Feedback page last, with
        // "answer: text" lines joined by CRLF and answers without feedback left out.
        const QStringList pages = SplitReviewPages(item->ReviewsText);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0], QString("Paris since 987."));
        QCOMPARE(SplitPageHeader(pages[1]).title, QString("More"));
        QCOMPARE(SplitPageHeader(pages[2]).title, QString(FeedbackPageTitle));
        QCOMPARE(SplitPageHeader(pages[2]).body, QString("Paris: Right!\r\nLyon: No."));
    }

    void questionTextsKeepWhatTheQuizShows_data() {
        QTest::addColumn<RichText>("question");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("notes");
        // "|" is a line break in a stored question, so it is swapped for the broken bar, with a
        // note.
        QTest::addRow("bar") << RichFromPlain(u"A | B?") << "A \u00A6 B?"
                             << QStringList{
                                    "7 changed: \"|\" in the question became \"\u00A6\" (\"|\" is a line "
                                    "break there)"};
        // Only a "<" with no later ">" is swapped, here for a single left angle quote; a real tag,
        // as in the next row, is kept.
        QTest::addRow("less than") << RichFromPlain(u"Is 3 < 5?") << "Is 3 \u2039 5?"
                                   << QStringList{"7 changed: a \"<\" in the question with no \">\" after it "
                                                  "became \"\u2039\""};
        RichText formatted = RichFromMarkup("<b>Bold</b> choices");
        QTest::addRow("formatting kept") << formatted << "<b>Bold</b> choices" << QStringList{};
    }
    void questionTextsKeepWhatTheQuizShows() {
        QFETCH(RichText, question);
        QFETCH(QString, stored);
        QFETCH(QStringList, notes);
        // Markup in the second answer is stripped down to its text, which adds the
        // choice-formatting note ahead of any question notes in every row.
        ForeignQuestion foreign = Question({}, Answers({100, 0, 0, 0}));
        foreign.question = question;
        foreign.answers[1].text = RichFromMarkup("<i>italic</i>");
        QList<ReportNote> written;
        const std::optional<QuizItem> item = ItemFromQuestion(foreign, written);
        QVERIFY(item);
        QCOMPARE(item->QuestionText, stored);
        QCOMPARE(item->Choice(2), QString("italic"));
        notes.prepend("7 changed: formatting of the choices left out; choices show plain text");
        QCOMPARE(Reasons(written), notes);
    }

    // AcceptItem checks an item just before it is stored: it may rewrite the item in place, and it
    // returns whether the item is kept.
    void acceptItem_data() {
        QTest::addColumn<QuizItem>("item");
        QTest::addColumn<QuizItem>("stored"); // empty question when skipped
        QTest::addColumn<QStringList>("notes");
        QuizItem good;
        good.QuestionText = "Which?";
        // The fourth choice carries the static marker in capitals, and the item is kept unchanged.
        good.Choices = {"a", "b", "c", "<STATIC>d"};
        good.CorrectChoice = 1;
        QTest::addRow("good") << good << good << QStringList{};

        QuizItem foreign = good;
        foreign.QuestionText = QString::fromUtf8("π ≈ 3? ő ÿ 😀 ﬁ");
        QuizItem fitted = good;
        // Letters with a plain form become that form (ő to o, the ligature to fi), and the rest
        // become one "?" each, the two-unit emoji included; the note lists the replaced
        // characters.
        fitted.QuestionText = "? ? 3? o y ? fi";
        QTest::addRow("characters Windows-1252 cannot hold")
            << foreign << fitted
            << QStringList{QString::fromUtf8("7 changed: characters Windows-1252 cannot hold were replaced: "
                                             "π ≈ ő ÿ 😀 ﬁ")};

        QuizItem blank = good;
        // Markup around a lone space counts as an empty question.
        blank.QuestionText = "<b> </b>";
        QTest::addRow("empty question")
            << blank << QuizItem() << QStringList{"7 skipped: the question is empty"};
        QuizItem emptyChoice = good;
        emptyChoice.Choice(2) = "  ";
        QTest::addRow("empty choice")
            << emptyChoice << QuizItem() << QStringList{"7 skipped: choice B is empty"};
        QuizItem markerOnly = good;
        // The marker is found in lower case too, and a space after it leaves an empty choice,
        // which is reported by its letter.
        markerOnly.Choice(4) = "<static> ";
        QTest::addRow("static marker alone")
            << markerOnly << QuizItem() << QStringList{"7 skipped: choice D is empty"};
        QuizItem huge = good;
        // One character over the limit, which the note gives as 65535.
        huge.ReviewsText = QString(MaximumTextBytes + 1, 'x');
        QTest::addRow("longer than the file holds")
            << huge << QuizItem()
            << QStringList{"7 skipped: the reviews text is longer than 65535 characters"};
    }
    void acceptItem() {
        QFETCH(QuizItem, item);
        QFETCH(QuizItem, stored);
        QFETCH(QStringList, notes);
        QList<ReportNote> written;
        // A row whose stored item has an empty question expects a skip; a kept item must equal its
        // fitted form afterwards, since AcceptItem changes it in place.
        QCOMPARE(AcceptItem(item, Line, written), !stored.QuestionText.isEmpty());
        QCOMPARE(Reasons(written), notes);
        if (!stored.QuestionText.isEmpty())
            QCOMPARE(item, stored);
    }
};

QTEST_GUILESS_MAIN(tst_ImportRules)
#include "tst_ImportRules.moc"
