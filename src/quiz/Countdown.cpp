/*
 * Keeps the limit and the seconds left in one state struct; Tick counts down only while running
 * and refreshes the label text and colour through Show.
 */
#include "Countdown.h"

#include "Helpers.h"

namespace {
constexpr qint16 WarningSeconds = 10;
}

void Countdown::Start(qint16 limit) {
    m_state.qTime = limit;
    if (limit < 1) {
        m_state.Running = false;
        m_state.Label = "-:-";
        m_state.LabelColor = CountdownNormalColor;
        return;
    }
    m_state.T = limit;
    m_state.Running = true;
    Show(limit);
}

CountdownStep Countdown::Tick() {
    if (!m_state.Running)
        return CountdownStep::Idle;
    // With a limit of 3, ticks show 2 and then 1; the third reports TimeUp, shows 0 and resets T
    // to 3.
    if (m_state.T <= 1) {
        m_state.Running = false;
        m_state.T = m_state.qTime;
        Show(0);
        return CountdownStep::TimeUp;
    }
    --m_state.T;
    Show(m_state.T);
    return CountdownStep::Counted;
}

void Countdown::Show(qint16 seconds) {
    m_state.Label = FormatDuration(seconds);
    // Ten seconds or fewer, including the 0 shown at time up, get the warning colour.
    m_state.LabelColor = seconds <= WarningSeconds ? CountdownWarningColor : CountdownNormalColor;
}
