// The Results window's first screen over 100,000 attempts of one quiz (aim: 300 ms): the store
// opened, the window built, its takers listed, the attempts counted and their first page read,
// until the window is exposed and painted (offscreen). The attempts are made once per run by the
// engine itself, in one statement.
#include "AttemptTableModel.h"
#include "ContentHash.h"
#include "QtMessages.h"
#include "ResultsWindow.h"
#include "SqlResultsStore.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int Attempts = 100'000;

// 25 items, each with choice 1 right; Fill tags attempts with the version hash of exactly these
// items.
QList<QuizItem> QuizItems() {
    QList<QuizItem> items;
    for (int n = 1; n <= 25; ++n) {
        QuizItem item;
        item.QuestionText = QStringLiteral("Question %1?").arg(n);
        for (int choice = 1; choice <= 4; ++choice)
            item.Choice(choice) = QStringLiteral("Choice %1").arg(choice);
        item.CorrectChoice = 1;
        items.append(item);
    }
    return items;
}

// 100,000 attempts of 300 takers over about three years, the first 90,000 of this version.
bool Fill(const QString& path, const QByteArray& versionHash) {
    // The store is opened once and not kept, before the fill's own connection inserts into its
    // attempts table.
    if (!SqlResultsStore::OpenFile(path).ok())
        return false;
    bool filled = false;
    {
        // A named connection inside its own block, so db and query are destroyed before
        // removeDatabase drops the connection, as Qt expects.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        // exec runs only if open and the transaction succeed, commit only if the insert does. For
        // i = 1 to 100,000: i ≤ 90,000 gets this version's hash and the other 10,000 get 'older'.
        // The taker is i % 300, giving 300 takers. Starts are 1,000 s apart, about three years in
        // all. Attempt 27 has 1 right, 24 wrong and score 4.
        filled = db.open() && db.transaction() &&
                 query.exec(
                     QStringLiteral(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                         " INSERT INTO attempts (id, database_file, database_title, version_hash, taker,"
                         " machine, started_ms, ended_ms, finish, time_limit, question_count, correct, wrong,"
                         " disputes, score, grade, genuineness, answers_per_minute, review_seconds,"
                         " slash_used, randolute_used, sent)"
                         " SELECT 'attempt-' || i, 'quiz.mcv', 'Quiz',"
                         " CASE WHEN i <= 90000 THEN '%2' ELSE 'older' END, 'Taker ' || (i % 300), 'lab',"
                         " 1700000000000 + i * 1000000, 1700000000000 + i * 1000000 + 600000, 'finished', 0,"
                         " 25, i % 26, 25 - i % 26, 0, (i % 26) * 4, 'C', 100, 2.5, 0, 0, 0, 1 FROM n")
                         .arg(Attempts)
                         .arg(QString::fromLatin1(versionHash))) &&
                 db.commit();
        if (!filled)
            qWarning("%s", qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return filled;
}

// The file is filled once, untimed; each repetition then opens the store, builds and shows the
// window.
void FirstScreenOver100000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.sqlite"));
    const QList<QuizItem> items = QuizItems();
    if (!Fill(path, ItemsVersionHash(items))) {
        state.SkipWithError("the attempts could not be made");
        return;
    }
    QtMessages messages;
    int shown = 0;
    for (auto _ : state) {
        auto store = SqlResultsStore::OpenFile(path);
        if (!store.ok()) {
            state.SkipWithError(qPrintable(store.failure->message));
            return;
        }
        // The opened store is moved into the window, and the window is destroyed at the end of
        // each iteration, so each repetition opens everything anew.
        ResultsWindow window(std::move(store.value),
                             {QStringLiteral("quiz.mcv"), QStringLiteral("Quiz"), items}, messages, nullptr);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            state.SkipWithError("the window was never exposed");
        QCoreApplication::processEvents(); // the first paint
        // Kept from the last repetition and checked after the loop: only the 90,000 attempts with
        // this version's hash should be counted.
        shown = window.Attempts().TotalCount();
    }
    if (shown != 90'000)
        state.SkipWithError("the window did not count this version's 90,000 attempts");
}
// One iteration per repetition times a single first opening each time; the seven repetitions are
// reported only as aggregates.
BENCHMARK(FirstScreenOver100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
