// The Advanced Text Editor through its controls: "Nothing to edit.", the opening state and the
// group switches, the position box, the exclusion list's tidying, the checks before a pass, one
// whole pass with its summary, and a pass that stops on an error.
#include "DatabaseFixtures.h"
#include "FakeProgram.h"
#include "FakeToolsDesigner.h"
#include "FindControl.h"
#include "UserSession.h"
#include "frmTextEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {
// Each test builds its own Fixture. The members are initialised in the order they are declared, so
// fake, designerWindow and designer already exist when window is built from them.
struct Fixture {
    FakeProgram fake;
    QWidget designerWindow;
    FakeToolsDesigner designer;
    frmTextEditor window{fake.program, designer, &designerWindow};

    Fixture() {
        // Item 1 holds a literal backslash-n in its question and in its first choice, and item 2
        // holds none. A replace pass over these two items therefore counts one question and one
        // choice, as wholePass expects.
        fake.program.database().Items = {
            MakeItem("one\\ntwo", {"a\\nb", "c", "d", "e"}, 1),
            MakeItem("plain", {"f", "g", "h", "i"}, 2),
        };
        // Fills designer.entries from the database. nothingToEdit clears them to reach the empty
        // case, and passStoppedByAnError appends one entry that matches no item.
        designer.ListItems(fake.program.database());
        // Messages record this owner, and nothingToEdit checks that the "Nothing to edit." box
        // belongs to designerWindow.
        designer.owner = &designerWindow;
    }
    void Open() {
        window.OpenFromDesigner();
        // The Focused() checks need the editor to be the active window. If it never becomes
        // active, this only warns, so the later focus comparisons are the ones that fail.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("editor not active");
    }
    // Check boxes take clicks on their box and caption only, at their left.
    void Click(const char* name) {
        QWidget* control = Find(window, name);
        // Any other widget gets a null point, which QTest clicks at the widget's centre. Check
        // boxes and radio buttons are clicked 6 pixels in from the left, halfway down.
        const bool box = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        QTest::mouseClick(control, Qt::LeftButton, {}, box ? QPoint(6, control->height() / 2) : QPoint());
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

// Compares the Base palette colour with white. openingAndSwitches uses this to see txtReplace1 go
// from not white while its group is off to white once it is on.
bool White(QWidget* box) {
    return box->palette().color(QPalette::Base) == QColor(Qt::white);
}
} // namespace

class tst_frmTextEditor : public QObject {
    Q_OBJECT

private slots:
    // With no entries, OpenFromDesigner never shows the window. It only puts up one message titled
    // "Text Editor".
    void nothingToEdit() {
        Fixture fixture;
        fixture.designer.entries.clear();
        fixture.window.OpenFromDesigner();
        QVERIFY(!fixture.window.isVisible());
        QCOMPARE(fixture.fake.messages.texts(), QStringList{"Nothing to edit."});
        QCOMPARE(fixture.fake.messages.shown.first().title, QString("Text Editor"));
        QCOMPARE(fixture.fake.messages.shown.first().owner, &fixture.designerWindow);
    }

