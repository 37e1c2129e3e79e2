#pragma once
// The review tray of the quiz screen: open or closed, locked until a wrong answer, and how
// long each opening lasted.

#include <QList>
#include <QString>
#include <optional>

class ReviewTray {
public:
    bool IsOpen() const { return m_open; }
    bool IsLocked() const { return m_locked; }
    // Milliseconds since the epoch when the tray was opened; nothing while it is closed or
    // after a restart forgot it. The epoch keeps a review across midnight positive.
    std::optional<qint64> TrayOpenedAt() const { return m_trayOpenedAt; }

    void Lock() { m_locked = true; }
    void Unlock() { m_locked = false; }
    void Open(qint64 nowMilliseconds);
    // Closes the tray; the seconds it stayed open are added to reviewTimes when the opening
    // time is known.
    void Close(qint64 nowMilliseconds, QList<float>& reviewTimes);
    // A restart does not count the opening in progress.
    void ForgetOpeningTime() { m_trayOpenedAt.reset(); }

private:
    bool m_open = false;
    bool m_locked = true;
    std::optional<qint64> m_trayOpenedAt;
};

// "Show Reviews" or "Hide Reviews", with " (n)" when the item has n review pages.
QString ReviewLinkText(bool open, int pageCount);
