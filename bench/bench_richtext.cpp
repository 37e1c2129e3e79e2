// Parsing and rendering one review page: a 1,150-character text with about 40 tags, the size of
// the longest pages the quiz screen shows. Parsing is reported in bytes of the stored text
// (one byte per character); rendering is a full CLabel render of the page into its image.

#include "CLabel.h"
#include "MarkupParser.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Sentences of a review page, each with a few tags, repeated until the page is long enough.
QString ReviewPage() {
    const QStringList sentences{
        "<b>Photosynthesis</b><>",
        "Plants turn <color=32768><b>light</b></color>, water and carbon dioxide into sugar. ",
        "The green pigment <i><b>chlorophyll</b></i> takes in mostly red and blue light. ",
        "Oxygen is given off as a <color=128>by-product</color> of the reaction.<>",
        "Remember: the light reactions happen in the thylakoid membranes, while the Calvin "
        "cycle runs in the stroma. ",
        "Without enough water the <b>stomata</b> close and the plant stops taking in carbon dioxide. ",
    };
    QString page;
    for (int i = 0; page.size() < 1150; ++i)
        page += sentences[i % sentences.size()];
    return page.left(1150);
}

int TagCount(const QString& page) {
    return int(page.count(u'<'));
}

void ParseReviewPage(benchmark::State& state) {
    const QString page = ReviewPage();
    const TextStyle base;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseMarkup(page, base));
    state.SetBytesProcessed(state.iterations() * page.size());
    state.counters["chars"] = double(page.size());
    state.counters["tags"] = TagCount(page);
}
BENCHMARK(ParseReviewPage)->Repetitions(5)->ReportAggregatesOnly(true);

// The review tray's label: about 560 by 230 pixels, Segoe UI 10 (or the system's sans).
void RenderReviewPage(benchmark::State& state) {
    const QString page = ReviewPage();
    QWidget window;
    window.setFont(QFont("Segoe UI", 10));
    CLabel label("lblReviews", CLabelProperties{}, &window);
    label.resize(560, 230);
    for (auto _ : state)
        label.SetCaption(page);
    state.counters["chars"] = double(page.size());
}
BENCHMARK(RenderReviewPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
