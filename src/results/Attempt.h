#pragma once
// One quiz run as it is kept in the results: what was run, by whom, how it ended, the result
// window's figures and one record per question of the run. Plain values, filled by the quiz
// screen when a run ends and written once by a results store.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// How a run ended. Finished: the last question was answered; EndedEarly: End Test; TimeUp: the
// countdown ran out; Unfinished: the run was left by Restart or by closing the quiz screen.
enum class AttemptEnd { Finished, EndedEarly, TimeUp, Unfinished };

// The stored word of each end ("finished", "ended early", "time up", "unfinished"), and back.
QString AttemptEndName(AttemptEnd end);
std::optional<AttemptEnd> AttemptEndFromName(const QString& name);

// One question of the run. An item the run never answered (the rest of a run that was left, ended
// early or timed out, or the item on screen at that moment) is "not reached": Chosen is empty.
struct AnswerRecord {
    int position = 1;    // the question number in the run, from 1
    int itemNumber = 1;  // the item's number in the database, from 1
    QByteArray itemHash; // ItemContentHash of the item as it was run
    QString shownOrder;  // the authored letters of the slots A to D as shown ("CADB"; "BCA" when
                         // choice D is static); for a True/False item the letter of the statement
    QString chosen;      // "A" to "D" as authored, "T" or "F" for a True/False item; empty: not reached
    bool right = false;
    double seconds = 0;     // on the item, over every time it was on screen, reviews apart
    bool slash = false;     // Slash! used on the item
    bool randolute = false; // Randolute used on the item
    int laterCount = 0;     // times the item was put off with Later
    int reviewsOpened = 0;  // times the review tray was opened on the item

    bool Reached() const { return !chosen.isEmpty(); }
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

struct Attempt {
    QUuid id;             // makes a second write of the same attempt harmless
    QString databaseFile; // the database's file name, without its folder
    QString databaseTitle;
    QByteArray versionHash; // ItemsVersionHash of the run's items
    QString taker;
    QString machine;   // the computer's host name
    QDateTime started; // UTC
    QDateTime ended;   // UTC
    AttemptEnd end = AttemptEnd::Finished;
    int timeLimit = 0;     // seconds; 0 for an untimed (free) run
    int questionCount = 0; // the run's number of questions
    // The result window's figures.
    int correct = 0;
    int wrong = 0;
    int disputes = 0;
    int score = 0;
    QString grade;
    int genuineness = 0;
    double answersPerMinute = 0;
    double reviewSeconds = 0;
    int slashUsed = 0; // lifelines used in the run
    int randoluteUsed = 0;
    QList<AnswerRecord> answers;

    bool Timed() const { return timeLimit > 0; }
    friend bool operator==(const Attempt&, const Attempt&) = default;
};
