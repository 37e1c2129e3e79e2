// The quiz-run engine through whole runs: judging and the next step, the end of a run, the
// lifelines, Later, Restart, End Test, time-up and the review tray.
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "ProgramSettings.h"
#include "QuizRun.h"
#include "RunFakes.h"

#include <QTest>
#include <functional>
#include <utility>

// Drives the quiz-run engine through whole runs against fakes. Bench wires a database, settings, a
// recording screen, a scripted message box, a fake clock and scripted random draws into one
// QuizRun, starts a run and presents its first item. Each test slot then calls the run's public
// actions (answers, Next, lifelines, Later, restart, End Test, time-up, review tray) and checks
// the returned RunStep and the state the run exposes. Several slots change settings after the
// Bench has started, and their expectations depend on those changes, so the run reads the settings
// as each action happens. The metatype declarations let RunStep, ChoiceMark, Marks and MsgResult
// travel through QTest data columns.
Q_DECLARE_METATYPE(RunStep)
Q_DECLARE_METATYPE(ChoiceMark)
using Marks = std::array<ChoiceMark, 4>;
// Marks holds one mark per slot in screen order A to D, so a whole answer state can be checked
// with one QCOMPARE.
Q_DECLARE_METATYPE(Marks)
Q_DECLARE_METATYPE(MsgResult)

namespace {
// Short aliases so the Marks rows in the data tables read as slot-by-slot lists.
constexpr auto None = ChoiceMark::None;
constexpr auto Right = ChoiceMark::Right;
constexpr auto Wrong = ChoiceMark::Wrong;

// Item n asks "Qn" and has its right choice in slot B while slots are not shuffled.
QuizItem Numbered(int n, const QString& reviews = {}) {
    // The tag goes into the question and every choice, so a caption shows which item and choice it
    // came from: item 1 gives "Q1" with choices "a1" to "d1", and "A. b1" means choice 2 of item 1
    // sits in slot A.
    const QString tag = QString::number(n);
    return MakeItem("Q" + tag, {"a" + tag, "b" + tag, "c" + tag, "d" + tag}, 2, reviews);
}

// Builds items 1 to count in order; a count below one gives an empty list.
QList<QuizItem> NumberedItems(int count) {
    QList<QuizItem> items;
    for (int n = 1; n <= count; ++n)
        items.append(Numbered(n));
    return items;
}

// A run on a freshly loaded screen, its first item presented. Draws of 0 keep the run order
// as the database has it.
struct Bench {
    QuizDatabase database;
    ProgramSettings settings;
    RecordingScreen screen;
    TimeRunsOutMessages messages;
    // Only Wait moves this clock, and the Duration and ReviewTimes values the tests expect follow
    // those waits.
    FakeClock clock;
    // Tests load draws into sequence and read next back as the number of draws already taken;
    // resetting next to 0 replays the sequence from its start.
    ScriptedRandom random;
    // Declared last because members are built in declaration order; placed earlier, the run would
    // receive references to objects not yet constructed.
    QuizRun run{settings, screen, messages, clock, random};

    // A question count of 0 or less asks for every item: NumberedItems(3) with the default gives a
    // three-question run. Slot shuffling is set before the run starts, so the first item's slots
    // already follow it.
    explicit Bench(const QList<QuizItem>& items, int questions = 0, bool shuffleSlots = false) {
        database.Items = items;
        settings.ShuffleSlots = shuffleSlots;
        StartRun(questions > 0 ? questions : int(items.size()));
    }

    // A new run on the database's items as they are now, its first item presented.
    void StartRun(int questions) {
        // Start hands the run the database's current items; RandomQuestion(false, 0) presents the
        // first one without forcing an item, unlike the forced-item paths that pass true and an
        // index.
        run.Start(database.Items, questions);
        run.RandomQuestion(false, 0);
    }

    // Only the fake clock moves; no countdown tick or TimeUp is fired by waiting.
    void Wait(int seconds) { clock.now = clock.now.addSecs(seconds); }
    // Clicks whatever slot the run reports as right, so it stays a right answer under any slot
    // shuffle.
    RunStep AnswerRight() { return run.AnswerChoice(run.ranAnswer()); }
    // The first wrong slot still showing.
    RunStep AnswerWrong() {
        // Starts at slot 1 and skips the right slot and any slot Slash! has hidden; with the right
        // choice in A and only A and D showing, it steps past 2 and 3 and clicks 4. The loop stops
        // at 4 without checking that slot.
        int slot = 1;
        while (slot < 4 && (slot == run.ranAnswer() || !run.Item().Slots[slot - 1].Visible))
            ++slot;
        return run.AnswerChoice(slot);
    }
    // Slots are indexed from 0 here while answers use slot numbers from 1.
    Marks SlotMarks() const {
        Marks marks;
        for (int slot = 0; slot < 4; ++slot)
            marks[slot] = run.Item().Slots[slot].Mark;
        return marks;
    }
    // Returns slot numbers from 1, matching the numbers AnswerChoice takes.
    QList<int> VisibleSlots() const {
        QList<int> shown;
        for (int slot = 1; slot <= 4; ++slot)
            if (run.Item().Slots[slot - 1].Visible)
                shown.append(slot);
        return shown;
    }
    // True only when every run button and the answer area are off and Next is hidden; Restart is
    // left out so callers can check on their own that it stays usable.
    bool RunButtonsDisabled() const {
        const RunControls& controls = run.Controls();
        return !controls.SlashEnabled && !controls.RandoluteEnabled && !controls.LaterEnabled &&
               !controls.EndTestEnabled && !controls.NextVisible && !run.Item().AreaEnabled;
    }
};
} // namespace

