// The authoring tools over a small database, for the pictures in docs/; not a test.
// Usage: tools_sample editor|find|generator|progress. "progress" holds the generator part of the
// way through a long word list.
#include "DatabaseFixtures.h"
#include "FakeProgram.h"
#include "ListWidgetDesigner.h"
#include "TProgressBar.h"
#include "frmFind.h"
#include "frmGenerator.h"
#include "frmTextEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Four items, the second a True/False one with its last two choices empty; the first question
// carries the literal backslash-n marker.
QuizDatabase Sample() {
    QuizDatabase database;
    database.Items = {
        MakeItem("Which animal purrs\\nwhen it is happy?", {"cat", "dog", "cow", "hen"}, 1),
        MakeItem("Paris is the capital of [ans].", {"France", "Spain", "", ""}, 1, {}, QuizItem::TrueFalse),
        MakeItem("the largest planet of the solar system", {"jupiter", "saturn", "mars", "venus"}, 1),
        MakeItem("Water boils at ___ degrees Celsius at sea level.", {"100", "90", "80", "120"}, 1),
    };
    return database;
}

// One tab-separated term and definition per line: WordList(2) gives "term 1", a tab, "the
// definition of term 1, as exported" and a line feed, then the same for term 2.
QString WordList(int count) {
    QString list;
    for (int n = 1; n <= count; ++n)
        list += QString("term %1\tthe definition of term %1, as exported\n").arg(n);
    return list;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // With no argument the editor is shown.
    const QString which = app.arguments().value(1, "editor");
    FakeProgram fake;
    fake.program.database() = Sample();
    ListWidgetDesigner designer;
    designer.FillUps(fake.program.database());
    designer.page.resize(360, 300);
    designer.page.show();

    frmTextEditor editor(fake.program, designer, &designer.page);
    frmFind find(fake.program, designer, &designer.page);
    frmGenerator generator(fake.program, designer, &designer.page);
    // Runs in place of a modal dialog: the dialog is shown and the application's event loop runs
    // inside, returning its exit code. For "progress" the source gets 40000 lines, and the
    // Generate click is queued with a zero timer so it fires only once that loop is running.
    fake.messages.onModal = [&](QDialog& dialog) {
        dialog.show();
        if (which == "progress") {
            generator.findChild<QPlainTextEdit*>("txtSource")->setPlainText(WordList(40000));
            QTimer::singleShot(0, generator.findChild<QPushButton*>("cmdGenerate"), &QPushButton::click);
        } else {
            generator.findChild<QPlainTextEdit*>("txtSource")
                ->setPlainText("cat\tA small animal that purrs\ndog\tA loyal pet that barks\n"
                               "cow\tA farm animal that gives milk\n");
        }
        return app.exec();
    };

    if (which == "editor") {
        editor.OpenFromDesigner();
        editor.findChild<QCheckBox*>("chkReplace")->setChecked(true);
        editor.findChild<QCheckBox*>("chkCase")->setChecked(true);
        editor.findChild<QCheckBox*>("chkApply1")->setChecked(false);
    } else if (which == "find") {
        // The find text is put on the designer before the window opens from it.
        designer.SetFindWhat("c?t");
        find.OpenFromDesigner();
        find.findChild<QCheckBox*>("chkPattern")->setChecked(true);
        find.findChild<QCheckBox*>("chkWholeWord")->setChecked(true);
    } else {
        if (which == "progress") {
            // Hold the generation once the fill reaches the caption, for the picture.
            auto* poll = new QTimer(&app);
            // Checks every 5 ms whether the bar's fill has reached 45% of its width, e.g. 90 on a
            // 200-pixel bar. hold.exec never returns because nothing quits it, so the work that
            // let this timer fire does not go on, while events are still handled and the window
            // keeps drawing.
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                const auto* bar = generator.findChild<TProgressBar*>("ProgressBar");
                if (!bar->isVisible() || bar->Value() < bar->width() * 45 / 100)
                    return;
                poll->stop();
                QEventLoop hold;
                hold.exec();
            });
            poll->start(5);
        }
        // This branch returns without calling app.exec; the event loop it runs in is the one
        // started inside onModal.
        generator.OpenFromDesigner();
        return 0;
    }
    // The editor and find windows keep running in this event loop.
    return app.exec();
}
