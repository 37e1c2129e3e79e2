#pragma once
// The countdown of a timed run. The window's one-second timer calls Tick(); the countdown
// keeps the time limit and the seconds left, and says what the timer label shows.

#include <QString>

// Label colours, red in the low byte.
inline constexpr quint32 CountdownNormalColor = 0;    // black
inline constexpr quint32 CountdownWarningColor = 192; // dark red, for the last ten seconds

struct CountdownState {
    qint16 qTime = 0; // the run's time limit in seconds; below 1 for an untimed run
    qint16 T = 0;     // seconds left
    bool Running = false;
    QString Label = "00:00:00";
    quint32 LabelColor = CountdownNormalColor;
};

enum class CountdownStep {
    Idle,    // the countdown was not running: nothing changed
    Counted, // one second less
    TimeUp,  // the last second passed: the countdown stopped and T is back at qTime
};

class Countdown {
public:
    // Starts counting down from the limit; a limit below 1 makes an untimed run ("-:-").
    void Start(qint16 limit);
    // Starts again from the same limit, as a restart does.
    void Restart() { Start(m_state.qTime); }
    // Ends the countdown where it stands (end of the run, End Test, closing the screen).
    void Stop() { m_state.Running = false; }
    CountdownStep Tick();

    const CountdownState& State() const { return m_state; }

private:
    void Show(qint16 seconds);

    CountdownState m_state;
};