// Each slot builds its own Bench, so no run state passes from one test to the next.
class tst_QuizRun : public QObject {
    Q_OBJECT
private slots:
    void firstItem() {
        // A one-question run; the "|" in the question is expected to turn into a CRLF line break
        // in the caption.
        Bench bench({MakeItem("Capital?|Pick one", {"Paris", "Lyon", "Nice", "Lille"}, 1)}, 1);
        QCOMPARE(bench.run.RunOrder(), QList<int>{1});
        QCOMPARE(bench.run.Progress().QuestionNumber, 1);
        QCOMPARE(bench.run.Progress().QuestionCount, 1);
        QCOMPARE(bench.run.Item().QuestionCaption, QString("Capital?\r\nPick one"));
        QCOMPARE(bench.run.Item().Area, AnswerArea::Choices);
        QVERIFY(bench.run.Item().AreaEnabled);
        // Slot captions carry a letter prefix, and with unshuffled slots choice 4 shows in slot D.
        QCOMPARE(bench.run.Item().Slots[3].Caption, QString("D. Lille"));
        QCOMPARE(bench.run.ranAnswer(), 1);
        QVERIFY(bench.run.Controls().SlashEnabled);
        QVERIFY(bench.run.Controls().RandoluteEnabled);
        QVERIFY(!bench.run.Controls().NextVisible);
    }

