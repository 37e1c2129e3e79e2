// The quiz engine while the program's database changes underneath a run, as the Designer opened
// over a running quiz changes it: a seeded random sequence of answers, Slash!, Randolute, Later,
// Next, Restart, End Test, time-up and display-mode switches, with items deleted, added, edited
// or emptied to one between the steps. A run works on the items it started with; after every
// step the question number stays within the run, the item on screen is the run's own, no
// answered item comes again and the right choice is judged right.
// VELTROM_SEED replays a failure; VELTROM_STEPS runs longer than the quick default.
#include "DatabaseFixtures.h"
#include "ItemContentTags.h"
#include "ItemPresentation.h"
#include "Prediction.h"
#include "ProgramSettings.h"
#include "QuizRun.h"
#include "RunFakes.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <random>

namespace {
constexpr int QuickSteps = 10000;
constexpr quint32 DefaultSeed = 20260315;

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : m_engine(seed) {}
    // Takes the top 53 of the 64 random bits and scales them by 2 to the power -53, so every
    // result lies in [0, 1) and is fixed by the seed alone.
    double Next() override { return double(m_engine() >> 11) * 0x1.0p-53; }
    // Leaves the engine as it is, so a reseed request from the run cannot break the replay of a
    // seed.
    void Reseed() override {}

private:
    std::mt19937_64 m_engine;
};

// Counts for the closing summary; of these only steps steers anything, as the limit Go compares
// with.
struct Figures {
    int steps = 0;
    int presentations = 0;
    int runs = 0;
    int finished = 0; // to the last answer
    int right = 0;
    int wrong = 0;
    int slashes = 0;
    int randolutes = 0;
    int laters = 0;
    int restarts = 0;
    int endTests = 0;
    int timeUps = 0;
    int switches = 0;
    // Starts where a Designer index past the run's items left the screen without an item.
    int nothingShown = 0;
    int deletes = 0;
    int adds = 0;
    int edits = 0;
    int emptied = 0;
};

// Item n asks "Qn ..."; its choices are unique in the whole sequence, so a caption names them.
int IdIn(const QString& question) {
    // A question that does not start with Q and digits yields an empty capture, which toInt turns
    // into 0.
    static const QRegularExpression id("^Q(\\d+)");
    return id.match(question).captured(1).toInt();
}

class DesignerEdits {
public:
    // The script and the engine's randomness get separate generators from the same seed, so edits
    // to the script do not shift the numbers the run draws.
    explicit DesignerEdits(quint32 seed) : m_seed(seed), m_script(seed), m_random(seed) {
        m_database.Items.clear();
        // One to twelve items; EditDatabase never takes the database below one, so
        // Pick(ItemCount()) never gets zero.
        const int size = 1 + Pick(12);
        for (int n = 0; n < size; ++n)
            m_database.Items.append(NewItem());
        StartFromMenu();
    }

    void Go(int steps) {
        // Stops at the first failed check, so Where is printed for the step that broke and not for
        // later noise.
        while (m_figures.steps < steps && !QTest::currentTestFailed())
            Step();
    }

