#include "ImportProgress.h"

void ImportProgress::Phase(int fromPermille, int toPermille) {
    m_from = fromPermille;
    m_to = toPermille;
}

bool ImportProgress::Step(qint64 done, qint64 total) {
    if (m_stopped || !m_callback)
        return !m_stopped;
    const qint64 part = total > 0 ? (m_to - m_from) * qBound<qint64>(0, done, total) / total : 0;
    const int permille = m_from + int(part);
    // Told only when the figure moves, so a caller that repaints is not called per question.
    if (permille == m_told)
        return true;
    m_told = permille;
    m_stopped = !m_callback(permille);
    return !m_stopped;
}
