#pragma once
// A quiz as a printable document: title and author, the numbered questions with their choices
// A to D (a True/False statement with "True / False"), and the answer key on a page of its own.
// The HTML is the subset a Qt text document lays out and prints.

#include "QuizDatabase.h"

#include <QString>

QString PrintedQuizHtml(const QuizDatabase& database);
