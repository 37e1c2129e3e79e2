#pragma once
// The questions asked of stored attempts, as SQL run by the engine on an open connection. Both
// engines take the same statements; the item analysis is one aggregate query, over the kept
// totals (ItemTotals.h) for a whole database or version, over the answers for a taker or dates.

#include "ResultsStore.h"

#include <QSqlDatabase>

ResultsOutcome<int> CountAttempts(QSqlDatabase& db, const AttemptFilter& filter);
ResultsOutcome<QList<Attempt>> ReadAttempts(QSqlDatabase& db, const AttemptFilter& filter, AttemptOrder order,
                                            int offset, int limit);
ResultsOutcome<Attempt> ReadAttempt(QSqlDatabase& db, const QUuid& id);
ResultsOutcome<QStringList> ReadTakers(QSqlDatabase& db, const AttemptFilter& filter);
ResultsOutcome<QList<ItemFigures>> AnalyseItems(QSqlDatabase& db, const AttemptFilter& filter);
ResultsOutcome<ScoreDistribution> ReadScores(QSqlDatabase& db, const AttemptFilter& filter);
// The answers go with their attempts through the schema's ON DELETE CASCADE: a SQLite connection
// must have foreign keys on. Their part of the kept totals is taken off first: the caller runs
// this in a transaction.
ResultsOutcome<int> DeleteAttempts(QSqlDatabase& db, const AttemptFilter& filter);
