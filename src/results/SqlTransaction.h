#pragma once
// A write transaction on a results connection, rolled back unless committed. On SQLite it takes
// the write lock at once (BEGIN IMMEDIATE), waiting up to the busy timeout, so two writers never
// both read first and then find that neither may write.

#include "ResultsStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <optional>

class SqlTransaction {
public:
    SqlTransaction(QSqlDatabase& db, ResultsEngine engine);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // Why the transaction could not begin, if it could not.
    const std::optional<QSqlError>& BeginError() const { return beginError; }
    std::optional<QSqlError> Commit();

private:
    QSqlDatabase& db;
    std::optional<QSqlError> beginError;
    bool open = false;
};

// Runs one statement without bound values; the error if it failed.
std::optional<QSqlError> Execute(QSqlDatabase& db, const QString& statement);
