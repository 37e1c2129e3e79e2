// The quiz engine over a long seeded script: 100,000 presentations over databases of one item to a
// few hundred, with right and wrong answers, lifelines, Later, Restart, End Test and time-up chosen
// at random. After every step the run must agree with a tally kept from the script alone: what
// was answered, what the counters say, which buttons work and what the user heard and read.
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "ItemContentTags.h"
#include "ItemPresentation.h"
#include "Prediction.h"
#include "ProgramSettings.h"
#include "QuizRun.h"
#include "RunFakes.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <utility>

namespace {
// Go stops once this many items have been presented, however many steps that takes.
constexpr int PresentationTarget = 100000;
constexpr quint32 ScriptSeed = 20260314;

// The message texts expected at the end of a finished run, a time-up and an End Test confirmation,
// compared with what the messages fake recorded.
const QString FinishedText = QStringLiteral("You've finished the test.");
const QString TimeUpText = QStringLiteral("Time is up. Your test session is over.");
const QString EndTestText =
    QStringLiteral("You will forfeit all of the remaining questions.\r\nEnd the test now?");

// The engine's randomness from a fixed seed, so that a failing step can be replayed.
class SeededRandom : public RandomSource {
public:
    // Takes the top 53 of the 64 bits and scales them into [0, 1).
    double Next() override { return double(m_engine() >> 11) * 0x1.0p-53; }
    // Leaves the engine as it is, so the run's random draws follow from the seed alone.
    void Reseed() override {}

private:
    // Shares the script's seed but is a separate 64-bit engine, so the engine's draws do not take
    // numbers from the script.
    std::mt19937_64 m_engine{ScriptSeed};
};

enum class Action {
    Right,
    Wrong,
    HiddenSlot,
    Next,
    Slash,
    Randolute,
    Later,
    EndTest,
    TimeUp,
    Restart,
    Options,
    Reload
};

// Clicks that may or may not do something, whatever the state of the run.
constexpr std::array ProbeActions{Action::Right, Action::Wrong,     Action::HiddenSlot, Action::Next,
                                  Action::Slash, Action::Randolute, Action::Later,      Action::EndTest};

// How the item on screen came there.
enum class Shown { RunStart, NextQuestion, AfterLater };

// What the run should be, from the script alone.
struct Tally {
    // The question number the run should show, from 1 to the run's count.
    int question = 1;
    bool over = false;
    bool awaitingNext = false;
    // The progress should say complete: set when the run ends by its last answer or by time-up,
    // cleared on each presentation.
    bool complete = false;
    // Whether Slash! and Randolute should work on the item on screen; ReadItem sets them and an
    // answer clears them.
    bool slash = true;
    bool randolute = true;
    bool later = true;
    // A lifeline was used on the item on screen; a wrong answer after one on a multiple choice
    // item adds a hint failure.
    bool lifelineUsed = false;
    RunCounters counters;
    qint16 skipped = 0;
    // The highest and lowest streaks reached; 0 means none reached yet.
    qint16 highest = 0;
    qint16 lowest = 0;
    qint16 hintFailures = 0;
    qint16 restarts = 0;
    // The item on screen: where its right answer is.
    int rightSlot = 0;
    bool statementTrue = false;
    // Per item number: among the run's questions, and answered in this run.
    QList<bool> inRun;
    QList<bool> answered;
    int answeredCount = 0;
};

// Counts for the closing report; only presentations steers the run, as Go's limit.
struct Figures {
    int presentations = 0;
    int screens = 0;
    int runs = 0;
    int restarts = 0;
    int finished = 0;
    int endedByEndTest = 0;
    int timedOut = 0;
    int right = 0;
    int wrong = 0;
    int laters = 0;
    int slashes = 0;
    int randolutes = 0;
    int steps = 0;
};

class LongRun {
public:
    LongRun() { NewScreen(); }

