/*
 * Each store opens its own connection and builds the schema once, running every statement of every
 * step in order. After that it only passes its db to the shared query functions, so both what
 * Record writes and what those functions read go through that one connection. A statement that
 * fails stops the whole test process through qFatal, so none of the methods here reports a failure
 * of its own.
 */
#pragma once
// A results store for the tests of the queries: the schema's own statements on a private SQLite
// connection in memory, attempts written row by row with bound values, and every question
// answered by the queries themselves.

#include "ResultsQueries.h"
#include "ResultsSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

class MemoryResultsStore : public ResultsStore {
public:
    // Qt keeps connections by name across the whole process. A fresh UUID for each store lets
    // several stores exist at once without sharing one database.
    MemoryResultsStore() : connection(QUuid::createUuid().toString()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open())
            qFatal("no SQLite: %s", qPrintable(db.lastError().text()));
        for (const SchemaStep& step : SchemaSteps())
            for (const QString& statement : step.statements)
                Exec(statement, {});
    }
    // The handle is closed and emptied before removeDatabase, because Qt warns when a connection
    // still in use is removed.
    ~MemoryResultsStore() override {
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(connection);
    }

    ResultsEngine Engine() const override { return ResultsEngine::SQLite; }
    QString Location() const override { return QStringLiteral(":memory:"); }

    // Twenty-one values are bound in column order, and the last column is written as the literal
    // 1. Start and end times are stored as milliseconds since the epoch.
    std::optional<ResultsFailure> Record(const Attempt& a) override {
        const QString id = a.id.toString(QUuid::WithoutBraces);
        Exec(QStringLiteral(
                 "INSERT INTO attempts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                 " ?, ?, 1)"),
             {id,
              a.databaseFile,
              a.databaseTitle,
              QString::fromLatin1(a.versionHash),
              a.taker,
              a.machine,
              a.started.toMSecsSinceEpoch(),
              a.ended.toMSecsSinceEpoch(),
              AttemptEndName(a.end),
              a.timeLimit,
              a.questionCount,
              a.correct,
              a.wrong,
              a.disputes,
              a.score,
              a.grade,
              a.genuineness,
              a.answersPerMinute,
              a.reviewSeconds,
              a.slashUsed,
              a.randoluteUsed});
        // An answer that was never reached stores NULL as its choice. Flags are stored as 0 or 1.
        for (const AnswerRecord& r : a.answers)
            Exec(QStringLiteral("INSERT INTO answers VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, r.position, r.itemNumber, QString::fromLatin1(r.itemHash), r.shownOrder,
                  r.Reached() ? QVariant(r.chosen) : QVariant(), int(r.right), r.seconds, int(r.slash),
                  int(r.randolute), r.laterCount, r.reviewsOpened});
        // Exec stops the process on any error, so reaching this line means every row went in.
        return std::nullopt;
    }

    ResultsOutcome<int> CountAttempts(const AttemptFilter& filter) override {
        return ::CountAttempts(db, filter);
    }
    ResultsOutcome<QList<Attempt>> Attempts(const AttemptFilter& filter, AttemptOrder order, int offset,
                                            int limit) override {
        return ReadAttempts(db, filter, order, offset, limit);
    }
    ResultsOutcome<Attempt> AttemptById(const QUuid& id) override { return ReadAttempt(db, id); }
    ResultsOutcome<QStringList> Takers(const AttemptFilter& filter) override {
        return ReadTakers(db, filter);
    }
    ResultsOutcome<QList<ItemFigures>> ItemAnalysis(const AttemptFilter& filter) override {
        return AnalyseItems(db, filter);
    }
    ResultsOutcome<ScoreDistribution> Scores(const AttemptFilter& filter) override {
        return ReadScores(db, filter);
    }
    ResultsOutcome<int> Delete(const AttemptFilter& filter) override { return DeleteAttempts(db, filter); }

    // Public so that tests can run their own SQL on the same store.
    QSqlDatabase db;

private:
    // Values are bound by position, so their order must match the placeholders in the statement.
    void Exec(const QString& sql, const QVariantList& values) {
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    }

    QString connection;
};
