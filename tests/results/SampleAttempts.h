#pragma once
// Attempts with every field set to a value of its own, for writing and reading back.

#include "Attempt.h"

#include <QDateTime>

// An attempt of `answers` questions; `seed` varies every value. The last question of an attempt
// of more than one was never reached, and every third item is a True/False item.
inline Attempt SampleAttempt(int answers, int seed = 1) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QStringLiteral("db_%1.mcv").arg(seed);
    attempt.databaseTitle = QStringLiteral("Ünïcode «title» %1 'quoted'").arg(seed);
    attempt.versionHash = QByteArray::number(seed, 16).rightJustified(64, 'a');
    attempt.taker = QStringLiteral("Zoë O'Brien %1").arg(seed);
    attempt.machine = QStringLiteral("lab-pc-%1").arg(seed % 7);
    attempt.started = QDateTime::fromMSecsSinceEpoch(1'760'000'000'123 + seed * 1000, Qt::UTC);
    attempt.ended = attempt.started.addMSecs(95'457);
    attempt.end = static_cast<AttemptEnd>(seed % 4);
    attempt.timeLimit = 600 + seed;
    attempt.questionCount = answers;
    attempt.correct = answers / 2;
    attempt.wrong = answers - answers / 2 - 1;
    attempt.disputes = 1;
    attempt.score = 73;
    attempt.grade = QStringLiteral("B+");
    attempt.genuineness = 88;
    attempt.answersPerMinute = 3.141592653589793 + seed;
    attempt.reviewSeconds = 12.5;
    attempt.slashUsed = 1;
    attempt.randoluteUsed = 2;
    for (int position = 1; position <= answers; ++position) {
        AnswerRecord answer;
        answer.position = position;
        answer.itemNumber = answers + 1 - position;
        answer.itemHash = QByteArray::number(position * 7919 + seed, 16).rightJustified(64, '0');
        const bool trueFalse = position % 3 == 0;
        answer.shownOrder = trueFalse ? QStringLiteral("T") : QStringLiteral("CADB");
        if (position < answers || answers == 1)
            answer.chosen = trueFalse ? QStringLiteral("F") : QString(QChar('A' + position % 4));
        answer.right = position % 2 == 1;
        answer.seconds = 0.1 * position + 1.0 / 3.0;
        answer.slash = position == 2;
        answer.randolute = position == 3;
        answer.laterCount = position % 3;
        answer.reviewsOpened = position % 4;
        attempt.answers.append(answer);
    }
    return attempt;
}
