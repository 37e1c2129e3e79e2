#pragma once
// Everything a quiz needs to start, handed to the quiz screen in one call by every start: the
// Main Menu's Start Quiz, the Designer's Test Selected Item and its Start This Quiz.

#include "QuizDatabase.h"

#include <QList>
#include <QString>

enum class QuizOrigin {
    MainMenu,     // the menu's choices; Home and the end of the run lead back to the menu
    ItemTest,     // one item tried from the Designer, which comes back when the screen closes
    DesignerStart // the Designer's Start This Quiz; the Designer closes behind it
};

struct QuizRequest {
    QList<QuizItem> items; // the run's own copy
    QString fileName;      // the database's file name without its folder; empty before its first save
    QString title;         // shown in the caption and the full-screen title panel
    QString author;
    qint16 timeLimit = 0; // seconds; below 1 for an untimed run
    int questionCount = 1;
    int firstItem = 0; // the item (counted from 1) shown as question 1; 0 lets the run draw it
    QuizOrigin origin = QuizOrigin::MainMenu;
    // A start over a run that was going on: a restart of that screen, which keeps the totals.
    bool continuesRun = false;
};

// The request for the database as it stands.
QuizRequest RequestFor(const QuizDatabase& database, QuizOrigin origin);
