// Loading, presenting and judging. The run buttons are in QuizRunButtons.cpp, the review tray in
// QuizRunReviews.cpp and the attempt a run leaves in QuizRunRecord.cpp.
#include "QuizRun.h"

#include "AnswerScoring.h"
#include "Clock.h"
#include "ItemContentTags.h"
#include "ProgramSettings.h"
#include "RandomSource.h"
#include "RunOrder.h"
#include "RunScreen.h"

#include <algorithm>

namespace {
// The authored letters of the slots as shown, or the letter of the statement shown.
QString ShownOrder(ItemKind kind, const QList<int>& slotOrder) {
    // Non-multiple-choice items record only the statement's choice, which sits in slot 1.
    if (kind != ItemKind::MultipleChoice)
        return ChoiceLetter(slotOrder.first());
    QString letters;
    for (int choice : slotOrder)
        letters += ChoiceLetter(choice);
    return letters;
}
} // namespace

QuizRun::QuizRun(const ProgramSettings& settings, RunScreen& screen, Messages& messages, const Clock& clock,
                 RandomSource& random)
    : m_settings(settings), m_screen(screen), m_messages(messages), m_clock(clock), m_random(random) {
    // Going through Start gives the fields the same values as after any later start; with no
    // items, the run count still clamps to 1.
    Start({}, 1);
}

void QuizRun::Start(QList<QuizItem> items, int questionCount, AttemptSink* sink, RunLabel label) {
    // The earlier run is handed over before the sink and label are replaced, so it is recorded
    // under its own sink.
    HandOver(AttemptEnd::Unfinished);
    m_sink = sink;
    m_label = std::move(label);
    m_questionNumber = 1;
    m_runOrder.clear();
    m_currentItem = 1;
    m_slotOrder.clear();
    m_ranAnswer = 0;
    m_lifelineUsed = false;
    m_runOver = false;
    m_counters = {};
    m_stats = {};
    m_streakColor = StreakColor::Black;
    m_item = {};
    m_controls = {};
    // A setting of 0 leaves the button enabled.
    m_controls.LaterEnabled = m_settings.DisableLater == 0;
    m_controls.RestartEnabled = m_settings.DisableRestart == 0;
    m_progress = {};
    m_pager.InitArrows();
    m_tray = {};
    m_runStartTime = Now();
    m_items = std::move(items);
    m_requestedCount = questionCount;
    // This must follow the items' assignment because it reads ItemCount.
    UpdateRunCount();
    BeginRecord();
}

void QuizRun::UpdateRunCount() {
    // Asking for 20 questions with 12 items gives 12, and asking for 5 with no items gives 1.
    m_runCount = std::max(1, std::min(m_requestedCount, ItemCount()));
}

bool QuizRun::RandomQuestion(bool NoRandomize, int CustomIndex) {
    // The order is drawn only at question 1, so each new run or restart gets a fresh order, while
    // later questions keep it.
    if (m_questionNumber == 1)
        m_runOrder = ShuffleRunOrder(m_random, ItemCount());
    if (!NoRandomize)
        return PresentQuestion();
    // An index the run does not have clears the screen instead of keeping the old item.
    if (CustomIndex < 1 || CustomIndex > ItemCount()) {
        ShowNoItem();
        return false;
    }
    ForceToPosition(m_runOrder, CustomIndex, m_questionNumber);
    Present(CustomIndex);
    return true;
}

bool QuizRun::PresentQuestion() {
    // The bound also covers a run order shorter than the run count, so nothing is presented past
    // its end.
    if (m_questionNumber < 1 || m_questionNumber > std::min(m_runCount, int(m_runOrder.size())))
        return false;
    Present(m_runOrder[m_questionNumber - 1]);
    return true;
}

void QuizRun::ShowNoItem() {
    m_item = {};
    m_slotOrder.clear();
    m_ranAnswer = 0;
    // A current item of 0 marks that no item is on screen.
    m_currentItem = 0;
    m_controls.SlashEnabled = false;
    m_controls.RandoluteEnabled = false;
    m_pager.SetUpPages({});
    const qint64 now = Now();
    // The tray is closed and locked with the same timestamp the record gets.
    m_tray.Close(now, m_stats.ReviewTimes);
    m_tray.Lock();
    m_record.Left(now);
}

