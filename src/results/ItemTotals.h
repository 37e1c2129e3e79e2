#pragma once
// The item analysis kept as totals while attempts are recorded and removed, so that reading it
// over a whole database or version costs as many rows as the items have numbers, not answers.
//
// item_totals (ResultsSchema.cpp) holds one row per database file, version, item and the number
// the item had: the sums the analysis is made of (ResultsQueries.cpp reads and adds them up):
//   presented, not_reached, right_count: answers reached, not reached, right among the reached;
//   rest_count, rest_right: reached answers with a rest score (the proportion right among the
//     attempt's other reached answers; none when the attempt reached no other), right among them;
//   rest_sum, rest_right_sum, rest_square_sum: Σr, Σxr and Σr² over those (x: 1 when right);
//   chose_a to chose_d: reached answers choosing the authored letter;
//   seconds: over the reached answers; slash, randolute, later_count: over every answer;
//   right_choice: the greatest letter of a right answer (the item has one), or NULL;
//   latest_ms: the latest start of an attempt that ran the item under that number.

#include "Attempt.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariantList>
#include <optional>

// A SELECT of the sums above per (database_file, version_hash, item_hash, item_number), in the
// columns and order of item_totals, worked out from the stored answers of the attempts that
// `attemptsWhere` (empty, or " WHERE ..." over the attempts table) selects.
QString ItemTotalsOfAnswers(const QString& attemptsWhere);

// Fills an empty item_totals from every stored answer.
QString FillItemTotals();

// Adds a newly written attempt's answers to the totals, in the caller's transaction.
std::optional<QSqlError> AddItemTotals(QSqlDatabase& db, const Attempt& attempt);

// Takes the answers of the attempts `attemptsWhere` selects off the totals, before they are
// removed in the caller's transaction; rows left with no answer go.
std::optional<QSqlError> SubtractItemTotals(QSqlDatabase& db, const QString& attemptsWhere,
                                            const QVariantList& values);
