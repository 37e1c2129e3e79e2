// The Quiz Generator through its controls: a generation from a small word list with the progress
// form, a flash-card export, the refusals and the delimiter warning, the unsaved-changes
// question, stopping, a failure part of the way, the delimiter options, drops and the help.
#include "DatabaseFixtures.h"
#include "FakeToolsDesigner.h"
#include "Fakes.h"
#include "FindControl.h"
#include "Program.h"
#include "QuizGeneration.h"
#include "TProgressBar.h"
#include "UserSession.h"
#include "frmGenerator.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Drives the Quiz Generator window as a user would, against a Program built from fakes for
// messages, sound, clock, random draws, settings and launching, and a fake Designer seeded with
// the three-item sample database. Opening the window goes through the messages fake's onModal
// hook, which shows the dialog, runs the test's user function while it is open, then clicks Close
// if it is still visible and returns the dialog's result. Generate builds on that: it sets user to
// paste a source and click "Generate quiz" before opening. HookedRandom lets a test watch or break
// into generation between draws. The metatype declaration lets MsgResult serve as a data column.
Q_DECLARE_METATYPE(MsgResult)

namespace {
// The random source with a hook after every draw: three draws a generated item.
class HookedRandom : public ScriptedRandom {
public:
    // Counts every draw from the fixture's start, so draw 3 ends the first item and draw 4 begins
    // the second; stopping and failurePartOfTheWay depend on these numbers.
    int draws = 0;
    std::function<void()> afterDraw;

    double Next() override {
        // The draw is taken and counted before the hook runs, so a hook that throws still leaves
        // the sequence advanced and draws raised.
        const double r = ScriptedRandom::Next();
        ++draws;
        if (afterDraw)
            afterDraw();
        return r;
    }
};

struct Fixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    HookedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    // Every fake is declared before Program and the window that use them; these members are built
    // in declaration order, so the order must be kept.
    Program program{{messages, sound, clock, random, store, launcher, AppPaths("/program")}};
    QWidget designerWindow;
    FakeToolsDesigner designer;
    frmGenerator window{program, designer, &designerWindow};
    std::function<void()> user; // the user's part while the window is open

    Fixture() {
        program.database() = SampleDatabase("/program/MCV Files/capitals.mcv");
        designer.ListItems(program.database());
        designer.owner = &designerWindow;
        // Stands in for the window's modal run: the test acts through user while the dialog is
        // open, and any window user leaves open is closed with Close, so OpenFromDesigner always
        // returns.
        messages.onModal = [this](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowActive(&dialog))
                qWarning("generator not active");
            if (user)
                user();
            if (dialog.isVisible())
                Click("cmdClose");
            return dialog.result();
        };
    }
    void Click(const char* name) { QTest::mouseClick(Find(window, name), Qt::LeftButton); }
    void Type(const QString& source) { Find<QPlainTextEdit>(window, "txtSource")->setPlainText(source); }
    // Opens the window, pastes the source and clicks "Generate quiz".
    void Generate(const QString& source, const std::function<void()>& before = {}) {
        // user stays set after Generate returns, so it copies source and before; a later
        // OpenFromDesigner that does not reset user pastes and generates again.
        user = [this, source, before] {
            if (before)
                before();
            Type(source);
            Click("cmdGenerate");
        };
        window.OpenFromDesigner();
    }
    QStringList Questions() {
        QStringList questions;
        // Question texts in database order, used to compare whole generations at once.
        for (const QuizItem& item : program.database().Items)
            questions.append(item.QuestionText);
        return questions;
    }
};
} // namespace

class tst_frmGenerator : public QObject {
    Q_OBJECT

private slots:
    void smallWordList() {
        Fixture fixture;
        // In the existing comment's trace, the draws 0, 0.9 and 0.5 over the three words left for
        // Cat, namely Dog, Cow and Hen, give Dog, then Hen, then Cow.
        fixture.random.sequence = {0.0, 0.9, 0.5};
        QStringList progress;
        auto* bar = Find<TProgressBar>(fixture.window, "ProgressBar");
        // At each draw the window title is recorded and the bar must fill the whole window from
        // the origin, so during generation the window is its progress form.
        fixture.random.afterDraw = [&] {
            progress.append(fixture.window.windowTitle());
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->pos(), QPoint(0, 0));
            QCOMPARE(fixture.window.size(), bar->size());
        };
        // Spaces around words and definitions are trimmed and first letters are raised: "  Dog \t
        // a loyal pet" gives "Dog" and "A loyal pet", and "hen" becomes "Hen".
        fixture.Generate("Cat\tA small pet\n  Dog \t a loyal pet\nCow\tgives milk\nhen\tlays eggs\n");

