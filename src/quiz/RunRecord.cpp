/*
 * Keeps one track per item and a single on-screen item that the events refer to; an event arriving
 * while no item is on screen changes no item. Shown closes the previous item's time through Left,
 * and Left closes any open review first, so time in the tray is taken out of the item's time.
 */
#include "RunRecord.h"

#include "ContentHash.h"

QString ChoiceLetter(int choice) {
    return QString(QChar('A' + choice - 1));
}

void RunRecord::Begin(int itemCount) {
    *this = {};
    m_items.resize(itemCount);
}

RunRecord::ItemTrack* RunRecord::OnScreen() {
    return m_onScreen > 0 ? &m_items[m_onScreen - 1] : nullptr;
}

void RunRecord::Shown(int item, const QString& shownOrder, qint64 now) {
    Left(now);
    if (item < 1 || item > m_items.size())
        return;
    m_onScreen = item;
    m_shownAt = now;
    m_items[item - 1].shownOrder = shownOrder;
}

void RunRecord::Left(qint64 now) {
    ItemTrack* track = OnScreen();
    if (!track)
        return;
    TrayClosed(now);
    // Shown at 1,000 ms, tray open from 3,000 to 5,000 and left at 9,000 adds 6,000 ms; showings
    // after Later add to the same track.
    track->milliseconds += now - m_shownAt - m_reviewMilliseconds;
    m_reviewMilliseconds = 0;
    m_onScreen = 0;
}

void RunRecord::Answered(const QString& chosen, bool right) {
    if (ItemTrack* track = OnScreen()) {
        track->chosen = chosen;
        track->right = right;
    }
}

void RunRecord::PutOff() {
    if (ItemTrack* track = OnScreen())
        ++track->laterCount;
}

void RunRecord::SlashUsed() {
    ++m_slashUses;
    if (ItemTrack* track = OnScreen())
        track->slash = true;
}

void RunRecord::RandoluteUsed() {
    ++m_randoluteUses;
    if (ItemTrack* track = OnScreen())
        track->randolute = true;
}

void RunRecord::TrayOpened(qint64 now) {
    ItemTrack* track = OnScreen();
    // An opening while one is already counted is not counted again.
    if (!track || m_trayOpenedAt)
        return;
    ++track->reviewsOpened;
    m_trayOpenedAt = now;
}

void RunRecord::TrayClosed(qint64 now) {
    if (m_trayOpenedAt)
        m_reviewMilliseconds += now - *m_trayOpenedAt;
    m_trayOpenedAt.reset();
}

QList<AnswerRecord> RunRecord::Answers(const QList<QuizItem>& items, const QList<int>& runOrder,
                                       int runCount) const {
    QList<AnswerRecord> answers;
    for (int position = 1; position <= runCount && position <= runOrder.size(); ++position) {
        const int item = runOrder[position - 1];
        // The items of the run order are 1-based indexes into both the tracks and the item list.
        const ItemTrack& track = m_items.at(item - 1);
        AnswerRecord answer;
        answer.position = position;
        answer.itemNumber = item;
        answer.itemHash = ItemContentHash(items.at(item - 1));
        answer.shownOrder = track.shownOrder;
        answer.chosen = track.chosen;
        answer.right = track.right;
        answer.seconds = track.milliseconds / 1000.0;
        answer.slash = track.slash;
        answer.randolute = track.randolute;
        answer.laterCount = track.laterCount;
        answer.reviewsOpened = track.reviewsOpened;
        answers.append(answer);
    }
    return answers;
}
