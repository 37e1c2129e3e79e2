/*
 * Reads and raises the version of a results store's schema on SQLite or PostgreSQL. ReadVersion
 * finds the version from the table list and from schema_version. MigrateSchema calls
 * MigrateOneStep repeatedly; each call opens a transaction, takes a lock on PostgreSQL, rereads
 * the version and applies at most one step with its version row before committing. The loop stops
 * when a call runs no step or fails, and steps committed before a failure stay.
 */
#include "ResultsMigration.h"

#include "SqlFailures.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

namespace {
// Taken by every program migrating a PostgreSQL database; released when the transaction ends.
constexpr qint64 MigrationLockKey = 0x4d43'5652'534c'54; // "MCVRSLT"

// Holds a reference to the location, so the string must outlive the Place. Both callers build it
// from their own parameter.
struct Place {
    ResultsEngine engine;
    const QString& location;

    ResultsFailure Failure(const QSqlError& error) const { return FailureOf(error, engine, location); }
};

// On SQLite these are all tables of the file; on PostgreSQL only those of the current schema.
ResultsOutcome<QStringList> TableNames(QSqlDatabase& db, const Place& place) {
    QSqlQuery query(db);
    const bool read = query.exec(place.engine == ResultsEngine::SQLite
                                     ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
                                     : QStringLiteral("SELECT table_name FROM information_schema.tables"
                                                      " WHERE table_schema = current_schema()"));
    if (!read)
        return {{}, place.Failure(query.lastError())};
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return {names, std::nullopt};
}

// The version, and whether the version table exists.
struct StoredVersion {
    int version = 0;
    bool tableExists = false;
};

// With no version table, the result is version 0 and tableExists false. Only on SQLite do other
// tables turn this into NotADatabase. An empty version table has a NULL maximum, which is read as
// 0.
ResultsOutcome<StoredVersion> ReadVersion(QSqlDatabase& db, const Place& place) {
    const ResultsOutcome<QStringList> tables = TableNames(db, place);
    if (!tables.ok())
        return {{}, tables.failure};
    if (!tables.value.contains(QLatin1String("schema_version"))) {
        if (place.engine == ResultsEngine::SQLite && !tables.value.isEmpty())
            return {{},
                    ResultsFailure{ResultsFailure::Kind::NotADatabase,
                                   QStringLiteral("%1 is another program's database, not results.")
                                       .arg(ResultsPlace(place.engine, place.location))}};
        return {{}, std::nullopt};
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")))
        return {{}, place.Failure(query.lastError())};
    return {{query.next() ? query.value(0).toInt() : 0, true}, std::nullopt};
}

// Runs inside the caller's transaction, so the step's statements and the new version row commit
// together. The table is created only when it is missing. All rows are deleted before the insert,
// which keeps one row.
std::optional<QSqlError> RunStep(QSqlDatabase& db, const SchemaStep& step, bool versionTableExists) {
    QStringList statements;
    if (!versionTableExists)
        statements << QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)");
    statements << step.statements << QStringLiteral("DELETE FROM schema_version");
    for (const QString& statement : statements)
        if (std::optional<QSqlError> error = Execute(db, statement))
            return error;
    QSqlQuery update(db);
    update.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    update.addBindValue(step.version);
    if (!update.exec())
        return update.lastError();
    return std::nullopt;
}

ResultsFailure Newer(const Place& place, int version) {
    return MakeFailure(ResultsFailure::Kind::NewerSchema, place.engine, place.location,
                       QString::number(version));
}

// One step in one transaction; false when the store needed none.
ResultsOutcome<bool> MigrateOneStep(QSqlDatabase& db, const Place& place, const QList<SchemaStep>& steps) {
    // The version is read only after the transaction and the lock. A program that waited for the
    // lock therefore sees the step the other one committed and finds nothing to do.
    SqlTransaction transaction(db, place.engine);
    if (transaction.BeginError())
        return {false, place.Failure(*transaction.BeginError())};
    // pg_advisory_xact_lock waits until the key is free and holds it until the transaction ends.
    if (place.engine == ResultsEngine::PostgreSQL) {
        QSqlQuery lock(db);
        lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        lock.addBindValue(MigrationLockKey);
        if (!lock.exec())
            return {false, place.Failure(lock.lastError())};
    }
    const ResultsOutcome<StoredVersion> stored = ReadVersion(db, place);
    if (!stored.ok())
        return {false, stored.failure};
    // Needs a non-empty list in ascending version order: the last step is the target, and the loop
    // below takes the first step above the stored version.
    const int latest = steps.last().version;
    if (stored.value.version > latest)
        return {false, Newer(place, stored.value.version)};
    if (stored.value.version == latest)
        return {false, std::nullopt};
    // Example: with version 2 stored and steps 1 to 4, step 3 runs and commits, giving true. The
    // next call runs step 4, and the third call finds 4 equal to latest and gives false.
    for (const SchemaStep& step : steps) {
        if (step.version <= stored.value.version)
            continue;
        if (std::optional<QSqlError> error = RunStep(db, step, stored.value.tableExists))
            return {false, place.Failure(*error)};
        if (std::optional<QSqlError> error = transaction.Commit())
            return {false, place.Failure(*error)};
        return {true, std::nullopt};
    }
    return {false, std::nullopt};
}
} // namespace

// The version comes back even alongside a failure, as 0 in that case.
ResultsOutcome<int> ReadSchemaVersion(QSqlDatabase& db, ResultsEngine engine, const QString& location) {
    const ResultsOutcome<StoredVersion> stored = ReadVersion(db, {engine, location});
    return {stored.value.version, stored.failure};
}

std::optional<ResultsFailure> MigrateSchema(QSqlDatabase& db, ResultsEngine engine, const QString& location,
                                            const QList<SchemaStep>& steps) {
    const Place place{engine, location};
    // Each pass is its own transaction, so after a failure the next run resumes from the last
    // committed step.
    for (;;) {
        const ResultsOutcome<bool> stepped = MigrateOneStep(db, place, steps);
        if (!stepped.ok())
            return stepped.failure;
        if (!stepped.value)
            return std::nullopt;
    }
}
