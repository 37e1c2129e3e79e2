// The Designer Page's window over a large database: filling its list, and deleting half of the
// entries at once, each with the list widget brought up to date.
#include "DesignerFixture.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {
QList<QuizItem> LargeItemList(int count) {
    QList<QuizItem> items;
    for (int n = 1; n <= count; ++n)
        items.append(MakeItem(QString("Question number %1\r\nwith a second line").arg(n),
                              {"one", "two", "three", "<static>All of <ans=1> and <ans=2>"}, 1, "Review"));
    return items;
}

void WindowFillUps10000(benchmark::State& state) {
    DesignerFixture fixture;
    fixture.OpenOn(LargeItemList(10000));
    for (auto _ : state)
        fixture.designer.FillUps();
}
BENCHMARK(WindowFillUps10000)->Unit(benchmark::kMillisecond);

void WindowDeleteHalfOf10000(benchmark::State& state) {
    DesignerFixture fixture;
    const QList<QuizItem> items = LargeItemList(10000);
    for (auto _ : state) {
        state.PauseTiming();
        fixture.OpenOn(items);
        QListWidget& list = *fixture.designer.findChild<QListWidget*>("lstQuestion");
        {
            const QSignalBlocker quiet(list);
            for (int row = 0; row < list.count(); row += 2)
                list.item(row)->setSelected(true);
        }
        state.ResumeTiming();
        fixture.designer.findChild<QPushButton*>("cmdDelete")->click();
        benchmark::DoNotOptimize(list.count());
    }
}
// Each run reopens 10,000 items untimed, so a few runs are enough.
BENCHMARK(WindowDeleteHalfOf10000)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
