/*
 * Wraps a write transaction on one connection: the constructor begins it, Commit ends it, and the
 * destructor rolls back whatever began but was not committed.
 */
#include "SqlTransaction.h"

#include <QSqlQuery>

std::optional<QSqlError> Execute(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (query.exec(statement))
        return std::nullopt;
    return query.lastError();
}

SqlTransaction::SqlTransaction(QSqlDatabase& db, ResultsEngine engine) : db(db) {
    beginError = Execute(db, engine == ResultsEngine::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                                             : QStringLiteral("BEGIN"));
    open = !beginError;
}

SqlTransaction::~SqlTransaction() {
    if (open)
        Execute(db, QStringLiteral("ROLLBACK"));
}

std::optional<QSqlError> SqlTransaction::Commit() {
    std::optional<QSqlError> error = Execute(db, QStringLiteral("COMMIT"));
    // A failed COMMIT leaves the transaction open so the destructor still rolls it back; a
    // successful one leaves nothing to undo.
    open = open && error.has_value();
    return error;
}
