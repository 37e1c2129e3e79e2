// The Designer's modes and commands over a database, with scripted answers to its questions.
#include "DatabaseFixtures.h"
#include "DesignerSession.h"
#include "Fakes.h"
#include "ProgramSettings.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Saves count items, Q1 to Qn, each with choices a to d, at quiz.mcv. Count 0 leaves the single
// blank item, and FillUps is not called. Members are built in declaration order, so the session
// exists before the body fills the items.
struct Fixture {
    explicit Fixture(int count) {
        database.Path = folder.filePath("quiz.mcv");
        WriteBytes(database.Path, "x");
        database.Items.clear();
        for (int n = 1; n <= count; ++n)
            database.Items.append(MakeItem(QString("Q%1").arg(n), {"a", "b", "c", "d"}, 1));
        if (count == 0)
            database.Items = {QuizItem{}};
        else
            session.FillUps();
    }
    QTemporaryDir folder;
    QuizDocument document;
    QuizDatabase& database = document.Database();
    ScriptedMessages messages;
    ProgramSettings settings;
    DesignerSession session{document, messages, settings};
};

// Fields for a multiple-choice question with the given text and choices a to d.
EditFields NewFields(const QString& question) {
    return {question, false, {"a", "b", "c", "d"}, 2, {}};
}

// The given row is current, and it alone is selected.
ListSelection Single(int row) {
    return {row, {row}};
}
} // namespace

class tst_DesignerSession : public QObject {
    Q_OBJECT
private slots:
    void captionsFollowTheMode() {
        Fixture f(2);
        DesignerModes& modes = f.session.Modes();
        EditFields fields;
        // Row 1 opens item 2, since items are numbered from 1.
        f.session.EditClicked(Single(1), fields);
        QCOMPARE(fields, FieldsForEditing(f.database.Item(2)));
        QCOMPARE(modes.Commands().editCaption, QString("&Cancel Editing"));
        QVERIFY(modes.Commands().confirmEnabled && !modes.Commands().addEnabled);
        QVERIFY(modes.Commands().rawAnswerD && !modes.Commands().testItemEnabled);

        // A second Edit click cancels the edit. The mode returns to Adding's kind with the Edit
        // caption.
        const CommandOutcome cancelled = f.session.EditClicked(Single(1), fields);
        QCOMPARE(cancelled.showRow, 1);
        QVERIFY(!modes.EditMode());
        QCOMPARE(modes.Kind(), EditKind::Adding);
        QCOMPARE(modes.Commands().editCaption, QString("&Edit Question"));

        f.session.AddClicked(fields);
        QCOMPARE(modes.Commands().addCaption, QString("Add t&o List"));
        QCOMPARE(modes.Commands().editCaption, QString("&Cancel Adding"));
        QVERIFY(modes.Commands().addEnabled && !modes.Commands().confirmEnabled);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void leavingAnEdit_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("staysInEdit");
        // Prompts are compared as text|title. An unchanged edit is left without asking.
        QTest::addRow("editing unchanged") << false << false << MsgResult::None << QString() << false;
        QTest::addRow("editing changed, no")
            << false << true << MsgResult::No << "Cancel editting?|Edit" << true;
        QTest::addRow("editing changed, yes")
            << false << true << MsgResult::Yes << "Cancel editting?|Edit" << false;
        QTest::addRow("adding changed, no")
            << true << true << MsgResult::No << "Cancel adding new question?|Add" << true;
        QTest::addRow("adding changed, yes")
            << true << true << MsgResult::Yes << "Cancel adding new question?|Add" << false;
    }
    void leavingAnEdit() {
        QFETCH(bool, adding);
        QFETCH(bool, changed);
        QFETCH(MsgResult, answer);
        QFETCH(QString, prompt);
        QFETCH(bool, staysInEdit);
        Fixture f(3);
        EditFields fields;
        f.session.EditClicked(Single(1), fields);
        // Adding is reached by Edit, then Cancel Editing, then Add.
        if (adding) {
            f.session.EditClicked(Single(1), fields);
            f.session.AddClicked(fields);
        }
        if (changed)
            fields.reviews += "x";
        // An answer is queued even when no question is expected.
        f.messages.answers.enqueue(answer);

        const SelectionOutcome outcome = f.session.SelectionChanged(1, fields);
        QCOMPARE(f.messages.shown.size(), prompt.isEmpty() ? 0 : 1);
        if (!prompt.isEmpty()) {
            QCOMPARE(f.messages.shown[0].text + "|" + f.messages.shown[0].title, prompt);
            QCOMPARE(f.messages.shown[0].buttons, MsgButtons::YesNo);
        }
        QCOMPARE(f.session.Modes().EditMode(), staysInEdit);
        QCOMPARE(outcome.focusQuestion, staysInEdit);
        // Only a kept edit restores its entry; a kept add does not.
        QCOMPARE(outcome.restoreEditedEntry, staysInEdit && !adding);
        QCOMPARE(outcome.display, staysInEdit ? SelectionDisplay::Nothing : SelectionDisplay::SelectedItem);
    }