    // A right answer moves on at once only when UseNextButton is off; a wrong answer waits for
    // Next whatever that setting says. The right slot B is marked after a wrong answer only with
    // corrections on. In the row that moves on, the marks are all None because item 2 is already
    // presented.
    void answerMovesTheRun_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("useNext");
        QTest::addColumn<bool>("corrections");
        QTest::addColumn<RunStep>("step");
        QTest::addColumn<Marks>("marks");
        QTest::addColumn<int>("question");
        QTest::addRow("right, waits for Next")
            << true << true << true << RunStep::AwaitNext << Marks{None, Right, None, None} << 1;
        QTest::addRow("right, moves on at once")
            << true << false << true << RunStep::Presented << Marks{None, None, None, None} << 2;
        QTest::addRow("wrong, with corrections")
            << false << true << true << RunStep::AwaitNext << Marks{Wrong, Right, None, None} << 1;
        QTest::addRow("wrong, without corrections")
            << false << true << false << RunStep::AwaitNext << Marks{Wrong, None, None, None} << 1;
        QTest::addRow("wrong waits for Next even when it is off")
            << false << false << true << RunStep::AwaitNext << Marks{Wrong, Right, None, None} << 1;
    }
    void answerMovesTheRun() {
        QFETCH(bool, right);
        QFETCH(bool, useNext);
        QFETCH(bool, corrections);
        QFETCH(RunStep, step);
        QFETCH(Marks, marks);
        QFETCH(int, question);
        Bench bench(NumberedItems(3));
        bench.settings.UseNextButton = useNext;
        bench.settings.ShowCorrections = corrections;

        // Every Numbered item has its right choice in B, so AnswerWrong clicks A, which is why the
        // first mark reads Wrong.
        QCOMPARE(right ? bench.AnswerRight() : bench.AnswerWrong(), step);
        QCOMPARE(bench.SlotMarks(), marks);
        QCOMPARE(bench.run.QuestionNumber(), question);
        QCOMPARE(bench.screen.sounds,
                 QList<SoundEffect>{right ? SoundEffect::CorrectAnswer : SoundEffect::WrongAnswer});
        QCOMPARE(bench.run.Counters().Correct, right ? 1 : 0);
        QCOMPARE(bench.run.Counters().Wrong, right ? 0 : 1);
        QCOMPARE(bench.run.StreakLabelColor(), right ? StreakColor::Black : StreakColor::DarkRed);
        // The review tray is unlocked only after a wrong answer.
        QCOMPARE(bench.run.Tray().Locked, right);
        const bool waiting = step == RunStep::AwaitNext;
        QCOMPARE(bench.run.Controls().NextVisible, waiting);
        QCOMPARE(bench.run.Item().AreaEnabled, !waiting);
        QCOMPARE(bench.run.Controls().SlashEnabled, !waiting);
        QCOMPARE(bench.run.Controls().RandoluteEnabled, !waiting);
        // While Next is awaited, another click changes no counter; Next then presents item 2 with
        // clean marks, the answer area and lifelines back on and the tray locked again.
        if (waiting) {
            QCOMPARE(bench.run.AnswerChoice(3), RunStep::Nothing);
            QCOMPARE(bench.run.Counters().Correct + bench.run.Counters().Wrong, 1);
            QCOMPARE(bench.run.NextQuestion(), RunStep::Presented);
            QCOMPARE(bench.run.QuestionNumber(), 2);
            QCOMPARE(bench.run.CurrentItem(), 2);
            QCOMPARE(bench.SlotMarks(), (Marks{None, None, None, None}));
            QVERIFY(bench.run.Item().AreaEnabled);
            QVERIFY(bench.run.Controls().SlashEnabled);
            QVERIFY(!bench.run.Controls().NextVisible);
            QVERIFY(bench.run.Tray().Locked);
        }
    }

    // With AutoShowResult on, a right last answer gives ShowResult and leaves no marks; with it
    // off, a wrong last answer gives RunEnded and shows Wrong on A with Right on B.
    void endOfRun_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("autoShow");
        QTest::addColumn<RunStep>("step");
        QTest::addColumn<Marks>("marks");
        QTest::addRow("right answer, result at once")
            << true << true << RunStep::ShowResult << Marks{None, None, None, None};
        QTest::addRow("wrong answer, result from its link")
            << false << false << RunStep::RunEnded << Marks{Wrong, Right, None, None};
    }
    void endOfRun() {
        QFETCH(bool, right);
        QFETCH(bool, autoShow);
        QFETCH(RunStep, step);
        QFETCH(Marks, marks);
        // The first item is answered and left before 90 seconds pass, so the run's Duration reads
        // 90 when the last item is answered.
        Bench bench(NumberedItems(2));
        bench.settings.AutoShowResult = autoShow;
        bench.AnswerRight();
        bench.run.NextQuestion();
        bench.Wait(90);

        QCOMPARE(right ? bench.AnswerRight() : bench.AnswerWrong(), step);
        QCOMPARE(bench.SlotMarks(), marks);
        // Finishing by the last answer stops the countdown exactly once and shows one information
        // box.
        QCOMPARE(bench.screen.countdownStops, 1);
        QCOMPARE(bench.messages.texts(), QStringList{"You've finished the test."});
        QCOMPARE(bench.messages.shown[0].title, QString("Zuzezuza Zazudi Veltrom"));
        QCOMPARE(bench.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(bench.run.Stats().Duration, 90.0f);
        QVERIFY(bench.RunButtonsDisabled());
        // Restart stays usable after the end while every other run button is off.
        QVERIFY(bench.run.Controls().RestartEnabled);
        QVERIFY(bench.run.RunIsOver());
        const RunProgress progress = bench.run.Progress();
        QVERIFY(progress.Complete);
        QVERIFY(!progress.PercentageVisible);
        QVERIFY(progress.ResultLinkVisible);

        // Nothing more counts, and a late tick of the countdown has nothing to end.
        QCOMPARE(bench.run.AnswerChoice(3), RunStep::Nothing);
        QCOMPARE(bench.run.TimeUp(), RunStep::Nothing);
        QCOMPARE(bench.run.Counters().Correct + bench.run.Counters().Wrong, 2);
        QCOMPARE(bench.messages.shown.size(), 1);
    }

    // The only item is both first and last, so its right answer ends the run at once.
    void oneItemRun() {
        Bench bench({MakeItem("Only", {"a", "b", "c", "d"}, 3)}, 1);
        QCOMPARE(bench.run.RunOrder(), QList<int>{1});
        QCOMPARE(bench.run.Progress().QuestionCount, 1);
        QCOMPARE(bench.AnswerRight(), RunStep::ShowResult);
        QCOMPARE(bench.run.Counters().Correct, 1);
    }

    // A count beyond the database's items would leave a run that can never end.
    void runIsNeverLongerThanTheDatabase() {
        // Asking for 5 questions from 3 items gives a run of 3.
        Bench bench(NumberedItems(3), 5);
        QCOMPARE(bench.run.RunQuestionCount(), 3);
        QCOMPARE(bench.run.Progress().QuestionCount, 3);
        // Two wrong answers each wait for Next; the third, on the last question, ends the run.
        for (int question = 1; question <= 2; ++question) {
            QCOMPARE(bench.AnswerWrong(), RunStep::AwaitNext);
            bench.run.NextQuestion();
        }
        QCOMPARE(bench.AnswerWrong(), RunStep::ShowResult);
        // A restart keeps the count; a count below one asks one question.
        bench.run.RestartQuiz(false, 0);
        QCOMPARE(bench.run.RunQuestionCount(), 3);
        // StartRun(0) asks for no questions, which the run raises to one.
        bench.StartRun(0);
        QCOMPARE(bench.run.RunQuestionCount(), 1);
    }

    // The correct choice is 1 or 2, and the click is 1 for True or 2 for False. The right label is
    // marked Right in every row, and a wrong click also marks its own label Wrong.
    void trueFalse_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");
        QTest::addColumn<ChoiceMark>("trueMark");
        QTest::addColumn<ChoiceMark>("falseMark");
        // Slots in order: the statement always takes choice 1, so it is true when choice 1 is correct.
        QTest::addRow("true statement, True") << 1 << 1 << true << Right << None;
        QTest::addRow("true statement, False") << 1 << 2 << false << Right << Wrong;
        QTest::addRow("false statement, False") << 2 << 2 << true << None << Right;
        QTest::addRow("false statement, True") << 2 << 1 << false << Wrong << Right;
    }
    void trueFalse() {
        QFETCH(int, correct);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        QFETCH(ChoiceMark, trueMark);
        QFETCH(ChoiceMark, falseMark);
        // "[ans]" in the question is replaced by the text of choice 1, giving "Paris is the
        // capital of France."; item 2 follows so answers wait rather than end the run.
        Bench bench({MakeItem("Paris is the capital of [ans].", {"France", "Spain", "Italy", "Peru"},
                              qint16(correct), {}, QuizItem::TrueFalse),
                     Numbered(2)});
        bench.settings.ShowCorrections = 0; // the right label is marked all the same
        QCOMPARE(bench.run.Item().Area, AnswerArea::TrueFalse);
        QCOMPARE(bench.run.Item().QuestionCaption, QString("Paris is the capital of France."));
        // A True/False item reports no right slot, keeps both lifelines off and ignores slot
        // clicks.
        QCOMPARE(bench.run.ranAnswer(), 0);
        QVERIFY(!bench.run.Controls().SlashEnabled);
        QVERIFY(!bench.run.Controls().RandoluteEnabled);
        QCOMPARE(bench.run.AnswerChoice(1), RunStep::Nothing);

        bench.run.Slash(); // refused: Slash! is off for True/False items
        // Both right and wrong True/False answers return AwaitNext in these rows.
        QCOMPARE(bench.run.AnswerTrueFalse(clicked), RunStep::AwaitNext);
        QCOMPARE(bench.run.Item().TrueFalseMarks, (std::array<ChoiceMark, 2>{trueMark, falseMark}));
        QCOMPARE(bench.run.Counters().Correct, right ? 1 : 0);
        QCOMPARE(bench.run.Counters().Disputes, 0);
        QCOMPARE(bench.run.Stats().HintFailures, qint16(0));
        QCOMPARE(bench.run.Tray().Locked, right);
        QVERIFY(!bench.run.Item().AreaEnabled);
        // A second click after judging is ignored.
        QCOMPARE(bench.run.AnswerTrueFalse(clicked == 1 ? 2 : 1), RunStep::Nothing);
    }

    // Draws 0.1, 0.9, 0.9 put choice 4 first among four slots; a static choice D stays out.
    void trueFalseStatementTakesSlotOne_data() {
        QTest::addColumn<QString>("choiceD");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("slotCount");
        QTest::addRow("choice D can be the statement") << "Peru"
                                                       << "Peru is it." << 4;
        QTest::addRow("a static choice D never is") << "<static>Peru"
                                                    << "Italy is it." << 3;
    }
    void trueFalseStatementTakesSlotOne() {
        QFETCH(QString, choiceD);
        QFETCH(QString, statement);
        QFETCH(int, slotCount);
        // The Bench starts a run on "x" as choice D; the choice is then replaced in the database
        // and StartRun begins a new run on the changed item.
        Bench bench({MakeItem("[ans] is it.", {"France", "Spain", "Italy", "x"}, 1, {}, QuizItem::TrueFalse)},
                    1, true);
        bench.database.Item(1).Choice(4) = choiceD;
        // next is reset to 0 so the new run reads this sequence from its first draw.
        bench.random.sequence = {0.0, 0.1, 0.9, 0.9};
        bench.random.next = 0;
        bench.StartRun(1);
        QCOMPARE(bench.run.Item().QuestionCaption, statement);
        QCOMPARE(bench.run.SlotOrder().size(), slotCount);
        // The right choice is 1, and in both rows the statement names another choice, so False is
        // right.
        QCOMPARE(bench.run.AnswerTrueFalse(2), RunStep::ShowResult); // neither statement is true
        QCOMPARE(bench.run.Counters().Correct, 1);
    }

    void unknownModeIsJudgedAsTrueFalse() {
        // Mode 2 is shown in the True/False area, but "[ans]" stays unreplaced and both lifelines
        // stay usable.
        Bench bench({MakeItem("[ans] fits", {"a", "b", "c", "d"}, 1, {}, qint16(2)), Numbered(2)});
        QCOMPARE(bench.run.Item().Area, AnswerArea::TrueFalse);
        QCOMPARE(bench.run.Item().QuestionCaption, QString("[ans] fits"));
        QVERIFY(bench.run.Controls().RandoluteEnabled);
        QCOMPARE(bench.run.Slash(), RunStep::Updated);
        // The statement (choice 1) is true; a wrong True/False answer is no hint failure.
        QCOMPARE(bench.run.AnswerTrueFalse(2), RunStep::AwaitNext);
        QCOMPARE(bench.run.Counters().Wrong, 1);
        QCOMPARE(bench.run.Stats().HintFailures, qint16(0));
        // Answering turns Randolute off.
        QVERIFY(!bench.run.Controls().RandoluteEnabled);
    }

    void staticChoiceKeepsSlotD() {
        // Choice D is static and refers to choices 1 and 3; every shuffle leaves it in slot D with
        // only the other three choices in SlotOrder.
        Bench bench({MakeItem("Q", {"one", "two", "three", "<static>Not <ans=1> nor <ans=3>"}, 4)}, 1, true);
        for (double draw : {0.0, 0.3, 0.6, 0.9}) {
            bench.random.sequence = {draw};
            // Each restart takes one draw from the sequence, so the four draws give up to four
            // slot orders to check.
            bench.run.RestartQuiz(false, 0);
            const QList<int> slotOrder = bench.run.SlotOrder();
            QCOMPARE(slotOrder.size(), 3);
            // A choice's letter is its position in SlotOrder: with SlotOrder {3, 1, 2}, choice 1
            // gives "B" and choice 3 gives "A", so D reads "D. Not B nor A".
            const QString letterOf1 = QChar(char16_t('A' + slotOrder.indexOf(1)));
            const QString letterOf3 = QChar(char16_t('A' + slotOrder.indexOf(3)));
            QCOMPARE(bench.run.Item().Slots[3].Caption, "D. Not " + letterOf1 + " nor " + letterOf3);
            // The right choice is the static one, so the right slot is D each time.
            QCOMPARE(bench.run.ranAnswer(), 4);
            QVERIFY(!bench.run.Controls().SlashEnabled);
            QVERIFY(bench.run.Controls().RandoluteEnabled);
        }
    }

    // After Slash! the right slot and D stay visible; when D itself is right, C stays with it.
    void slash_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QList<int>>("visible");
        QTest::addRow("right in A") << 1 << QList<int>{1, 4};
        QTest::addRow("right in B") << 2 << QList<int>{2, 4};
        QTest::addRow("right in C") << 3 << QList<int>{3, 4};
        QTest::addRow("right in D") << 4 << QList<int>{3, 4};
    }
    void slash() {
        QFETCH(int, correct);
        QFETCH(QList<int>, visible);
        Bench bench({MakeItem("Q", {"a", "b", "c", "d"}, qint16(correct)), Numbered(2), Numbered(3)});
        // One Slash! counts one dispute and plays the first lifeline sound; a second Slash! on the
        // same item is refused.
        QCOMPARE(bench.run.Slash(), RunStep::Updated);
        QCOMPARE(bench.VisibleSlots(), visible);
        QCOMPARE(bench.screen.sounds, QList<SoundEffect>{SoundEffect::Lifeline1Click});
        QCOMPARE(bench.run.Counters().Disputes, 1);
        QVERIFY(bench.run.LifelineUsed());
        QCOMPARE(bench.run.Slash(), RunStep::Nothing);
        // Slot A is hidden in each row except the first, where slot B is hidden, so this click
        // lands on a hidden slot.
        const int hidden = correct == 1 ? 2 : 1;
        QCOMPARE(bench.run.AnswerChoice(hidden), RunStep::Nothing);

        // A wrong answer after a lifeline is a hint failure; on the next item it is not.
        QCOMPARE(bench.AnswerWrong(), RunStep::AwaitNext);
        QCOMPARE(bench.run.Stats().HintFailures, qint16(1));
        bench.run.NextQuestion();
        // The next item shows all four slots again and has no lifeline used.
        QCOMPARE(bench.VisibleSlots(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!bench.run.LifelineUsed());
        bench.AnswerWrong();
        QCOMPARE(bench.run.Stats().HintFailures, qint16(1));
        QCOMPARE(bench.run.Counters().Disputes, 1);
    }

    void randoluteAndSlashOnOneItem() {
        Bench bench(NumberedItems(2));
        // Randolute counts two disputes and is refused a second time on the same item.
        QCOMPARE(bench.run.Randolute(), RunStep::ShowRandolute);
        QCOMPARE(bench.run.Counters().Disputes, 2);
        QVERIFY(!bench.run.Controls().RandoluteEnabled);
        QCOMPARE(bench.run.Randolute(), RunStep::Nothing);
        bench.run.Slash();
        // Slash! after Randolute adds one dispute, making three, and leaves the right slot B with
        // D.
        QCOMPARE(bench.run.Counters().Disputes, 3);
        QCOMPARE(bench.run.VisibleSlots(), (std::array<bool, 4>{false, true, false, true}));
        QCOMPARE(bench.screen.sounds,
                 (QList<SoundEffect>{SoundEffect::Lifeline2Click, SoundEffect::Lifeline1Click}));
    }

    void laterPutsTheItemOff() {
        // Four items, three questions: the run order lists all four items, but only its first
        // three places are asked.
        Bench bench(NumberedItems(4), 3);
        const int reseeds = bench.random.reseeds;
        bench.run.Slash();

        // Later moves the current item to the last question's place and shifts the items between
        // up: order {1, 2, 3, 4} becomes {2, 3, 1, 4}, and item 4, beyond the count, stays put.
        QCOMPARE(bench.run.Later(), RunStep::Presented);
        QCOMPARE(bench.run.RunOrder(), (QList<int>{2, 3, 1, 4}));
        QCOMPARE(bench.run.CurrentItem(), 2);
        QCOMPARE(bench.run.QuestionNumber(), 1);
        // Skipping counts one skip, keeps the Slash! dispute and gives the next item all four
        // slots.
        QCOMPARE(bench.run.Stats().Skipped, qint16(1));
        QCOMPARE(bench.run.Counters().Disputes, 1);
        // no new run order at question 1
        QCOMPARE(bench.random.reseeds, reseeds); // no new run order at question 1
        QCOMPARE(bench.screen.sounds.last(), SoundEffect::SkipItem);
        QCOMPARE(bench.VisibleSlots(), (QList<int>{1, 2, 3, 4}));

        bench.AnswerRight();
        bench.run.NextQuestion();
        QCOMPARE(bench.run.CurrentItem(), 3);
        // At question 2 with order {2, 3, 1, 4}, Later moves item 3 to place 3 and item 1 up to
        // place 2.
        bench.run.Later();
        QCOMPARE(bench.run.RunOrder(), (QList<int>{2, 1, 3, 4}));
        QCOMPARE(bench.run.CurrentItem(), 1);

        // An answered item is not put off.
        bench.AnswerWrong();
        QCOMPARE(bench.run.Later(), RunStep::Nothing);
        // A refused Later adds no skip.
        QCOMPARE(bench.run.Stats().Skipped, qint16(2));

        bench.run.NextQuestion();
        QCOMPARE(bench.run.CurrentItem(), 3);
        // On the last question Later has nowhere to move the item, so item 3 is presented again at
        // question 3 and the skip still counts.
        QCOMPARE(bench.run.Later(), RunStep::Presented);
        QCOMPARE(bench.run.CurrentItem(), 3);
        QCOMPARE(bench.run.QuestionNumber(), 3);
        QCOMPARE(bench.AnswerRight(), RunStep::ShowResult);

        // Item 2 and item 3 were right and item 1 wrong; the final right answer leaves a streak of
        // 1.
        const RunCounters& counters = bench.run.Counters();
        QCOMPARE(counters.Correct, 2);
        QCOMPARE(counters.Wrong, 1);
        QCOMPARE(counters.Streak, 1);
        QCOMPARE(bench.run.Stats().Skipped, qint16(3));
    }

    void laterOnTheLastQuestionGivesFreshSlots() {
        // One item with shuffled slots; the 0.99 draw gives slots in choice order.
        Bench bench({Numbered(1)}, 1, true);
        bench.random.sequence = {0.99};
        bench.run.RestartQuiz(false, 0);
        QCOMPARE(bench.run.SlotOrder(), (QList<int>{1, 2, 3, 4}));
        // Later on the last question re-draws the slots: with 0.0 the right choice 2 ("b1") moves
        // to slot A.
        bench.random.sequence = {0.0};
        bench.run.Later();
        QCOMPARE(bench.run.SlotOrder(), (QList<int>{2, 3, 4, 1}));
        QCOMPARE(bench.run.ranAnswer(), 1);
        QCOMPARE(bench.run.Item().Slots[0].Caption, QString("A. b1"));
    }

    void restartKeepsTheTotals() {
        // Item 1 right (streak 1), item 2 wrong after Slash! (a hint failure), the tray open for 4
        // seconds, then Later on the last item and a wrong answer after 20 more seconds (streak
        // -2).
        Bench bench(NumberedItems(3));
        bench.AnswerRight();
        bench.run.NextQuestion();
        bench.run.Slash();
        bench.AnswerWrong();
        bench.run.ToggleReviewTray();
        bench.Wait(4);
        bench.run.ToggleReviewTray();
        bench.run.NextQuestion();
        bench.run.Later();
        bench.Wait(20);
        QCOMPARE(bench.AnswerWrong(), RunStep::ShowResult);
        const SessionStats before = bench.run.Stats();
        QVERIFY(before.Duration > 0);
        const int reseeds = bench.random.reseeds;

        // A restart clears the run counters and draws a new run order, but the session stats keep
        // restarts, best and worst streaks, skips, hint failures and review times; only Duration
        // goes back to 0.
        bench.run.RestartQuiz(false, 0);
        const RunCounters& counters = bench.run.Counters();
        QCOMPARE(counters.Correct + counters.Wrong + counters.Disputes + counters.Streak, 0);
        QCOMPARE(bench.run.QuestionNumber(), 1);
        QCOMPARE(bench.random.reseeds, reseeds + 1);
        const SessionStats& after = bench.run.Stats();
        QCOMPARE(after.Restarts, qint16(1));
        QCOMPARE(after.HighestStreak, qint16(1));
        QCOMPARE(after.LowestStreak, qint16(-2));
        QCOMPARE(after.Skipped, qint16(1));
        QCOMPARE(after.HintFailures, qint16(1));
        QCOMPARE(after.ReviewTimes, QList<float>{4});
        QCOMPARE(after.Duration, 0.0f);
        QCOMPARE(bench.run.StreakLabelColor(), StreakColor::DarkRed);
        QVERIFY(!bench.run.RunIsOver());
        QVERIFY(bench.run.Controls().LaterEnabled);
        QVERIFY(bench.run.Controls().EndTestEnabled);
        QVERIFY(bench.run.Item().AreaEnabled);
        const RunProgress progress = bench.run.Progress();
        QVERIFY(!progress.Complete);
        QVERIFY(progress.PercentageVisible);
        QVERIFY(!progress.ResultLinkVisible);

        // The restarted run ends without a last answer: no earlier run's duration shows.
        bench.messages.answers.enqueue(MsgResult::Yes);
        QCOMPARE(bench.run.EndTest(), RunStep::ShowResult);
        QCOMPARE(bench.run.Stats().Duration, 0.0f);
    }

    // The forced item comes first and the others follow in database order without it. Restart
    // counts a restart while Test Selected Item does not. An index past the database presents item
    // 0 with no answer area, so the run stops there.
    void forcedItem_data() {
        QTest::addColumn<bool>("viaRestart");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("restarts");
        QTest::addRow("Start This Quiz") << true << 3 << QList<int>{3, 2, 1} << 1;
        QTest::addRow("Test Selected Item") << false << 2 << QList<int>{2, 1, 3} << 0;
        QTest::addRow("an index outside the database: nothing to answer") << true << 9 << QList<int>{0} << 1;
    }
    void forcedItem() {
        QFETCH(bool, viaRestart);
        QFETCH(int, index);
        QFETCH(QList<int>, items);
        QFETCH(int, restarts);
        Bench bench(NumberedItems(3));
        // Start is called again so both paths force the item on a run that has not presented
        // anything yet.
        bench.run.Start(bench.database.Items, 3);
        if (viaRestart) {
            bench.run.RestartQuiz(true, index);
        } else {
            bench.run.ResetControls();
            bench.run.RandomQuestion(true, index);
        }
        QCOMPARE(bench.run.Item().Area, index <= 3 ? AnswerArea::Choices : AnswerArea::None);
        QList<int> shown{bench.run.CurrentItem()};
        // Right answers return AwaitNext until the last item here, so the loop collects every item
        // the run presents in order.
        while (bench.AnswerRight() == RunStep::AwaitNext) {
            bench.run.NextQuestion();
            shown.append(bench.run.CurrentItem());
        }
        QCOMPARE(shown, items);
        QCOMPARE(bench.run.Stats().Restarts, qint16(restarts));
    }

    // Time runs out either while a wrong answer waits for Next or while a True/False item waits
    // for its answer; AutoShowResult decides between ShowResult and RunEnded.
    void timeUp_data() {
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<bool>("autoShow");
        QTest::addColumn<RunStep>("step");
        QTest::addRow("waiting for Next") << false << true << RunStep::ShowResult;
        QTest::addRow("on a True/False item") << true << false << RunStep::RunEnded;
    }
    void timeUp() {
        QFETCH(bool, trueFalse);
        QFETCH(bool, autoShow);
        QFETCH(RunStep, step);
        Bench bench(
            {MakeItem("[ans]", {"a", "b", "c", "d"}, 2, {}, trueFalse ? QuizItem::TrueFalse : qint16(0)),
             Numbered(2)});
        bench.settings.AutoShowResult = autoShow;
        if (!trueFalse)
            bench.AnswerWrong();

        // Time-up shows its own box, turns every run button off and makes each later action a
        // no-op. Unlike finishing by answering, it adds no countdown stop and leaves Duration at
        // 0.
        QCOMPARE(bench.run.TimeUp(), step);
        QCOMPARE(bench.messages.texts(), QStringList{"Time is up. Your test session is over."});
        QCOMPARE(bench.messages.shown[0].title, QString("Finish"));
        QVERIFY(bench.RunButtonsDisabled());
        QVERIFY(bench.run.Progress().Complete);
        QVERIFY(bench.run.Progress().ResultLinkVisible);
        QCOMPARE(bench.run.NextQuestion(), RunStep::Nothing);
        QCOMPARE(bench.run.AnswerTrueFalse(1), RunStep::Nothing);
        QCOMPARE(bench.run.AnswerChoice(2), RunStep::Nothing);
        QCOMPARE(bench.run.TimeUp(), RunStep::Nothing);
        QCOMPARE(bench.run.Stats().Duration, 0.0f);
        QCOMPARE(bench.screen.countdownStops, 0);
    }

    // The queued answer is what the confirmation box returns; MsgResult::None, the box not
    // showing, ends nothing, just as No does.
    void endTest_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<RunStep>("step");
        QTest::addRow("Yes") << MsgResult::Yes << RunStep::ShowResult;
        QTest::addRow("No") << MsgResult::No << RunStep::Nothing;
        QTest::addRow("the box could not show") << MsgResult::None << RunStep::Nothing;
    }
    void endTest() {
        QFETCH(MsgResult, answer);
        QFETCH(RunStep, step);
        Bench bench(NumberedItems(3));
        // 30 seconds pass and a wrong answer leaves Next showing before End Test is asked.
        bench.Wait(30);
        bench.AnswerWrong();
        bench.messages.answers.enqueue(answer);

        QCOMPARE(bench.run.EndTest(), step);
        // value(0) gives an empty request when no box was shown, so the compares below fail rather
        // than read past the list.
        const MessageRequest& asked = bench.messages.shown.value(0);
        QCOMPARE(asked.text,
                 QString("You will forfeit all of the remaining questions.\r\nEnd the test now?"));
        QCOMPARE(asked.title, QString("End Test"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.defaultButton, MsgResult::No);
        const bool ended = step == RunStep::ShowResult;
        // Yes ends the run and stops the countdown once; No leaves the wrong answer's Next
        // showing. In both cases the result link stays hidden and Duration stays 0.
        QCOMPARE(bench.RunButtonsDisabled(), ended);
        QCOMPARE(bench.run.Controls().NextVisible, !ended);
        QCOMPARE(bench.screen.countdownStops, ended ? 1 : 0);
        QCOMPARE(bench.run.RunIsOver(), ended);
        QVERIFY(!bench.run.Progress().ResultLinkVisible);
        QCOMPARE(bench.run.Stats().Duration, 0.0f);
    }

    void timeRunsOutWhileEndTestAsks() {
        Bench bench(NumberedItems(2));
        // The hook fires time-up while the End Test box is open, so the run ends underneath the
        // question.
        bench.messages.whileOpen = [&bench] { bench.run.TimeUp(); };
        bench.messages.answers.enqueue(MsgResult::OK); // "Time is up", shown first
        bench.messages.answers.enqueue(MsgResult::Yes);
        // The Yes then ends nothing: the run is already over, the countdown is not stopped again
        // and the time-up's result link shows.
        QCOMPARE(bench.run.EndTest(), RunStep::Nothing);
        QCOMPARE(bench.messages.texts().first(), QString("Time is up. Your test session is over."));
        QCOMPARE(bench.screen.countdownStops, 0);
        QVERIFY(bench.run.Progress().ResultLinkVisible);
    }

    void reviewTray() {
        const QString threePages =
            "One\r\n<separator>\r\n<header>Two</header>\r\nSecond\r\n<separator>\r\nThree";
        Bench bench({Numbered(1, threePages), Numbered(2)});
        QCOMPARE(bench.run.Tray().LinkText, QString("Show Reviews (3)"));
        // Before a wrong answer the tray is locked, so toggling only explains why.
        QCOMPARE(bench.run.ToggleReviewTray(), RunStep::Nothing);
        QCOMPARE(bench.messages.texts(), QStringList{"You don't need a review right now."});
        QCOMPARE(bench.messages.shown[0].title, QString("Show Reviews"));
        bench.AnswerRight(); // a right answer leaves it locked
        QVERIFY(bench.run.Tray().Locked);

        bench.run.RestartQuiz(false, 0);
        bench.AnswerWrong();
        // After a wrong answer the tray opens and its link names the page count.
        QCOMPARE(bench.run.ToggleReviewTray(), RunStep::Updated);
        QCOMPARE(bench.run.Tray().LinkText, QString("Hide Reviews (3)"));
        // Each open-close pair records its open time: 3 seconds, then an instant reopen, then 5
        // seconds, giving {3, 5}.
        bench.Wait(3);
        bench.run.ToggleReviewTray();
        bench.run.ToggleReviewTray();
        bench.Wait(5);
        bench.run.ToggleReviewTray();
        QCOMPARE(bench.run.Stats().ReviewTimes, (QList<float>{3, 5}));

        // Pages count from 0, so the third page is page 2 and Next is off there.
        bench.run.NavigatePage(PageDirection::Next);
        QCOMPARE(bench.run.Pages().Title(), QString("Two"));
        bench.run.NavigatePage(PageDirection::Next);
        QCOMPARE(bench.run.Pages().CurrentPage(), 2);
        QVERIFY(!bench.run.Pages().NextEnabled());

        // Moving on closes the open tray, counts its time and starts the next item at page 0.
        bench.run.ToggleReviewTray();
        bench.Wait(2);
        bench.run.NextQuestion();
        QCOMPARE(bench.run.Stats().ReviewTimes, (QList<float>{3, 5, 2}));
        QVERIFY(!bench.run.Tray().Open);
        QVERIFY(bench.run.Tray().Locked);
        QCOMPARE(bench.run.Tray().LinkText, QString("Show Reviews"));
        // Item 2 has no reviews: the link shows no count and paging stays on a single placeholder
        // page.
        bench.run.NavigatePage(PageDirection::Next);
        QCOMPARE(bench.run.Pages().CurrentPage(), 0);
        QCOMPARE(bench.run.Pages().Title(), QString("Reviews"));
        QCOMPARE(bench.run.Pages().Body(), QString("Not available."));

        bench.AnswerRight();
        bench.run.ToggleReviewTray();
        // Once the run is over the tray points to the result instead; after the result window
        // closes it is back to the plain message.
        QCOMPARE(bench.messages.texts().last(),
                 QString("Your test session is over. Click \"View Result\" to see your achievements."));
        bench.run.ResultWindowClosed();
        bench.run.ToggleReviewTray();
        QCOMPARE(bench.messages.texts().last(), QString("You don't need a review right now."));
    }

    // A restart with the tray open drops its open time unrecorded; with HideReview on, the tray
    // refuses to open without showing any box.
    void reviewTrayWithoutCount_data() {
        QTest::addColumn<bool>("hideReview");
        QTest::addRow("an open tray at a restart") << false;
        QTest::addRow("a hidden tray") << true;
    }
    void reviewTrayWithoutCount() {
        QFETCH(bool, hideReview);
        Bench bench(NumberedItems(2));
        bench.settings.HideReview = hideReview;
        bench.AnswerWrong();
        QCOMPARE(bench.run.ToggleReviewTray(), hideReview ? RunStep::Nothing : RunStep::Updated);
        QCOMPARE(bench.run.Tray().Open, !hideReview);
        bench.Wait(7);
        bench.run.RestartQuiz(false, 0);
        QVERIFY(!bench.run.Tray().Open);
        QVERIFY(bench.run.Stats().ReviewTimes.isEmpty());
        QVERIFY(bench.messages.shown.isEmpty());
    }

    void relayoutKeepsTheAnsweredItem() {
        // The 15-letter choice decides the layout: at the default scale it fits two columns, and
        // at 10 pixels per character it needs one.
        Bench bench({MakeItem("Q", {"a", "fifteen letters", "c", "d"}, 1), Numbered(2)}, 0, true);
        QCOMPARE(bench.run.Item().Layout, ChoiceLayout::TwoColumns);
        bench.AnswerWrong();
        const QList<int> slotOrder = bench.run.SlotOrder();
        const Marks marks = bench.SlotMarks();
        const int draws = bench.random.next;

        bench.screen.pixelsPerCharacter = 10;
        // Relayout lays out the answered item again without new draws, keeping slot order, marks,
        // the wait for Next and the counters.
        bench.run.Relayout();
        QCOMPARE(bench.run.Item().Layout, ChoiceLayout::OneColumn);
        QCOMPARE(bench.run.SlotOrder(), slotOrder);
        QCOMPARE(bench.SlotMarks(), marks);
        QCOMPARE(bench.random.next, draws);
        QVERIFY(!bench.run.Item().AreaEnabled);
        QVERIFY(bench.run.Controls().NextVisible);
        QCOMPARE(bench.run.Counters().Wrong, 1);
    }

    void buttonOptions() {
        Bench bench(NumberedItems(2));
        // Settings take effect on the controls only through ApplyButtonOptions; a refused Later
        // returns Nothing.
        bench.settings.DisableLater = 1;
        bench.settings.DisableRestart = 1;
        bench.run.ApplyButtonOptions();
        QVERIFY(!bench.run.Controls().LaterEnabled);
        QVERIFY(!bench.run.Controls().RestartEnabled);
        QCOMPARE(bench.run.Later(), RunStep::Nothing);
        bench.run.RestartQuiz(false, 0);
        QVERIFY(!bench.run.Controls().LaterEnabled);

        // Later stays off once the run is over, or it would bring another item into it.
        bench.settings.DisableLater = 0;
        bench.run.ApplyButtonOptions();
        QVERIFY(bench.run.Controls().LaterEnabled);
        bench.run.TimeUp();
        bench.run.ApplyButtonOptions();
        QVERIFY(!bench.run.Controls().LaterEnabled);
    }

    // The Designer may change the database while a run waits behind it: the run keeps the items
    // it started with, also through a restart, and the next start takes the items it is given.
    void itemsChangedDuringARun() {
        Bench bench(NumberedItems(4), 4); // the right answer in B for every item
        bench.settings.UseNextButton = 1;
        bench.AnswerWrong();
        // The database shrinks to 2 items whose right choice is A, yet questions 2 to 4 still show
        // and judge B as right, giving 3 right after the first wrong answer.
        bench.database.Items.resize(2);
        for (QuizItem& item : bench.database.Items)
            item.CorrectChoice = 1;
        for (int question = 2; question <= 4; ++question) {
            QCOMPARE(bench.run.NextQuestion(), RunStep::Presented);
            QCOMPARE(bench.run.Item().QuestionCaption, "Q" + QString::number(question));
            QCOMPARE(bench.run.AnswerChoice(2), question < 4 ? RunStep::AwaitNext : RunStep::ShowResult);
        }
        QCOMPARE(bench.run.Counters().Correct, 3);
        QCOMPARE(bench.run.Progress().QuestionCount, 4);

        // A restart keeps the four started items and their right choice B; a new start with 4
        // asked is limited to the 2 items and takes their right choice A.
        bench.run.RestartQuiz(false, 0);
        QCOMPARE(bench.run.RunQuestionCount(), 4);
        QCOMPARE(bench.run.ranAnswer(), 2);
        bench.StartRun(4);
        QCOMPARE(bench.run.RunQuestionCount(), 2);
        QCOMPARE(bench.run.RunOrder().size(), 2);
        QCOMPARE(bench.run.ranAnswer(), 1);
    }
};

// Builds a main with a non-GUI application object that runs every private slot; the moc include
// supplies the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(tst_QuizRun)
#include "tst_QuizRun.moc"