    void Go() {
        // Where is printed right after the step that failed, and the loop ends there.
        while (m_figures.presentations < PresentationTarget && !QTest::currentTestFailed()) {
            Step();
            if (QTest::currentTestFailed())
                qWarning().noquote() << Where();
        }
    }
    const Figures& figures() const { return m_figures; }

private:
    // Draws from the script generator only; below must be at least 1.
    int Pick(int below) { return int(m_script() % quint32(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    int ItemCount() const { return m_database.ItemCount(); }
    // Where the last answer or a time-up should lead: the result window when AutoShowResult is
    // set, otherwise the run just ends.
    RunStep ResultStep() const { return m_settings.AutoShowResult ? RunStep::ShowResult : RunStep::RunEnded; }

    QString Where() const {
        return QString("step %1, screen %2: %3 items, run of %4, question %5, item %6")
            .arg(m_figures.steps)
            .arg(m_figures.screens)
            .arg(ItemCount())
            .arg(m_count)
            .arg(m_tally.question)
            .arg(m_run.CurrentItem());
    }

    // Item texts are unique, so a caption tells which choice it shows.
    QuizItem RandomItem(int n) {
        // About 70% multiple choice, 25% true/false and the remaining 5% mode 2, outside the two
        // named modes.
        const int kind = Pick(100);
        const qint16 mode = kind < 70   ? QuizItem::MultipleChoice
                            : kind < 95 ? QuizItem::TrueFalse
                                        : qint16(2);
        std::array<QString, 4> choices;
        for (int c = 1; c <= 4; ++c) {
            choices[c - 1] = QString("i%1c%2x").arg(n).arg(c);
            if (Chance(20))
                choices[c - 1] += " with a tail long enough for one column";
        }
        // A fifth of items get a static fourth choice, which keeps its slot and turns off Slash!.
        if (Chance(20))
            choices[3] = "<static>Neither <ans=1> nor <ans=2>";
        const QString question =
            QString(mode == QuizItem::TrueFalse ? "Q%1 says [ans] is it." : "Q%1|which one?").arg(n);
        return MakeItem(question, choices, qint16(1 + Pick(4)), {}, mode);
    }

    // 15% one item, 15% two, 40% three to eight, and 30% between 150 and 400.
    int PickDatabaseSize() {
        const int r = Pick(100);
        if (r < 15)
            return 1;
        if (r < 30)
            return 2;
        if (r < 70)
            return 3 + Pick(6);
        return 150 + Pick(251);
    }

    // 40% ask for the whole database, 40% for 10 to 100 in tens, and 20% for one to five more than
    // it holds; with 7 items, 30 and 10 both give a run of 7.
    int PickQuestionCount(int size) {
        const int r = Pick(100);
        if (r < 40)
            return size;
        if (r < 80)
            return 10 * (1 + Pick(10));
        return size + 1 + Pick(5);
    }

    // The quiz screen loads over a new database and starts a run the way the menu or the Designer does.
    void NewScreen() {
        ++m_figures.screens;
        const int size = PickDatabaseSize();
        // Item numbers run from 1 to size, so an item's number is its database index and names it
        // in every caption.
        m_database.Items.clear();
        for (int n = 1; n <= size; ++n)
            m_database.Items.append(RandomItem(n));
        m_settings = ProgramSettings{};
        m_settings.ShuffleSlots = Chance(75);
        m_settings.UseNextButton = Chance(60);
        m_settings.ShowCorrections = Chance(50);
        m_settings.AutoShowResult = Chance(50);
        m_settings.DisableLater = Chance(15);
        m_settings.DisableRestart = Chance(15);
        // Only timed runs draw time-ups and the time-up during End Test.
        m_timed = Chance(50);
        // One to twelve runs must end before this database is replaced.
        m_runsLeft = 1 + Pick(12);
        const int requested = PickQuestionCount(size);
        m_count = std::clamp(requested, 1, size);

        // The run gets the request as asked, so an over-large count is clamped by the run itself
        // and m_count must agree.
        m_run.Start(m_database.Items, requested);
        // A new screen resets the whole tally, restart count included.
        m_tally = {};
        m_tally.later = m_settings.DisableLater == 0;
        const int r = Pick(100);
        // 80% start as the menu does, 10% force one item first as Test Selected Item does, and 10%
        // go through a forced restart as Start This Quiz does.
        if (r < 80) {
            QVERIFY(m_run.RandomQuestion(false, 0));
            Presented(Shown::RunStart);
        } else if (r < 90) {
            // Test Selected Item on a freshly loaded screen.
            const int item = 1 + Pick(size);
            // Controls are reset before the forced item, as on a screen the Designer loads.
            m_run.ResetControls();
            QVERIFY(m_run.RandomQuestion(true, item));
            Presented(Shown::RunStart, item);
        } else {
            Restart(true); // Start This Quiz
        }
    }

    Action ChooseAction() {
        const int r = Pick(100);
        // Once over, a run ends its screen when no runs are left; otherwise it mostly restarts,
        // and a late TimeUp checks that a time-up after the end does nothing.
        if (m_tally.over) {
            if (m_runsLeft <= 0)
                return Action::Reload;
            if (r < 70)
                return Action::Restart;
            if (r < 75)
                return Action::Options;
            if (r < 78)
                return Action::Reload;
            if (r < 80)
                return Action::TimeUp; // a late tick of the countdown
            return Probe();
        }
        // Options is the default, so every unassigned draw and every ending skipped for a patient
        // run becomes a configuration change.
        Action action = Action::Options;
        // While Next is pending, 80% press Next; End Test, Restart and TimeUp come only when the
        // run is not patient, TimeUp only when timed.
        if (m_tally.awaitingNext) {
            if (r < 80)
                action = Action::Next;
            else if (r < 84 && !m_patient)
                action = Action::EndTest;
            else if (r < 87 && !m_patient)
                action = Action::Restart;
            else if (r < 89 && m_timed && !m_patient)
                action = Action::TimeUp;
            else if (r >= 90)
                action = Probe();
        } else {
            // With an item to answer: 40% right, 22% wrong, 8% Slash!, 7% Randolute, 10% Later, 2%
            // a hidden slot and 1% Next, which must do nothing; draw 96 falls to Options.
            if (r < 40)
                action = Action::Right;
            else if (r < 62)
                action = Action::Wrong;
            else if (r < 70)
                action = Action::Slash;
            else if (r < 77)
                action = Action::Randolute;
            else if (r < 87)
                action = Action::Later;
            else if (r < 89)
                action = Action::HiddenSlot;
            else if (r < 90)
                action = Action::Next;
            else if (r < 92 && !m_patient)
                action = Action::EndTest;
            else if (r < 94 && !m_patient)
                action = Action::Restart;
            else if (r < 96 && m_timed && !m_patient)
                action = Action::TimeUp;
            else if (r >= 97)
                action = Probe();
        }
        // A disabled Restart button cannot be clicked; the result window's Start Over can.
        if (action == Action::Restart && m_settings.DisableRestart && !m_tally.over)
            action = Action::Options;
        // Restart is redirected only while the run goes on, because once it is over the result
        // window's Start Over stands in for it.
        return action;
    }

    // A random probe among the eight actions, each equally likely.
    Action Probe() { return ProbeActions[Pick(int(ProbeActions.size()))]; }

    void Step() {
        ++m_figures.steps;
        switch (ChooseAction()) {
        case Action::Right:
            Answer(true);
            break;
        case Action::Wrong:
            Answer(false);
            break;
        case Action::HiddenSlot:
            ClickHiddenSlot();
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
        case Action::EndTest:
            EndTest();
            break;
        case Action::TimeUp:
            TimeUp();
            break;
        case Action::Restart:
            Restart(Chance(15));
            break;
        case Action::Options:
            Options();
            break;
        case Action::Reload:
            NewScreen();
            break;
        }
        // CheckState runs only if the step left no failure, since a failed helper only returns
        // early.
        if (!QTest::currentTestFailed())
            CheckState();
    }

    void Answer(bool right) {
        const int item = m_run.CurrentItem();
        // The database is never edited here, so its item is the run's item.
        const ItemKind kind = KindOf(m_database.Item(item));
        // Read before the answer because an answer that counts changes both flags.
        const bool answerable = !m_tally.over && !m_tally.awaitingNext;
        const RunStep step = kind == ItemKind::MultipleChoice
                                 ? m_run.AnswerChoice(right ? m_tally.rightSlot : WrongVisibleSlot())
                                 : m_run.AnswerTrueFalse(m_tally.statementTrue == right ? 1 : 2);
        if (!answerable) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        // answered is reset only at the start of a run, so a second answer to one item within a
        // run is caught here.
        QVERIFY2(!m_tally.answered[item], "an item was answered twice in one run");
        m_tally.answered[item] = true;
        ++m_tally.answeredCount;
        RunCounters& counters = m_tally.counters;
        if (right) {
            ++m_figures.right;
            ++counters.Correct;
            // A right answer after wrong ones starts again at 1, else adds one; e.g. -2 becomes 1
            // and 3 becomes 4.
            counters.Streak = counters.Streak < 0 ? 1 : counters.Streak + 1;
            // A right streak is at least 1, so it replaces an unset highest of 0 on the first
            // right answer.
            if (counters.Streak > m_tally.highest || m_tally.highest == 0)
                m_tally.highest = qint16(counters.Streak);
            m_sounds.append(SoundEffect::CorrectAnswer);
        } else {
            ++m_figures.wrong;
            ++counters.Wrong;
            // Only a multiple choice item counts a wrong answer after a lifeline as a hint
            // failure.
            if (m_tally.lifelineUsed && kind == ItemKind::MultipleChoice)
                ++m_tally.hintFailures;
            // A wrong answer after right ones starts at -1, else goes one lower; e.g. 3 becomes -1
            // and -2 becomes -3.
            counters.Streak = counters.Streak >= 0 ? -1 : counters.Streak - 1;
            if (counters.Streak < m_tally.lowest || m_tally.lowest == 0)
                m_tally.lowest = qint16(counters.Streak);
            m_sounds.append(SoundEffect::WrongAnswer);
        }
        // No lifeline may be used on an item once it is answered, even while Next is pending.
        m_tally.slash = false;
        m_tally.randolute = false;

        // The last question ends the run by this answer; otherwise a right answer moves on by
        // itself unless the Next button is used, and a wrong one always waits.
        if (m_tally.question == m_count) {
            QCOMPARE(step, ResultStep());
            FinishedByLastAnswer();
        } else if (right && !m_settings.UseNextButton) {
            QCOMPARE(step, RunStep::Presented);
            ++m_tally.question;
            Presented(Shown::NextQuestion);
        } else {
            QCOMPARE(step, RunStep::AwaitNext);
            m_tally.awaitingNext = true;
        }
    }

    int WrongVisibleSlot() {
        QList<int> candidates;
        for (int slot = 1; slot <= 4; ++slot)
            if (slot != m_tally.rightSlot && m_run.Item().Slots[slot - 1].Visible)
                candidates.append(slot);
        // Falls back to slot 1 when no other visible slot exists.
        return candidates.isEmpty() ? 1 : candidates[Pick(int(candidates.size()))];
    }

    // A choice that Slash! hid cannot be picked.
    void ClickHiddenSlot() {
        // Tries only the first hidden slot, and does nothing when Slash! hid none.
        for (int slot = 1; slot <= 4; ++slot)
            if (!m_run.Item().Slots[slot - 1].Visible) {
                QCOMPARE(m_run.AnswerChoice(slot), RunStep::Nothing);
                return;
            }
    }

    // Every question of the run was answered, each item once.
    void FinishedByLastAnswer() {
        StopRun();
        m_tally.complete = true;
        // Ending by the last answer stops the countdown once and shows the finished message.
        ++m_expectedStops;
        m_messages.expected.append(FinishedText);
        ++m_figures.finished;
        // Each ended run uses up one of the screen's runs; ChooseAction reloads when none are
        // left.
        --m_runsLeft;
        QCOMPARE(m_tally.answeredCount, m_count);
        QCOMPARE(m_tally.counters.Correct + m_tally.counters.Wrong, m_count);
        // Entry by entry, the answered items must be exactly the run's items.
        QCOMPARE(m_tally.answered, m_tally.inRun);
    }

    // Ends the run in the tally: no pending Next and no lifeline or Later can work.
    void StopRun() {
        m_tally.over = true;
        m_tally.awaitingNext = false;
        m_tally.slash = false;
        m_tally.randolute = false;
        m_tally.later = false;
    }

    void Next() {
        const RunStep step = m_run.NextQuestion();
        if (!m_tally.awaitingNext) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        QCOMPARE(step, RunStep::Presented);
        ++m_tally.question;
        Presented(Shown::NextQuestion);
    }

    void Slash() {
        const bool works = m_tally.slash;
        QCOMPARE(m_run.Slash(), works ? RunStep::Updated : RunStep::Nothing);
        if (!works)
            return;
        ++m_figures.slashes;
        // Slash! adds one dispute and Randolute two, as the counters must show.
        m_tally.counters.Disputes += 1;
        m_tally.lifelineUsed = true;
        m_tally.slash = false;
        m_sounds.append(SoundEffect::Lifeline1Click);
        // Slash! on a mode 2 item counts but is not checked for visible slots.
        if (KindOf(m_database.Item(m_run.CurrentItem())) != ItemKind::MultipleChoice)
            return;
        // Two slots stay visible, and the right one must be among them.
        const std::array<bool, 4> visible = m_run.VisibleSlots();
        QCOMPARE(int(std::count(visible.begin(), visible.end(), true)), 2);
        QVERIFY(visible[m_tally.rightSlot - 1]);
    }

    void Randolute() {
        const bool works = m_tally.randolute;
        QCOMPARE(m_run.Randolute(), works ? RunStep::ShowRandolute : RunStep::Nothing);
        if (!works)
            return;
        ++m_figures.randolutes;
        m_tally.counters.Disputes += 2;
        m_tally.lifelineUsed = true;
        m_tally.randolute = false;
        m_sounds.append(SoundEffect::Lifeline2Click);

        const std::array<bool, 4> visible = m_run.VisibleSlots();
        // The bars must show exactly the visible slots, each within 0 to 100, and add up to 100.
        const Prediction prediction = ShowPrediction(visible, m_run.ranAnswer(), m_random);
        int total = 0;
        for (int slot = 0; slot < 4; ++slot) {
            const PredictionBar& bar = prediction.Bars[slot];
            QCOMPARE(bar.Shown, visible[slot]);
            QVERIFY(bar.Percent >= 0 && bar.Percent <= 100);
            total += bar.Percent;
        }
        QCOMPARE(total, 100);
        // The run's own answer, when it has one, must lie on a visible slot.
        if (m_run.ranAnswer() > 0)
            QVERIFY(visible[m_run.ranAnswer() - 1]);
    }

    void Later() {
        // Later works only while enabled, which the end of a run turns off, and never with a Next
        // pending.
        const bool works = m_tally.later && !m_tally.awaitingNext;
        const int previous = m_run.CurrentItem();
        const RunStep step = m_run.Later();
        if (!works) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        QCOMPARE(step, RunStep::Presented);
        ++m_figures.laters;
        ++m_tally.skipped;
        m_sounds.append(SoundEffect::SkipItem);
        // previousItem lets Presented check that Later moved off the item, or kept it on the last
        // question.
        Presented(Shown::AfterLater, 0, previous);
    }

    void EndTest() {
        // When over, End Test must return Nothing without showing a box, so no answers are queued.
        if (m_tally.over) {
            QCOMPARE(m_run.EndTest(), RunStep::Nothing);
            return;
        }
        // In timed runs, 15% of End Test clicks have the time run out while the confirmation is
        // open.
        const bool timeRunsOut = m_timed && Chance(15);
        const int r = Pick(10);
        // 50% Yes, 40% No and 10% no choice, which must act like No.
        const MsgResult answer = r < 5 ? MsgResult::Yes : r < 9 ? MsgResult::No : MsgResult::None;
        if (timeRunsOut) {
            // Called while the confirmation is open, so the time-up box is answered by the OK
            // queued ahead of the confirmation's reply.
            m_messages.whileOpen = [this] { m_run.TimeUp(); };
            m_messages.answers.enqueue(MsgResult::OK);
            m_messages.expected.append(TimeUpText);
        }
        m_messages.answers.enqueue(answer);
        m_messages.expected.append(EndTestText);
        const RunStep step = m_run.EndTest();
        // When time ran out meanwhile, End Test returns Nothing whatever was answered, and the run
        // counts as timed out; no countdown stop is expected, unlike for Yes.
        if (timeRunsOut) {
            QCOMPARE(step, RunStep::Nothing);
            TimedOut();
        } else if (answer != MsgResult::Yes) {
            QCOMPARE(step, RunStep::Nothing);
        } else {
            QCOMPARE(step, RunStep::ShowResult);
            StopRun();
            ++m_expectedStops;
            ++m_figures.endedByEndTest;
            --m_runsLeft;
        }
    }

    void TimeUp() {
        const RunStep step = m_run.TimeUp();
        if (m_tally.over) {
            QCOMPARE(step, RunStep::Nothing);
            return;
        }
        // Time-up leads where the last answer does and shows its message, but adds no expected
        // countdown stop.
        QCOMPARE(step, ResultStep());
        m_messages.expected.append(TimeUpText);
        TimedOut();
    }

    void TimedOut() {
        StopRun();
        m_tally.complete = true;
        ++m_figures.timedOut;
        --m_runsLeft;
    }

    // The Restart button and Start Over, or the Designer's Start This Quiz with an item of its
    // choice.
    void Restart(bool forced) {
        // A forced restart puts an item from 1 to ItemCount first; 0 leaves the choice to the run.
        const int index = forced ? 1 + Pick(ItemCount()) : 0;
        m_run.RestartQuiz(forced, index);
        ++m_figures.restarts;
        // Counters start from zero, while session stats such as skipped and the streak records
        // carry on across restarts.
        m_tally.counters = {};
        ++m_tally.restarts;
        m_tally.question = 1;
        m_tally.over = false;
        // answered and lifelines are reset later, by Presented through StartOfRun and ReadItem.
        m_tally.later = m_settings.DisableLater == 0;
        Presented(Shown::RunStart, index);
    }

    // The configuration dialog closed with OK.
    void Options() {
        // A new draw for both disable flags, then the run applies them; Later stays off once the
        // run is over.
        m_settings.DisableLater = Chance(20);
        m_settings.DisableRestart = Chance(20);
        m_run.ApplyButtonOptions();
        m_tally.later = m_settings.DisableLater == 0 && !m_tally.over;
    }

    // Checks the run against the tally after any presentation, resets the per-item flags, then
    // reads the new item.
    void Presented(Shown how, int forcedItem = 0, int previousItem = 0) {
        ++m_figures.presentations;
        m_tally.awaitingNext = false;
        m_tally.complete = false;
        m_tally.lifelineUsed = false;
        const int item = m_run.CurrentItem();
        QVERIFY(item >= 1 && item <= ItemCount());
        QCOMPARE(m_run.QuestionNumber(), m_tally.question);
        const QList<int>& order = m_run.RunOrder();
        // The run's order covers every item of the database, and the current question's position
        // holds the item on screen.
        QCOMPARE(order.size(), ItemCount());
        QCOMPARE(order[m_tally.question - 1], item);
        if (forcedItem > 0)
            QCOMPARE(item, forcedItem);
        switch (how) {
        case Shown::RunStart:
            StartOfRun(order);
            break;
        case Shown::NextQuestion:
            QVERIFY2(!m_tally.answered[item], "an answered item came again");
            break;
        case Shown::AfterLater:
            // On the last question Later can only bring the same item back.
            if (m_tally.question == m_count) {
                QCOMPARE(item, previousItem);
            } else {
                QVERIFY(item != previousItem);
                QVERIFY2(!m_tally.answered[item], "an answered item came again");
            }
            // Later may move items within the run's positions, but each must still be one of the
            // run's.
            for (int position = 0; position < m_count; ++position)
                QVERIFY2(m_tally.inRun[order[position]], "Later changed the items of the run");
            break;
        }
        // Every item shown must belong to the run, however it came.
        QVERIFY(m_tally.inRun[item]);
        ReadItem(m_database.Item(item));
    }

    void StartOfRun(const QList<int>& order) {
        ++m_figures.runs;
        // Half the runs are patient, skipping the actions that would end them early, so that many
        // reach their last question.
        m_patient = Chance(50);
        // The order must hold each item number 1 to ItemCount exactly once.
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int n = 1; n <= ItemCount(); ++n)
            QCOMPARE(sorted[n - 1], n);
        // The first m_count positions of the order are the run's items.
        m_tally.inRun.fill(false, ItemCount() + 1);
        for (int position = 0; position < m_count; ++position)
            m_tally.inRun[order[position]] = true;
        m_tally.answered.fill(false, ItemCount() + 1);
        m_tally.answeredCount = 0;
    }

    // Finds the right answer from what the screen shows, and checks that the engine judges by it.
    void ReadItem(const QuizItem& item) {
        const ItemView& view = m_run.Item();
        const QList<int>& arrangement = m_run.SlotOrder();
        const bool staticD = IsStaticChoice(item.Choice(4));
        // A static fourth choice keeps its slot, so only three slots are arranged.
        QCOMPARE(arrangement.size(), staticD ? 3 : 4);
        QCOMPARE(view.TrueFalseMarks, (std::array<ChoiceMark, 2>{}));
        switch (KindOf(item)) {
        case ItemKind::MultipleChoice: {
            QCOMPARE(view.Area, AnswerArea::Choices);
            QStringList shown;
            QStringList own;
            // A static fourth choice that is right is slot 4 at once; otherwise the slot whose
            // text equals the right choice is searched for.
            int right = staticD && item.CorrectChoice == 4 ? 4 : 0;
            for (int slot = 1; slot <= 4; ++slot) {
                const ChoiceSlotView& label = view.Slots[slot - 1];
                QVERIFY(label.Visible && label.Mark == ChoiceMark::None);
                // Every label, even the static D, shows its letter and a dot and a space, which
                // mid(3) strips.
                QVERIFY(label.Caption.startsWith(QChar('A' + slot - 1) + QString(". ")));
                // The fixed slot 4 is left out of the comparison when only three slots are
                // arranged.
                if (slot > arrangement.size())
                    continue;
                shown.append(label.Caption.mid(3));
                own.append(item.Choice(slot));
                if (right == 0 && label.Caption.mid(3) == item.Choice(item.CorrectChoice))
                    right = slot;
            }
            // Sorted, the shown texts must equal the item's own first choices, so the shuffle only
            // reorders.
            shown.sort();
            own.sort();
            QCOMPARE(shown, own);
            QVERIFY(right > 0);
            // The run must judge by the same slot the screen shows as right.
            QCOMPARE(m_run.ranAnswer(), right);
            m_tally.rightSlot = right;
            m_tally.slash = !staticD;
            m_tally.randolute = true;
            break;
        }
        case ItemKind::TrueFalse: {
            QCOMPARE(view.Area, AnswerArea::TrueFalse);
            int statement = 0;
            // Exactly one choice may appear in the statement, and it must be the first of the
            // arrangement.
            for (int choice = 1; choice <= arrangement.size(); ++choice)
                if (view.QuestionCaption.contains(item.Choice(choice))) {
                    QCOMPARE(statement, 0);
                    statement = choice;
                }
            QCOMPARE(arrangement[0], statement);
            m_tally.statementTrue = statement == item.CorrectChoice;
            m_tally.slash = false;
            m_tally.randolute = false;
            break;
        }
        // A mode 2 item uses the true/false area, yet both lifelines stay on for it.
        case ItemKind::Unknown:
            QCOMPARE(view.Area, AnswerArea::TrueFalse);
            m_tally.statementTrue = arrangement[0] == item.CorrectChoice;
            m_tally.slash = true;
            m_tally.randolute = true;
            break;
        }
    }

    void CheckState() {
        const RunCounters& counters = m_run.Counters();
        QCOMPARE(counters.Correct, m_tally.counters.Correct);
        QCOMPARE(counters.Wrong, m_tally.counters.Wrong);
        QCOMPARE(counters.Disputes, m_tally.counters.Disputes);
        QCOMPARE(counters.Streak, m_tally.counters.Streak);
        const SessionStats& stats = m_run.Stats();
        QCOMPARE(stats.Skipped, m_tally.skipped);
        QCOMPARE(stats.HighestStreak, m_tally.highest);
        QCOMPARE(stats.LowestStreak, m_tally.lowest);
        QCOMPARE(stats.HintFailures, m_tally.hintFailures);
        QCOMPARE(stats.Restarts, m_tally.restarts);
        const RunProgress progress = m_run.Progress();
        QCOMPARE(progress.QuestionNumber, m_tally.question);
        QCOMPARE(progress.QuestionCount, m_count);
        QCOMPARE(progress.Complete, m_tally.complete);
        // Checks after every step that the run agrees with the tally in counters, stats, progress,
        // buttons, sounds and messages.
        QCOMPARE(m_run.RunIsOver(), m_tally.over);
        QCOMPARE(m_run.LifelineUsed(), m_tally.lifelineUsed);

        const RunControls& controls = m_run.Controls();
        QCOMPARE(controls.SlashEnabled, m_tally.slash);
        QCOMPARE(controls.RandoluteEnabled, m_tally.randolute);
        QCOMPARE(controls.LaterEnabled, m_tally.later);
        QCOMPARE(controls.RestartEnabled, m_settings.DisableRestart == 0);
        QCOMPARE(controls.EndTestEnabled, !m_tally.over);
        QCOMPARE(controls.NextVisible, m_tally.awaitingNext);
        // The answer area takes clicks only while the run goes on with no Next pending.
        QCOMPARE(m_run.Item().AreaEnabled, !m_tally.over && !m_tally.awaitingNext);

        QCOMPARE(m_screen.sounds, m_sounds);
        // Both counts are cumulative for the whole script, so one missing or extra stop shows at
        // once.
        QCOMPARE(m_screen.countdownStops, m_expectedStops);
        QCOMPARE(m_messages.texts(), m_messages.expected);
        QVERIFY(m_messages.answers.isEmpty());
        // Recorded sounds and messages are cleared after the check, so each step is compared only
        // with its own.
        m_screen.sounds.clear();
        m_sounds.clear();
        m_messages.shown.clear();
        m_messages.expected.clear();
    }

    // The messages fake with the list of texts this step is expected to show.
    struct ExpectingMessages : TimeRunsOutMessages {
        QStringList expected;
    };

    std::mt19937 m_script{ScriptSeed};
    QuizDatabase m_database;
    ProgramSettings m_settings;
    RecordingScreen m_screen;
    ExpectingMessages m_messages;
    FakeClock m_clock;
    SeededRandom m_random;
    // Members are built in declaration order, so the run is built after the settings, screen,
    // messages, clock and random source it is given.
    QuizRun m_run{m_settings, m_screen, m_messages, m_clock, m_random};

    bool m_timed = false;
    bool m_patient = false; // this run goes on to its last question
    int m_runsLeft = 0;     // runs to end on this screen before it is loaded anew
    int m_count = 1;        // the run's question count
    Tally m_tally;
    QList<SoundEffect> m_sounds;
    int m_expectedStops = 0;
    Figures m_figures;
};
} // namespace

class tst_QuizRunLongRun : public QObject {
    Q_OBJECT
private slots:
    void seededScript() {
        QElapsedTimer timer;
        timer.start();
        auto run = std::make_unique<LongRun>();
        run->Go();
        const Figures& f = run->figures();
        // Reports the coverage of the fixed script with the time taken; the checks have already
        // run inside Go.
        qInfo().noquote() << QString("%1 presentations in %2 steps on %3 screens: %4 runs (%5 to the last "
                                     "answer, %6 by End Test, %7 by time-up), %8 restarts, %9 Laters, "
                                     "%10 Slash!, %11 Randolute, %12 right and %13 wrong answers; %14 ms")
                                 .arg(f.presentations)
                                 .arg(f.steps)
                                 .arg(f.screens)
                                 .arg(f.runs)
                                 .arg(f.finished)
                                 .arg(f.endedByEndTest)
                                 .arg(f.timedOut)
                                 .arg(f.restarts)
                                 .arg(f.laters)
                                 .arg(f.slashes)
                                 .arg(f.randolutes)
                                 .arg(f.right)
                                 .arg(f.wrong)
                                 .arg(timer.elapsed());
    }
};

QTEST_GUILESS_MAIN(tst_QuizRunLongRun)
#include "tst_QuizRunLongRun.moc"
