// The Find window through its controls: its opening state, Find Next across the end of the list
// with both answers, "&Ignore Line-breaks" on the searched texts, Count, and the error box.
#include "DatabaseFixtures.h"
#include "FakeProgram.h"
#include "FakeToolsDesigner.h"
#include "FindControl.h"
#include "ManualFolder.h"
#include "UserSession.h"
#include "frmFind.h"
#include "frmManual.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Drives the Find window the way a user would, by typing into txtFind and clicking its controls.
// It runs against a fake Designer that holds four items and records the selection, the current
// row, the centred rows and the last search text. Every slot builds its own Fixture, so each test
// starts from a freshly opened window whose text comes from the Designer's findWhat. Message boxes
// go through the fake program, which records each request and takes its answers from a queue, so
// tests can read back texts, titles, icons and buttons. The metatype declaration lets MsgResult
// serve as a data column.
Q_DECLARE_METATYPE(MsgResult)

namespace {
// Fields are built in declaration order: the temporary folder comes before the fake program that
// takes its path, and the Designer window and fake Designer come before the Find window that takes
// both, so this order must be kept.
struct Fixture {
    QTemporaryDir folder;
    FakeProgram fake{folder.path()};
    QWidget designerWindow;
    FakeToolsDesigner designer;
    frmFind window{fake.program, designer, &designerWindow};

    Fixture() {
        // Rows 0 and 2 hold "apple" in their question and rows 1 and 3 both hold "red" among their
        // choices. Only row 0 has the fourth text, and its CRLF break is what the line-break test
        // searches across.
        fake.program.database().Items = {
            MakeItem("Apple pie", {"apple", "pear", "plum", "fig"}, 1, "Baked\r\nin an oven"),
            MakeItem("Banana", {"yellow", "green", "red", "blue"}, 1),
            MakeItem("Apple juice", {"drink", "food", "toy", "tool"}, 1),
            MakeItem("Cherry", {"red", "small", "stone", "tree"}, 1),
        };
        // ListItems fills the Designer's entries from the database; nothingFound later empties
        // those entries to get an empty list.
        designer.ListItems(fake.program.database());
        designer.owner = &designerWindow;
        // The window opens with this text, which the opening test expects to see in txtFind.
        designer.findWhat = "apple";
        window.OpenFromDesigner();
        // Waiting for activation lets the typed keys and clicks reach the window; a failure only
        // warns, leaving the tests' own checks to report what went wrong.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("Find window not active");
    }
    // Clearing, then typing key by key, makes the window see each text change as a user would, and
    // those changes are what enable or disable cmdFind and cmdCount.
    void Type(const QString& text) {
        auto* box = Find<QLineEdit>(window, "txtFind");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Check boxes take clicks on their box and caption only, at their left.
    void Click(const char* name) {
        QWidget* control = Find(window, name);
        const bool box = qobject_cast<QCheckBox*>(control) != nullptr;
        // At x = 6 the click lands on the indicator; every other control gets QTest's default
        // point, its centre.
        QTest::mouseClick(control, Qt::LeftButton, {}, box ? QPoint(6, control->height() / 2) : QPoint());
    }
    QList<int> Selected() const {
        // The selected rows come back in no fixed order; sorting them lets the tests compare
        // against QList literals.
        QList<int> rows = designer.selected.values();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};
} // namespace

class tst_frmFind : public QObject {
    Q_OBJECT

private slots:
    void opening() {
        Fixture fixture;
        frmFind& window = fixture.window;
        QCOMPARE(window.windowTitle(), QString("Find"));
        QVERIFY(!window.isModal());
        QCOMPARE(Find<QLineEdit>(window, "txtFind")->text(), QString("apple"));
        QVERIFY(Find<QRadioButton>(window, "opSearchIn1")->isChecked());
        for (const char* name : {"chkWholeWord", "chkMatchCase", "chkPattern", "chkIgnoreBreaks"})
            QVERIFY(!Find<QCheckBox>(window, name)->isChecked());
        QVERIFY(Find<QPushButton>(window, "cmdFind")->isDefault());

        // Three spaces trim to nothing, so both buttons go disabled; " x" trims to "x" and enables
        // them again.
        fixture.Type("   ");
        QVERIFY(!Find(window, "cmdFind")->isEnabled());
        QVERIFY(!Find(window, "cmdCount")->isEnabled());
        fixture.Type(" x");
        QVERIFY(Find(window, "cmdCount")->isEnabled());

        // Leaving the box keeps its text in the Designer, for the next time the window opens.
        fixture.Click("cmdCount");
        // Count is clicked only to move focus out of the box; the Designer then holds the text
        // with its leading space kept.
        QCOMPARE(fixture.designer.findWhat, QString(" x"));
        fixture.Click("cmdCancel");
        QVERIFY(!window.isVisible());
    }

