/*
 * Tracks whether the tray is open and turns each opening whose start is known into seconds: opened
 * at 10,000 ms and closed at 12,500 ms adds 2.5.
 */
#include "ReviewTray.h"

void ReviewTray::Open(qint64 nowMilliseconds) {
    m_open = true;
    m_trayOpenedAt = nowMilliseconds;
}

void ReviewTray::Close(qint64 nowMilliseconds, QList<float>& reviewTimes) {
    if (m_trayOpenedAt)
        reviewTimes.append(float((nowMilliseconds - *m_trayOpenedAt) / 1000.0));
    m_trayOpenedAt.reset();
    m_open = false;
}

QString ReviewLinkText(bool open, int pageCount) {
    QString text = open ? QStringLiteral("Hide Reviews") : QStringLiteral("Show Reviews");
    if (pageCount > 0)
        text += QStringLiteral(" (%1)").arg(pageCount);
    return text;
}
