#pragma once
// Fresh results stores on both engines for the tests: a new file in a temporary folder, or a new
// database on a private PostgreSQL server; and plain connections to look at them from outside.

#include "PostgresServer.h"
#include "SqlResultsStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

Q_DECLARE_METATYPE(ResultsEngine)
Q_DECLARE_METATYPE(ResultsFailure::Kind)

// A connection of the test's own, to a results file or a database of the test server.
class PlainConnection {
    const QString name = QUuid::createUuid().toString();

public:
    QSqlDatabase db;

    explicit PlainConnection(const QString& file)
        : db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name)) {
        db.setDatabaseName(file);
        db.open();
    }
    explicit PlainConnection(const ResultsServer& server)
        : db(QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name)) {
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setDatabaseName(server.database);
        db.setUserName(server.user);
        db.open();
    }
    ~PlainConnection() {
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(name);
    }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // Runs the statement; false, with a warning, when it fails.
    bool Exec(const QString& statement) {
        QSqlQuery query(db);
        if (query.exec(statement))
            return true;
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return false;
    }
    // The first column of the first row of a query, or an invalid value.
    QVariant Value(const QString& statement) {
        QSqlQuery query(db);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
};

class StoreFixture {
public:
    PostgresServer server;
    QTemporaryDir dir;

    // The settings of a new, empty database on the server.
    ResultsServer FreshDatabase() {
        const QString name = QStringLiteral("store_%1").arg(++databases);
        server.Execute({QStringLiteral("CREATE DATABASE %1").arg(name)}, QStringLiteral("postgres"));
        return server.Settings(name);
    }
    QString FreshFile() { return dir.filePath(QStringLiteral("results-%1.sqlite").arg(++files)); }

    // Where a fresh store of the engine is; only one of the two is set.
    struct Place {
        QString file;
        ResultsServer server;
    };
    Place FreshPlace(ResultsEngine engine) {
        return engine == ResultsEngine::SQLite ? Place{FreshFile(), {}} : Place{{}, FreshDatabase()};
    }
    // How results_writer is told the place: "file PATH" or "server HOST PORT DATABASE USER".
    static QStringList WriterArguments(const Place& place) {
        return place.file.isEmpty()
                   ? QStringList{"server", place.server.host, QString::number(place.server.port),
                                 place.server.database, place.server.user}
                   : QStringList{"file", place.file};
    }
    static ResultsOutcome<std::unique_ptr<SqlResultsStore>> Open(const Place& place) {
        return place.file.isEmpty() ? SqlResultsStore::OpenServer(place.server)
                                    : SqlResultsStore::OpenFile(place.file);
    }
    static std::unique_ptr<PlainConnection> Connect(const Place& place) {
        return place.file.isEmpty() ? std::make_unique<PlainConnection>(place.server)
                                    : std::make_unique<PlainConnection>(place.file);
    }

private:
    int databases = 0;
    int files = 0;
};

// At the start of a test over the server: skips without PostgreSQL, fails without a running server.
#define REQUIRE_SERVER(fixture)                                                                              \
    do {                                                                                                     \
        if (!(fixture).server.Installed()) {                                                                 \
            QVERIFY2(!PostgresServer::Required(), "PostgreSQL is required here but not installed");          \
            QSKIP("PostgreSQL is not installed (no /usr/lib/postgresql/<version>/bin/initdb)");              \
        }                                                                                                    \
        QVERIFY2((fixture).server.Running(), qPrintable((fixture).server.Failure()));                        \
    } while (false)

// The same, only for the rows of the server.
#define REQUIRE_SERVER_FOR(engine, fixture)                                                                  \
    do {                                                                                                     \
        if ((engine) == ResultsEngine::PostgreSQL)                                                           \
            REQUIRE_SERVER(fixture);                                                                         \
    } while (false)

inline void AddEngineRows() {
    QTest::addColumn<ResultsEngine>("engine");
    QTest::addRow("SQLite") << ResultsEngine::SQLite;
    QTest::addRow("PostgreSQL") << ResultsEngine::PostgreSQL;
}
