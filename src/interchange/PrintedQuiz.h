#pragma once
// A quiz as a printable document: title and author, the numbered questions with their choices
// A to D (a True/False statement with "True / False"), and the answer key on a page of its own.
// The HTML is the subset a Qt text document lays out and prints.
//
// Each item's choices are printed in a shuffled order (a static choice D stays in slot D, its
// "<ans=#>" letters filled in for the printed order), and the key gives the letters as printed.
// The order follows from a seed shown on the quiz and on the key, so that a sheet and its key
// can be matched and the same order printed again. Each item's question opens with an anchor
// named PrintedItemAnchor and its number, by which the page layout finds the items.

#include "QuizDatabase.h"

#include <QString>

inline constexpr char PrintedItemAnchor[] = "printed-item-";

// The quiz with a seed of its own.
QString PrintedQuizHtml(const QuizDatabase& database);
QString PrintedQuizHtml(const QuizDatabase& database, quint32 seed);