        const QuizDatabase& database = fixture.program.database();
        QCOMPARE(database.ItemCount(), 4);
        // The words left after the item's own: draws 0, 0.9, 0.5 pick the first of three, the last
        // of two and the one left.
        QCOMPARE(database.Item(1), MakeItem("A small pet", {"Cat", "Dog", "Hen", "Cow"}, 1));
        QCOMPARE(database.Item(2), MakeItem("A loyal pet", {"Dog", "Cat", "Hen", "Cow"}, 1));
        // For Hen the words left are Cat, Dog and Cow: 0 takes Cat, 0.9 takes Cow, the last of Dog
        // and Cow, and Dog is left.
        QCOMPARE(database.Item(4), MakeItem("Lays eggs", {"Hen", "Cat", "Cow", "Dog"}, 1));
        QCOMPARE(
            fixture.designer.entries,
            (QList<ListEntry>{{"A small pet", 1}, {"A loyal pet", 2}, {"Gives milk", 3}, {"Lays eggs", 4}}));
        QCOMPARE(fixture.designer.countLabel, QString("Question &List (4):"));
        QCOMPARE(fixture.designer.currentRow, 0);
        // Twelve titles come from four items at three draws each.
        QCOMPARE(progress, QStringList(12, "Please wait"));
        QCOMPARE(bar->Text(), QString("Generating 4 of 4"));
        // A full bar has a value equal to its width in pixels.
        QCOMPARE(bar->Value(), bar->width());
        // One generation reseeds the random source once.
        QCOMPARE(fixture.random.reseeds, 1);
        // A new, untitled database with unsaved changes; the Save caption stays as it is.
        QVERIFY(fixture.program.document().IsModified());
        QVERIFY(fixture.designer.saveEnabled && !fixture.designer.saveStarred);
        QVERIFY(database.Path.isEmpty());
        QCOMPARE(database.Header.Title.Raw(), QString(45, ' '));
        QCOMPARE(database.Header.Author.Trimmed(), QString());
        QVERIFY(!fixture.window.isVisible());
        QVERIFY(!bar->isVisible());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void progressEndsOnTheLastEntry_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("entries");
        // The stray line has no tab, yet it still counts as a fifth entry and a fifth item. The
        // long list has more entries than the bar has pixels; in both cases the caption must reach
        // the last entry and the bar must end full.
        QTest::addRow("last entry skipped") << "a\t1\nb\t2\nc\t3\nd\t4\nstray line" << 5;
        QString longList;
        for (int n = 1; n <= 1500; ++n)
            longList += QString("w%1\td%1\n").arg(n);
        QTest::addRow("more entries than the bar has pixels") << longList << 1500;
    }
    void progressEndsOnTheLastEntry() {
        QFETCH(QString, source);
        QFETCH(int, entries);
        Fixture fixture;
        fixture.Generate(source);
        const auto* bar = Find<TProgressBar>(fixture.window, "ProgressBar");
        QCOMPARE(bar->Text(), ProgressCaption(entries - 1, entries));
        QCOMPARE(bar->Value(), bar->width());
        QCOMPARE(fixture.program.database().ItemCount(), entries);
    }

    // A word list as flash-card sites export it: term, tab, definition, one pair a line; the
    // definitions hold commas, semicolons and quotes, and the file ends with a line break.
    void flashCardExport() {
        Fixture fixture;
        // Item 1 picks from the four other words: 0.99 takes ATP, the last of four; 0.51 takes
        // Osmosis, the second of the three left; and 0.0 takes Mitochondria, the first of the last
        // two.
        fixture.random.sequence = {0.99, 0.51, 0.0, 0.26};
        fixture.Generate(
            "photosynthesis\tThe process by which green plants use sunlight, water, and carbon "
            "dioxide to make food; oxygen is released.\n"
            "mitochondria\t\"Powerhouse of the cell\"; site of cellular respiration\n"
            "osmosis\tdiffusion of water across a membrane, from low to high solute concentration\n"
            "enzyme\ta protein that speeds up a reaction (a \"catalyst\"), e.g. amylase\n"
            "ATP\tAdenosine triphosphate; the cell's \"energy currency\"\n");

        // Definitions keep their commas, semicolons and quotes; only the first letter is raised,
        // so "diffusion" becomes "Diffusion" while a leading quote and "ATP" stay as they are.
        QCOMPARE(
            fixture.Questions(),
            (QStringList{"The process by which green plants use sunlight, water, and carbon dioxide to make "
                         "food; oxygen is released.",
                         "\"Powerhouse of the cell\"; site of cellular respiration",
                         "Diffusion of water across a membrane, from low to high solute concentration",
                         "A protein that speeds up a reaction (a \"catalyst\"), e.g. amylase",
                         "Adenosine triphosphate; the cell's \"energy currency\""}));
        const QStringList words{"Photosynthesis", "Mitochondria", "Osmosis", "Enzyme", "ATP"};
        for (int number = 1; number <= 5; ++number) {
            const QuizItem& item = fixture.program.database().Item(number);
            QCOMPARE(item.Choice(1), words[number - 1]);
            // Beyond item 1 the other choices are not pinned; they only have to come from the word
            // list.
            for (int choice = 2; choice <= 4; ++choice)
                QVERIFY2(words.contains(item.Choice(choice)), qPrintable(item.Choice(choice)));
        }
        QCOMPARE(fixture.program.database().Item(1).Choices,
                 (std::array<QString, 4>{"Photosynthesis", "ATP", "Osmosis", "Mitochondria"}));
        QCOMPARE(fixture.designer.countLabel, QString("Question &List (5):"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void refusals_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("customBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addRow("no text") << "   "
                                 << ""
                                 << "You haven't added any text to generate from."
                                 << "txtSource";
        // "cat" and "CAT" are one word to a student, and a blank word is none.
        QTest::addRow("too few different words")
            << "cat\tpet\ndog\tpet\nCAT\tanimal\n\tnothing\ndog\tagain"
            << ""
            << "The text holds only 2 different word(s), but every question needs its answer and three other "
               "different words as choices. Add more words and definitions (at least 4 different words), or "
               "check the delimiters you chose."
            << "txtSource";
        QTest::addRow("empty custom word-definition delimiter")
            << "a\tb"
            << "opWordDef2"
            << "The Custom delimiter you chose is empty, so the text cannot be divided. Type the delimiter "
               "in its "
               "box, then click \"Custom\" again."
            << "txtWordDef";
        QTest::addRow("empty custom definition-word delimiter")
            << "a\tb"
            << "opDefWord2"
            << "The Custom delimiter you chose is empty, so the text cannot be divided. Type the delimiter "
               "in its "
               "box, then click \"Custom\" again."
            << "txtDefWord";
    }
    void refusals() {
        QFETCH(QString, source);
        QFETCH(QString, customBox);
        QFETCH(QString, focus);
        Fixture fixture;
        // The database is marked modified, yet only the refusal is shown, so the refusal comes
        // before any unsaved-changes question.
        fixture.program.document().SetModified(true);
        const QuizDatabase before = fixture.program.database();
        QString focused;
        // The focused control is read while the window is still open, because onModal closes it
        // afterwards.
        fixture.user = [&] {
            if (!customBox.isEmpty()) {
                // Clearing the box before clicking its option leaves that custom delimiter empty,
                // since the box is read when the option is clicked.
                Find<QLineEdit>(fixture.window, customBox == "opWordDef2" ? "txtWordDef" : "txtDefWord")
                    ->clear();
                Find<QRadioButton>(fixture.window, customBox)->click();
            }
            fixture.Type(source);
            fixture.Click("cmdGenerate");
            QVERIFY(fixture.window.isVisible());
            focused = QApplication::focusWidget()->objectName();
        };
        fixture.window.OpenFromDesigner();

        QFETCH(QString, message);
        QCOMPARE(fixture.messages.texts(), QStringList{message});
        QCOMPARE(fixture.messages.shown.first().title, QString("Quiz Generator"));
        QCOMPARE(focused, focus);
        // A refusal changes nothing: same items and path, the Designer still lists the three
        // sample entries, and no save command is run.
        QCOMPARE(fixture.program.database().Items, before.Items);
        QCOMPARE(fixture.program.database().Path, before.Path);
        QCOMPARE(fixture.designer.entries.size(), 3);
        QCOMPARE(fixture.designer.saveCommands, 0);
    }

    // Generation goes on after the warning: one empty item per entry, none listed.
    void sourceWithoutDelimiters() {
        Fixture fixture;
        // Four lines without a tab make four entries; each yields a default QuizItem, and none of
        // them is listed or selected.
        fixture.Generate("one\ntwo\nthree\nfour");
        QCOMPARE(
            fixture.messages.texts(),
            QStringList{"The source text you provided below does not contain one/any of your defined "
                        "delimiters. If you proceed with this, you may not get the result you want and/or it "
                        "may even cause an error."});
        QCOMPARE(fixture.program.database().Items, QList<QuizItem>(4));
        QVERIFY(fixture.designer.entries.isEmpty());
        QCOMPARE(fixture.designer.countLabel, QString("Question &List (0):"));
        QCOMPARE(fixture.designer.selectionHandlings, 0);
    }

    void unsavedChanges_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<int>("saveCommands");
        QTest::addColumn<bool>("generated");
        // No discards the changes and generates. Yes runs the Designer's save once, and generation
        // goes ahead only if that save succeeds.
        QTest::addRow("no") << MsgResult::No << true << 0 << true;
        QTest::addRow("yes, saved") << MsgResult::Yes << true << 1 << true;
        QTest::addRow("yes, not saved") << MsgResult::Yes << false << 1 << false;
    }
    void unsavedChanges() {
        QFETCH(MsgResult, answer);
        QFETCH(bool, saveSucceeds);
        Fixture fixture;
        fixture.program.document().SetModified(true);
        fixture.designer.saveSucceeds = saveSucceeds;
        fixture.messages.answers.enqueue(answer);
        fixture.Generate("sun\tstar\nmoon\tsatellite\nmars\tplanet\nhalley\tcomet");
        const MessageRequest& question = fixture.messages.shown.first();
        QCOMPARE(question.text,
                 QString("You haven't saved the changes made to the current database. Do you want "
                         "to save it now?\r\nIf you choose NO, all your modifications will be lost."));
        QCOMPARE(question.icon, MsgIcon::Exclamation);
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QTEST(fixture.designer.saveCommands, "saveCommands");
        // If generation did not run, the sample database stays with its path set, so the
        // empty-path check also tells whether a generation happened.
        QTEST(fixture.Questions() == (QStringList{"Star", "Satellite", "Planet", "Comet"}), "generated");
        QTEST(fixture.program.database().Path.isEmpty(), "generated");
    }

    void stopping_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("listed");
        QTest::addRow("no goes on") << MsgResult::No << QStringList{"1", "2", "3", "4"} << 4;
        // No carries on to all four items. Yes keeps item 1, leaves the other three blank and
        // lists only the one.
        QTest::addRow("yes keeps the items made") << MsgResult::Yes << QStringList{"1", "", "", ""} << 1;
    }
    void stopping() {
        QFETCH(MsgResult, answer);
        Fixture fixture;
        fixture.messages.answers.enqueue(answer);
        // Closing while the first item is made: the question comes before the second.
        fixture.random.afterDraw = [&] {
            if (fixture.random.draws == 3)
                QTimer::singleShot(0, &fixture.window, [&] { fixture.window.close(); });
        };
        fixture.Generate("a\t1\nb\t2\nc\t3\nd\t4");

        const MessageRequest& question = fixture.messages.shown.first();
        QCOMPARE(question.text, QString("Stop generating quiz?"));
        QCOMPARE(question.title, QString("Please wait"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QTEST(fixture.Questions(), "questions");
        QFETCH(int, listed);
        QCOMPARE(fixture.designer.entries.size(), listed);
        QCOMPARE(fixture.designer.countLabel, QString("Question &List (%1):").arg(listed));
        // Whichever answer is given, the window closes, the first row is current, and the new
        // database stays modified and untitled.
        QCOMPARE(fixture.designer.currentRow, 0);
        QVERIFY(fixture.program.document().IsModified());
        QVERIFY(fixture.program.database().Path.isEmpty());
        QVERIFY(!fixture.window.isVisible());
    }

    void failurePartOfTheWay() {
        Fixture fixture;
        // Memory runs out while the second item is made.
        fixture.random.afterDraw = [&] {
            // Throwing from the first draw of item 2 leaves item 1 complete. The error box
            // follows, the list shows only item 1 with no current row, and the count caption goes
            // without a number.
            if (fixture.random.draws == 4)
                throw std::bad_alloc();
        };
        fixture.Generate("a\t1\nb\t2\nc\t3\nd\t4");
        QCOMPARE(fixture.messages.texts(),
                 QStringList{
                     "An error occured while generating quiz. Please recheck the text data and make sure it "
                     "is properly formatted according to the options you set.\r\n\r\nError ID: #14\"."});
        QCOMPARE(fixture.messages.shown.first().icon, MsgIcon::Critical);
        QCOMPARE(fixture.Questions(), (QStringList{"1", "", "", ""}));
        QCOMPARE(fixture.designer.entries, (QList<ListEntry>{{"1", 1}}));
        QCOMPARE(fixture.designer.countLabel, QString("Question &List"));
        QCOMPARE(fixture.designer.currentRow, -1);
        QVERIFY(fixture.program.document().IsModified());
        QVERIFY(fixture.designer.saveEnabled);
        QVERIFY(fixture.program.database().Path.isEmpty());
        QVERIFY(!fixture.window.isVisible());
        QVERIFY(!Find(fixture.window, "ProgressBar")->isVisible());
    }

    void delimiterOptions() {
        Fixture fixture;
        // With opWordDef1 and opDefWord1 this source splits at commas inside an entry and at
        // semicolons between entries.
        fixture.Generate("cat,pet;dog,animal;cow,farm animal;hen,bird", [&] {
            Find<QRadioButton>(fixture.window, "opWordDef1")->click();
            Find<QRadioButton>(fixture.window, "opDefWord1")->click();
        });
        QCOMPARE(fixture.Questions(), (QStringList{"Pet", "Animal", "Farm animal", "Bird"}));

        // A custom box is read when its option is clicked; the default custom entry delimiter is a
        // blank line, so single line breaks stay inside an entry. The generated items are not
        // saved before the next generation replaces them.
        fixture.messages.answers.enqueue(MsgResult::No);
        fixture.Generate("big cat\n(wild)-lives\nin Africa=now\n\nx-y\n\nz-w\n\nv-u", [&] {
            Find<QRadioButton>(fixture.window, "opWordDef2")->click();
            Find<QLineEdit>(fixture.window, "txtWordDef")->setText("=");
            Find<QRadioButton>(fixture.window, "opDefWord2")->click();
        });
        // The "=" set after opWordDef2 was clicked is not used, so the first entry splits at its
        // first "-". Its word keeps the inner break as CRLF, while the break in its question text
        // becomes "|".
        QCOMPARE(fixture.Questions(), (QStringList{"Lives|in Africa=now", "Y", "W", "U"}));
        QCOMPARE(fixture.program.database().Item(1).Choice(1), QString("Big cat\r\n(wild)"));

        // Opening again starts with a tab and a new line, whatever the boxes held.
        fixture.messages.answers.enqueue(MsgResult::No);
        fixture.Generate("sun\tstar\nmoon\tsatellite\nmars\tplanet\nhalley\tcomet");
        QCOMPARE(fixture.Questions(), (QStringList{"Star", "Satellite", "Planet", "Comet"}));
        // Reopening checks opWordDef0 again and puts "-" back into txtWordDef, even though "=" was
        // set in it.
        QVERIFY(Find<QRadioButton>(fixture.window, "opWordDef0")->isChecked());
        QCOMPARE(Find<QLineEdit>(fixture.window, "txtWordDef")->text(), QString("-"));
    }

    // Whatever was changed before Close, Escape or the title bar closed it, and after a generation
    // that turned the window into its progress form, the generator opens as at its first opening
    // and divides a source at tabs and new lines.
    void everyOpeningStartsAfresh_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void everyOpeningStartsAfresh() {
        QFETCH(quint32, seed);
        Fixture fixture;
        QStringList opening;
        // The first opening only records the control states that every later opening is compared
        // against.
        fixture.user = [&] { opening = ControlStates(fixture.window); };
        fixture.window.OpenFromDesigner();
        QRandomGenerator random(seed);
        for (int round = 0; round < 4; ++round) {
            fixture.user = [&] {
                QCOMPARE(ControlStates(fixture.window), opening);
                for (int step = 0; step < 30; ++step)
                    RandomUserAction(fixture.window, random);
                const int closing = random.bounded(3);
                if (closing == 0)
                    fixture.Click("cmdClose");
                else if (closing == 1)
                    QTest::keyClick(FocusIn(fixture.window), Qt::Key_Escape);
                else
                    fixture.window.close();
                QVERIFY(!fixture.window.isVisible());
            };
            fixture.window.OpenFromDesigner();
            // In round 2 a real generation follows in the same window, turning it into its
            // progress form, and the next round's opening must still match the recorded states.
            if (round == 2) {
                fixture.Generate("a\t1\nb\t2\nc\t3\nd\t4\n");
                QCOMPARE(fixture.Questions(), (QStringList{"1", "2", "3", "4"}));
            }
        }
        // A last opening checks the state left by the fourth round.
        fixture.user = [&] { QCOMPARE(ControlStates(fixture.window), opening); };
        fixture.window.OpenFromDesigner();
    }

    // The two-line "Generate quiz" button keeps clear of the source box and inside the window, also
    // when the window comes back from its progress form.
    void layoutKeepsControlsApart() {
        Fixture fixture;
        const auto check = [&] {
            auto* button = Find<QPushButton>(fixture.window, "cmdGenerate");
            QWidget* source = Find(fixture.window, "txtSource");
            QVERIFY(button->height() >= button->sizeHint().height());
            QVERIFY(!button->geometry().intersects(source->geometry()));
            const QRect inWindow(button->mapTo(&fixture.window, QPoint(0, 0)), button->size());
            QVERIFY(fixture.window.rect().contains(inWindow));
        };
        // Checked once before any generation and once after one, when the window has already been
        // its progress form.
        fixture.user = check;
        fixture.window.OpenFromDesigner();
        fixture.Generate("a\t1\nb\t2\nc\t3\nd\t4");
        fixture.user = check;
        fixture.window.OpenFromDesigner();
    }

    void drops() {
        Fixture fixture;
        fixture.user = [&] {
            auto* source = Find<QPlainTextEdit>(fixture.window, "txtSource");
            source->setPlainText("old text");
            const auto drop = [&](QMimeData& data) {
                // Drag-enter decides whether a drop is taken. A file URL is refused, HTML is
                // accepted but leaves the text unchanged, and plain text replaces the whole text
                // instead of being inserted at the drop point.
                QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(source->viewport(), &enter);
                if (!enter.isAccepted())
                    return false;
                QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(source->viewport(), &dropped);
                return true;
            };
            QMimeData files;
            files.setUrls({QUrl::fromLocalFile("/tmp/words.txt")});
            QVERIFY(!drop(files));
            QMimeData rich;
            rich.setHtml("<b>cat</b>");
            QVERIFY(drop(rich));
            QCOMPARE(source->toPlainText(), QString("old text"));
            QMimeData plain;
            plain.setText("cat\tpet");
            QVERIFY(drop(plain));
            QCOMPARE(source->toPlainText(), QString("cat\tpet"));
        };
        fixture.window.OpenFromDesigner();
    }

    void help() {
        Fixture fixture;
        fixture.user = [&] {
            QCOMPARE(Find<QPushButton>(fixture.window, "cmdGenerate")->text(),
                     QString("Generate quiz\nand close form"));
            fixture.Click("cmdHelp");
        };
        fixture.window.OpenFromDesigner();
        const QList<MessageRequest>& shown = fixture.messages.shown;
        // Help shows two boxes in turn: first the delimiter help, then the common mistakes.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, QString("Help"));
        QVERIFY(shown[0].text.startsWith("\"Word-Definition delimiter\" is a character(s)"));
        QCOMPARE(shown[1].title, QString("Common Mistakes to Avoid"));
        QVERIFY(shown[1].text.endsWith("edit that later in the text editor."));
        // Closing when nothing is being generated asks nothing.
        QVERIFY(!fixture.window.isVisible());
    }
};

QTEST_MAIN(tst_frmGenerator)
#include "tst_frmGenerator.moc"