    void openingAndSwitches() {
        Fixture fixture;
        fixture.Open();
        frmTextEditor& window = fixture.window;
        QCOMPARE(window.windowTitle(), QString("Advanced Text Editor"));
        QVERIFY(!window.isModal());
        // The default search text is the two characters backslash and n, not a line break.
        QCOMPARE(Find<QLineEdit>(window, "txtReplace1")->text(), QString("\\n"));
        QCOMPARE(Find<QComboBox>(window, "cboReplaceWith")->currentText(), QString("[newline]"));
        QCOMPARE(Find<QComboBox>(window, "cboCase")->currentText(), QString("Sentence case."));
        QCOMPARE(Find<QPlainTextEdit>(window, "txtExclude")->toPlainText(),
                 QString("a, an, of, in, on, at, is, am, are"));
        QVERIFY(Find<QCheckBox>(window, "chkIgnoreCase")->isChecked());
        QVERIFY(Find<QPushButton>(window, "cmdExecute")->isDefault());
        // Before any group switch is on, every control inside the groups is disabled.
        const QStringList inside{"txtReplace1",  "cboReplaceWith", "chkIgnoreCase", "chkMatching",
                                 "cboCase",      "chkEnableEx",    "txtExclude",    "opInsertPos0",
                                 "opInsertPos1", "txtInsertPos",   "txtInsert"};
        for (const QString& name : inside)
            QVERIFY2(!Find(window, name)->isEnabled(), qPrintable(name));
        QVERIFY(!White(Find(window, "txtReplace1")));

        fixture.Click("chkReplace");
        QVERIFY(Find(window, "txtReplace1")->isEnabled());
        QVERIFY(White(Find(window, "txtReplace1")));
        QCOMPARE(fixture.Focused()->objectName(), QString("txtReplace1"));
        auto* with = Find<QComboBox>(window, "cboReplaceWith");
        with->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick.
        // The signal is emitted by hand so the editor reacts, and the combo's text is then
        // expected to be empty.
        emit with->activated(2);
        QCOMPARE(with->currentText(), QString());

        // The exclusion list follows its own switch, and switching the group off turns it off.
        fixture.Click("chkCase");
        QCOMPARE(fixture.Focused()->objectName(), QString("cboCase"));
        QVERIFY(!Find(window, "txtExclude")->isEnabled());
        fixture.Click("chkEnableEx");
        QVERIFY(Find(window, "txtExclude")->isEnabled());
        QCOMPARE(fixture.Focused()->objectName(), QString("txtExclude"));
        // While focus is in the exclusion list, Execute stops being the default button. Switching
        // the case group off clears chkEnableEx and makes Execute the default again.
        QVERIFY(!Find<QPushButton>(window, "cmdExecute")->isDefault());
        fixture.Click("chkCase");
        QVERIFY(!Find<QCheckBox>(window, "chkEnableEx")->isChecked());
        QVERIFY(!Find(window, "txtExclude")->isEnabled());
        QVERIFY(!Find(window, "cboCase")->isEnabled());
        QVERIFY(Find<QPushButton>(window, "cmdExecute")->isDefault());

        // The position box follows "Custom &Value" while the group is on.
        fixture.Click("chkInsert");
        QCOMPARE(fixture.Focused()->objectName(), QString("txtInsert"));
        QVERIFY(!Find(window, "txtInsertPos")->isEnabled());
        fixture.Click("opInsertPos1");
        QVERIFY(Find(window, "txtInsertPos")->isEnabled());
        QCOMPARE(fixture.Focused()->objectName(), QString("txtInsertPos"));
        fixture.Click("chkInsert");
        QVERIFY(!Find(window, "txtInsertPos")->isEnabled());
        // opInsertPos1 stays checked while the group is off. Switching the group back on enables
        // the position box again, but focus goes to txtInsert rather than to the position box.
        fixture.Click("chkInsert");
        QVERIFY(Find(window, "txtInsertPos")->isEnabled());
        QCOMPARE(fixture.Focused()->objectName(), QString("txtInsert"));

        // Escape closes; opening again starts from the opening state.
        QTest::keyClick(Find(window, "txtInsert"), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        fixture.Open();
        QVERIFY(!Find<QCheckBox>(window, "chkInsert")->isChecked());
        QVERIFY(!Find(window, "txtInsertPos")->isEnabled());
        // The reopened editor has the insert group off and the first position option chosen, not
        // the choices made before Escape.
        QVERIFY(Find<QRadioButton>(window, "opInsertPos0")->isChecked());
    }

    // Whatever was changed before Cancel, Escape or the title bar closed it, the editor opens
    // again in its opening state.
    void everyOpeningStartsAfresh_data() {
        // The six seeds make six repeatable rows, each with its own random run.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void everyOpeningStartsAfresh() {
        QFETCH(quint32, seed);
        Fixture fixture;
        fixture.Open();
        frmTextEditor& window = fixture.window;
        // A snapshot of every control's state straight after opening, which each reopening must
        // match exactly.
        const QStringList opening = ControlStates(window);
        QRandomGenerator random(seed);
        // Four rounds of 30 random actions each. Every round closes the editor one of three ways:
        // bounded(3) gives 0 for Cancel, 1 for Escape in the focused control and 2 for close().
        for (int round = 0; round < 4; ++round) {
            for (int step = 0; step < 30; ++step)
                RandomUserAction(window, random);
            const int closing = random.bounded(3);
            if (closing == 0)
                QTest::mouseClick(Find(window, "cmdCancel"), Qt::LeftButton);
            else if (closing == 1)
                QTest::keyClick(FocusIn(window), Qt::Key_Escape);
            else
                window.close();
            QVERIFY(!window.isVisible());
            fixture.Open();
            QCOMPARE(ControlStates(window), opening);
        }
        // After all the rounds, item 1's question text is still unchanged.
        QCOMPARE(fixture.fake.program.database().Item(1).QuestionText, QString("one\\ntwo"));
    }

    void positionBox() {
        Fixture fixture;
        fixture.Open();
        fixture.Click("chkInsert");
        fixture.Click("opInsertPos1");
        auto* position = Find<QLineEdit>(fixture.window, "txtInsertPos");
        position->selectAll();
        // The text is selected first, so the typed keys replace it. Only the digits of "a7-x2"
        // stay, leaving "72".
        QTest::keyClicks(position, "a7-x2");
        QCOMPARE(position->text(), QString("72"));
        QTest::keyClick(position, Qt::Key_Backspace);
        QTest::keyClick(position, Qt::Key_Backspace);
        // Two backspaces take "72" down to nothing. The box then holds "1", and that "1" is
        // selected.
        QCOMPARE(position->text(), QString("1"));
        QCOMPARE(position->selectedText(), QString("1"));
        QTest::keyClicks(position, "0");
        // Typing "0" over the selected "1" does not leave "0": the text is still "1".
        QCOMPARE(position->text(), QString("1"));
    }

    void exclusionListIsTidied() {
        Fixture fixture;
        fixture.Open();
        fixture.Click("chkCase");
        fixture.Click("chkEnableEx");
        auto* list = Find<QPlainTextEdit>(fixture.window, "txtExclude");
        list->setPlainText("a,an , of\nthe");
        fixture.Click("cboCase");
        // The list is tidied when focus moves to cboCase. "a,an , of\nthe" becomes "a, an, ofthe":
        // each comma is followed by one space, the space before a comma goes, and the line break
        // is removed so "of" and "the" join.
        QCOMPARE(list->toPlainText(), QString("a, an, ofthe"));
        QVERIFY(Find<QPushButton>(fixture.window, "cmdExecute")->isDefault());
    }

    void checksBeforeThePass() {
        Fixture fixture;
        fixture.Open();
        fixture.Click("chkApply0");
        fixture.Click("chkApply1");
        // With both section boxes cleared, the first check fails and focus goes to chkApply0.
        fixture.Click("cmdExecute");
        QCOMPARE(fixture.Focused()->objectName(), QString("chkApply0"));
        fixture.Click("chkApply1");
        // The sections are valid again, but no operation group is on, which gives the second
        // message.
        fixture.Click("cmdExecute");
        fixture.Click("chkInsert");
        fixture.Click("opInsertPos1");
        // setText puts "5x" in directly, without going through typed keys. The check on Execute
        // still rejects it, with an exclamation icon, and moves focus to the position box.
        Find<QLineEdit>(fixture.window, "txtInsertPos")->setText("5x");
        fixture.Click("cmdExecute");
        QCOMPARE(fixture.Focused()->objectName(), QString("txtInsertPos"));
        Find<QLineEdit>(fixture.window, "txtInsertPos")->setText("5");
        // Once the position is valid, the empty insert text is the next check to fail, and focus
        // goes to txtInsert.
        fixture.Click("cmdExecute");
        QCOMPARE(fixture.Focused()->objectName(), QString("txtInsert"));

        QCOMPARE(fixture.fake.messages.texts(),
                 (QStringList{"You need at least one section to apply all these settings.",
                              "You haven't selected an operation mode to execute.",
                              "Only numbers are allowed.", "You need something to insert."}));
        QCOMPARE(fixture.fake.messages.shown[2].icon, MsgIcon::Exclamation);
        for (const MessageRequest& shown : fixture.fake.messages.shown)
            QCOMPARE(shown.title, QString("Execute"));
        // None of the four failed checks changes item 1. The editor also stays open.
        QCOMPARE(fixture.fake.program.database().Item(1).QuestionText, QString("one\\ntwo"));
        QVERIFY(fixture.window.isVisible());
    }

    void wholePass() {
        Fixture fixture;
        fixture.Open();
        fixture.Click("chkReplace");
        fixture.Click("chkInsert");
        QTest::keyClicks(Find(fixture.window, "txtInsert"), "?");
        // A double click: the second click comes while the pass lets events run.
        auto* execute = Find<QPushButton>(fixture.window, "cmdExecute");
        // The queued click runs only when the pass lets events through. The single summary
        // message, the single freeze and the single selection handling show that it does not start
        // a second pass.
        QTimer::singleShot(0, execute, &QPushButton::click);
        fixture.Click("cmdExecute");

        const QuizDatabase& database = fixture.fake.program.database();
        QCOMPARE(database.Item(1).QuestionText, QString("one|two?"));
        // "?" is added at the end of the question and of each of the four choices. The replace
        // step turns the backslash-n into "|" in the question and into "[newline]" in the choice.
        QCOMPARE(database.Item(1).Choices, (std::array<QString, 4>{"a[newline]b?", "c?", "d?", "e?"}));
        QCOMPARE(fixture.designer.Texts(), (QStringList{"one|two?", "plain?"}));
        QCOMPARE(fixture.fake.messages.texts(),
                 QStringList{"1 Question Items and 1 Answer Choices have been Replaced, and all have been "
                             "Text-inserted."});
        const MessageRequest& summary = fixture.fake.messages.shown.first();
        QCOMPARE(summary.title, QString("Advanced Text Editor"));
        QCOMPARE(summary.icon, MsgIcon::Information);
        QVERIFY(!fixture.window.isVisible());
        QVERIFY(fixture.fake.program.document().IsModified());
        QVERIFY(fixture.designer.saveEnabled && fixture.designer.saveStarred);
        // The designer is frozen exactly once during the pass and is no longer frozen at the end.
        QCOMPARE(fixture.designer.freezes, 1);
        QVERIFY(!fixture.designer.frozen);
        QCOMPARE(fixture.designer.selectionHandlings, 1);
    }

    void passStoppedByAnError() {
        Fixture fixture;
        // This entry matches no database item. It comes after the two real entries, so item 2 is
        // processed before the pass stops.
        fixture.designer.entries.append({"gone", 5});
        fixture.Open();
        fixture.Click("chkCase");
        // Case option 1 upper-cases text, which the PLAIN check below shows for item 2.
        Find<QComboBox>(fixture.window, "cboCase")->setCurrentIndex(1);
        fixture.Click("cmdExecute");

        QCOMPARE(fixture.fake.messages.texts(),
                 QStringList{"An error occured while executing the operation. Please report this to the "
                             "author.\r\nError Description: 9 (ETE)"});
        QCOMPARE(fixture.fake.messages.shown.first().title, QString("Error"));
        QCOMPARE(fixture.fake.program.database().Item(2).QuestionText, QString("PLAIN"));
        QVERIFY(fixture.window.isVisible());
        // Even after the error, the designer is no longer frozen and the editor stays open.
        QVERIFY(!fixture.designer.frozen);
        // The items that changed are in memory: they are offered for saving.
        QVERIFY(fixture.fake.program.document().IsModified());
        QVERIFY(fixture.designer.saveEnabled && fixture.designer.saveStarred);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include below
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_frmTextEditor)
#include "tst_frmTextEditor.moc"
