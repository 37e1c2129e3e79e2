#pragma once
// The results store over Qt SQL: the embedded SQLite file of this computer, or a class's shared
// PostgreSQL server. Opening brings the schema to the latest version (or refuses a store that a
// newer program wrote) and classifies every failure into a ResultsFailure that names the place.
//
// A store owns a connection of its own and is used by one thread at a time: the thread that
// opened it, which must also destroy it.

#include "ResultsSettings.h"
#include "ResultsStore.h"

#include <QSqlDatabase>
#include <QUuid>
#include <memory>

class SqlResultsStore : public ResultsStore {
public:
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // The results file at `path`, created readable and writable by its owner only when it does
    // not exist (an existing file keeps its mode). A link or anything but a plain file is refused.
    // Another program holding the file longer than `busyTimeoutMs` makes a Locked failure.
    static ResultsOutcome<std::unique_ptr<SqlResultsStore>>
    OpenFile(const QString& path, int busyTimeoutMs = DefaultBusyTimeoutMs);
    // The server of the settings (its `enabled` flag is not looked at). The password, when the
    // server asks for one, comes from libpq's own places: the password file, the service file or
    // the environment.
    static ResultsOutcome<std::unique_ptr<SqlResultsStore>> OpenServer(const ResultsServer& server);

    ~SqlResultsStore() override;
    SqlResultsStore(const SqlResultsStore&) = delete;
    SqlResultsStore& operator=(const SqlResultsStore&) = delete;

    ResultsEngine Engine() const override { return engine; }
    QString Location() const override { return location; }

    std::optional<ResultsFailure> Record(const Attempt& attempt) override;

    // The waiting queue of the local file: attempts written here before they reach the server.
    // RecordWaiting writes like Record but marks the attempt as not yet sent.
    std::optional<ResultsFailure> RecordWaiting(const Attempt& attempt);
    // The waiting attempts, oldest first.
    ResultsOutcome<QList<QUuid>> WaitingIds();
    std::optional<ResultsFailure> MarkSent(const QUuid& id);

    ResultsOutcome<int> CountAttempts(const AttemptFilter& filter) override;
    ResultsOutcome<QList<Attempt>> Attempts(const AttemptFilter& filter, AttemptOrder order, int offset,
                                            int limit) override;
    ResultsOutcome<Attempt> AttemptById(const QUuid& id) override;
    ResultsOutcome<QStringList> Takers(const AttemptFilter& filter) override;
    ResultsOutcome<QList<ItemFigures>> ItemAnalysis(const AttemptFilter& filter) override;
    ResultsOutcome<ScoreDistribution> Scores(const AttemptFilter& filter) override;
    ResultsOutcome<int> Delete(const AttemptFilter& filter) override;

private:
    SqlResultsStore(ResultsEngine engine, QString location, const QString& driver);

    std::optional<ResultsFailure> Open();
    std::optional<ResultsFailure> Write(const Attempt& attempt, bool sent);

    ResultsEngine engine;
    QString location;
    QString connectionName;
    QSqlDatabase db;
};
