// The results store: writing one attempt of 50 answers to a SQLite file (aim: 10 ms), and the item
// analysis over 100,000 attempts of 25 answers, 2.5 million answers, on SQLite and on a private
// PostgreSQL server (aim: 1 s each). The attempts are made once per run by the engine itself, in
// one statement per table, and the item analysis' totals filled from them.

#include "ItemTotals.h"
#include "PostgresServer.h"
#include "SqlResultsStore.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Attempts = 100'000;
constexpr int AnswersPerAttempt = 25;

// The same statements on both engines: counters from a recursive query, answers whose choice,
// rightness and reach follow the numbers of attempt and question, item hashes as long as real ones.
const QStringList FillStatements{
    QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO attempts SELECT 'attempt-' || i, 'quiz.mcv', 'Quiz', 'v1', 'taker-' || (i % 300),"
        " 'lab', 1700000000000 + i * 1000, 1700000000000 + i * 1000 + 600000, 'finished', 0, %2,"
        " 10, 15, 0, 40, 'C', 100, 2.5, 0, 0, 0, 1 FROM n")
        .arg(Attempts)
        .arg(AnswersPerAttempt),
    QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1),"
        " p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < %2)"
        " INSERT INTO answers SELECT 'attempt-' || i, j, j,"
        " 'item-' || j || '-9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c1', 'ABCD',"
        " CASE WHEN (i * 31 + j * 17) % 20 = 0 THEN NULL"
        " ELSE substr('ABCD', (i * 7 + j * 3 + i / 97) % 4 + 1, 1) END,"
        " CASE WHEN (i * 31 + j * 17) % 20 <> 0 AND (i * 7 + j * 3 + i / 97) % 4 = 0 THEN 1 ELSE 0 END,"
        " (i % 60) * 0.5, 0, 0, i % 2, 0 FROM n, p")
        .arg(Attempts)
        .arg(AnswersPerAttempt),
};

// The attempts, their answers, and the item analysis' totals as a store brought up to date
// would fill them.
bool Fill(QSqlDatabase& db) {
    QSqlQuery query(db);
    for (const QString& statement : FillStatements + QStringList{FillItemTotals()})
        if (!query.exec(statement)) {
            qWarning("%s", qPrintable(query.lastError().text()));
            return false;
        }
    return true;
}

Attempt Fifty(int seed) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QStringLiteral("quiz.mcv");
    attempt.databaseTitle = QStringLiteral("Quiz");
    attempt.versionHash = QByteArray(64, 'a');
    attempt.taker = QStringLiteral("Ana");
    attempt.machine = QStringLiteral("lab");
    attempt.started = QDateTime::currentDateTimeUtc();
    attempt.ended = attempt.started.addSecs(600);
    attempt.grade = QStringLiteral("B");
    for (int position = 1; position <= 50; ++position) {
        AnswerRecord answer;
        answer.position = position;
        answer.itemNumber = position;
        answer.itemHash = QByteArray::number(position + seed * 1000, 16).rightJustified(64, '0');
        answer.shownOrder = QStringLiteral("CADB");
        answer.chosen = QStringLiteral("A");
        answer.right = position % 3 != 0;
        answer.seconds = 4.5;
        attempt.answers.append(answer);
    }
    return attempt;
}

void RecordFiftyAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = SqlResultsStore::OpenFile(dir.filePath(QStringLiteral("results.sqlite")));
    if (!store.ok()) {
        state.SkipWithError(qPrintable(store.failure->message));
        return;
    }
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Attempt attempt = Fifty(++seed);
        state.ResumeTiming();
        if (store.value->Record(attempt))
            state.SkipWithError("not recorded");
    }
}
BENCHMARK(RecordFiftyAnswers)->Unit(benchmark::kMillisecond);

// The filled store of each engine, made at its first use and kept for the run.
struct FilledStores {
    QTemporaryDir dir;
    std::unique_ptr<SqlResultsStore> file;
    std::unique_ptr<PostgresServer> server;
    std::unique_ptr<SqlResultsStore> onServer;
    QString failure;

    SqlResultsStore* File() {
        if (file)
            return file.get();
        const QString path = dir.filePath(QStringLiteral("big.sqlite"));
        if (!SqlResultsStore::OpenFile(path).ok())
            return nullptr;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(path);
            const bool filled = db.open() && db.transaction() && Fill(db) && db.commit();
            db.close();
            if (!filled)
                return nullptr;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        auto opened = SqlResultsStore::OpenFile(path);
        file = std::move(opened.value);
        return file.get();
    }

    SqlResultsStore* Server() {
        if (onServer)
            return onServer.get();
        server = std::make_unique<PostgresServer>();
        if (!server->Running())
            return nullptr;
        auto opened = SqlResultsStore::OpenServer(server->Settings());
        if (!opened.ok())
            return nullptr;
        opened.value.reset(); // the schema is made; fill it from a connection of our own
        {
            const ResultsServer settings = server->Settings();
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("fill-server"));
            db.setHostName(settings.host);
            db.setPort(settings.port);
            db.setDatabaseName(settings.database);
            db.setUserName(settings.user);
            const bool filled = db.open() && db.transaction() && Fill(db) && db.commit();
            QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
            db.close();
            if (!filled)
                return nullptr;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill-server"));
        onServer = std::move(SqlResultsStore::OpenServer(server->Settings()).value);
        return onServer.get();
    }
};

// Stopped at the end of main, while Qt is still there: the server goes down with it.
std::unique_ptr<FilledStores> stores;

FilledStores& Stores() {
    if (!stores)
        stores = std::make_unique<FilledStores>();
    return *stores;
}

void Analyse(benchmark::State& state, SqlResultsStore* store) {
    if (!store) {
        state.SkipWithError("the store could not be filled");
        return;
    }
    AttemptFilter filter;
    filter.versionHash = "v1";
    for (auto _ : state) {
        const ResultsOutcome<QList<ItemFigures>> items = store->ItemAnalysis(filter);
        if (!items.ok() || items.value.size() != AnswersPerAttempt)
            state.SkipWithError(items.ok() ? "wrong number of items" : qPrintable(items.failure->message));
    }
}

void AnalyseItemsSQLite(benchmark::State& state) {
    Analyse(state, Stores().File());
}
BENCHMARK(AnalyseItemsSQLite)->Unit(benchmark::kMillisecond)->Iterations(5);

void AnalyseItemsPostgreSQL(benchmark::State& state) {
    Analyse(state, Stores().Server());
}
BENCHMARK(AnalyseItemsPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stores.reset();
    return 0;
}