    // Whatever was changed before Cancel, Escape or the title bar closed it, the window opens
    // again as at its first opening, with the Designer's last search text.
    void everyOpeningStartsAfresh_data() {
        // Six fixed seeds keep the random runs repeatable from one run to the next.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void everyOpeningStartsAfresh() {
        QFETCH(quint32, seed);
        Fixture fixture;
        frmFind& window = fixture.window;
        const QStringList followTheText{"txtFind", "cmdFind", "cmdCount"};
        const QStringList opening = ControlStates(window, followTheText);
        QRandomGenerator random(seed);
        // Four rounds of 25 random actions each, and each round ends in one of three closings
        // chosen by the seed.
        for (int round = 0; round < 4; ++round) {
            for (int step = 0; step < 25; ++step)
                RandomUserAction(window, random);
            const int closing = random.bounded(3);
            if (closing == 0)
                fixture.Click("cmdCancel");
            else if (closing == 1)
                QTest::keyClick(FocusIn(window), Qt::Key_Escape);
            else
                window.close();
            QVERIFY(!window.isVisible());
            window.OpenFromDesigner();
            // The random actions may have changed findWhat, so the reopened text is compared with
            // the Designer's value and not with "apple".
            QCOMPARE(ControlStates(window, followTheText), opening);
            const QString text = Find<QLineEdit>(window, "txtFind")->text();
            QCOMPARE(text, fixture.designer.findWhat);
            // Both buttons must be enabled exactly when the trimmed text is non-empty.
            QCOMPARE(Find(window, "cmdFind")->isEnabled(), !text.trimmed().isEmpty());
            QCOMPARE(Find(window, "cmdCount")->isEnabled(), !text.trimmed().isEmpty());
        }
    }

    void findNextAcrossTheEnd_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("messages");
        // Both rows expect the end-of-list question first; only No adds the give-up message,
        // titled "Find Next".
        const QString endQuestion =
            "End of the list reached. Do you want to search again from the beginning of the list?";
        QTest::addRow("yes starts at the top again")
            << MsgResult::Yes << QList<int>{0} << QStringList{endQuestion};
        QTest::addRow("no gives up")
            << MsgResult::No << QList<int>{}
            << QStringList{endQuestion, "Cannot find any more occurrence containing the specified keyword."};
    }
    void findNextAcrossTheEnd() {
        QFETCH(MsgResult, answer);
        Fixture fixture;
        // Rows 1 and 3 start selected and neither holds "apple"; after the first Find only row 0
        // is selected, so a Find replaces the selection with the found row.
        fixture.designer.selected = {1, 3};
        // The upper-case text still matches "Apple pie" and "Apple juice" because Match case is
        // off.
        fixture.Type("APPLE");
        fixture.Click("cmdFind");
        QCOMPARE(fixture.Selected(), QList<int>{0});
        QCOMPARE(fixture.designer.currentRow, 0);
        QCOMPARE(fixture.designer.findWhat, QString("APPLE"));
        fixture.Click("cmdFind");
        QCOMPARE(fixture.Selected(), QList<int>{2});
        QCOMPARE(fixture.designer.centred, (QList<int>{0, 2}));
        // While a match still lies ahead, no message is shown.
        QVERIFY(fixture.fake.messages.shown.isEmpty());

        // Row 2 is the last match, so the third Find reaches the end and the queued answer goes to
        // the end question. Yes searches again from the top and selects row 0; No clears the
        // selection and shows the give-up message.
        fixture.fake.messages.answers.enqueue(answer);
        fixture.Click("cmdFind");
        QTEST(fixture.Selected(), "selected");
        QTEST(fixture.fake.messages.texts(), "messages");
        const QList<MessageRequest>& shown = fixture.fake.messages.shown;
        QCOMPARE(shown.first().title, QString("Find"));
        QCOMPARE(shown.first().buttons, MsgButtons::YesNo);
        QCOMPARE(shown.last().title, answer == MsgResult::Yes ? QString("Find") : QString("Find Next"));
    }

