#pragma once
// The version of a results store's schema, kept in the table `schema_version` (one row), and the
// steps that bring an older store up to date.

#include "ResultsSchema.h"
#include "ResultsStore.h"

#include <QSqlDatabase>

// The store's version: 0 when it holds no tables yet. Reads only, so a store that must be left
// alone (written by a newer program, or not a results store) is found before anything is written.
// A SQLite file that holds tables but no version is another program's database: NotADatabase.
ResultsOutcome<int> ReadSchemaVersion(QSqlDatabase& db, ResultsEngine engine, const QString& location);

// Runs the steps the store lacks, each in one transaction with the update of the version, while
// holding off other programs doing the same (the write lock on SQLite, an advisory lock on
// PostgreSQL: twenty programs starting at once run each step once). A store of a version above
// the last step is left unchanged: NewerSchema.
std::optional<ResultsFailure> MigrateSchema(QSqlDatabase& db, ResultsEngine engine, const QString& location,
                                            const QList<SchemaStep>& steps = SchemaSteps());