    QString Summary() const {
        const Figures& f = m_figures;
        // QString::arg fills the lowest unfilled placeholder first, so the last arg, finished,
        // lands in %19 even though %19 appears early in the text.
        return QString("seed %1: %2 steps, %3 presentations in %4 runs (%19 to the last answer); %5 right, "
                       "%6 wrong, %7 Slash!, "
                       "%8 Randolute, %9 Later, %10 restarts, %11 End Test, %12 time-up, %13 mode switches, "
                       "%14 empty screens; database: %15 deletes, %16 adds, %17 edits, %18 emptied to one")
            .arg(m_seed)
            .arg(f.steps)
            .arg(f.presentations)
            .arg(f.runs)
            .arg(f.right)
            .arg(f.wrong)
            .arg(f.slashes)
            .arg(f.randolutes)
            .arg(f.laters)
            .arg(f.restarts)
            .arg(f.endTests)
            .arg(f.timeUps)
            .arg(f.switches)
            .arg(f.nothingShown)
            .arg(f.deletes)
            .arg(f.adds)
            .arg(f.edits)
            .arg(f.emptied)
            .arg(f.finished);
    }

private:
    // Draws from the script generator only; below must be at least 1.
    int Pick(int below) { return int(m_script() % quint32(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    // Where the last answer or a time-up should lead: the result window when AutoShowResult is
    // set, otherwise the run just ends.
    RunStep ResultStep() const { return m_settings.AutoShowResult ? RunStep::ShowResult : RunStep::RunEnded; }

    QString Where() const {
        return QString("seed %1, step %2: database of %3, run of %4 over %5 items, question %6, item %7")
            .arg(m_seed)
            .arg(m_figures.steps)
            .arg(m_database.ItemCount())
            .arg(m_count)
            .arg(m_runItems.size())
            .arg(m_question)
            .arg(m_run.CurrentItem());
    }

    QuizItem NewItem() {
        // Ids only grow, even across edits and emptying, so an id in m_answered never stands for
        // two different items.
        const int id = ++m_lastId;
        const int kind = Pick(100);
        // About 70% multiple choice, 25% true/false and the remaining 5% mode 2, outside the two
        // named modes.
        const qint16 mode = kind < 70   ? QuizItem::MultipleChoice
                            : kind < 95 ? QuizItem::TrueFalse
                                        : qint16(2);
        std::array<QString, 4> choices;
        for (int c = 1; c <= 4; ++c)
            choices[c - 1] =
                QString("i%1c%2x").arg(id).arg(c) + (Chance(20) ? " and a tail for one column" : "");
        // A fifth of items get a static fourth choice that stays in slot 4, which ReadItem treats
        // specially.
        if (Chance(20))
            choices[3] = "<static>Neither <ans=1> nor <ans=2>";
        const QString question =
            QString(mode == QuizItem::TrueFalse ? "Q%1 says [ans]." : "Q%1|which?").arg(id);
        // The right choice is 1 to 4 with no regard to the static text, so a static D can itself
        // be the right answer.
        return MakeItem(question, choices, qint16(1 + Pick(4)), Chance(30) ? "One<separator>Two" : QString(),
                        mode);
    }

    // 40% ask for 1000, which NewRun clamps to the whole database; 40% ask for 10 to 100 in tens;
    // 20% for 1 to 6. With 7 items, 1000 and 30 both give a run of 7.
    int PickQuestionCount() {
        const int r = Pick(100);
        if (r < 40)
            return 1000; // all items
        if (r < 80)
            return 10 * (1 + Pick(10));
        return 1 + Pick(6);
    }

    // An index of the database as the Designer's list has it; now and then one it does not have.
    int PickDesignerIndex() {
        // 5% of the time the index is one to three past the end, which must present nothing.
        return Chance(5) ? m_database.ItemCount() + 1 + Pick(3) : 1 + Pick(m_database.ItemCount());
    }

    void Step() {
        ++m_figures.steps;
        // About one step in eight edits the database; the rest act on the run, and Check follows
        // either way.
        if (Chance(12))
            EditDatabase();
        else
            Act();
        // A failed QCOMPARE inside a helper only returns from it, so this flag is what keeps Check
        // from running on a broken state.
        if (!QTest::currentTestFailed())
            Check();
        if (QTest::currentTestFailed())
            qWarning().noquote() << Where();
    }

    // What the Designer does to the program's database while the run waits behind it.
    void EditDatabase() {
        QList<QuizItem>& items = m_database.Items;
        const int r = Pick(100);
        // With a single item a delete roll falls through to the add branch, since r is then also
        // below 65.
        if (r < 35 && items.size() > 1) {
            ++m_figures.deletes;
            // Removes up to three items but stops once one is left.
            for (int n = 1 + Pick(3); n > 0 && items.size() > 1; --n)
                items.removeAt(Pick(int(items.size())));
        } else if (r < 65) {
            ++m_figures.adds;
            // Picks a position up to size inclusive, so new items can also go at the end.
            for (int n = 1 + Pick(3); n > 0; --n)
                items.insert(Pick(int(items.size()) + 1), NewItem());
        } else if (r < 92) {
            ++m_figures.edits;
            QuizItem& item = items[Pick(int(items.size()))];
            // Half the edits replace the item with a fresh id; the other half keep the question,
            // so its id is unchanged while its right answer moves.
            if (Chance(50)) {
                item = NewItem();
            } else {
                // The same question with another right answer and type.
                item.CorrectChoice = qint16(1 + item.CorrectChoice % 4);
                // Rotates the right choice, 1 to 2 up to 4 to 1, and swaps the two named modes;
                // mode 2 becomes multiple choice.
                item.QuestionMode = item.QuestionMode == QuizItem::MultipleChoice ? QuizItem::TrueFalse
                                                                                  : QuizItem::MultipleChoice;
            }
        } else {
            ++m_figures.emptied;
            // Leaves exactly one new item, the smallest database the engine is given.
            items = {NewItem()};
        }
    }

    enum class Action {
        Right,
        Wrong,
        Next,
        Slash,
        Randolute,
        Later,
        Switch,
        EndTest,
        TimeUp,
        Restart,
        Menu,
        TestItem,
        StartThisQuiz
    };

    // Weights one action by the run's state: over, awaiting Next, or answering.
    Action Choose() {
        struct Weight {
            Action action;
            int over, waiting, answering;
        };
        // The answering column sums to 100, so it reads as percentages: Right takes draws 0 to 29
        // and Wrong 30 to 49; the over and waiting columns each sum to 102.
        static constexpr Weight Weights[] = {
            {Action::Right, 2, 2, 30},         {Action::Wrong, 2, 2, 20},    {Action::Next, 2, 70, 1},
            {Action::Slash, 2, 2, 8},          {Action::Randolute, 2, 2, 8}, {Action::Later, 2, 3, 12},
            {Action::Switch, 5, 8, 6},         {Action::EndTest, 2, 4, 3},   {Action::TimeUp, 3, 3, 3},
            {Action::Restart, 45, 3, 3},       {Action::Menu, 15, 1, 2},     {Action::TestItem, 10, 1, 2},
            {Action::StartThisQuiz, 10, 1, 2},
        };
        // Over wins over waiting, so a run ended while awaiting Next draws from the over column.
        const auto weightOf = [this](const Weight& w) {
            return m_over ? w.over : m_awaiting ? w.waiting : w.answering;
        };
        int total = 0;
        for (const Weight& w : Weights)
            total += weightOf(w);
        // r starts below total, so the loop always returns before its end.
        int r = Pick(total);
        for (const Weight& w : Weights) {
            r -= weightOf(w);
            if (r < 0)
                return w.action;
        }
        // Never reached; it only gives the function a value on every path.
        return Action::Next;
    }

    void Act() {
        switch (Choose()) {
        case Action::Right:
            Answer(true);
            break;
        case Action::Wrong:
            Answer(false);
            break;
        case Action::Next:
            Next();
            break;
        case Action::Slash:
            Slash();
            break;
        case Action::Randolute:
            Randolute();
            break;
        case Action::Later:
            Later();
            break;
        case Action::Switch:
            SwitchMode();
            break;
        case Action::EndTest:
            EndTest();
            break;
        case Action::TimeUp:
            TimeUp();
            break;
        case Action::Restart:
            // A restart keeps the run's own items and count, whatever the database holds now, and
            // begins again at question 1.
            ++m_figures.restarts;
            m_run.RestartQuiz(false, 0);
            RestartedRun();
            Presented(false);
            break;
        case Action::Menu:
            StartFromMenu();
            break;
        case Action::TestItem:
            TestSelectedItem();
            break;
        case Action::StartThisQuiz:
            StartThisQuiz();
            break;
        }
    }

    // The Main Menu's Start Quiz: a freshly loaded screen and its first item.
    void StartFromMenu() {
        // Settings start from defaults on each menu start, so flags from an earlier run do not
        // carry over.
        m_settings = ProgramSettings{};
        m_settings.ShuffleSlots = Chance(75);
        m_settings.UseNextButton = Chance(60);
        m_settings.ShowCorrections = Chance(50);
        m_settings.AutoShowResult = Chance(50);
        m_requested = PickQuestionCount();
        // m_requested is kept for later Designer starts, which reuse the last count asked for.
        m_run.Start(m_database.Items, m_requested);
        // A plain start always has an item to present, since the database is never empty.
        QVERIFY(m_run.RandomQuestion(false, 0));
        NewRun();
        Presented(false);
    }

    // The Designer's Test Selected Item: the screen loaded afresh, one chosen item first.
    void TestSelectedItem() {
        const int index = PickDesignerIndex();
        m_run.Start(m_database.Items, m_requested);
        const bool presented = m_run.RandomQuestion(true, index);
        NewRun();
        // NewRun has copied the database, so m_runItems.size() is the database size this run
        // started on; an index past it must present nothing.
        QCOMPARE(presented, index <= m_runItems.size());
        Forced(index);
    }

    // The Designer's Start This Quiz: a new run on the database as it is, one chosen item first.
    void StartThisQuiz() {
        const int index = PickDesignerIndex();
        m_run.Start(m_database.Items, m_requested);
        const bool presented = m_run.RandomQuestion(true, index);
        NewRun();
        QCOMPARE(presented, index <= m_runItems.size());
        Forced(index);
    }

    // With a shown item the forced index must be the one on screen, e.g. index 3 of 5 puts item 3
    // first.
    void Forced(int index) {
        if (index > m_runItems.size()) {
            NothingShown();
            return;
        }
        Presented(false);
        QCOMPARE(m_run.CurrentItem(), index);
    }

    // A run started: it takes the database as it is now.
    void NewRun() {
        ++m_figures.runs;
        // The run's own copy, against which every later check is made even after the database is
        // edited.
        m_runItems = m_database.Items;
        // Clamps the request to the run's items: 1000 over 5 items gives 5, and 3 over 5 gives 3.
        m_count = std::clamp(m_requested, 1, int(m_runItems.size()));
        RestartedRun();
    }

    // Restart: the run begins again on its own items, whatever the database holds now.
    void RestartedRun() {
        // Resets only the position in the run; m_runItems and m_count stay, which is how a restart
        // keeps its items.
        m_question = 1;
        m_over = false;
        m_awaiting = false;
        m_answered.clear();
    }

    // Checks an item just put on screen against the model, then reads where its right answer is;
    // previousItem is 0 when no item was on screen before Later.
    void Presented(bool afterLater, int previousItem = 0) {
        ++m_figures.presentations;
        m_awaiting = false;
        m_onScreen = true;
        const int index = m_run.CurrentItem();
        // An index past the run's items would mean the run picked up an item the Designer added
        // after it started.
        QVERIFY2(index >= 1 && index <= m_runItems.size(), "the item on screen is not one of the run's");
        QCOMPARE(m_run.QuestionNumber(), m_question);
        const QuizItem& item = m_runItems[index - 1];
        // Compares by id, so an item edited or replaced in the database would show here as a
        // different id.
        QCOMPARE(IdIn(m_run.Item().QuestionCaption), IdIn(item.QuestionText));
        // Ids answered earlier in this run must not return, whether the item came by Next, Later
        // or an automatic move.
        QVERIFY2(!m_answered.contains(IdIn(item.QuestionText)), "an answered item came again");
        // On the last question Later can only bring the same item back.
        if (afterLater && previousItem > 0 && m_question == m_count)
            QCOMPARE(index, previousItem);
        ReadItem(item);
    }

    void NothingShown() {
        ++m_figures.nothingShown;
        m_onScreen = false;
        // No item leaves the answer area empty, and neither lifeline may be offered for it.
        QCOMPARE(m_run.Item().Area, AnswerArea::None);
        QVERIFY(!m_run.Controls().SlashEnabled && !m_run.Controls().RandoluteEnabled);
    }

    // Finds the right answer from what the screen shows and the run's own copy of the item.
    void ReadItem(const QuizItem& item) {
        // Slot captions carry a three-character prefix, so mid(3) gives the choice text itself.
        const ItemView& view = m_run.Item();
        const QList<int>& arrangement = m_run.SlotOrder();
        m_kind = KindOf(item);
        m_rightSlot = 0;
        switch (m_kind) {
        case ItemKind::MultipleChoice:
            QCOMPARE(view.Area, AnswerArea::Choices);
            // A static fourth choice that is right is found in slot 4 at once; otherwise the slot
            // whose text equals the right choice is searched for.
            m_rightSlot = IsStaticChoice(item.Choice(4)) && item.CorrectChoice == 4 ? 4 : 0;
            // Stops at the first match; choice texts are unique per item, so only one slot can
            // match.
            for (int slot = 1; slot <= arrangement.size() && m_rightSlot == 0; ++slot)
                if (view.Slots[slot - 1].Caption.mid(3) == item.Choice(item.CorrectChoice))
                    m_rightSlot = slot;
            QVERIFY(m_rightSlot > 0);
            break;
        case ItemKind::TrueFalse:
            QCOMPARE(view.Area, AnswerArea::TrueFalse);
            // The statement quotes the choice the arrangement puts first.
            if (item.QuestionText.contains("[ans]"))
                QVERIFY(view.QuestionCaption.contains(item.Choice(arrangement[0])));
            // True when the quoted choice is the right one; e.g. quoting choice 3 with
            // CorrectChoice 3 makes the statement true.
            m_statementTrue = arrangement[0] == item.CorrectChoice;
            break;
        // An item of mode 2 is shown with the true/false area and judged the same way.
        case ItemKind::Unknown:
            QCOMPARE(view.Area, AnswerArea::TrueFalse);
            m_statementTrue = arrangement[0] == item.CorrectChoice;
            break;
        }
    }

    // Answers and lifelines can take effect only with an item on screen, the run not over and no
    // Next pending.
    bool Answerable() const { return m_onScreen && !m_over && !m_awaiting; }

    int WrongVisibleSlot() {
        QList<int> candidates;
        for (int slot = 1; slot <= 4; ++slot)
            if (slot != m_rightSlot && m_run.Item().Slots[slot - 1].Visible)
                candidates.append(slot);
        // Falls back to slot 1 when no other visible slot exists.
        return candidates.isEmpty() ? 1 : candidates[Pick(int(candidates.size()))];
    }

    void Answer(bool right) {
        const RunCounters before = m_run.Counters();
        // Read before the answer because the run may move to another item at once; m_onScreen
        // guards the index, which is 0 when nothing is shown.
        const int answeredItem = m_onScreen ? IdIn(m_runItems[m_run.CurrentItem() - 1].QuestionText) : 0;
        // The answer is sent even when the model says it cannot count, to check that the run then
        // ignores it; m_kind and m_rightSlot may be left from an earlier item.
        const RunStep step = m_kind == ItemKind::MultipleChoice
                                 ? m_run.AnswerChoice(right ? m_rightSlot : WrongVisibleSlot())
                                 : m_run.AnswerTrueFalse(m_statementTrue == right ? 1 : 2);
        // Checked after the call, so an ignored answer is verified to return Nothing.
        if (!Answerable()) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        ++(right ? m_figures.right : m_figures.wrong);
        QVERIFY2(m_run.Counters().Correct == before.Correct + (right ? 1 : 0) &&
                     m_run.Counters().Wrong == before.Wrong + (right ? 0 : 1),
                 right ? "the right choice was judged wrong" : "a wrong choice was judged right");
        m_answered.insert(answeredItem);
        // The last question ends the run; every question of it must have been answered, each item
        // once.
        if (m_question == m_count) {
            ++m_figures.finished;
            QCOMPARE(step, ResultStep());
            m_over = true;
            QCOMPARE(int(m_answered.size()), m_count);
        } else if (right && !m_settings.UseNextButton) {
            QCOMPARE(step, RunStep::Presented);
            ++m_question;
            Presented(false);
        } else {
            QCOMPARE(step, RunStep::AwaitNext);
            m_awaiting = true;
        }
    }

    void Next() {
        const RunStep step = m_run.NextQuestion();
        // Next does nothing unless a Next is pending in a run that is still going.
        if (!m_awaiting || m_over) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        QCOMPARE(step, RunStep::Presented);
        ++m_question;
        Presented(false);
    }

    void Slash() {
        const RunStep step = m_run.Slash();
        if (!Answerable()) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        // An Updated Slash! on an item that is not multiple choice is accepted without checking
        // slots.
        if (step != RunStep::Updated || m_kind != ItemKind::MultipleChoice)
            return;
        ++m_figures.slashes;
        // Slash! leaves two visible slots, and the right one must be among them.
        const std::array<bool, 4> visible = m_run.VisibleSlots();
        QCOMPARE(int(std::count(visible.begin(), visible.end(), true)), 2);
        QVERIFY(visible[m_rightSlot - 1]);
    }

    void Randolute() {
        const RunStep step = m_run.Randolute();
        if (!Answerable()) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        if (step != RunStep::ShowRandolute)
            return;
        ++m_figures.randolutes;
        // The prediction is drawn from the same seeded source the engine uses, and its bars must
        // add up to 100.
        const Prediction prediction = ShowPrediction(m_run.VisibleSlots(), m_run.ranAnswer(), m_random);
        int total = 0;
        for (const PredictionBar& bar : prediction.Bars)
            total += bar.Percent;
        QCOMPARE(total, 100);
        // The run's own answer for Randolute must be the slot read from the screen.
        QCOMPARE(m_run.ranAnswer(), m_rightSlot);
    }

    void Later() {
        // Only an item on screen gives a previous item; from an empty screen the check on the last
        // question is skipped.
        const int previous = m_onScreen ? m_run.CurrentItem() : 0;
        const RunStep step = m_run.Later();
        // Later is not gated by m_onScreen here, so from an empty screen after an out-of-range
        // index it must still present an item.
        if (m_over || m_awaiting) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        QCOMPARE(step, RunStep::Presented);
        ++m_figures.laters;
        Presented(true, previous);
    }

    // Full screen and back: the same item, laid out for another font.
    void SwitchMode() {
        ++m_figures.switches;
        const int item = m_run.CurrentItem();
        const QList<int> arrangement = m_run.SlotOrder();
        // Flips between 5 and 9 pixels per character to stand for the two display modes.
        m_screen.pixelsPerCharacter = m_screen.pixelsPerCharacter == 5 ? 9 : 5;
        // A relayout must keep the item and its arrangement, so answers read before it stay valid.
        m_run.Relayout();
        QCOMPARE(m_run.CurrentItem(), item);
        QCOMPARE(m_run.SlotOrder(), arrangement);
    }

    void EndTest() {
        const bool yes = Chance(60);
        // Queues the reply for the confirmation before EndTest is called.
        m_messages.answers.enqueue(yes ? MsgResult::Yes : MsgResult::No);
        const RunStep step = m_run.EndTest();
        // Drops any reply not taken, so it cannot answer a later box.
        m_messages.answers.clear();
        // A No, or a run already over, leaves the run as it was.
        if (m_over || !yes) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        ++m_figures.endTests;
        QCOMPARE(step, RunStep::ShowResult);
        m_over = true;
        m_awaiting = false;
    }

    void TimeUp() {
        const RunStep step = m_run.TimeUp();
        if (m_over) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        ++m_figures.timeUps;
        // Time-up leads where the last answer does, and is ignored once the run is over.
        QCOMPARE(step, ResultStep());
        m_over = true;
        m_awaiting = false;
    }

    // Runs after every step, whether it acted on the run or only edited the database.
    void Check() {
        QVERIFY2(m_run.QuestionNumber() >= 1 && m_run.QuestionNumber() <= m_run.RunQuestionCount(),
                 "the question number left the run");
        QCOMPARE(m_run.QuestionNumber(), m_question);
        QCOMPARE(m_run.RunQuestionCount(), m_count);
        QCOMPARE(m_run.Progress().QuestionCount, m_count);
        // The run's order covers its own items, not the database as edited since it started.
        QCOMPARE(int(m_run.RunOrder().size()), int(m_runItems.size()));
        if (m_onScreen) {
            QVERIFY2(m_run.CurrentItem() >= 1 && m_run.CurrentItem() <= m_runItems.size(),
                     "the item on screen is not one of the run's");
            QCOMPARE(IdIn(m_run.Item().QuestionCaption),
                     IdIn(m_runItems[m_run.CurrentItem() - 1].QuestionText));
        }
        // Every answer that counted added one id, so the counters and the set grow together.
        QCOMPARE(m_run.Counters().Correct + m_run.Counters().Wrong, int(m_answered.size()));
        QCOMPARE(m_run.RunIsOver(), m_over);
        // The Next button must be visible exactly while a Next is pending.
        QCOMPARE(m_run.Controls().NextVisible, m_awaiting);
    }

    const quint32 m_seed;
    // Drives every choice the script makes: actions, edits, settings and indexes.
    std::mt19937 m_script;
    QuizDatabase m_database;
    ProgramSettings m_settings;
    RecordingScreen m_screen;
    TimeRunsOutMessages m_messages;
    FakeClock m_clock;
    // Feeds the engine and ShowPrediction only, apart from the script.
    SeededRandom m_random;
    // Members are built in declaration order, so the run is built after the settings, screen,
    // messages, clock and random source it is given.
    QuizRun m_run{m_settings, m_screen, m_messages, m_clock, m_random};

    int m_lastId = 0;
    int m_requested = 1;
    // The model of the run: its own items, taken when it started, and where it stands.
    QList<QuizItem> m_runItems;
    // The clamped question count of the run, fixed at its start and kept by restarts.
    int m_count = 1;
    int m_question = 1;
    bool m_over = false;
    bool m_awaiting = false;
    bool m_onScreen = false;
    QSet<int> m_answered; // item ids answered in this run
    ItemKind m_kind = ItemKind::MultipleChoice;
    // The slot holding the right answer of a multiple choice item, 0 until ReadItem finds it.
    int m_rightSlot = 0;
    // Whether the true/false statement on screen is true.
    bool m_statementTrue = false;
    Figures m_figures;
};
} // namespace

class tst_QuizRunDesignerEdits : public QObject {
    Q_OBJECT
private slots:
    void runKeepsItsItems() {
        // An unset variable falls back to the fixed seed, so a plain run is always the same
        // script.
        const quint32 seed = qEnvironmentVariableIsSet("VELTROM_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELTROM_SEED"))
                                 : DefaultSeed;
        const int steps = qEnvironmentVariableIsSet("VELTROM_STEPS")
                              ? qEnvironmentVariableIntValue("VELTROM_STEPS")
                              : QuickSteps;
        QElapsedTimer timer;
        timer.start();
        auto run = std::make_unique<DesignerEdits>(seed);
        run->Go(steps);
        // Prints the figures of the script that ran with the time taken, so a seed's coverage can
        // be seen.
        qInfo().noquote() << run->Summary() << QString("; %1 ms").arg(timer.elapsed());
    }
};

QTEST_GUILESS_MAIN(tst_QuizRunDesignerEdits)
#include "tst_QuizRunDesignerEdits.moc"
