#pragma once
// What one quiz run did with each of its items, kept as the run goes: the slots as shown, the
// answer, the time on screen, the lifelines, Later and the review tray. The engine tells it every
// event; the attempt's answer records come from it when the run ends. Items and choices count
// from 1; times are epoch milliseconds.

#include "Attempt.h"
#include "QuizDatabase.h"

#include <QList>
#include <QString>
#include <optional>

// Who runs what: the part of an attempt the engine cannot know, fixed when a quiz starts and kept
// by its restarts.
struct RunLabel {
    QString databaseFile;
    QString databaseTitle;
    QString taker;
    int timeLimit = 0; // seconds; 0 for an untimed run
};

// "A" for choice 1 to "D" for choice 4.
QString ChoiceLetter(int choice);

class RunRecord {
public:
    // A new run over itemCount items: nothing shown, answered or used yet.
    void Begin(int itemCount);
    // The item comes on screen with shownOrder (the authored letters of its slots, or of its
    // statement); the item shown before leaves the screen.
    void Shown(int item, const QString& shownOrder, qint64 now);
    // The item on screen leaves it, or the run stops under it: its time stops.
    void Left(qint64 now);
    // chosen: the authored letter, or "T" / "F".
    void Answered(const QString& chosen, bool right);
    void PutOff();
    void SlashUsed();
    void RandoluteUsed();
    // Openings while no item is on screen (after the run stopped) are not the item's.
    void TrayOpened(qint64 now);
    void TrayClosed(qint64 now);

    int SlashUses() const { return m_slashUses; }
    int RandoluteUses() const { return m_randoluteUses; }
    // One record per question 1 to runCount; the item of question q is runOrder[q - 1].
    QList<AnswerRecord> Answers(const QList<QuizItem>& items, const QList<int>& runOrder, int runCount) const;

private:
    struct ItemTrack {
        QString shownOrder;
        QString chosen;
        bool right = false;
        qint64 milliseconds = 0;
        bool slash = false;
        bool randolute = false;
        int laterCount = 0;
        int reviewsOpened = 0;
    };
    ItemTrack* OnScreen();

    QList<ItemTrack> m_items;
    int m_onScreen = 0; // 0: no item
    qint64 m_shownAt = 0;
    qint64 m_reviewMilliseconds = 0; // of the showing on screen
    std::optional<qint64> m_trayOpenedAt;
    int m_slashUses = 0;
    int m_randoluteUses = 0;
};
