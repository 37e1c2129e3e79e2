// Loading and saving a database against the floor of one block read or written and converted
// in one call: how much the record parsing, scrambling and per-text work cost on top.

#include "DatabaseFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

// AtLimits gives each item a 250-character question, four 75-character choices and a
// 1,150-character review, with line breaks in the question and review; Short gives 30 and 8
// characters, and a 20-character review on every third item only.
enum class Shape { AtLimits, Short };

// One per shape, built once by Get and shared by all four measures of that shape.
struct Prepared {
    QuizDatabase database; // Path is the saved file
    // Bytes of the saved file. Each measure reports it per iteration as bytes processed, so Load
    // and Save read as throughput beside their floors. FloorWrite also sizes its buffer with it.
    qint64 fileSize = 0;
    QString allText; // every text of the file, header fields included, back to back
};

// A function-local static, so one temporary folder is made on first use, holds every file of the
// run and is removed when the program exits.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

// Deterministic varied Windows-1252 prose of exactly `length` characters.
QString Prose(int length, int seed, bool lineBreaks) {
    static const QStringList words{"the",  "café", "costs", "5 €",    "naïve",  "Straße", "œuvre",
                                   "quiz", "über", "«oui»", "résumé", "fiancé", "piñata", "Ærø",
                                   "and",  "of",   "which", "answer", "is",     "true"};
    QString text;
    // The loop stops as soon as the text reaches length, so it overshoots by at most one word and
    // its separator, which the 16 spare characters cover.
    text.reserve(length + 16);
    for (int i = seed; text.size() < length; ++i) {
        // Words are picked by (i * 7 + seed) % 20. With seed 0, i = 0 and 1 give "the" and "quiz",
        // so Prose(8, 0, false) builds "the quiz " and truncates it to "the quiz".
        text += words[(i * 7 + seed) % words.size()];
        // With lineBreaks, every twelfth word (i % 12 == 11) is followed by CRLF instead of a
        // space.
        text += (lineBreaks && i % 12 == 11) ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    text.truncate(length);
    return text;
}

QuizDatabase Build(Shape shape) {
    const bool full = shape == Shape::AtLimits;
    QuizDatabase database;
    database.Header.Title = "Benchmark";
    database.Header.Author = "Zoë";
    database.Items.resize(10'000);
    for (int i = 0; i < database.ItemCount(); ++i) {
        QuizItem& item = database.Items[i];
        // Seeds differ per item and per choice (i + n), so neighbouring texts do not start alike.
        item.QuestionText = Prose(full ? 250 : 30, i, full);
        for (int n = 1; n <= 4; ++n)
            item.Choice(n) = Prose(full ? 75 : 8, i + n, false);
        // Cycles 1 to 4: item 0 gets 1, item 5 gets 2.
        item.CorrectChoice = qint16(1 + i % 4);
        item.ReviewsText = full ? Prose(1150, i + 5, true) : (i % 3 == 0 ? Prose(20, i, false) : QString());
    }
    return database;
}

const Prepared& Get(Shape shape) {
    // std::map keeps its elements in place when others are inserted, so a reference returned for
    // one shape stays valid after the other shape is added.
    static std::map<Shape, Prepared> cache;
    auto found = cache.find(shape);
    if (found != cache.end())
        return found->second;
    Prepared prepared;
    prepared.database = Build(shape);
    prepared.database.Path = Folder().filePath(shape == Shape::AtLimits ? "limits.mcv" : "short.mcv");
    // This writes the file every measure of the shape reads; if it fails the run stops, since
    // nothing could be measured.
    if (!WriteDatabaseFile(prepared.database).Ok())
        qFatal("cannot save the benchmark database");
    prepared.fileSize = QFileInfo(prepared.database.Path).size();
    // Header fields come first, then each item's question, choices and review, so FloorWrite can
    // encode the whole text in one call.
    for (const FixedText* field : prepared.database.Header.FieldsInFileOrder())
        prepared.allText += field->Raw();
    for (const QuizItem& item : prepared.database.Items) {
        prepared.allText += item.QuestionText;
        for (const QString& choice : item.Choices)
            prepared.allText += choice;
        prepared.allText += item.ReviewsText;
    }
    return cache.emplace(shape, std::move(prepared)).first->second;
}

void Load(benchmark::State& state, Shape shape) {
    const Prepared& prepared = Get(shape);
    for (auto _ : state) {
        LoadResult result = ReadDatabaseFile(prepared.database.Path);
        if (result.error != DataError::None)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(result);
    }
    // Counted against the file size, not the text size, to match FloorRead.
    state.SetBytesProcessed(state.iterations() * prepared.fileSize);
}

void FloorRead(benchmark::State& state, Shape shape) {
    const Prepared& prepared = Get(shape);
    for (auto _ : state) {
        QFile file(prepared.database.Path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        const QByteArray bytes = file.readAll();
        // The whole file, record bytes included, is decoded in one call; this single read and
        // conversion is the floor Load is set against.
        QStringDecoder decoder("windows-1252");
        QString text = decoder.decode(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * prepared.fileSize);
}

void Save(benchmark::State& state, Shape shape) {
    const Prepared& prepared = Get(shape);
    QuizDatabase database = prepared.database; // shares the texts; only the path differs
    // Saves to its own file, so the prepared file that Load and FloorRead read is never
    // overwritten.
    database.Path = Folder().filePath("save.mcv");
    for (auto _ : state) {
        if (!WriteDatabaseFile(database).Ok())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * prepared.fileSize);
}

void FloorWrite(benchmark::State& state, Shape shape) {
    const Prepared& prepared = Get(shape);
    const QString path = Folder().filePath("floor.mcv");
    for (auto _ : state) {
        // The buffer has the saved file's size, so each iteration writes as many bytes as Save
        // does; the encoder fills it from the start.
        QByteArray bytes(prepared.fileSize, Qt::Uninitialized);
        QStringEncoder encoder("windows-1252");
        encoder.appendToBuffer(bytes.data(), prepared.allText);
        // QSaveFile writes to a temporary file and replaces the target on commit, so every
        // iteration replaces floor.mcv whole.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * prepared.fileSize);
}

} // namespace

int main(int argc, char** argv) {
    using Measure = void (*)(benchmark::State&, Shape);
    const std::pair<const char*, Measure> measures[]{
        {"Load", Load}, {"FloorRead", FloorRead}, {"Save", Save}, {"FloorWrite", FloorWrite}};
    // Shapes are the outer loop, so all four at_limits measures are registered before the short
    // ones, each named like "Load/at_limits".
    for (const auto& [shapeName, shape] :
         {std::pair{"at_limits", Shape::AtLimits}, std::pair{"short", Shape::Short}})
        for (const auto& [name, measure] : measures)
            benchmark::RegisterBenchmark(QByteArray(name).append('/').append(shapeName).constData(), measure,
                                         shape)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime(); // QSaveFile syncs to disk, which CPU time would hide
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
