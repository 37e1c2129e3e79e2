#pragma once
// The quiz-run engine behind the quiz screen: the run order, the item on screen, judging,
// counters, lifelines, the run buttons and the review tray. The screen forwards clicks and
// keys here and mirrors the value structs of RunView.h afterwards; it decides nothing itself.
// Qt Core only: messages go through Messages, sounds and the countdown through RunScreen,
// time through Clock and randomness through RandomSource. Each run it records is handed to an
// AttemptSink exactly once: when it ends, or when it is left while still going.

#include "ItemPresentation.h"
#include "QuizDatabase.h"
#include "ReviewPager.h"
#include "ReviewTray.h"
#include "RunCounters.h"
#include "RunRecord.h"
#include "RunView.h"

#include <QList>
#include <array>

class AttemptSink;
class Clock;
class Messages;
class RandomSource;
class RunScreen;
struct ProgramSettings;

class QuizRun {
public:
    // The settings are the program's own, read as they stand at each call.
    QuizRun(const ProgramSettings& settings, RunScreen& screen, Messages& messages, const Clock& clock,
            RandomSource& random);

    // Readies a new run on its own copy of the items: question 1, counters and totals zero,
    // nothing presented. Nothing done to the database later changes the run; a restart runs on
    // the same items. The run asks questionCount questions, never more than it has items.
    // With a sink, this run and the runs of its restarts are recorded under the label. A run
    // still going is left first, and recorded as unfinished.
    void Start(QList<QuizItem> items, int questionCount, AttemptSink* sink = nullptr, RunLabel label = {});
    // The screen closes over the run: a run still going is recorded as unfinished.
    void Leave();

    // Presents the item of the current question from the run order, or the run's item
    // CustomIndex when NoRandomize is set; that item takes the current question's place in
    // the run order and does not come again. At question 1 the run order is drawn anew.
    // False when there is no item to present: past the run's items the screen keeps what it
    // showed; a CustomIndex the run does not have leaves no item on screen.
    bool RandomQuestion(bool NoRandomize, int CustomIndex);
    // After the screen's font changed: the same item, slots and answered state, laid out anew.
    void Relayout();

    // A click on slot 1 to 4 (A to D) or on "True" (1) or "False" (2).
    RunStep AnswerChoice(int slot);
    RunStep AnswerTrueFalse(int label);
    RunStep NextQuestion();
    // Clears the marks of the item on screen and enables the lifelines and End Test again.
    void ResetControls();

    RunStep Slash();
    RunStep Randolute();
    // Puts the item off to the run's last question; on the last question it comes again
    // with fresh slots. Refused while Next is showing: an answered item is not put off.
    RunStep Later();
    // A new run from question 1 on the run's items, with fresh counters and run order; the totals stay, but
    // the duration of an earlier run is forgotten. The screen restarts the countdown. A run still
    // going is recorded as unfinished; one that ended was recorded already.
    void RestartQuiz(bool bNoRandomize, int CustIndex);
    // Asks first; a declined question changes nothing.
    RunStep EndTest();
    // The configuration dialog closed with OK: Later and Restart follow their settings.
    void ApplyButtonOptions();

    // The countdown ran out.
    RunStep TimeUp();

    // The review link or F1: opens or closes the tray, or tells why it stays shut.
    RunStep ToggleReviewTray();
    void NavigatePage(PageDirection direction);
    void ResultWindowClosed();

    const ItemView& Item() const { return m_item; }
    const RunControls& Controls() const { return m_controls; }
    RunProgress Progress() const;
    const RunCounters& Counters() const { return m_counters; }
    const SessionStats& Stats() const { return m_stats; }
    StreakColor StreakLabelColor() const { return m_streakColor; }
    ReviewTrayView Tray() const;
    const ReviewPager& Pages() const { return m_pager; }

    int QuestionNumber() const { return m_questionNumber; }
    int RunQuestionCount() const { return m_runCount; }
    const QList<int>& RunOrder() const { return m_runOrder; }
    int CurrentItem() const { return m_currentItem; }
    const QList<int>& SlotOrder() const { return m_slotOrder; }
    int ranAnswer() const { return m_ranAnswer; }
    bool LifelineUsed() const { return m_lifelineUsed; }
    bool RunIsOver() const { return m_runOver; }
    // Which choice labels show, for the Randolute prediction.
    std::array<bool, 4> VisibleSlots() const;

private:
    void UpdateRunCount();
    int ItemCount() const { return int(m_items.size()); }
    bool PresentQuestion();
    void ShowNoItem();
    void Present(int itemIndex);
    bool IsLastQuestion() const { return m_questionNumber >= RunQuestionCount(); }
    RunStep AfterRightAnswer();
    RunStep AwaitNext();
    void DisableAnswering();
    void StopRun();
    RunStep EndRun();
    RunStep ResultStep() const;
    TextWidth Width() const;
    qint64 Now() const;
    void BeginRecord();
    // Hands the recorded run to the sink, once.
    void HandOver(AttemptEnd end);
    Attempt BuildAttempt(AttemptEnd end, qint64 ended) const;

    const ProgramSettings& m_settings;
    RunScreen& m_screen;
    Messages& m_messages;
    const Clock& m_clock;
    RandomSource& m_random;

    QList<QuizItem> m_items; // the run's own copy, handed over when it starts
    int m_requestedCount = 1;
    int m_runCount = 1;
    int m_questionNumber = 1;
    QList<int> m_runOrder;
    int m_currentItem = 1;
    QList<int> m_slotOrder;
    int m_ranAnswer = 0;
    bool m_statementTrue = false;
    bool m_lifelineUsed = false;
    bool m_runOver = false;
    qint64 m_runStartTime = 0; // epoch milliseconds, so a run across midnight keeps its duration

    RunCounters m_counters;
    SessionStats m_stats;
    StreakColor m_streakColor = StreakColor::Black;
    ItemView m_item;
    RunControls m_controls;
    RunProgress m_progress;
    ReviewPager m_pager;
    ReviewTray m_tray;

    AttemptSink* m_sink = nullptr;
    RunLabel m_label;
    RunRecord m_record;
    bool m_recordPending = false; // the run is recorded and was not handed over yet
    qint64 m_stoppedAt = 0;
    qsizetype m_reviewTimesAtStart = 0; // the run's own review times follow these in the totals
};
