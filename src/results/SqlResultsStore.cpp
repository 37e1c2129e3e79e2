#include "SqlResultsStore.h"

#include "ItemTotals.h"
#include "ResultsMigration.h"
#include "ResultsQueries.h"
#include "SqlFailures.h"
#include "SqlTransaction.h"

#include <QFile>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Kind = ResultsFailure::Kind;

// Passed to libpq as connect_timeout, so a server that does not answer fails after about this many
// seconds.
constexpr int ServerConnectTimeoutSeconds = 5;

// Permission and read-only file system errors are reported as ReadOnly; any other errno becomes
// Failed with the C library's text for it.
ResultsFailure FileFailure(const QString& path, int error) {
    if (error == EACCES || error == EPERM || error == EROFS)
        return MakeFailure(Kind::ReadOnly, ResultsEngine::SQLite, path);
    return MakeFailure(Kind::Failed, ResultsEngine::SQLite, path,
                       QString::fromLocal8Bit(std::strerror(error)));
}

// Makes a missing file readable and writable by its owner only, before the driver would make it
// with the umask's mode; an existing file keeps its mode. A link, even to a plain file, or
// anything but a plain file is refused rather than followed.
std::optional<ResultsFailure> PrepareFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the call fail with EEXIST when anything is already at the path, and O_NOFOLLOW
    // refuses a final symbolic link, so only a file this call itself made receives the mode.
    const int created = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (created >= 0) {
        const bool owned = ::fchmod(created, 0600) == 0; // whatever the umask took away
        // errno is saved before close can change it.
        const int error = errno;
        ::close(created);
        return owned ? std::nullopt : std::optional(FileFailure(path, error));
    }
    // Any error but an existing entry, such as a missing folder or no permission, is reported now.
    if (errno != EEXIST)
        return FileFailure(path, errno);
    struct stat status {};
    // lstat looks at a link itself rather than its target, so a link even to a plain file is
    // refused below.
    if (::lstat(name.constData(), &status) != 0)
        return FileFailure(path, errno);
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    return ResultsFailure{Kind::NotADatabase,
                          QStringLiteral("%1 is a link or not a plain file; it is left alone.")
                              .arg(ResultsPlace(ResultsEngine::SQLite, path))};
}

