#pragma once
// The tables of the results, the same on SQLite and PostgreSQL. The schema has a version number
// kept in its own table; each step below brings a store from the version before it to its own
// and runs in one transaction with the version's update. A store of a version above the last step
// was written by a newer program and is left alone.
//
// attempts: one row per run (Attempt.h); times are milliseconds since the epoch, UTC; `sent` is
//   0 in the local file while an attempt waits for the server, 1 otherwise.
// answers: one row per question of a run, keyed by attempt and position; `chosen` is NULL for a
//   question never reached; `is_right`, `slash` and `randolute` are 0 or 1.
// item_totals: the sums of the item analysis per database file, version, item and the number the
//   item had, kept as attempts are written and removed (ItemTotals.h).

#include <QStringList>
#include <QUuid>

struct SchemaStep {
    int version;            // the version the store has after the step
    QStringList statements; // run in order
};

// The text an attempt's id is kept as (attempts.id, answers.attempt_id): without braces, lower case.
inline QString StoredAttemptId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// Every step from version 1 on.
const QList<SchemaStep>& SchemaSteps();
int LatestSchemaVersion();
