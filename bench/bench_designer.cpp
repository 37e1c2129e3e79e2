// The Designer's question list over a large database: filling it, and deleting half of it at once.
#include "ItemOrder.h"
#include "QuestionList.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Every third item (n = 3, 6, …) is TrueFalse, the rest MultipleChoice; clearing first makes the
// database hold exactly count items.
QuizDatabase LargeDatabase(const QString& path, int count) {
    QuizDatabase database;
    database.Path = path;
    database.Items.clear();
    for (int n = 1; n <= count; ++n) {
        QuizItem item;
        item.QuestionText = QString("Question number %1\r\nwith a second line").arg(n);
        item.Choices = {"one", "two", "three", "<static>All of <ans=1> and <ans=2>"};
        item.CorrectChoice = 1;
        item.QuestionMode = n % 3 == 0 ? QuizItem::TrueFalse : QuizItem::MultipleChoice;
        database.Items.append(item);
    }
    return database;
}

void FillUps10000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mcv");
    // Creates an empty file at the path, closed again when the temporary QFile is destroyed at the
    // end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    const QuizDatabase database = LargeDatabase(path, 10000);
    for (auto _ : state) {
        QuestionList list;
        list.FillUps(database);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(FillUps10000)->Unit(benchmark::kMillisecond);

void DeleteHalfOf10000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mcv");
    QFile(path).open(QIODevice::WriteOnly);
    const QuizDatabase original = LargeDatabase(path, 10000);
    QList<int> everyOther;
    // Rows 0, 2, …, 9998: 5,000 rows, half the list.
    for (int row = 0; row < 10000; row += 2)
        everyOther.append(row);
    for (auto _ : state) {
        state.PauseTiming();
        // Copying and filling the list are untimed; detach gives this copy its own item list, so
        // removing items never touches original.
        QuizDatabase database = original;
        database.Items.detach();
        QuestionList list;
        list.FillUps(database);
        state.ResumeTiming();
        // Only the removal is timed.
        RemoveEntriesAndItems(database, list, everyOther);
        benchmark::DoNotOptimize(database.ItemCount());
    }
}
BENCHMARK(DeleteHalfOf10000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