void QuizRun::Present(int itemIndex) {
    const QuizItem& item = m_items[itemIndex - 1];
    m_pager.SetUpPages(item.ReviewsText);
    // With a static D, only three slots are arranged and slot D keeps its choice.
    m_slotOrder =
        ShuffleArray(m_random, IsStaticChoice(item.Choice(4)) ? 3 : 4, m_settings.ShuffleSlots != 0);
    const ItemPresentation shown = PresentItem(item, m_slotOrder, Width());

    m_item.QuestionCaption = shown.QuestionCaption;
    // Unknown items use the True/False area as well.
    m_item.Area = shown.Kind == ItemKind::MultipleChoice ? AnswerArea::Choices : AnswerArea::TrueFalse;
    m_item.AreaEnabled = true;
    for (int slot = 0; slot < 4; ++slot)
        m_item.Slots[slot].Caption = shown.Captions[slot];
    m_item.Layout = shown.Layout;
    m_ranAnswer = shown.ranAnswer;
    m_statementTrue = shown.StatementTrue;
    // Multiple choice turns Slash off under a static D, and True/False turns both lifelines off.
    // Unknown items leave the lifelines as the last reset set them.
    switch (shown.Kind) {
    case ItemKind::MultipleChoice:
        m_controls.SlashEnabled = !shown.StaticChoiceD;
        break;
    case ItemKind::TrueFalse:
        m_controls.SlashEnabled = false;
        m_controls.RandoluteEnabled = false;
        break;
    case ItemKind::Unknown:
        break;
    }
    m_lifelineUsed = false;
    m_currentItem = itemIndex;
    m_progress.Complete = false;
    const qint64 now = Now();
    m_tray.Close(now, m_stats.ReviewTimes);
    m_tray.Lock();
    // The record gets the authored letters in the order shown, taken at the same moment as the
    // tray close.
    m_record.Shown(itemIndex, ShownOrder(shown.Kind, m_slotOrder), now);
}

void QuizRun::Relayout() {
    // Only the choice area has a layout; measuring m_slotOrder.size() slots keeps a static D
    // unmeasured.
    if (m_item.Area != AnswerArea::Choices)
        return;
    std::array<QString, 4> captions;
    for (int slot = 0; slot < 4; ++slot)
        captions[slot] = m_item.Slots[slot].Caption;
    m_item.Layout = ChooseLayout(captions, int(m_slotOrder.size()), Width());
}

void QuizRun::ResetControls() {
    for (ChoiceSlotView& slot : m_item.Slots) {
        slot.Visible = true;
        slot.Mark = ChoiceMark::None;
    }
    m_item.TrueFalseMarks = {};
    m_controls.SlashEnabled = true;
    m_controls.RandoluteEnabled = true;
    m_controls.EndTestEnabled = true;
    m_controls.NextVisible = false;
    // Clearing the right slot makes AnswerChoice refuse clicks until the next item is presented.
    m_ranAnswer = 0;
}

RunStep QuizRun::AnswerChoice(int slot) {
    // Without a right slot (marks cleared, no item presented since) there is nothing to judge.
    if (m_item.Area != AnswerArea::Choices || !m_item.AreaEnabled || slot < 1 || slot > 4 ||
        !m_item.Slots[slot - 1].Visible || m_ranAnswer < 1 || m_ranAnswer > 4)
        return RunStep::Nothing;
    // A static choice D keeps slot D.
    m_record.Answered(ChoiceLetter(slot <= m_slotOrder.size() ? m_slotOrder[slot - 1] : 4),
                      slot == m_ranAnswer);
    // On the last question the run ends before any mark is set. Otherwise the right slot is marked
    // only when the Next button will follow.
    if (slot == m_ranAnswer) {
        m_screen.PlaySound(SoundEffect::CorrectAnswer);
        CountRightAnswer(m_counters, m_stats);
        m_streakColor = StreakColor::Black;
        if (IsLastQuestion())
            return EndRun();
        if (m_settings.UseNextButton != 0)
            m_item.Slots[m_ranAnswer - 1].Mark = ChoiceMark::Right;
        return AfterRightAnswer();
    }
    // A wrong answer unlocks the tray so the reviews can be read. The wrong slot is always marked,
    // but the right slot only with ShowCorrections.
    m_screen.PlaySound(SoundEffect::WrongAnswer);
    CountWrongAnswer(m_counters, m_stats, m_lifelineUsed);
    m_streakColor = StreakColor::DarkRed;
    m_tray.Unlock();
    if (m_settings.ShowCorrections != 0)
        m_item.Slots[m_ranAnswer - 1].Mark = ChoiceMark::Right;
    m_item.Slots[slot - 1].Mark = ChoiceMark::Wrong;
    DisableAnswering();
    return IsLastQuestion() ? EndRun() : AwaitNext();
}