    void quietAndMultipleSelections() {
        Fixture f(3);
        EditFields fields;
        f.session.EditClicked(Single(0), fields);
        fields.question = "changed";
        // In the Quiet kind a selection change is ignored: the outcome is default, no question is
        // asked, and the edit goes on.
        f.session.Modes().SetKind(EditKind::Quiet);
        QCOMPARE(f.session.SelectionChanged(1, fields), SelectionOutcome{});
        QVERIFY(f.session.Modes().EditMode());
        QVERIFY(f.messages.shown.isEmpty());

        f.session.Modes().SetKind(EditKind::Editing);
        f.messages.answers.enqueue(MsgResult::Yes);
        // Passing 2 instead of 1 gives MultiSelection after the changed edit is given up, and the
        // Edit command is disabled.
        QCOMPARE(f.session.SelectionChanged(2, fields).display, SelectionDisplay::MultiSelection);
        QVERIFY(!f.session.Modes().Commands().editEnabled);
    }

    void addFillsTheEmptyDatabaseFirst() {
        Fixture f(0);
        EditFields fields;
        // The first click enters adding and asks for the fields to be cleared; the second adds.
        QCOMPARE(f.session.AddClicked(fields).clearFields, true);
        // The blank item of the empty database is replaced, not kept: there is one item
        // afterwards, trimmed to "First".
        const CommandOutcome first = f.session.AddClicked(NewFields("  First  "));
        QCOMPARE(first.selectRow, 0);
        QCOMPARE(f.database.ItemCount(), 1);
        QCOMPARE(f.database.Item(1).QuestionText, QString("First"));
        QVERIFY(f.document.IsModified());
        QCOMPARE(f.session.SaveCaption(), QString("&Save Database*"));
        QVERIFY(!f.session.Modes().EditMode());

        f.session.AddClicked(fields);
        QCOMPARE(f.session.AddClicked(NewFields("Second")).selectRow, 1);
        QCOMPARE(f.database.ItemCount(), 2);
        // An entry is its text and the 1-based number of the item it opens.
        QCOMPARE(f.session.List().Entry(1), (ListEntry{"Second", 2}));
        QCOMPARE(f.session.List().CountLabel(), QString("Question &List (2):"));
    }

    void addRefusalKeepsEverything() {
        Fixture f(2);
        EditFields fields;
        f.session.AddClicked(fields);
        // "q2" matches "Q2" regardless of case. Row 1 is selected, focus goes to the list, nothing
        // is changed, and adding continues.
        const CommandOutcome refused = f.session.AddClicked(NewFields("q2"));
        QCOMPARE(refused.selectRow, 1);
        QCOMPARE(refused.focus, FocusTarget::List);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(f.database.ItemCount(), 2);
        QVERIFY(f.session.Modes().EditMode() && !f.document.IsModified());
    }

    void confirmChanges() {
        Fixture f(3);
        EditFields fields;
        f.session.EditClicked(Single(2), fields);
        // A line break and a trailing blank on a true/false question. The list shows the <mode=tf>
        // mark, a '|' for the break and the blank kept.
        fields.question = "Edited\r\nline ";
        fields.trueFalse = true;
        const CommandOutcome confirmed = f.session.ConfirmChanges(fields, 2);
        QCOMPARE(confirmed.showRow, 2);
        QCOMPARE(f.database.Item(3), BuildItem(fields, BuildKind::ConfirmChanges));
        QCOMPARE(f.session.List().Entry(2).text, QString("<mode=tf>Edited|line "));
        QVERIFY(f.document.IsModified() && !f.session.Modes().EditMode());

        f.session.EditClicked(Single(0), fields);
        // A question of only blanks is refused, and item 1 keeps its text.
        fields.question = " ";
        QVERIFY(!f.session.ConfirmChanges(fields, 0).done);
        QCOMPARE(f.messages.texts(), QStringList{"Question text cannot be empty."});
        QCOMPARE(f.database.Item(1).QuestionText, QString("Q1"));
    }

