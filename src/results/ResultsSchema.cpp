#include "ResultsSchema.h"

const QList<SchemaStep>& SchemaSteps() {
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
    };
    return steps;
}

int LatestSchemaVersion() {
    return SchemaSteps().last().version;
}
