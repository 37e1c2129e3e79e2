// The Designer Page's window over a large database: showing it, filling its list, deleting half
// of the entries at once, and pasting or importing many items, each with the list widget brought
// up to date.
#include "DesignerFixture.h"
#include "QuestionListProbe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <optional>

namespace {
QList<QuizItem> LargeItemList(int count) {
    QList<QuizItem> items;
    for (int n = 1; n <= count; ++n)
        items.append(MakeItem(QString("Question number %1\r\nwith a second line").arg(n),
                              {"one", "two", "three", "<static>All of <ans=1> and <ans=2>"}, 1, "Review"));
    return items;
}

// Opening the Designer over 10,000 items until its window is exposed and painted: with the window
// built on the way, as the program's first opening does; on a window built beforehand; and on a
// window shown before and hidden. Each repetition is one opening; writing the database file is
// untimed.
enum class Opening { Built, FirstShown, Reopened };

void OpenDatabase(DesignerFixture& fixture, const QList<QuizItem>& items) {
    QuizDatabase& database = fixture.fakes.program.database();
    database.Path = fixture.DatabasePath("sample.mcv");
    database.Items = items;
    SaveDatabase(database, fixture.fakes.messages);
}

void ShowDesigner(benchmark::State& state, DesignerFixture& fixture) {
    fixture.designer.Load(DesignerEntry::EditDatabase);
    if (!QTest::qWaitForWindowExposed(&fixture.designer))
        state.SkipWithError("the Designer was never exposed");
    QCoreApplication::processEvents(); // the first paint
}

void WindowShownOver10000(benchmark::State& state, Opening opening) {
    const QList<QuizItem> items = LargeItemList(10000);
    std::optional<DesignerFixture> fixture;
    if (opening != Opening::Built) {
        fixture.emplace();
        OpenDatabase(*fixture, items);
    }
    if (opening == Opening::Reopened) {
        ShowDesigner(state, *fixture);
        fixture->designer.hide();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        if (opening == Opening::Built) {
            fixture.emplace();
            state.PauseTiming();
            OpenDatabase(*fixture, items);
            state.ResumeTiming();
        }
        ShowDesigner(state, *fixture);
    }
    if (QuestionListOf(fixture->designer).count() != items.size())
        state.SkipWithError("the list does not hold the 10,000 items");
}
BENCHMARK_CAPTURE(WindowShownOver10000, built, Opening::Built)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(WindowShownOver10000, first_shown, Opening::FirstShown)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(WindowShownOver10000, reopened, Opening::Reopened)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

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
        QuestionListProbe list = QuestionListOf(fixture.designer);
        // Every other entry, selected in one go.
        QItemSelection everyOther;
        const QAbstractItemModel& model = *list.view().model();
        for (int row = 0; row < list.count(); row += 2)
            everyOther.select(model.index(row, 0), model.index(row, 0));
        list.view().selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);
        state.ResumeTiming();
        fixture.designer.findChild<QPushButton*>("cmdDelete")->click();
        benchmark::DoNotOptimize(list.count());
    }
}
// Each run reopens 10,000 items untimed, so a few runs are enough.
BENCHMARK(WindowDeleteHalfOf10000)->Unit(benchmark::kMillisecond)->Iterations(5);
// Paste from Clipboard of many copied items, and Import of a GIFT file of as many questions:
// each adds the items, lists them and selects every new entry.
void WindowPaste(benchmark::State& state) {
    const int count = int(state.range(0));
    QStringList fields;
    for (int n = 1; n <= count; ++n)
        fields << QString("Pasted question %1").arg(n) << "one"
               << "two"
               << "three"
               << "four"
               << "2"
               << "Review";
    const QString clipboardText = fields.join(ClipboardFieldSeparator);
    DesignerFixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.OpenOn(LargeItemList(10));
        QApplication::clipboard()->setText(clipboardText);
        state.ResumeTiming();
        fixture.designer.findChild<QAction*>("mnuPaste")->trigger();
        benchmark::DoNotOptimize(QuestionListOf(fixture.designer).count());
    }
}
BENCHMARK(WindowPaste)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void WindowImportGift(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath("many.gift");
    QString gift;
    for (int n = 1; n <= count; ++n)
        gift +=
            QString("::Q%1:: Imported question %1 {=right ~wrong one ~wrong two ~wrong three}\n\n").arg(n);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gift.toUtf8()) < 0)
        state.SkipWithError("could not write the GIFT file");
    file.close();
    DesignerFixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.OpenOn(LargeItemList(10));
        fixture.fakes.messages.files.enqueue(FileChoice{path, {}});
        state.ResumeTiming();
        fixture.designer.findChild<QAction*>("mnuImport")->trigger();
        benchmark::DoNotOptimize(QuestionListOf(fixture.designer).count());
    }
}
BENCHMARK(WindowImportGift)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