// A value for libpq's connection string, quoted as libpq reads it.
QString ConnectionValue(QString value) {
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: it's becomes 'it\'s'.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

QString ServerLocation(const ResultsServer& server) {
    if (!server.service.isEmpty())
        return QStringLiteral("of the service \"%1\"").arg(server.service);
    // An empty host is shown as localhost, giving for example localhost:5432/quiz.
    const QString host = server.host.isEmpty() ? QStringLiteral("localhost") : server.host;
    return QStringLiteral("%1:%2/%3").arg(host).arg(server.port).arg(server.database);
}

// Qt SQL binds a null QString as NULL; the columns of texts hold an empty text instead.
QVariant Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Hashes are stored as their Latin-1 text.
QVariant Text(const QByteArray& hex) {
    return Text(QString::fromLatin1(hex));
}

// Booleans are stored as 1 or 0, the values that the sent = 0 and sent = 1 queries below compare
// with.
QVariant Flag(bool on) {
    return on ? 1 : 0;
}

void BindAttempt(QSqlQuery& query, const Attempt& attempt, bool sent) {
    // The values follow InsertAttempt's column list one for one through positional placeholders,
    // so a new column needs the same position in both. Times are stored as milliseconds since the
    // epoch.
    const QVariantList values{StoredAttemptId(attempt.id),
                              Text(attempt.databaseFile),
                              Text(attempt.databaseTitle),
                              Text(attempt.versionHash),
                              Text(attempt.taker),
                              Text(attempt.machine),
                              attempt.started.toMSecsSinceEpoch(),
                              attempt.ended.toMSecsSinceEpoch(),
                              AttemptEndName(attempt.end),
                              attempt.timeLimit,
                              attempt.questionCount,
                              attempt.correct,
                              attempt.wrong,
                              attempt.disputes,
                              attempt.score,
                              Text(attempt.grade),
                              attempt.genuineness,
                              attempt.answersPerMinute,
                              attempt.reviewSeconds,
                              attempt.slashUsed,
                              attempt.randoluteUsed,
                              Flag(sent)};
    for (const QVariant& value : values)
        query.addBindValue(value);
}

void BindAnswer(QSqlQuery& query, const QString& attemptId, const AnswerRecord& answer) {
    // An answer the taker never reached gets a typed null, bound as NULL, rather than an empty
    // text.
    const QVariant chosen =
        answer.Reached() ? QVariant(answer.chosen) : QVariant(QMetaType::fromType<QString>());
    const QVariantList values{attemptId,
                              answer.position,
                              answer.itemNumber,
                              Text(answer.itemHash),
                              Text(answer.shownOrder),
                              chosen,
                              Flag(answer.right),
                              answer.seconds,
                              Flag(answer.slash),
                              Flag(answer.randolute),
                              answer.laterCount,
                              answer.reviewsOpened};
    for (const QVariant& value : values)
        query.addBindValue(value);
}

// ON CONFLICT (id) DO NOTHING makes a repeated id affect no rows, which is how Write tells a new
// attempt from one already stored.
const QString InsertAttempt = QStringLiteral(
    "INSERT INTO attempts (id, database_file, database_title, version_hash, taker, machine, started_ms,"
    " ended_ms, finish, time_limit, question_count, correct, wrong, disputes, score, grade, genuineness,"
    " answers_per_minute, review_seconds, slash_used, randolute_used, sent)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING");
const QString InsertAnswer = QStringLiteral(
    "INSERT INTO answers (attempt_id, position, item_number, item_hash, shown_order, chosen, is_right,"
    " seconds, slash, randolute, later_count, reviews_opened) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
} // namespace

// A fresh UUID in the connection name lets several stores stay open at once without sharing Qt's
// connection.
SqlResultsStore::SqlResultsStore(ResultsEngine engine, QString location, const QString& driver)
    : engine(engine), location(std::move(location)),
      connectionName(QStringLiteral("results-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      db(QSqlDatabase::addDatabase(driver, connectionName)) {}

// Qt wants every handle to the connection released before removeDatabase, so this object's own
// handle is replaced by an empty one first.
SqlResultsStore::~SqlResultsStore() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

ResultsOutcome<std::unique_ptr<SqlResultsStore>> SqlResultsStore::OpenFile(const QString& path,
                                                                           int busyTimeoutMs) {
    // The file is created or checked before the driver opens it, so the driver neither creates it
    // with the umask's mode nor follows a link.
    if (std::optional<ResultsFailure> failure = PrepareFile(path))
        return {nullptr, failure};
    std::unique_ptr<SqlResultsStore> store(new SqlResultsStore(ResultsEngine::SQLite, path, "QSQLITE"));
    store->db.setDatabaseName(path);
    // SQLite waits up to this many milliseconds for another connection's lock before giving up
    // with Busy, which is reported as Locked.
    store->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (std::optional<ResultsFailure> failure = store->Open())
        return {nullptr, failure};
    return {std::move(store), std::nullopt};
}

ResultsOutcome<std::unique_ptr<SqlResultsStore>> SqlResultsStore::OpenServer(const ResultsServer& server) {
    std::unique_ptr<SqlResultsStore> store(
        new SqlResultsStore(ResultsEngine::PostgreSQL, ServerLocation(server), "QPSQL"));
    // A service name stands in for host, port, database and user, which are then left unset.
    QString options = QStringLiteral("connect_timeout=%1").arg(ServerConnectTimeoutSeconds);
    if (server.service.isEmpty()) {
        store->db.setHostName(server.host);
        store->db.setPort(server.port);
        store->db.setDatabaseName(server.database);
        store->db.setUserName(server.user);
    } else {
        options += QStringLiteral(";service=") + ConnectionValue(server.service);
    }
    store->db.setConnectOptions(options);
    if (std::optional<ResultsFailure> failure = store->Open())
        return {nullptr, failure};
    return {std::move(store), std::nullopt};
}

// Connects, and brings the schema up to date. A SQLite file is looked at before anything is
// written to it: one that is not a database, is damaged, belongs to another program or to a newer
// version of MC Veltrom is left as it is.
std::optional<ResultsFailure> SqlResultsStore::Open() {
    if (!db.open())
        return FailureOf(db.lastError(), engine, location);
    const ResultsOutcome<int> version = ReadSchemaVersion(db, engine, location);
    if (!version.ok())
        return version.failure;
    // A higher version than this code knows stops the open, naming the version found in the
    // message.
    if (version.value > LatestSchemaVersion())
        return MakeFailure(Kind::NewerSchema, engine, location, QString::number(version.value));
    if (engine == ResultsEngine::SQLite) {
        // foreign_keys is set on every open because SQLite holds it per connection; WAL lets
        // readers go on while a writer writes.
        const QStringList pragmas{QStringLiteral("PRAGMA foreign_keys = ON"),
                                  QStringLiteral("PRAGMA journal_mode = WAL"),
                                  QStringLiteral("PRAGMA synchronous = NORMAL")};
        for (const QString& pragma : pragmas)
            if (std::optional<QSqlError> error = Execute(db, pragma))
                return FailureOf(*error, engine, location);
    }
    // An up-to-date schema needs nothing more; an older one is migrated on this connection.
    if (version.value == LatestSchemaVersion())
        return std::nullopt;
    return MigrateSchema(db, engine, location);
}

std::optional<ResultsFailure> SqlResultsStore::Write(const Attempt& attempt, bool sent) {
    // The attempt, its answers and the totals share one transaction; every failure returns before
    // Commit is reached.
    SqlTransaction transaction(db, engine);
    if (transaction.BeginError())
        return FailureOf(*transaction.BeginError(), engine, location);
    QSqlQuery insert(db);
    insert.prepare(InsertAttempt);
    BindAttempt(insert, attempt, sent);
    if (!insert.exec())
        return FailureOf(insert.lastError(), engine, location);
    // A second write of the same attempt finds its row and leaves everything as it is.
    if (insert.numRowsAffected() == 1) {
        // Answers and totals are added only for a newly inserted row, so the same attempt written
        // twice never counts its answers twice.
        const QString attemptId = StoredAttemptId(attempt.id);
        QSqlQuery answer(db);
        // Prepared once and bound again for each answer.
        answer.prepare(InsertAnswer);
        for (const AnswerRecord& record : attempt.answers) {
            BindAnswer(answer, attemptId, record);
            if (!answer.exec())
                return FailureOf(answer.lastError(), engine, location);
        }
        if (std::optional<QSqlError> error = AddItemTotals(db, attempt))
            return FailureOf(*error, engine, location);
    }
    if (std::optional<QSqlError> error = transaction.Commit())
        return FailureOf(*error, engine, location);
    return std::nullopt;
}

std::optional<ResultsFailure> SqlResultsStore::Record(const Attempt& attempt) {
    // Stored as sent; RecordWaiting stores it unsent, so WaitingIds lists it until MarkSent.
    return Write(attempt, true);
}

std::optional<ResultsFailure> SqlResultsStore::RecordWaiting(const Attempt& attempt) {
    return Write(attempt, false);
}

ResultsOutcome<QList<QUuid>> SqlResultsStore::WaitingIds() {
    QSqlQuery query(db);
    // Oldest first, with the id breaking ties so that equal start times keep a fixed order.
    if (!query.exec(QStringLiteral("SELECT id FROM attempts WHERE sent = 0 ORDER BY started_ms, id")))
        return {{}, FailureOf(query.lastError(), engine, location)};
    QList<QUuid> ids;
    while (query.next())
        ids.append(QUuid(query.value(0).toString()));
    return {ids, std::nullopt};
}

std::optional<ResultsFailure> SqlResultsStore::MarkSent(const QUuid& id) {
    QSqlQuery query(db);
    // An unknown id updates no row and still counts as success.
    query.prepare(QStringLiteral("UPDATE attempts SET sent = 1 WHERE id = ?"));
    query.addBindValue(StoredAttemptId(id));
    if (!query.exec())
        return FailureOf(query.lastError(), engine, location);
    return std::nullopt;
}

ResultsOutcome<int> SqlResultsStore::CountAttempts(const AttemptFilter& filter) {
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::CountAttempts(db, filter);
}

ResultsOutcome<QList<Attempt>> SqlResultsStore::Attempts(const AttemptFilter& filter, AttemptOrder order,
                                                         int offset, int limit) {
    return ReadAttempts(db, filter, order, offset, limit);
}

ResultsOutcome<Attempt> SqlResultsStore::AttemptById(const QUuid& id) {
    return ReadAttempt(db, id);
}

ResultsOutcome<QStringList> SqlResultsStore::Takers(const AttemptFilter& filter) {
    return ReadTakers(db, filter);
}

ResultsOutcome<QList<ItemFigures>> SqlResultsStore::ItemAnalysis(const AttemptFilter& filter) {
    return AnalyseItems(db, filter);
}

ResultsOutcome<ScoreDistribution> SqlResultsStore::Scores(const AttemptFilter& filter) {
    return ReadScores(db, filter);
}

ResultsOutcome<int> SqlResultsStore::Delete(const AttemptFilter& filter) {
    SqlTransaction transaction(db, engine);
    if (transaction.BeginError())
        return {{}, FailureOf(*transaction.BeginError(), engine, location)};
    // The attempts whose answers are taken off the totals must be the ones removed. SQLite's write
    // lock already keeps every writer out; on a server, writers of other attempts wait for the
    // removal (they are held before they add to the totals) and so do other removals, so that no
    // attempt is written or removed between the two.
    if (engine == ResultsEngine::PostgreSQL)
        if (std::optional<QSqlError> error =
                Execute(db, QStringLiteral("LOCK TABLE item_totals IN EXCLUSIVE MODE")))
            return {{}, FailureOf(*error, engine, location)};
    // DeleteAttempts gives the number of attempts removed; on failure it returns before Commit.
    const ResultsOutcome<int> removed = DeleteAttempts(db, filter);
    if (!removed.ok())
        return removed;
    if (std::optional<QSqlError> error = transaction.Commit())
        return {{}, FailureOf(*error, engine, location)};
    return removed;
}
