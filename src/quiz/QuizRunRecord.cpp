// The attempt a run leaves: begun with each run, handed to the sink once when the run ends or is
// left while still going.
#include "QuizRun.h"

#include "AttemptSink.h"
#include "ContentHash.h"
#include "Grading.h"
#include "GradingStatistics.h"

#include <QSysInfo>
#include <QTimeZone>
#include <algorithm>

// Hands over the run in progress as unfinished; once this run's attempt has been handed over,
// later calls do nothing.
void QuizRun::Leave() {
    HandOver(AttemptEnd::Unfinished);
}

void QuizRun::BeginRecord() {
    m_record.Begin(ItemCount());
    // Only a run with a sink and at least one item is handed over, and the flag makes HandOver
    // fire at most once per run.
    m_recordPending = m_sink && ItemCount() > 0;
    // ReviewTimes gathers every tray opening since the screen was loaded, so this count marks
    // where this run's own openings begin.
    m_reviewTimesAtStart = m_stats.ReviewTimes.size();
}

void QuizRun::HandOver(AttemptEnd end) {
    if (!m_recordPending)
        return;
    m_recordPending = false;
    // An unfinished run has not been through StopRun, so it ends now; the other ends use the stop
    // time StopRun took. RestartQuiz calls this before it clears the counters, so the attempt
    // carries the old run's figures.
    const qint64 ended = end == AttemptEnd::Unfinished ? Now() : m_stoppedAt;
    // Closes the time of any item still on screen before the answer records are read; after
    // StopRun no item is on screen and nothing changes.
    m_record.Left(ended);
    m_sink->Record(BuildAttempt(end, ended));
}

Attempt QuizRun::BuildAttempt(AttemptEnd end, qint64 ended) const {
    const int count = RunQuestionCount();
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = m_label.databaseFile;
    attempt.databaseTitle = m_label.databaseTitle;
    attempt.versionHash = ItemsVersionHash(m_items);
    attempt.taker = m_label.taker;
    attempt.machine = QSysInfo::machineHostName();
    attempt.started = QDateTime::fromMSecsSinceEpoch(m_runStartTime, QTimeZone::utc());
    attempt.ended = QDateTime::fromMSecsSinceEpoch(ended, QTimeZone::utc());
    attempt.end = end;
    attempt.timeLimit = std::max(0, m_label.timeLimit);
    attempt.questionCount = count;
    // The result window's figures, by the functions it uses; the review time is this run's own.
    attempt.correct = m_counters.Correct;
    attempt.wrong = m_counters.Wrong;
    attempt.disputes = m_counters.Disputes;
    attempt.score = ScoreOf(m_counters.Correct, count);
    attempt.grade = GradeOf(attempt.score, m_counters, count).Grade;
    attempt.genuineness = GenuinenessOf(m_counters.Disputes, count);
    attempt.answersPerMinute = CorrectAnswersPerMinute(m_stats.Duration, m_counters.Correct).value_or(0);
    // mid drops the openings of earlier runs: with four recorded before this run began, only the
    // fifth onward count.
    attempt.reviewSeconds = AverageReviewSeconds(m_stats.ReviewTimes.mid(m_reviewTimesAtStart)).value_or(0);
    attempt.slashUsed = m_record.SlashUses();
    attempt.randoluteUsed = m_record.RandoluteUses();
    attempt.answers = m_record.Answers(m_items, m_runOrder, count);
    return attempt;
}