RunStep QuizRun::AnswerTrueFalse(int label) {
    if (m_item.Area != AnswerArea::TrueFalse || !m_item.AreaEnabled || (label != 1 && label != 2))
        return RunStep::Nothing;
    // A true statement makes "True" (1) the right label, and a false one makes "False" (2) right.
    const int rightLabel = m_statementTrue ? 1 : 2;
    m_record.Answered(label == 1 ? QStringLiteral("T") : QStringLiteral("F"), label == rightLabel);
    // The right label is marked whatever ShowCorrections says.
    m_item.TrueFalseMarks[rightLabel - 1] = ChoiceMark::Right;
    if (label == rightLabel) {
        m_screen.PlaySound(SoundEffect::CorrectAnswer);
        CountRightAnswer(m_counters, m_stats);
        m_streakColor = StreakColor::Black;
        return IsLastQuestion() ? EndRun() : AfterRightAnswer();
    }
    m_screen.PlaySound(SoundEffect::WrongAnswer);
    CountWrongAnswer(m_counters, m_stats, false);
    m_streakColor = StreakColor::DarkRed;
    m_tray.Unlock();
    m_item.TrueFalseMarks[label - 1] = ChoiceMark::Wrong;
    DisableAnswering();
    return IsLastQuestion() ? EndRun() : AwaitNext();
}

RunStep QuizRun::AfterRightAnswer() {
    // With the Next button, a right answer waits like a wrong one; without it, the run moves
    // straight on to the next question.
    if (m_settings.UseNextButton != 0) {
        DisableAnswering();
        return AwaitNext();
    }
    ++m_questionNumber;
    ResetControls();
    // Updated, not Presented, means no item came up and the screen keeps what it showed.
    return RandomQuestion(false, 0) ? RunStep::Presented : RunStep::Updated;
}

RunStep QuizRun::AwaitNext() {
    m_controls.NextVisible = true;
    return RunStep::AwaitNext;
}

RunStep QuizRun::NextQuestion() {
    if (!m_controls.NextVisible)
        return RunStep::Nothing;
    // The question number never passes the run count, so at the last question the same position is
    // presented again.
    if (m_questionNumber < RunQuestionCount())
        ++m_questionNumber;
    ResetControls();
    return RandomQuestion(false, 0) ? RunStep::Presented : RunStep::Updated;
}

void QuizRun::DisableAnswering() {
    // End Test and Next are left alone, so the run can still be ended or continued.
    m_item.AreaEnabled = false;
    m_controls.SlashEnabled = false;
    m_controls.RandoluteEnabled = false;
}

RunProgress QuizRun::Progress() const {
    // The number and count are laid over the stored state at each call, so they always match the
    // run.
    RunProgress progress = m_progress;
    progress.QuestionNumber = m_questionNumber;
    progress.QuestionCount = RunQuestionCount();
    return progress;
}

std::array<bool, 4> QuizRun::VisibleSlots() const {
    std::array<bool, 4> visible{};
    for (int slot = 0; slot < 4; ++slot)
        visible[slot] = m_item.Slots[slot].Visible;
    return visible;
}

TextWidth QuizRun::Width() const {
    // The lambda captures this, so it stays valid only while the run lives; here it is used only
    // within the call it is passed to.
    return [this](const QString& caption) { return m_screen.TextWidth(caption); };
}

qint64 QuizRun::Now() const {
    return m_clock.EpochMilliseconds();
}