    void deleteOneOfFive_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("no question") << false << MsgResult::None << true;
        QTest::addRow("confirmed") << true << MsgResult::Yes << true;
        QTest::addRow("refused") << true << MsgResult::No << false;
    }
    void deleteOneOfFive() {
        QFETCH(bool, confirm);
        QFETCH(MsgResult, answer);
        QFETCH(bool, deleted);
        Fixture f(5);
        f.settings.ConfirmDelete = confirm;
        // The answer is queued even in the row without confirmation, where it goes unused.
        f.messages.answers.enqueue(answer);
        const CommandOutcome outcome = f.session.Delete(Single(1), false, {});
        QCOMPARE(f.messages.texts(), confirm ? QStringList{"Delete \"Q2\"?"} : QStringList{});
        QCOMPARE(outcome.done, deleted);
        QCOMPARE(f.document.IsModified(), deleted);
        if (!deleted) {
            QCOMPARE(f.database.ItemCount(), 5);
            return;
        }
        // Row 0 is the entry above the deleted row 1.
        QCOMPARE(outcome.selectRow, 0);
        // The items after the deleted one close up, in the list's order.
        QCOMPARE(f.database.Item(2).QuestionText, QString("Q3"));
        QCOMPARE(f.session.List().Entries(), (QList<ListEntry>{{"Q1", 1}, {"Q3", 2}, {"Q4", 3}, {"Q5", 4}}));
        // Row 3 now opens item 4, which holds Q5.
        QCOMPARE(f.session.ShowSelectedItem(3).question, QString("Q5"));
    }

    void deleteTheOnlyItem() {
        Fixture f(1);
        const CommandOutcome outcome = f.session.Delete(Single(0), false, {});
        QVERIFY(outcome.databaseEmptied);
        QCOMPARE(outcome.selectRow, -1);
        // Deleting the last item leaves one blank item. Save is disabled, and so are Edit, Delete
        // and Test Item.
        QCOMPARE(f.database.Items, QList<QuizItem>{QuizItem{}});
        QCOMPARE(f.session.List().CountLabel(), QString("Question &List (0):"));
        QVERIFY(!f.session.SaveEnabled());
        const CommandState& commands = f.session.Modes().Commands();
        QVERIFY(!commands.editEnabled && !commands.deleteEnabled && !commands.testItemEnabled);
    }

    void deleteSeveral() {
        Fixture f(6);
        f.settings.ConfirmDelete = 1;
        f.messages.answers.enqueue(MsgResult::Yes);
        // Row 4 is current, and rows 0, 2 and 4 are selected. Q2, Q4 and Q6 remain, and row 4
        // clamps to the last row, 2.
        const CommandOutcome outcome = f.session.Delete({4, {0, 2, 4}}, false, {});
        QCOMPARE(f.messages.texts(), QStringList{"Delete 3 items?"});
        QCOMPARE(outcome.selectRow, 2);
        QCOMPARE(f.database.ItemCount(), 3);
        // Plain items carry no mode mark, so each entry's text equals its item's question.
        for (const ListEntry& entry : f.session.List().Entries())
            QCOMPARE(f.database.Item(entry.itemIndex).QuestionText, entry.text);
        QCOMPARE(f.session.List().CountLabel(), QString("Question &List (3):"));
    }

    void deleteDuringTheTutorial() {
        Fixture f(2);
        // During the tutorial a delete is refused with a box titled for the tutorial.
        QVERIFY(!f.session.Delete(Single(0), true, {}).done);
        QCOMPARE(f.messages.shown[0].title, QString("Beginner's Tutorial"));
        QCOMPARE(f.database.ItemCount(), 2);
    }

    void closing_data() {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("tutorial");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<ClosingStep>("step");
        const QString save =
            "You haven't saved the changes made to the current database. \r\nSave it now before exitting?";
        QTest::addRow("nothing to save")
            << false << false << MsgResult::Yes << QString() << ClosingStep::Close;
        QTest::addRow("save") << true << false << MsgResult::Yes << save << ClosingStep::SaveAndClose;
        QTest::addRow("discard") << true << false << MsgResult::No << save << ClosingStep::Close;
        // Esc answers Cancel: nothing closes, nothing is lost.
        QTest::addRow("cancel") << true << false << MsgResult::Cancel << save << ClosingStep::StayOpen;
        // During the tutorial the only question is about quitting, whatever the modified flag
        // says.
        QTest::addRow("tutorial asks only about quitting")
            << true << true << MsgResult::Yes << "Quit the tutorial?" << ClosingStep::Close;
        QTest::addRow("tutorial goes on")
            << true << true << MsgResult::No << "Quit the tutorial?" << ClosingStep::StayOpen;
    }
    void closing() {
        QFETCH(bool, dirty);
        QFETCH(bool, tutorial);
        QFETCH(MsgResult, answer);
        QFETCH(QString, question);
        QFETCH(ClosingStep, step);
        Fixture f(2);
        f.document.SetModified(dirty);
        f.messages.answers.enqueue(answer);
        QCOMPARE(f.session.AskBeforeClosing(tutorial, {}), step);
        QCOMPARE(f.messages.texts(), question.isEmpty() ? QStringList{} : QStringList{question});
        // Quitting the tutorial leaves the database with one item. Every other outcome keeps both.
        const bool tutorialDiscarded = tutorial && step == ClosingStep::Close;
        QCOMPARE(f.database.ItemCount(), tutorialDiscarded ? 1 : 2);
    }

    void previewRendersChoiceD() {
        Fixture f(1);
        // The '|' in the stored question shows as a line break. In choice D's static form, <ans=1>
        // and <ans=3> show as the letters A and C, with the outer blanks trimmed.
        f.database.Item(1) = MakeItem("A|B", {"x", "y", "z", "<static> Both <ans=1> and <ans=3> "}, 3);
        const ItemPreview preview = f.session.ShowSelectedItem(0);
        QCOMPARE(preview.question, QString("A\r\nB"));
        QCOMPARE(preview.answers[3], QString("Both A and C"));
        QCOMPARE(preview.cIndex, qint16(3));
        // A row past the end gives an empty preview.
        QCOMPARE(f.session.ShowSelectedItem(5), ItemPreview{});
    }
};

QTEST_GUILESS_MAIN(tst_DesignerSession)
#include "tst_DesignerSession.moc"
