/*
 * Lists the schema's steps in rising order of version, each a version number and the SQL that
 * brings a store up to it. The list is built once and shared from then on. LatestSchemaVersion
 * reads the version of its last step, so a step appended here moves the latest version with it.
 */
#include "ResultsSchema.h"

#include "ItemTotals.h"

// The function-local static is built on the first call only, and C++ makes that first construction
// thread-safe, so callers on worker threads share one list.
const QList<SchemaStep>& SchemaSteps() {
    // The column types, TEXT, INTEGER, BIGINT and DOUBLE PRECISION, are ones both SQLite and
    // PostgreSQL accept, so one statement serves both. `sent` defaults to 1, so a row inserted
    // without naming it counts as not waiting. The attempts_waiting index is partial and covers
    // only rows with sent = 0, so it holds just the waiting queue. A store already at a step's
    // version does not run that step again, so a step's statements, once stores have reached its
    // version, reach only stores below it.
    static const QList<SchemaStep> steps{
        {1,
         {
             QStringLiteral("CREATE TABLE attempts ("
                            " id TEXT PRIMARY KEY,"
                            " database_file TEXT NOT NULL,"
                            " database_title TEXT NOT NULL,"
                            " version_hash TEXT NOT NULL,"
                            " taker TEXT NOT NULL,"
                            " machine TEXT NOT NULL,"
                            " started_ms BIGINT NOT NULL,"
                            " ended_ms BIGINT NOT NULL,"
                            " finish TEXT NOT NULL,"
                            " time_limit INTEGER NOT NULL,"
                            " question_count INTEGER NOT NULL,"
                            " correct INTEGER NOT NULL,"
                            " wrong INTEGER NOT NULL,"
                            " disputes INTEGER NOT NULL,"
                            " score INTEGER NOT NULL,"
                            " grade TEXT NOT NULL,"
                            " genuineness INTEGER NOT NULL,"
                            " answers_per_minute DOUBLE PRECISION NOT NULL,"
                            " review_seconds DOUBLE PRECISION NOT NULL,"
                            " slash_used INTEGER NOT NULL,"
                            " randolute_used INTEGER NOT NULL,"
                            " sent INTEGER NOT NULL DEFAULT 1)"),
             QStringLiteral("CREATE TABLE answers ("
                            " attempt_id TEXT NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
                            " position INTEGER NOT NULL,"
                            " item_number INTEGER NOT NULL,"
                            " item_hash TEXT NOT NULL,"
                            " shown_order TEXT NOT NULL,"
                            " chosen TEXT,"
                            " is_right INTEGER NOT NULL,"
                            " seconds DOUBLE PRECISION NOT NULL,"
                            " slash INTEGER NOT NULL,"
                            " randolute INTEGER NOT NULL,"
                            " later_count INTEGER NOT NULL,"
                            " reviews_opened INTEGER NOT NULL,"
                            " PRIMARY KEY (attempt_id, position))"),
             QStringLiteral("CREATE INDEX attempts_by_file ON attempts (database_file, started_ms)"),
             QStringLiteral("CREATE INDEX attempts_by_version ON attempts (version_hash)"),
             QStringLiteral("CREATE INDEX attempts_by_taker ON attempts (taker, started_ms)"),
             QStringLiteral("CREATE INDEX attempts_waiting ON attempts (sent) WHERE sent = 0"),
         }},
        // The item analysis kept as totals (ItemTotals.h), filled from the answers already stored.
        // The attempts of a version are read newest first, a page at a time: its index walks them
        // in that order instead of sorting them all.
        {2,
         {
             QStringLiteral("CREATE TABLE item_totals ("
                            " database_file TEXT NOT NULL,"
                            " version_hash TEXT NOT NULL,"
                            " item_hash TEXT NOT NULL,"
                            " item_number INTEGER NOT NULL,"
                            " presented BIGINT NOT NULL,"
                            " not_reached BIGINT NOT NULL,"
                            " right_count BIGINT NOT NULL,"
                            " rest_count BIGINT NOT NULL,"
                            " rest_right BIGINT NOT NULL,"
                            " rest_sum DOUBLE PRECISION NOT NULL,"
                            " rest_right_sum DOUBLE PRECISION NOT NULL,"
                            " rest_square_sum DOUBLE PRECISION NOT NULL,"
                            " chose_a BIGINT NOT NULL,"
                            " chose_b BIGINT NOT NULL,"
                            " chose_c BIGINT NOT NULL,"
                            " chose_d BIGINT NOT NULL,"
                            " seconds DOUBLE PRECISION NOT NULL,"
                            " slash BIGINT NOT NULL,"
                            " randolute BIGINT NOT NULL,"
                            " later_count BIGINT NOT NULL,"
                            " right_choice TEXT,"
                            " latest_ms BIGINT NOT NULL,"
                            " PRIMARY KEY (database_file, version_hash, item_hash, item_number))"),
             FillItemTotals(),
             QStringLiteral("DROP INDEX attempts_by_version"),
             QStringLiteral("CREATE INDEX attempts_by_version ON attempts (version_hash, started_ms)"),
         }},
    };
    // In step 2, FillItemTotals runs after item_totals exists and before the index rebuild, so the
    // totals cover the answers stored before version 2. attempts_by_version is dropped and created
    // again with started_ms added, because an index cannot be given a column in place.
    return steps;
}

int LatestSchemaVersion() {
    // The list holds two steps, so this is 2 for now; last() needs a non-empty list.
    return SchemaSteps().last().version;
}
