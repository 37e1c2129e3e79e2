// The review tray and its pages on the quiz screen.
#include "QuizRun.h"

#include "Messages.h"
#include "ProgramSettings.h"

RunStep QuizRun::ToggleReviewTray() {
    if (m_settings.HideReview != 0)
        return RunStep::Nothing;
    const qint64 now = Now();
    // Closing adds the seconds the tray stayed open to the session's review times and ends the
    // review time the record subtracts from the item.
    if (m_tray.IsOpen()) {
        m_tray.Close(now, m_stats.ReviewTimes);
        m_record.TrayClosed(now);
        return RunStep::Updated;
    }
    if (m_tray.IsLocked()) {
        // While the result link shows, the run is over and the taker is sent to it; otherwise the
        // tray is only said not to be needed.
        m_messages.ShowMessage(
            m_progress.ResultLinkVisible
                ? QStringLiteral("Your test session is over. Click \"View Result\" to see your achievements.")
                : QStringLiteral("You don't need a review right now."),
            MsgIcon::Information, MsgButtons::OK, QStringLiteral("Show Reviews"));
        return RunStep::Nothing;
    }
    m_tray.Open(now);
    m_record.TrayOpened(now);
    return RunStep::Updated;
}

void QuizRun::NavigatePage(PageDirection direction) {
    m_pager.NavigatePage(direction);
}

void QuizRun::ResultWindowClosed() {
    m_progress.ResultLinkVisible = false;
}

// The link counts the pages the pager holds, so an item without review text shows the bare label.
ReviewTrayView QuizRun::Tray() const {
    return {m_tray.IsOpen(), m_tray.IsLocked(),
            ReviewLinkText(m_tray.IsOpen(), int(m_pager.ReviewPages().size()))};
}