    // A search that has found nothing yet gives up at the end whatever the answer.
    void nothingFound() {
        Fixture fixture;
        fixture.Type("kiwi");
        // Yes is queued for the end question, yet with nothing found the search still gives up:
        // two messages appear, the second an Information box.
        fixture.fake.messages.answers.enqueue(MsgResult::Yes);
        fixture.Click("cmdFind");
        QCOMPARE(fixture.fake.messages.shown.size(), 2);
        QCOMPARE(fixture.fake.messages.shown.last().icon, MsgIcon::Information);

        // An empty list: nothing to search, nothing said.
        fixture.designer.entries.clear();
        fixture.Click("cmdFind");
        // The count stays at 2 because the empty list adds no message.
        QCOMPARE(fixture.fake.messages.shown.size(), 2);
    }

    void ignoreLineBreaksInSearchedTexts() {
        Fixture fixture;
        fixture.Type("baked in");
        // opSearchIn3 searches the fourth text, "Baked\r\nin an oven", where "baked in" cannot
        // match across the CRLF.
        Find<QRadioButton>(fixture.window, "opSearchIn3")->click();
        // No answers the end question, so the failed search stops without a second pass.
        fixture.fake.messages.answers.enqueue(MsgResult::No);
        fixture.Click("cmdFind");
        QVERIFY(fixture.Selected().isEmpty());
        // With chkIgnoreBreaks on, the same text finds row 0, and Count finds it once.
        fixture.Click("chkIgnoreBreaks");
        fixture.Click("cmdFind");
        QCOMPARE(fixture.Selected(), QList<int>{0});
        fixture.Click("cmdCount");
        QCOMPARE(fixture.fake.messages.texts().last(), QString("1 tokens found."));
    }

    void count_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("message");
        // "apple" is in the questions of rows 0 and 2, "red" is in the choices of rows 1 and 3,
        // and "oven" is only in row 0's fourth text; the fourth scope refuses to count at all.
        QTest::addRow("questions") << "opSearchIn1"
                                   << "apple"
                                   << "2 tokens found.";
        QTest::addRow("choices") << "opSearchIn2"
                                 << "red"
                                 << "2 tokens found.";
        QTest::addRow("reviews") << "opSearchIn3"
                                 << "oven"
                                 << "1 tokens found.";
        QTest::addRow("everywhere") << "opSearchIn4"
                                    << "apple"
                                    << "This feature is not available for this type of search scope.";
    }
    void count() {
        QFETCH(QString, scope);
        QFETCH(QString, search);
        Fixture fixture;
        fixture.Type(search);
        Find<QRadioButton>(fixture.window, scope)->click();
        fixture.Click("cmdCount");
        // Each scope, including the refused one, gives exactly one box titled "Count".
        QCOMPARE(fixture.fake.messages.shown.size(), 1);
        QTEST(fixture.fake.messages.shown.first().text, "message");
        QCOMPARE(fixture.fake.messages.shown.first().title, QString("Count"));
    }

    void errorIsReported() {
        Fixture fixture;
        // Entry 1 now points at item 12, past the four items, so the choice search fails; the
        // error is shown in a Critical box and the window stays open.
        fixture.designer.entries[1].itemIndex = 12;
        Find<QRadioButton>(fixture.window, "opSearchIn2")->click();
        fixture.Type("tree");
        fixture.Click("cmdFind");
        QCOMPARE(fixture.fake.messages.texts(),
                 QStringList{
                     "An error occurred while trying to find an item. Subscript out of range, #9\r\n\r\n"
                     "Please report this to the author and if possible, include also the report of the last "
                     "known good behavior of the program before the incident. Thank you."});
        QCOMPARE(fixture.fake.messages.shown.first().icon, MsgIcon::Critical);
        QVERIFY(fixture.window.isVisible());
        // Count reports it the same way.
        fixture.Click("cmdCount");
        QCOMPARE(fixture.fake.messages.texts().last(), fixture.fake.messages.texts().first());
    }

    // Help opens the manual at the Find page, in a window of the Find window's own.
    void helpOpensTheFindPage() {
        Fixture fixture;
        // The manual folder must exist under the program's paths before Help is clicked, so that
        // the manual has a page to show.
        WriteManualFolder(fixture.fake.program.services().paths);
        fixture.Click("cmdHelp");
        // findChild finds the manual only if it was created as a child of the Find window.
        auto* manual = fixture.window.findChild<frmManual*>();
        QVERIFY(manual && manual->isVisible());
        QCOMPARE(manual->Browser().source().fileName(), QString("find.html"));
        QVERIFY(fixture.fake.messages.shown.isEmpty());
    }
};

QTEST_MAIN(tst_frmFind)
#include "tst_frmFind.moc"
