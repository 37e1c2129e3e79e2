// The lifelines, Later, Restart and End Test, and the ends of a run.
#include "QuizRun.h"

#include "ItemPresentation.h"
#include "Messages.h"
#include "ProgramInfo.h"
#include "ProgramSettings.h"
#include "RunOrder.h"
#include "RunScreen.h"

RunStep QuizRun::Slash() {
    if (!m_controls.SlashEnabled)
        return RunStep::Nothing;
    m_screen.PlaySound(SoundEffect::Lifeline1Click);
    for (int slot : SlashHiddenSlots(m_ranAnswer))
        m_item.Slots[slot - 1].Visible = false;
    m_controls.SlashEnabled = false;
    m_counters.Disputes += 1;
    m_lifelineUsed = true;
    m_record.SlashUsed();
    return RunStep::Updated;
}

RunStep QuizRun::Randolute() {
    if (!m_controls.RandoluteEnabled)
        return RunStep::Nothing;
    m_screen.PlaySound(SoundEffect::Lifeline2Click);
    m_counters.Disputes += 2;
    m_controls.RandoluteEnabled = false;
    m_lifelineUsed = true;
    m_record.RandoluteUsed();
    return RunStep::ShowRandolute;
}

RunStep QuizRun::Later() {
    if (!m_controls.LaterEnabled || m_controls.NextVisible)
        return RunStep::Nothing;
    m_screen.PlaySound(SoundEffect::SkipItem);
    ++m_stats.Skipped;
    m_record.PutOff();
    ResetControls();
    PutOffToEnd(m_runOrder, m_questionNumber, RunQuestionCount());
    return PresentQuestion() ? RunStep::Presented : RunStep::Updated;
}

void QuizRun::RestartQuiz(bool bNoRandomize, int CustIndex) {
    HandOver(AttemptEnd::Unfinished);
    m_counters = {};
    m_currentItem = 1;
    m_questionNumber = 1;
    m_progress = {};
    m_lifelineUsed = false;
    m_pager.InitArrows();
    ++m_stats.Restarts;
    m_controls.LaterEnabled = m_settings.DisableLater == 0;
    m_runOver = false;
    // A run ended by time-up or End Test must not show the time of an earlier run.
    m_stats.Duration = 0;
    m_tray.ForgetOpeningTime();
    ResetControls();
    BeginRecord();
    RandomQuestion(bNoRandomize, CustIndex);
    m_runStartTime = Now();
}

RunStep QuizRun::EndTest() {
    if (!m_controls.EndTestEnabled)
        return RunStep::Nothing;
    const MsgResult answer = m_messages.ShowMessage(
        QStringLiteral("You will forfeit all of the remaining questions.\r\nEnd the test now?"),
        MsgIcon::Information, MsgButtons::YesNo, QStringLiteral("End Test"), nullptr, MsgResult::No);
    // The countdown keeps running while the question is open and may have ended the run.
    if (answer != MsgResult::Yes || m_runOver)
        return RunStep::Nothing;
    StopRun();
    m_screen.StopCountdown();
    HandOver(AttemptEnd::EndedEarly);
    return RunStep::ShowResult;
}

void QuizRun::ApplyButtonOptions() {
    // Later would bring an item into a run that is over.
    m_controls.LaterEnabled = m_settings.DisableLater == 0 && !m_runOver;
    m_controls.RestartEnabled = m_settings.DisableRestart == 0;
}

RunStep QuizRun::TimeUp() {
    if (m_runOver)
        return RunStep::Nothing;
    StopRun();
    HandOver(AttemptEnd::TimeUp);
    m_progress.Complete = true;
    m_screen.ShowRunState();
    m_messages.ShowMessage(QStringLiteral("Time is up. Your test session is over."), MsgIcon::Information,
                           MsgButtons::OK, QStringLiteral("Finish"));
    m_progress.PercentageVisible = false;
    m_progress.ResultLinkVisible = true;
    return ResultStep();
}

void QuizRun::StopRun() {
    m_runOver = true;
    m_stoppedAt = Now();
    m_record.Left(m_stoppedAt);
    m_item.AreaEnabled = false;
    m_controls.SlashEnabled = false;
    m_controls.RandoluteEnabled = false;
    m_controls.LaterEnabled = false;
    m_controls.EndTestEnabled = false;
    // Next would present another item of a run that is over.
    m_controls.NextVisible = false;
}

RunStep QuizRun::EndRun() {
    StopRun();
    m_progress.Complete = true;
    m_progress.PercentageVisible = false;
    m_progress.ResultLinkVisible = true;
    m_screen.StopCountdown();
    // To the last answer: the time the closing message stays open is not the run's.
    m_stats.Duration = float((m_stoppedAt - m_runStartTime) / 1000.0);
    HandOver(AttemptEnd::Finished);
    m_screen.ShowRunState();
    m_messages.ShowMessage(QStringLiteral("You've finished the test."), MsgIcon::Information, MsgButtons::OK,
                           ProgramTitle);
    return ResultStep();
}

RunStep QuizRun::ResultStep() const {
    return m_settings.AutoShowResult != 0 ? RunStep::ShowResult : RunStep::RunEnded;
}
