// The authoring tools over 10,000 items: a bulk replace + case change + insert pass, Count with a
// pattern, and generating a quiz from a 10,000-line word list. Each is measured on its own and
// through its window, which lets pending events run between entries, drives the progress bar
// and fills a real list widget standing in for the Designer's question list.

#include "BulkEdit.h"
#include "Fakes.h"
#include "FindSearch.h"
#include "ItemContentTags.h"
#include "ListWidgetDesigner.h"
#include "Program.h"
#include "QuizGeneration.h"
#include "ToolsDesigner.h"
#include "frmGenerator.h"
#include "frmTextEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {
constexpr int ItemCount = 10000;

// Questions and the second choice hold a backslash followed by n, two characters, not a line
// break; the review has real CRLF line breaks.
QuizDatabase LargeDatabase() {
    QuizDatabase database;
    database.Items.clear();
    for (int n = 1; n <= ItemCount; ++n) {
        QuizItem item;
        item.QuestionText =
            QString("which animal, number %1, purrs when it is happy\\nand sleeps most of the "
                    "day in a warm place?")
                .arg(n);
        item.Choices = {"the cat", "a dog\\nor wolf", "the concatenated fish", "<static>none of them"};
        item.CorrectChoice = 1;
        item.ReviewsText = "Cats purr.\r\n<separator>\r\nDogs bark.";
        database.Items.append(item);
    }
    return database;
}

// Each line is a term, a tab and a definition with a comma, a semicolon and quotes; lines end in
// LF.
QString WordList() {
    QString list;
    for (int n = 1; n <= ItemCount; ++n)
        list += QString("term%1\ta definition of term %1, with a comma; and a \"quote\"\n").arg(n);
    return list;
}

// The fakes are declared before program and members are built in declaration order, so program
// gets references to objects already constructed.
struct Fixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths("/program")}};
    ListWidgetDesigner designer;

    // The Designer Page is on the screen while the tools work.
    Fixture() {
        random.sequence = {0.1, 0.73, 0.42, 0.95, 0.5};
        // Given a fixed size, so every benchmark lays out the same list area.
        designer.page.resize(400, 500);
        designer.page.show();
    }
};

BulkEditSettings ThreeOperations() {
    BulkEditSettings settings;
    settings.replace = true;
    settings.changeCase = true;
    settings.caseMode = CaseMode::Title;
    settings.insert = true;
    settings.insertText = " (revised)";
    return settings;
}

void BulkPass10000(benchmark::State& state) {
    Fixture fixture;
    const QuizDatabase original = LargeDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        // Copy and list fill are untimed; detach gives this pass its own items, so original stays
        // unedited for the next iteration.
        QuizDatabase database = original;
        database.Items.detach();
        fixture.designer.FillUps(database);
        state.ResumeTiming();
        // Only the three-operation pass is timed.
        const BulkEditOutcome outcome = RunBulkEdit(ThreeOperations(), database, fixture.designer);
        benchmark::DoNotOptimize(outcome.counts.questionItems);
    }
}
BENCHMARK(BulkPass10000)->Unit(benchmark::kMillisecond);

// The same pass from the editor's Execute button: events between entries, the list frozen.
void BulkPassWindow10000(benchmark::State& state) {
    Fixture fixture;
    const QuizDatabase original = LargeDatabase();
    frmTextEditor editor(fixture.program, fixture.designer, &fixture.designer.page);
    for (auto _ : state) {
        state.PauseTiming();
        // Reset from original each iteration, since the previous pass changed the program's
        // database.
        fixture.program.database() = original;
        fixture.program.database().Items.detach();
        fixture.designer.FillUps(fixture.program.database());
        editor.OpenFromDesigner();
        QCoreApplication::processEvents(); // the list's layout after filling it is not the pass
        for (const char* group : {"chkReplace", "chkCase", "chkInsert"})
            editor.findChild<QCheckBox*>(group)->setChecked(true);
        editor.findChild<QLineEdit*>("txtInsert")->setText(" (revised)");
        state.ResumeTiming();
        // Only the Execute click is timed.
        editor.findChild<QPushButton*>("cmdExecute")->click();
        benchmark::DoNotOptimize(fixture.program.database().Item(1).QuestionText.size());
    }
}
BENCHMARK(BulkPassWindow10000)->Unit(benchmark::kMillisecond);

void CountPattern10000(benchmark::State& state) {
    Fixture fixture;
    const QuizDatabase database = LargeDatabase();
    fixture.designer.FillUps(database);
    // Two counts per iteration, one per scope, which is why the entries counter below is 2 ×
    // 10,000 = 20,000.
    const FindQuery questions{"p?rr*", SearchScope::QuestionList, true, false, true};
    const FindQuery choices{"*[0-9a-c]?t*", SearchScope::AnswerChoices, false, false, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountMatches(questions, fixture.designer, database).count);
        benchmark::DoNotOptimize(CountMatches(choices, fixture.designer, database).count);
    }
    state.counters["entries"] = 2.0 * ItemCount;
}
BENCHMARK(CountPattern10000)->Unit(benchmark::kMillisecond);

void Generate10000(benchmark::State& state) {
    // GenerateQuiz gets CRLF line ends here, while the window gets the LF list through its text
    // box.
    const QString source = QString(WordList()).replace('\n', QStringLiteral("\r\n"));
    ScriptedRandom random;
    random.sequence = {0.1, 0.73, 0.42, 0.95, 0.5};
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateQuiz(source, {}, random).entries.size());
}
BENCHMARK(Generate10000)->Unit(benchmark::kMillisecond);

// From "Generate quiz" to the filled list: the progress bar after every entry, events between.
void GenerateWindow10000(benchmark::State& state) {
    Fixture fixture;
    const QString source = WordList();
    frmGenerator generator(fixture.program, fixture.designer, &fixture.designer.page);
    // Runs when the dialog is shown modally: it shows the dialog and fills in the source untimed.
    // It resumes timing only around the Generate click and pauses again before returning.
    fixture.messages.onModal = [&](QDialog& dialog) {
        dialog.show();
        generator.findChild<QPlainTextEdit*>("txtSource")->setPlainText(source);
        state.ResumeTiming();
        generator.findChild<QPushButton*>("cmdGenerate")->click();
        state.PauseTiming();
        return dialog.result();
    };
    for (auto _ : state) {
        // OpenFromDesigner is entered untimed, so opening the dialog is left out; the ResumeTiming
        // after it matches the pause the handler made.
        state.PauseTiming();
        generator.OpenFromDesigner();
        state.ResumeTiming();
        benchmark::DoNotOptimize(fixture.designer.EntryCount());
    }
}
BENCHMARK(GenerateWindow10000)->Unit(benchmark::kMillisecond);
} // namespace

// An existing QT_QPA_PLATFORM is kept; otherwise the windows are drawn offscreen.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown command-line options end the run with exit code 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
