// The Designer Page through its controls: adding with its checks, editing and its prompts,
// confirming, deleting, saving and reopening, Save As, and the way out.
#include "CLabel.h"
#include "DesignerFixture.h"
#include "ManualFolder.h"
#include "QuestionTypeSwitch.h"
#include "QuizInterchange.h"
#include "WindowSnapshot.h"
#include "frmManual.h"

#include "ItemContentTags.h"
#include "QuestionListProbe.h"
#include "QuestionListView.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <optional>

// Needed for the MsgResult columns of the data tables.
Q_DECLARE_METATYPE(MsgResult)

namespace {
// The correct choice is 1 + n % 4: items 1 to 5 get 2, 3, 4, 1 and 2, which later tests rely on
// (item 1 shows 2, item 4 shows 1).
QList<QuizItem> FiveItems() {
    QList<QuizItem> items;
    for (int n = 1; n <= 5; ++n)
        items.append(MakeItem(QString("Question %1").arg(n), {"a", "b", "c", "d"}, qint16(1 + n % 4),
                              QString("Review %1").arg(n)));
    return items;
}
} // namespace

// A new DesignerFixture per test, made in init and dropped in cleanup; the helpers reach the
// window's controls by object name.
class tst_frmDesign : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignerFixture> f;

    // findChild searches every descendant of the window and returns null when the name or the type
    // does not match.
    template <typename T> T* Child(const QString& name) { return f->designer.findChild<T*>(name); }
    // A new probe on each call, so it always wraps the current list view.
    QuestionListProbe List() { return QuestionListProbe(*Child<QListView>("lstQuestion")); }
    QPushButton* Button(const QString& name) { return Child<QPushButton>(name); }
    QAction* Menu(const QString& name) { return Child<QAction>(name); }
    void Click(const QString& button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void ClickOrb(int orb) {
        QTest::mouseClick(Child<QLabel>(QString("imgChoiceOrbs%1").arg(orb)), Qt::LeftButton);
    }
    // Fields are set directly rather than typed, so no key handling runs; tests that need real
    // keys use QTest::keyClick. A name that is no line edit must be a plain text edit.
    void Type(const QString& field, const QString& text) {
        if (auto* line = Child<QLineEdit>(field)) {
            line->setText(text);
            return;
        }
        Child<QPlainTextEdit>(field)->setPlainText(text);
    }
    // A correct value of 0 leaves every orb unlit.
    void FillNewItem(const QString& question, int correct) {
        Type("txtQuestion", question);
        for (int i = 1; i <= 4; ++i)
            Type(QString("txtAns%1").arg(i), QString("choice %1").arg(i));
        if (correct > 0)
            ClickOrb(correct);
    }
    QStringList Entries() {
        QStringList texts;
        for (int row = 0; row < List()->count(); ++row)
            texts.append(List()->text(row));
        return texts;
    }
    ScriptedMessages& Messages() { return f->fakes.messages; }
    // Emits the timer's timeout at once, without waiting for its interval; a failed QVERIFY leaves
    // only this helper.
    void FireTimer(const char* name) {
        auto* timer = f->designer.findChild<QTimer*>(name);
        QVERIFY(timer);
        QMetaObject::invokeMethod(timer, "timeout");
    }
    // Replaces any queued answers, so leftovers cannot answer a later question.
    void Answer(std::initializer_list<MsgResult> answers) {
        Messages().answers.clear();
        for (MsgResult answer : answers)
            Messages().answers.enqueue(answer);
    }
    QuizDatabase& Database() { return f->fakes.program.database(); }
    // Drops the entry at `row` on the list: before the entry at `target`, after it when `after`,
    // or below every entry when `target` is the count. Returns the row the entry should end at.
    int DragEntry(int row, int target, bool after) {
        auto& view = *Child<QuestionListView>("lstQuestion");
        List()->setCurrentRow(row);
        // With no target entry the drop point is two pixels above the bottom of the viewport,
        // below every entry.
        QPoint at(10, view.viewport()->height() - 2);
        if (target < List()->count()) {
            const QRect rect = view.visualRect(view.model()->index(target, 0));
            // Two pixels inside the target's top or bottom edge, so the view reads the drop as
            // before or after that entry.
            at = after ? rect.bottomLeft() + QPoint(10, -2) : rect.topLeft() + QPoint(10, 2);
        }
        view.DropCurrentEntry(at);
        const int before = target < List()->count() && after ? target + 1 : target;
        // Example: with five entries, row 1 dropped after target 3 gives before 4, past the row,
        // so the entry ends at 3; row 3 dropped before target 1 ends at 1. Taking the dragged row
        // out shifts later positions up by one.
        return before > row ? before - 1 : before;
    }

private slots:
    void init() {
        // A name of the tutorial's script that matches no control of the window fails every test.
        QTest::failOnWarning(QRegularExpression("^Beginner's Tutorial: "));
        f = std::make_unique<DesignerFixture>();
        f->fakes.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
    }
    void cleanup() {
        f->fakes.program.session().BeginQuitting();
        f.reset();
    }

    // Opening a database shows the first entry read-only, keeps Save off until a change and puts
    // item 1's correct choice 2 on the orbs, all without a message.
    void opensInViewModeOnTheFirstItem() {
        f->OpenOn(FiveItems());
        QCOMPARE(List()->count(), 5);
        QCOMPARE(List()->currentRow(), 0);
        QCOMPARE(Child<QLabel>("lblQNum")->text(), "Question &List (5):");
        QVERIFY(!Child<QPlainTextEdit>("txtQuestion")->isVisible());
        QVERIFY(Child<QLineEdit>("txtAns1")->isReadOnly());
        QVERIFY(Button("cmdEdit")->isEnabled());
        QVERIFY(!Menu("mnuSave")->isEnabled());
        QVERIFY(Menu("mnuStartQuiz")->isEnabled());
        QCOMPARE(f->designer.CorrectChoice(), 2);
        QVERIFY(Messages().shown.isEmpty());
    }

    // Help opens the manual that ships with the program at its Designer page, without a question.
    void helpOpensTheManualsDesignerPage() {
        // The manual is written into the fixture's paths first; an empty launcher shows nothing
        // was opened outside the program.
        WriteManualFolder(f->fakes.program.services().paths);
        f->OpenOn(FiveItems());
        Menu("mnuOpenHelpLink")->trigger();
        auto* manual = f->designer.findChild<frmManual*>();
        QVERIFY(manual && manual->isVisible());
        QCOMPARE(manual->Browser().source().fileName(), QString("designer.html"));
        QVERIFY(Messages().shown.isEmpty());
        QVERIFY(f->fakes.launcher.addresses.isEmpty());
    }

    // Each of Add to List's checks in turn, then the item going in.
    void addToListChecksInOrder() {
        f->OpenNew();
        QVERIFY(List()->count() == 0);
        // New Question turns the buttons into Add to List and Cancel Adding.
        Click("cmdAdd");
        QCOMPARE(Button("cmdAdd")->text(), "Add t&o List");
        QCOMPARE(Button("cmdEdit")->text(), "&Cancel Adding");
        // Spaces alone count as an empty question.
        Type("txtQuestion", "   ");
        Click("cmdAdd");
        Type("txtQuestion", "What is 2+2?");
        Type("txtAns1", "3");
        Type("txtAns2", "4");
        Type("txtAns3", "5");
        // "<static>" with nothing after it counts as an empty answer.
        Type("txtAns4", "<static>");
        Click("cmdAdd");
        Type("txtAns4", "22");
        ClickOrb(2);
        // Lighting the orb twice leaves no correct answer, the third refusal.
        ClickOrb(2); // lit and put out again
        Click("cmdAdd");
        QCOMPARE(Messages().texts(),
                 QStringList({"Question text cannot be empty.",
                              "One or more answer field is empty. You need to get all four of them filled.",
                              "You haven't specified the Correct Answer for the question."}));
        // The refusals carry different window titles, which are pinned here.
        QCOMPARE(Messages().shown[1].title, "Designer Page");
        QCOMPARE(Messages().shown[2].title, "Design Form");
        QCOMPARE(List()->count(), 0);

        ClickOrb(2);
        Click("cmdAdd");
        QCOMPARE(Entries(), QStringList({"What is 2+2?"}));
        QCOMPARE(Database().ItemCount(), 1); // the empty database's blank item was taken over
        QCOMPARE(Database().Item(1).CorrectChoice, 2);
        QCOMPARE(Button("cmdAdd")->text(), "&New Question");
        QVERIFY(Menu("mnuSave")->isEnabled());
        QCOMPARE(Menu("mnuSave")->text(), "&Save Database*");
        QVERIFY(f->fakes.program.document().IsModified());

        // The same question in other letters is refused, and the list shows the existing entry.
        Click("cmdAdd");
        // The same text in other case; OK answers "Such entry already exists." and Yes cancels the
        // new question.
        FillNewItem("WHAT IS 2+2?", 1);
        Answer({MsgResult::OK, MsgResult::Yes});
        Click("cmdAdd");
        QCOMPARE(Messages().texts().mid(Messages().texts().size() - 2),
                 QStringList({"Such entry already exists.", "Cancel adding new question?"}));
        QCOMPARE(List()->count(), 1);
        QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), "What is 2+2?");
        QCOMPARE(Button("cmdAdd")->text(), "&New Question");
    }

    // An item chosen in the Results window shows as a click on its entry would; an item being
    // edited keeps its fields, and a number the list does not have changes nothing.
    void anItemChosenFromTheResultsShowsLikeAClick() {
        f->OpenOn(FiveItems());
        QVERIFY(f->designer.findChild<QAction*>("mnuResults"));
        f->designer.ChooseItem(4);
        // ChooseItem takes the item number: item 4 is row 3.
        QCOMPARE(List()->currentRow(), 3);
        QCOMPARE(f->designer.CorrectChoice(), 1); // item 4's, where item 1 has 2
        // 9 is no item of the list, so the current row stays.
        f->designer.ChooseItem(9);
        QCOMPARE(List()->currentRow(), 3);

        Click("cmdEdit");
        Type("txtQuestion", "Question four, being edited");
        // During an edit another chosen item is ignored and the typed text stays.
        f->designer.ChooseItem(2);
        QCOMPARE(List()->currentRow(), 3);
        QCOMPARE(Child<QPlainTextEdit>("txtQuestion")->toPlainText(), "Question four, being edited");
        QVERIFY(Messages().shown.isEmpty());
    }

    void editPromptsAndConfirm() {
        f->OpenOn(FiveItems());
        List()->setCurrentRow(1);
        Click("cmdEdit");
        QCOMPARE(Button("cmdEdit")->text(), "&Cancel Editing");
        QVERIFY(Button("cmdConfirmChanges")->isEnabled());
        QCOMPARE(Child<QPlainTextEdit>("txtQuestion")->toPlainText(), "Question 2");

        // Unchanged fields: another entry leaves edit mode without a question.
        List()->setCurrentRow(2);
        QVERIFY(Messages().shown.isEmpty());
        QCOMPARE(Button("cmdEdit")->text(), "&Edit Question");

        Click("cmdEdit");
        // A line break in the question: the list shows it as '|' and the item stores CR LF.
        Type("txtQuestion", "Question three,\nedited");
        // No to "Cancel editting?" keeps the edit, so the move to row 4 does not happen.
        Answer({MsgResult::No});
        List()->setCurrentRow(4);
        QCOMPARE(Messages().texts(), QStringList({"Cancel editting?"}));
        QCOMPARE(List()->currentRow(), 2); // No keeps the edited entry and the fields
        QCOMPARE(Child<QPlainTextEdit>("txtQuestion")->toPlainText(), "Question three,\nedited");

        ClickOrb(1);
        Click("cmdConfirmChanges");
        QCOMPARE(List()->text(2), "Question three,|edited");
        QCOMPARE(Database().Item(3).QuestionText, "Question three,\r\nedited");
        QCOMPARE(Database().Item(3).CorrectChoice, 1);
        // Confirm stores the edited fields and keeps the untouched ones, here the review.
        QCOMPARE(Database().Item(3).ReviewsText, "Review 3");
        QCOMPARE(Button("cmdEdit")->text(), "&Edit Question");
        QCOMPARE(Menu("mnuSave")->text(), "&Save Database*");

        // Cancel puts the item back as it is stored.
        Click("cmdEdit");
        Type("txtAns1", "changed");
        Click("cmdEdit");
        // Cancel Editing reloads the stored choice; the database was never touched.
        QCOMPARE(Child<QLineEdit>("txtAns1")->text(), "a");
        QCOMPARE(Database().Item(3).Choices[0], "a");
    }

    void answerDPreviewAndNumberingTags() {
        // In view mode D's numbering tags show as letters: <ans=1> as A, <ans=3> as C.
        f->OpenOn({MakeItem("Which?", {"x", "y", "z", "<static>Both <ans=1> and <ans=3>"}, 4)});
        QCOMPARE(Child<QLineEdit>("txtAns4")->text(), "Both A and C");
        Click("cmdEdit");
        QCOMPARE(Child<QLineEdit>("txtAns4")->text(), "<static>Both <ans=1> and <ans=3>");
        // 5 is out of range; the upper-case "<ANS=2>" is not what gets reported.
        Type("txtAns4", "<static>Both <ans=5> and <ANS=2>");
        Click("cmdConfirmChanges");
        QCOMPARE(Messages().texts(), QStringList({"Wrong numbering tag.\r\nValid numbers are 1 to 4 only."}));
        QCOMPARE(Messages().shown[0].title, "Edit");
        // The bad number is left selected in the field, and the item keeps its old D.
        QCOMPARE(Child<QLineEdit>("txtAns4")->selectedText(), "5");
        QCOMPARE(Database().Item(1).Choices[3], "<static>Both <ans=1> and <ans=3>");
    }

    // The file keeps the list's order: the items after a deleted one close up.
    void deleteClosesTheGap() {
        f->OpenOn(FiveItems());
        List()->setCurrentRow(1);
        Click("cmdDelete");
        // Item numbers close up after the delete: item 2 is now "Question 3" and item 4 "Question
        // 5", with the first entry current.
        QCOMPARE(Entries(), QStringList({"Question 1", "Question 3", "Question 4", "Question 5"}));
        QCOMPARE(Database().ItemCount(), 4);
        QCOMPARE(Database().Item(2).QuestionText, "Question 3");
        QCOMPARE(Database().Item(4).QuestionText, "Question 5");
        QCOMPARE(List()->currentRow(), 0);
        // Every entry still opens its own item.
        for (int row = 0; row < List()->count(); ++row) {
            List()->setCurrentRow(row);
            QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), List()->text(row));
        }
        QCOMPARE(Child<QLabel>("lblQNum")->text(), "Question &List (4):");
        QVERIFY(Messages().shown.isEmpty()); // ConfirmDelete is off by default
    }

    void deleteWithConfirmationAndSeveralSelected() {
        f->fakes.program.settings().ConfirmDelete = 1;
        f->OpenOn(FiveItems());
        // With row 0 already current, select adds to the selection, so three entries are selected
        // and Edit goes off.
        List()->select(1);
        List()->select(3);
        QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), "(<b><i>3 items selected</i></b>)");
        QVERIFY(!Button("cmdEdit")->isEnabled());
        // No to the first delete changes nothing; Yes to the second removes rows 0, 1 and 3.
        Answer({MsgResult::No, MsgResult::Yes});
        Click("cmdDelete");
        QCOMPARE(List()->count(), 5);
        Click("cmdDelete");
        QCOMPARE(Messages().texts(), QStringList({"Delete 3 items?", "Delete 3 items?"}));
        QCOMPARE(Entries(), QStringList({"Question 3", "Question 5"}));
        // Each entry's itemIndex still leads to the item whose text it shows.
        for (int row = 0; row < List()->count(); ++row)
            QCOMPARE(Database().Item(f->designer.Session().List().Entry(row).itemIndex).QuestionText,
                     List()->text(row));
    }

    void deletingTheOnlyItemEmptiesEverything() {
        f->OpenOn({MakeItem("Only", {"a", "b", "c", "d"}, 1, "notes")});
        Click("cmdDelete");
        QCOMPARE(List()->count(), 0);
        // The database keeps one blank item, as a new one does, while the list is empty and Save
        // and Delete go off.
        QCOMPARE(Database().ItemCount(), 1);
        QVERIFY(Database().Item(1).QuestionText.isEmpty());
        QCOMPARE(Child<QLabel>("lblQNum")->text(), "Question &List (0):");
        QVERIFY(!Menu("mnuSave")->isEnabled());
        QVERIFY(!Button("cmdDelete")->isEnabled());
        QVERIFY(Child<QLineEdit>("txtAns1")->text().isEmpty());
        QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), "-");
    }

    void saveAndReopen() {
        f->OpenOn(FiveItems());
        Click("cmdAdd");
        FillNewItem("Question 6", 3);
        // The review's LF is stored as CR LF in the file.
        Type("txtReviews", "line one\nline two");
        Click("cmdAdd");
        Menu("mnuSave")->trigger();
        QVERIFY(!Menu("mnuSave")->isEnabled());
        QCOMPARE(Menu("mnuSave")->text(), "&Save Database");
        QVERIFY(!f->fakes.program.document().IsModified());

        QuizDatabase reread;
        reread.Path = Database().Path;
        QVERIFY(LoadDatabase(reread, Messages()));
        QCOMPARE(reread.ItemCount(), 6);
        QCOMPARE(reread.Item(6).ReviewsText, "line one\r\nline two");
        QCOMPARE(reread.Item(6).CorrectChoice, 3);

        // After closing, a fresh database loaded from the same path opens in the window with the
        // new item last.
        f->designer.close();
        Database() = QuizDatabase{};
        Database().Path = reread.Path;
        QVERIFY(LoadDatabase(Database(), Messages()));
        f->designer.Load(DesignerEntry::EditDatabase);
        QCOMPARE(List()->count(), 6);
        QCOMPARE(List()->text(5), "Question 6");
    }

    void saveOfAnEmptiedDatabaseDeletesItsFile() {
        f->OpenOn({MakeItem("Only", {"a", "b", "c", "d"}, 1)});
        Click("cmdDelete");
        // Cancel to "Delete database?" makes Save fail and keeps the file; OK deletes it and the
        // window stays open.
        Answer({MsgResult::Cancel, MsgResult::OK});
        QVERIFY(!f->designer.mnuSave_Click());
        QVERIFY(QFile::exists(Database().Path));
        QVERIFY(f->designer.mnuSave_Click());
        QVERIFY(!QFile::exists(Database().Path));
        QCOMPARE(Messages().texts(), QStringList({"Delete database?", "Delete database?"}));
        QVERIFY(f->designer.isVisible());
    }

    void saveAsWithAnExistingName() {
        // taken.mcv is written first and its bytes kept for comparison.
        QuizDatabase other = SampleDatabase(f->DatabasePath("taken.mcv"));
        SaveDatabase(other, Messages());
        const QByteArray before = ReadBytes(f->DatabasePath("taken.mcv"));
        f->OpenNew();
        Click("cmdAdd");
        FillNewItem("New question", 1);
        Click("cmdAdd");
        Answer({MsgResult::No});
        // The Save As dialog is answered by typing "taken" as the file name and pressing its
        // action button.
        Messages().onModal = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("txtFilename")->setText("taken");
            dialog.findChild<QPushButton*>("cmdAction")->click();
            return 0;
        };
        // The first No declines replacing the file: its bytes stay, the database has no path and
        // Save stays on.
        Menu("mnuSaveAs")->trigger();
        QCOMPARE(ReadBytes(f->DatabasePath("taken.mcv")), before);
        QVERIFY(Menu("mnuSave")->isEnabled());
        QVERIFY(Database().Path.isEmpty());

        // Yes replaces it: the database takes the path, is saved, and Properties comes on.
        Answer({MsgResult::Yes});
        Menu("mnuSaveAs")->trigger();
        QCOMPARE(Database().Path, f->DatabasePath("taken.mcv"));
        QVERIFY(!Menu("mnuSave")->isEnabled());
        QVERIFY(Menu("mnuProperties")->isEnabled());
        QuizDatabase reread;
        reread.Path = Database().Path;
        QVERIFY(LoadDatabase(reread, Messages()));
        QCOMPARE(reread.ItemCount(), 1);
        QCOMPARE(reread.Item(1).QuestionText, "New question");
    }

    // Another copy of the program (or anyone) changed the file after it was opened here: Save
    // asks before replacing it, and each answer does what it says. A file merely touched, or
    // rewritten by this copy's own Properties, is no change; a deleted one is saved again, saying so.
    void saveAsksWhenTheFileChangedOnDisk_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QString>("message"); // the start of the only message, or empty
        QTest::addColumn<QString>("kept");    // whose content the file holds: "ours" or "theirs"
        // The start of the message for any change of content; the Cancel and Save As rows leave
        // the other writer's bytes in the file.
        const QString changed = "\"sample.mcv\" has been changed on disk";
        QTest::addRow("unchanged") << "none" << MsgResult::OK << ""
                                   << "ours";
        QTest::addRow("touched only") << "touch" << MsgResult::OK << ""
                                      << "ours";
        QTest::addRow("own header rewrite") << "own header" << MsgResult::OK << ""
                                            << "ours";
        QTest::addRow("an item deleted there, Cancel")
            << "delete item" << MsgResult::Cancel << changed << "theirs";
        QTest::addRow("an item deleted there, Overwrite")
            << "delete item" << MsgResult::Yes << changed << "ours";
        QTest::addRow("a password set there, Cancel")
            << "password" << MsgResult::Cancel << changed << "theirs";
        QTest::addRow("a password set there, Save As") << "password" << MsgResult::No << changed << "theirs";
        QTest::addRow("deleted") << "remove" << MsgResult::OK << "\"sample.mcv\" has been deleted"
                                 << "ours";
    }
    void saveAsksWhenTheFileChangedOnDisk() {
        QFETCH(QString, other);
        QFETCH(MsgResult, answer);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        f->OpenOn(FiveItems());
        const QString path = Database().Path;
        List()->setCurrentRow(0);
        Click("cmdEdit");
        // The edit gives the window unsaved changes before the file is altered.
        Type("txtQuestion", "Edited here");
        Click("cmdConfirmChanges");

        // The test's own loads and saves report to a separate record, so only the window's
        // messages are counted.
        ScriptedMessages quiet;
        QuizDatabase theirs;
        theirs.Path = path;
        QVERIFY(LoadDatabase(theirs, quiet));
        // touch moves only the modification time; own header rewrites through this copy's
        // database; delete item and password go through the second copy; remove deletes the file.
        if (other == "touch") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
        } else if (other == "own header") {
            Database().Header.Title = "Renamed here";
            QVERIFY(RewriteDatabaseHeader(Database(), quiet));
        } else if (other == "delete item") {
            theirs.Items.removeLast();
            QVERIFY(SaveDatabase(theirs, quiet));
        } else if (other == "password") {
            theirs.Header.Password = "secret";
            QVERIFY(RewriteDatabaseHeader(theirs, quiet));
        } else if (other == "remove")
            QVERIFY(QFile::remove(path));
        // The file as the other writer left it, compared when their content is to stay.
        const QByteArray theirBytes = ReadBytes(path);

        Messages().onMessage = [&](const MessageRequest&) { return answer; };
        Messages().onModal = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("txtFilename")->setText("mine");
            dialog.findChild<QPushButton*>("cmdAction")->click();
            return 0;
        };
        Menu("mnuSave")->trigger();
        QCOMPARE(Messages().shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(Messages().texts().first().startsWith(message), qPrintable(Messages().texts().first()));
        if (kept == "theirs")
            QCOMPARE(ReadBytes(path), theirBytes);
        QuizDatabase onDisk;
        // Example: row "a password set there, Save As" reads mine.mcv and expects "Edited here"
        // there, while sample.mcv keeps their bytes.
        onDisk.Path = kept == "ours" ? path : Database().Path;
        QVERIFY(LoadDatabase(onDisk, quiet));
        QCOMPARE(onDisk.Item(1).QuestionText,
                 kept == "ours" || answer == MsgResult::No ? "Edited here" : "Question 1");
        // Only Cancel leaves the work unsaved.
        QCOMPARE(Menu("mnuSave")->isEnabled(), answer == MsgResult::Cancel);
        QCOMPARE(Database().Path, answer == MsgResult::No ? f->DatabasePath("mine.mcv") : path);

        // Once this copy has saved, its next save asks nothing.
        if (answer == MsgResult::Cancel)
            return;
        Messages().shown.clear();
        // A second edit and Save after a successful save.
        List()->setCurrentRow(1);
        Click("cmdEdit");
        Type("txtQuestion", "Edited again");
        Click("cmdConfirmChanges");
        Menu("mnuSave")->trigger();
        QCOMPARE(Messages().texts(), QStringList());
        QVERIFY(!Menu("mnuSave")->isEnabled());
    }

    // With an empty list Save As says so and opens no dialog; the text editor refuses the same
    // way.
    void saveAsOnAnEmptyListSavesNothing() {
        f->OpenNew();
        Menu("mnuSaveAs")->trigger();
        QCOMPARE(Messages().texts(), QStringList({"Nothing to save."}));
        QVERIFY(Messages().modals.isEmpty());
        QVERIFY(!Menu("mnuProperties")->isEnabled());
        Menu("mnuTextEditor")->trigger();
        QCOMPARE(Messages().texts().last(), "Nothing to edit.");
    }

    // What the author sees in the edit fields, switch and orbs included.
    QStringList FieldsShown() {
        // Order: question, reviews, correct choice, the switch as TF or MC, then the four answers.
        QStringList shown{Child<QPlainTextEdit>("txtQuestion")->toPlainText(),
                          Child<QPlainTextEdit>("txtReviews")->toPlainText(),
                          QString::number(f->designer.CorrectChoice()),
                          Child<QuestionTypeSwitch>("picQModeHolder")->TrueFalse() ? "TF" : "MC"};
        for (int i = 1; i <= 4; ++i)
            shown.append(Child<QLineEdit>(QString("txtAns%1").arg(i))->text());
        return shown;
    }

    void refusalsLeaveTheFieldsAsTyped_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<QString>("answerD");
        QTest::addColumn<QString>("refusal");
        // The refusal texts the rows expect.
        const QString empty = "One or more answer field is empty. You need to get all four of them filled.";
        QTest::addRow("Add to List, True/False, empty choice") << true << true << " " << empty;
        QTest::addRow("Add to List, bad numbering tag")
            << true << false << "<static>Both <ans=7>"
            << "Wrong numbering tag.\r\nValid numbers are 1 to 4 only.";
        QTest::addRow("Confirm, edited D then an empty choice") << false << true << "edited D" << empty;
        QTest::addRow("Confirm, bad numbering tag")
            << false << false << "<static>All but <ans=9>"
            << "Wrong numbering tag.\r\nValid numbers are 1 to 4 only.";
    }
    // A refused Add to List or Confirm Changes keeps every field, the type switch and the orb as
    // the author left them, and the next successful command stores exactly those.
    void refusalsLeaveTheFieldsAsTyped() {
        QFETCH(bool, adding);
        QFETCH(bool, trueFalse);
        QFETCH(QString, answerD);
        QFETCH(QString, refusal);
        QList<QuizItem> items = FiveItems();
        // Item 2's D is made static, so the edit rows start from a D with numbering tags.
        items[1].Choice(4) = "<static>None of <ans=1>";
        f->OpenOn(items);
        List()->setCurrentRow(1);
        Click(adding ? "cmdAdd" : "cmdEdit");
        if (adding)
            FillNewItem("A new statement", 2);
        // The switch is clicked only when it is not already in the wanted mode.
        if (trueFalse != Child<QuestionTypeSwitch>("picQModeHolder")->TrueFalse())
            QTest::mouseClick(Child<QLabel>(trueFalse ? "lblQMode1" : "lblQMode0"), Qt::LeftButton);
        Type("txtAns4", answerD);
        // For the empty-field rows C is emptied too, so there is an empty field even when D holds
        // text.
        if (refusal.startsWith("One or more"))
            Type("txtAns3", "");
        const QStringList typed = FieldsShown();
        Click(adding ? "cmdAdd" : "cmdConfirmChanges");
        QCOMPARE(Messages().texts(), QStringList{refusal});
        QCOMPARE(FieldsShown(), typed);
        // A refusal writes nothing to the database.
        QCOMPARE(Database().Items, items);

        Type("txtAns3", "c");
        Type("txtAns4", "fixed D");
        Click(adding ? "cmdAdd" : "cmdConfirmChanges");
        // An added item is item 6, after the five; an edit stays item 2.
        const QuizItem& stored = Database().Item(adding ? 6 : 2);
        QCOMPARE(stored.QuestionMode, trueFalse ? QuizItem::TrueFalse : QuizItem::MultipleChoice);
        QCOMPARE(stored.Choice(4), "fixed D");
    }

    // A stored text longer than its field (an import, another tool) is never cut by opening it:
    // an unchanged Confirm stores it whole, typing cannot make it longer, and only the author's own
    // deletions shorten it.
    void longStoredTextsSurviveAnEdit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("keys"); // typed at the end of the field; "<" is a Backspace
        QTest::addColumn<int>("storedLength");
        // Texts of 120, 90, 300 and 1300 characters. Example: txtAns1 with "<<xyz" loses two
        // characters to Backspace, the three typed ones are not taken, and 118 characters are
        // stored, the first 118 of the original.
        for (const auto& [field, length] : {std::pair{"txtAns1", 120}, std::pair{"txtAns4", 90},
                                            std::pair{"txtQuestion", 300}, std::pair{"txtReviews", 1300}}) {
            QTest::addRow("%s, unchanged", field) << field << length << "" << length;
            QTest::addRow("%s, typing more", field) << field << length << "xyz" << length;
            QTest::addRow("%s, a deletion, then typing", field) << field << length << "<<xyz" << length - 2;
        }
    }
    void longStoredTextsSurviveAnEdit() {
        QFETCH(QString, field);
        QFETCH(int, length);
        QFETCH(QString, keys);
        QFETCH(int, storedLength);
        QList<QuizItem> items = FiveItems();
        QString text;
        // Digits 0 to 9 repeated to the length, so a cut shows in the comparison.
        for (int i = 0; text.size() < length; ++i)
            text += QString::number(i % 10);
        QuizItem& item = items[1];
        // "txtAns4" gives digit 4 and choice index 3.
        QString& stored = field == "txtQuestion"  ? item.QuestionText
                          : field == "txtReviews" ? item.ReviewsText
                                                  : item.Choices[field.back().digitValue() - 1];
        stored = text;
        f->OpenOn(items);
        List()->setCurrentRow(1);
        Click("cmdEdit");
        QWidget* edit = Child<QWidget>(field);
        edit->setFocus();
        // The caret goes to the end before the keys, as the keys column says.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
            plain->moveCursor(QTextCursor::End);
        else
            qobject_cast<QLineEdit*>(edit)->end(false);
        // Real key presses, so the field handles them as typing.
        for (QChar key : keys)
            key == '<' ? QTest::keyClick(edit, Qt::Key_Backspace) : QTest::keyClicks(edit, QString(key));
        ClickOrb(3); // a change of its own, so that Confirm always stores the fields
        Click("cmdConfirmChanges");
        QCOMPARE(Messages().texts(), QStringList());
        QCOMPARE(stored.size(), length); // the fixture's copy
        const QuizItem& confirmed = Database().Item(2);
        const QString& kept = field == "txtQuestion"  ? confirmed.QuestionText
                              : field == "txtReviews" ? confirmed.ReviewsText
                                                      : confirmed.Choices[field.back().digitValue() - 1];
        // kept is compared with the leading storedLength characters of the original text.
        QCOMPARE(kept, text.left(storedLength));
    }

    // Shuffle All keeps what the author is writing: an edit shows its item's new choices raw (its
    // static D keeps its tags), a new item keeps the fields typed.
    void shuffleAllKeepsTheFieldsOfAnEdit() {
        const QString staticD = "<static>All of <ans=1>, <ans=2> and <ans=3>";
        f->OpenOn(
            {MakeItem("Which?", {"x", "y", "z", staticD}, 4), MakeItem("Other?", {"p", "q", "r", "s"}, 1)});
        // Values the fake random source gives the shuffle.
        f->fakes.random.sequence = {0.9, 0.1, 0.5, 0.3};
        Click("cmdEdit");
        // Yes answers the shuffle question.
        Answer({MsgResult::Yes});
        Menu("mnuShuffleAll")->trigger();
        QCOMPARE(Child<QLineEdit>("txtAns4")->text(), staticD);
        // A, B and C show the item's shuffled choices as stored, while D keeps its raw tags.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(Child<QLineEdit>(QString("txtAns%1").arg(i))->text(), Database().Item(1).Choice(i));
        Click("cmdConfirmChanges");
        QCOMPARE(Database().Item(1).Choice(4), staticD);

        Click("cmdAdd");
        // A new item's typed fields and orb survive the shuffle.
        FillNewItem("Typed", 3);
        const QStringList typed = FieldsShown();
        Answer({MsgResult::Yes});
        Menu("mnuShuffleAll")->trigger();
        QCOMPARE(FieldsShown(), typed);
    }

    // Delete during an edit ends the edit first: No to "Cancel editting?" deletes nothing and
    // keeps the fields on their own item; Yes deletes, and no later Confirm can write elsewhere.
    void deleteWhileEditingEndsTheEditFirst() {
        f->OpenOn(FiveItems());
        List()->setCurrentRow(1);
        Click("cmdEdit");
        Type("txtQuestion", "Question 2, edited");
        Answer({MsgResult::No});
        // No to "Cancel editting?" stops the delete: same count, same row, the typed text still
        // there and confirmable.
        Click("cmdDelete");
        QCOMPARE(Messages().texts(), QStringList{"Cancel editting?"});
        QCOMPARE(List()->count(), 5);
        QCOMPARE(List()->currentRow(), 1);
        QCOMPARE(Child<QPlainTextEdit>("txtQuestion")->toPlainText(), "Question 2, edited");
        Click("cmdConfirmChanges");
        QCOMPARE(Database().Item(2).QuestionText, "Question 2, edited");

        Click("cmdEdit");
        Type("txtQuestion", "doomed edit");
        Answer({MsgResult::Yes});
        // Yes ends the edit and deletes row 1; Confirm goes off and the abandoned text is in no
        // item.
        Click("cmdDelete");
        QCOMPARE(Entries(), QStringList({"Question 1", "Question 3", "Question 4", "Question 5"}));
        QVERIFY(!Button("cmdConfirmChanges")->isEnabled());
        QCOMPARE(Button("cmdEdit")->text(), "&Edit Question");
        for (const QuizItem& item : Database().Items)
            QVERIFY(item.QuestionText != "doomed edit");
    }

    void closingAsksAboutEveryKindOfWork_data() {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("halfTyped"); // "" none, "add" or "edit"
        QTest::addColumn<QList<MsgResult>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closes");
        // The save question is the only one with three buttons.
        const QString save =
            "You haven't saved the changes made to the current database. \r\nSave it now before exitting?";
        // Each row lists the answers in order and the questions that should appear; closes says
        // whether the window ends hidden.
        QTest::addRow("unsaved, Esc on the question")
            << true << "" << QList<MsgResult>{MsgResult::Cancel} << QStringList{save} << false;
        QTest::addRow("unsaved, No discards")
            << true << "" << QList<MsgResult>{MsgResult::No} << QStringList{save} << true;
        QTest::addRow("a half-typed new item kept") << false << "add" << QList<MsgResult>{MsgResult::No}
                                                    << QStringList{"Cancel adding new question?"} << false;
        QTest::addRow("a half-typed new item dropped") << false << "add" << QList<MsgResult>{MsgResult::Yes}
                                                       << QStringList{"Cancel adding new question?"} << true;
        QTest::addRow("an edit kept")
            << true << "edit" << QList<MsgResult>{MsgResult::No} << QStringList{"Cancel editting?"} << false;
        QTest::addRow("an edit dropped, then Cancel")
            << true << "edit" << QList<MsgResult>{MsgResult::Yes, MsgResult::Cancel}
            << QStringList{"Cancel editting?", save} << false;
    }
    // Esc (or any closing) with work not saved: an item being added or edited counts, and the
    // save question has Cancel, which Esc answers.
    void closingAsksAboutEveryKindOfWork() {
        QFETCH(bool, dirty);
        QFETCH(QString, halfTyped);
        QFETCH(QList<MsgResult>, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closes);
        f->OpenOn(FiveItems());
        // A delete makes the database unsaved; reselecting row 0 keeps an entry current.
        if (dirty) {
            Click("cmdDelete");
            List()->setCurrentRow(0);
        }
        if (halfTyped == "add") {
            Click("cmdAdd");
            Type("txtQuestion", "Half a quest");
        } else if (halfTyped == "edit") {
            Click("cmdEdit");
            Type("txtAns2", "changed");
        }
        const QStringList typed = FieldsShown();
        // Clears the queue before the row's answers.
        Answer({});
        for (MsgResult answer : answers)
            Messages().answers.enqueue(answer);
        QTest::keyClick(&f->designer, Qt::Key_Escape);
        QCOMPARE(Messages().texts(), questions);
        // Only the last question's buttons are checked: YesNoCancel for the save question, YesNo
        // for the others.
        QCOMPARE(Messages().shown.last().buttons,
                 questions.last().startsWith("You haven't") ? MsgButtons::YesNoCancel : MsgButtons::YesNo);
        QCOMPARE(f->designer.isVisible(), !closes);
        // A refused close leaves every field as it was.
        if (!closes)
            QCOMPARE(FieldsShown(), typed);
    }

    // The tutorial puts the database away: unsaved changes are offered for saving first, and
    // Cancel keeps everything.
    void tutorialOffersToSaveFirst() {
        f->OpenOn(FiveItems());
        Click("cmdDelete");
        // Cancel to the save question leaves the tutorial off and the deletion unsaved but in
        // place.
        Answer({MsgResult::Cancel});
        Menu("mnuTutorial")->trigger();
        QVERIFY(!f->designer.Tutorial().Active());
        QCOMPARE(List()->count(), 4);
        // Two Yes answers this time; the saved file then holds the four remaining items.
        Answer({MsgResult::Yes, MsgResult::Yes});
        Menu("mnuTutorial")->trigger();
        QVERIFY(f->designer.Tutorial().Active());
        QuizDatabase saved;
        saved.Path = f->DatabasePath("sample.mcv");
        QVERIFY(LoadDatabase(saved, Messages()));
        QCOMPARE(saved.ItemCount(), 4);
        QCOMPARE(
            Messages().texts().first(),
            "You haven't saved the changes made to the current database. \r\nSave it now before starting "
            "the tutorial?");
    }

    // After the tutorial, quit or finished, every label and menu item it switched off is back.
    void tutorialGivesBackEveryControl() {
        f->OpenOn(FiveItems());
        QHash<QString, bool> before;
        // Every label except those whose name starts "lblW", with its enabled state before the
        // tutorial.
        for (QWidget* widget : f->designer.findChildren<QWidget*>())
            if (widget->objectName().startsWith("lbl") && widget->objectName()[3] != 'W')
                before.insert(widget->objectName(), widget->isEnabled());
        Answer({MsgResult::Yes});
        Menu("mnuTutorial")->trigger();
        QVERIFY(f->designer.Tutorial().Active());
        // As its steps do.
        f->designer.SetEnabled({"lblQ_Title", "lblA_Title", "lblAnsLabels2", "lblCharCount"}, false);
        Answer({MsgResult::No});
        // No refuses the close and the tutorial stays; Yes closes the window and ends it.
        QVERIFY(!f->designer.close());
        Answer({MsgResult::Yes});
        QVERIFY(f->designer.close());
        QVERIFY(!f->designer.Tutorial().Active());
        // Each label is back in the state it had before the tutorial, not simply enabled.
        for (auto name = before.cbegin(); name != before.cend(); ++name)
            QVERIFY2(Child<QWidget>(name.key())->isEnabled() == name.value(), qPrintable(name.key()));
    }

    // The Designer opened a second time starts as it started the first time, whatever the author
    // did in between.
    void reopensInItsOpeningState() {
        // The controls, and the menu items with their captions.
        const auto state = [this] {
            // A main window keeps the size it was left at: both openings are seen at one size.
            f->designer.resize(820, 640);
            f->designer.layout()->activate();
            QApplication::processEvents();
            // ControlStates lists the window's controls; named actions are added with their state
            // and caption.
            QStringList lines = ControlStates(f->designer);
            for (QAction* action : f->designer.findChildren<QAction*>())
                if (!action->objectName().isEmpty())
                    lines.append(QString("%1 enabled=%2 %3")
                                     .arg(action->objectName())
                                     .arg(action->isEnabled())
                                     .arg(action->text()));
            return lines;
        };
        f->OpenOn(FiveItems());
        const QStringList first = state();

        // Work between the two openings: a selection, a new item dropped, an edit, Shuffle
        // Selected, and a close answered Yes then No.
        List()->select(2);
        Click("cmdAdd");
        Type("txtQuestion", "Half typed");
        Answer({MsgResult::Yes});
        Click("cmdEdit");
        List()->setCurrentRow(3);
        Click("cmdEdit");
        Type("txtAns1", "edited");
        Menu("mnuShuffleSelected")->trigger();
        Answer({MsgResult::Yes, MsgResult::No});
        f->designer.close();
        QVERIFY(!f->designer.isVisible());

        // Opened again, the state must match the first opening line by line.
        f->OpenOn(FiveItems());
        QCOMPARE(state(), first);
    }

    // A new questionnaire after a database shows nothing of that database: no question, no review.
    void aNewQuestionnaireShowsNothingOfTheLastDatabase() {
        f->OpenOn(FiveItems());
        // The first database shows its review before the new questionnaire.
        QCOMPARE(Child<CLabel>("lblReviews")->Caption(), "Review 1");
        f->designer.close();
        f->OpenNew();
        QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), "");
        QCOMPARE(Child<CLabel>("lblReviews")->Caption(), "");
        QCOMPARE(Child<QLabel>("lblRevTitle")->text(), "");
    }

    // A new questionnaire has nothing to edit; the Glossary menu follows the buttons' captions.
    void commandsOfAnEmptyListAndTheMenuCaptions() {
        f->OpenNew();
        QVERIFY(!Button("cmdEdit")->isEnabled());
        QVERIFY(!Menu("mnuEditQ")->isEnabled());
        Click("cmdAdd");
        QCOMPARE(Menu("mnuAddNew")->text(), "Add t&o List");
        QCOMPARE(Menu("mnuEditQ")->text(), "&Cancel Adding");
        Click("cmdEdit");
        QCOMPARE(Menu("mnuAddNew")->text(), "&New Question");
        QCOMPARE(Menu("mnuEditQ")->text(), "&Edit Question");
    }

    // Opening a menu (or a message box taking the focus) is no move to another control: a bad
    // numbering tag in D is not reported then.
    void answerDIsCheckedOnlyWhenTheFocusMovesToAControl() {
        f->OpenOn(FiveItems());
        Click("cmdEdit");
        QLineEdit* answerD = Child<QLineEdit>("txtAns4");
        Type("txtAns4", "<static><ans=8>");
        // Focus lost to a popup, to the menu bar or to another window raises no message.
        for (Qt::FocusReason reason :
             {Qt::PopupFocusReason, Qt::MenuBarFocusReason, Qt::ActiveWindowFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, reason);
            QApplication::sendEvent(answerD, &out);
        }
        QVERIFY(Messages().shown.isEmpty());
        // A Tab away is a move to another control, so the bad tag is reported.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(answerD, &out);
        QCOMPARE(Messages().texts(), QStringList{"Wrong numbering tag.\r\nValid numbers are 1 to 4 only."});
    }

    void findOpensOverTheList() {
        f->OpenOn(FiveItems());
        // The search text set beforehand appears in the Find dialog's field.
        f->designer.SetFindWhat("Question 4");
        Menu("mnuFind")->trigger();
        auto* find = f->designer.findChild<QDialog*>("frmFind");
        QVERIFY(find && find->isVisible());
        QCOMPARE(find->findChild<QLineEdit*>("txtFind")->text(), "Question 4");
    }

    void closingAsksToSaveAndGoesBack() {
        f->OpenOn(FiveItems());
        List()->setCurrentRow(0);
        Click("cmdDelete");
        // Yes to the save question on close saves and closes; the fixture counts one closing.
        Answer({MsgResult::Yes});
        f->designer.close();
        QCOMPARE(
            Messages().texts().last(),
            "You haven't saved the changes made to the current database. \r\nSave it now before exitting?");
        QVERIFY(!f->designer.isVisible());
        QCOMPARE(f->closings, 1);
        QVERIFY(!f->fakes.program.document().IsModified());
        QuizDatabase reread;
        reread.Path = Database().Path;
        QVERIFY(LoadDatabase(reread, Messages()));
        QCOMPARE(reread.ItemCount(), 4);
    }

    void firstRunWelcomeAndItsMark() {
        f->fakes.program.session().RestoreFirstRun(true);
        // No to starting the tutorial now.
        Answer({MsgResult::No}); // no tutorial now
        f->OpenNew();
        // value() gives an empty default past the end, so a missing message fails the comparison
        // instead of reading out of range.
        QCOMPARE(Messages().shown.value(0).title, "Designer Page - Welcome");
        QCOMPARE(
            Messages().shown.value(1).text,
            "You access the Beginner's Tutorial anytime by clicking on the menu Help > Beginner's Tutorial.");
        // Closing after the welcome stores IsFirstTime as "0" and clears the session's first-run
        // mark.
        Answer({MsgResult::No});
        f->designer.close();
        QCOMPARE(f->fakes.store.Get(ApplicationName, MiscSection, "IsFirstTime", {}), "0");
        QVERIFY(!f->fakes.program.session().FirstRun());
    }

    void formattingButtonsAndKeys() {
        f->OpenOn(FiveItems());
        Click("cmdEdit");
        auto* question = Child<QPlainTextEdit>("txtQuestion");
        Type("txtQuestion", "Name the\ncapital");
        QTextCursor cursor = question->textCursor();
        // Positions 9 to 16 cover "capital": "Name the\n" is nine characters.
        cursor.setPosition(9);
        cursor.setPosition(16, QTextCursor::KeepAnchor);
        question->setTextCursor(cursor);
        Click("cmdQFormats1");
        QCOMPARE(question->toPlainText(), "Name the\n<b>capital</b>");
        // The bold tags go round the selection, which stays on the word.
        QCOMPARE(question->textCursor().selectedText(), "capital");
        QTest::keyClick(question, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(question->toPlainText(), "Name the\n<b><i>capital</i></b>");
        question->selectAll();
        // cmdQFormats5 over the whole text removes both pairs.
        Click("cmdQFormats5");
        QCOMPARE(question->toPlainText(), "Name the\ncapital");

        auto* reviews = Child<QPlainTextEdit>("txtReviews");
        reviews->setFocus();
        reviews->moveCursor(QTextCursor::End);
        // The separator goes in at the reviews caret; the field shows its breaks as LF.
        Click("cmdToobarButtons5");
        QCOMPARE(reviews->toPlainText(), "Review 1\n<separator>\n");
        QCOMPARE(Child<QLabel>("lblCharCount")->isVisible(), true);
    }

    void copyAndPasteItems() {
        f->OpenOn(FiveItems());
        List()->select(0);
        List()->select(2);
        Menu("mnuCopy")->trigger();
        // The clipboard holds each item's fields joined by " || ": question, four choices, correct
        // choice, review.
        QVERIFY(QApplication::clipboard()->text().startsWith(
            "Question 1 || a || b || c || d || 2 || Review 1 || "));
        // Ctrl+V in the list adds both items at the end and selects them; the one at row 6 is the
        // copy of "Question 3".
        QTest::keyClick(&List()->view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(List()->count(), 7);
        QCOMPARE(Database().ItemCount(), 7);
        QCOMPARE(List()->selectedCount(), 2);
        QCOMPARE(Database().Item(f->designer.Session().List().Entry(6).itemIndex).QuestionText, "Question 3");
        QCOMPARE(Menu("mnuSave")->text(), "&Save Database*");

        // Text that is not whole items adds nothing and leaves an empty clipboard.
        QApplication::clipboard()->setText("one || two");
        Menu("mnuPaste")->trigger();
        QCOMPARE(List()->count(), 7);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    void shuffleAllKeepsTheCorrectChoices() {
        QList<QuizItem> items;
        for (int n = 1; n <= 5; ++n) {
            const QString k = QString::number(n);
            // Distinct choices per item, so any moved choice shows.
            items.append(MakeItem("Question " + k, {"a" + k, "b" + k, "c" + k, "d" + k}, qint16(1 + n % 4)));
        }
        f->OpenOn(items);
        // Values the fake random source gives out in order.
        f->fakes.random.sequence = {0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.8, 0.4, 0.6, 0.05};
        Answer({MsgResult::Yes});
        Menu("mnuShuffleAll")->trigger();
        QCOMPARE(Messages().texts().last(),
                 "All answer choices have been shuffled,\r\nleaving the Correct Answer in place.");
        QStringList moved;
        for (int n = 1; n <= 5; ++n) {
            const QuizItem& item = Database().Item(n);
            // For every item the choice at the correct position is the one that was there before.
            QCOMPARE(item.Choices[item.CorrectChoice - 1], items[n - 1].Choices[item.CorrectChoice - 1]);
            moved += QStringList(item.Choices.begin(), item.Choices.end());
        }
        // Across all items at least one choice moved.
        QVERIFY(moved != QStringList({"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2", "a3", "b3",
                                      "c3", "d3", "a4", "b4", "c4", "d4", "a5", "b5", "c5", "d5"}));
        // The item on show shows its new choices.
        QCOMPARE(Child<QLineEdit>("txtAns1")->text(), Database().Item(1).Choices[0]);
        QVERIFY(Menu("mnuSave")->isEnabled());
    }

    void importExportAndPrint() {
        f->OpenOn(FiveItems());
        const QString aiken = f->folder.filePath("more.txt");
        QFile file(aiken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two Aiken questions; the second has only two choices.
        file.write("Which planet is largest?\nA. Mars\nB. Jupiter\nC. Venus\nD. Earth\nANSWER: B\n\n"
                   "Pick one\nA. only\nB. two\nANSWER: A\n");
        file.close();
        // The file dialog is answered with this path and the Aiken filter.
        Messages().files.enqueue(FileChoice{aiken, "Aiken (*.txt)"});
        Menu("mnuImport")->trigger();
        QCOMPARE(List()->count(), 6);
        QCOMPARE(List()->text(5), "Which planet is largest?");
        QVERIFY(List()->isSelected(5));
        QCOMPARE(Database().Item(6).CorrectChoice, 2);
        QCOMPARE(Menu("mnuSave")->text(), "&Save Database*");
        QVERIFY(Messages().texts().last().contains("line 8 \"Pick one\"")); // two choices only: skipped

        const QString gift = f->folder.filePath("out");
        // With the GIFT filter the file gets a ".gift" extension, and reading it back gives all
        // six items.
        Messages().files.enqueue(FileChoice{gift, "GIFT (*.gift *.txt)"});
        Menu("mnuExport")->trigger();
        QVERIFY(QFile::exists(gift + ".gift"));
        QuizDatabase reread;
        QCOMPARE(ImportQuizFile(gift + ".gift", QuizFormat::Gift).items.size(), 6);

        const QString pdf = f->folder.filePath("quiz.pdf");
        // The print dialog is answered by sending its printer to a PDF file.
        Messages().onModal = [&pdf](QDialog& dialog) {
            static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };
        Menu("mnuPrint")->trigger();
        // A PDF larger than 1000 bytes must have been written.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // The tutorial in the real window: its first steps, and quitting, which discards its items
    // without a save question and gives every control back.
    void tutorialStartsAndQuits() {
        f->OpenNew();
        // The tutorial starts with New Question off; its Next brings step 1's title and New
        // Question on, Delete still off.
        Menu("mnuTutorial")->trigger();
        QVERIFY(f->designer.Tutorial().Active());
        QVERIFY(Child<QWidget>("picWizard")->isVisible());
        QCOMPARE(Child<QLabel>("lblWTitle")->text(), "Beginner's Tutorial");
        QVERIFY(!Button("cmdAdd")->isEnabled());
        QTest::mouseClick(Child<QWidget>("lblWNext"), Qt::LeftButton);
        // QTRY_COMPARE lets the step's queued changes run.
        QTRY_COMPARE(Child<QLabel>("lblWTitle")->text(), "Step 1 of 10");
        QVERIFY(Button("cmdAdd")->isEnabled() && !Button("cmdDelete")->isEnabled());
        Click("cmdAdd"); // the tutorial's New Question
        // Its tools and counters come in now; the question and reviews fields at their own steps.
        QTRY_VERIFY(Child<QLabel>("lblQCharCount")->isVisible());
        QVERIFY(!Child<QPlainTextEdit>("txtQuestion")->isVisible());
        QVERIFY(!Child<QPlainTextEdit>("txtReviews")->isVisible());

        Answer({MsgResult::Yes});
        // Yes to "Quit the tutorial?" closes the window and leaves the database one blank item.
        QTest::mouseClick(Child<QWidget>("lblWQuit"), Qt::LeftButton);
        QCOMPARE(Messages().texts(), QStringList({"Quit the tutorial?"}));
        QVERIFY(!f->designer.isVisible());
        QVERIFY(!f->designer.Tutorial().Active());
        QCOMPARE(Database().ItemCount(), 1);
        QVERIFY(Database().Item(1).QuestionText.isEmpty());

        // Opening again finds the controls back and the panel hidden.
        f->OpenNew();
        QVERIFY(Button("cmdAdd")->isEnabled());
        QVERIFY(Menu("mnuOpen")->isEnabled());
        QVERIFY(!Child<QWidget>("picWizard")->isVisible());
    }

    // The whole tutorial in the real window, the author doing what each step waits for.
    void tutorialWalksToTheEnd() {
        f->OpenNew();
        Menu("mnuTutorial")->trigger();
        // Read-only view of the script, used to pick what to do for each wait.
        const Tutorial& script = f->designer.Tutorial().Script();
        // The list's position before the walk, compared after every round.
        const QPoint listAt = List()->view().mapTo(&f->designer, QPoint(0, 0));
        int made = 0, mostEntries = 0;
        bool completed = false, clickedWhilePaused = false;
        // The guard ends the loop if the script stops moving on; the QVERIFY2 below then names the
        // step.
        for (int guard = 0; guard < 300 && script.Active(); ++guard) {
            switch (script.Waiting()) {
            case TutorialWait::EditModeEntered:
                // Step 2 waits for New Question, the later edit-mode wait for Edit Question.
                Click(script.TutorialStep() == 2 ? "cmdAdd" : "cmdEdit");
                break;
            case TutorialWait::QuestionFocused:
                Child<QPlainTextEdit>("txtQuestion")->setFocus();
                break;
            case TutorialWait::QuestionTyped:
                QTest::keyClicks(Child<QPlainTextEdit>("txtQuestion"), "Where is the Louvre?");
                // Two fired seconds stand for the two quiet seconds after typing.
                FireTimer("tmrWSeconds");
                FireTimer("tmrWSeconds");
                break;
            case TutorialWait::AnswerFocused:
                Child<QLineEdit>("txtAns1")->setFocus();
                break;
            case TutorialWait::AnswersTyped:
                // made keeps counting across rounds; its remainder by 4 sends the four answers to
                // fields 1 to 4 in order.
                for (const char* answer : {"Paris", "Rome", "Oslo", "Bern"})
                    QTest::keyClicks(Child<QLineEdit>("txtAns" + QString::number(1 + made++ % 4)), answer);
                FireTimer("tmrWSeconds");
                FireTimer("tmrWSeconds");
                break;
            case TutorialWait::OrbLit:
                ClickOrb(1);
                break;
            case TutorialWait::ReviewsFocused:
                Child<QPlainTextEdit>("txtReviews")->setFocus();
                break;
            case TutorialWait::ListHasEntry:
                Click("cmdAdd");
                break;
            case TutorialWait::MoreItems:
                Click("cmdAdd");
                // A new item named after the current count, with the second orb lit.
                FillNewItem(QString("Extra question %1").arg(List()->count()), 2);
                Click("cmdAdd");
                break;
            case TutorialWait::Pause:
                // The pause passes by moving the fake clock two seconds; the check timer fired
                // below sees it.
                f->fakes.clock.now = f->fakes.clock.now.addSecs(2);
                break;
            case TutorialWait::BoldOrSkip:
                QTest::mouseClick(Child<QWidget>("lblWSkip"), Qt::LeftButton);
                break;
            case TutorialWait::ShuffleClicked: {
                // The Shuffle button must leave Confirm and Cancel as they were.
                const bool confirm = Button("cmdConfirmChanges")->isEnabled(),
                           cancel = Button("cmdEdit")->isEnabled();
                Click("cmdToobarButtons1");
                QCOMPARE(Button("cmdConfirmChanges")->isEnabled(), confirm);
                QCOMPARE(Button("cmdEdit")->isEnabled(), cancel);
                break;
            }
            case TutorialWait::None:
            case TutorialWait::NextClicked:
                QTest::mouseClick(Child<QWidget>("lblWNext"), Qt::LeftButton);
                break;
            }
            // Each round ends with a check, as the window's timer would do.
            FireTimer("tmrWCheck");
            // What the step posted (layouts, the menus it opens) is done before the window is looked at.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // The list stays where it is (a hidden count keeps its room), the Quit Tutorial button
            // stays below the menu bar, and a disabled Next link looks disabled.
            QCOMPARE(List()->view().mapTo(&f->designer, QPoint(0, 0)), listAt);
            if (QWidget* quit = Child<QWidget>("cmdWQuitTutorial"); quit->isVisible())
                QVERIFY(quit->y() >= f->designer.centralWidget()->y());
            if (QWidget* next = Child<QWidget>("lblWNext"); !next->isEnabled())
                QVERIFY(next->palette().color(QPalette::Disabled, QPalette::WindowText) !=
                        next->palette().color(QPalette::Active, QPalette::WindowText));
            // Once the first item is in, the list takes no clicks for a while: a click would show
            // the item and give back the commands the tutorial took away.
            if (script.TutorialStep() == 12 && script.Waiting() != TutorialWait::ListHasEntry &&
                List()->count() == 1) {
                QListView& view = List()->view();
                QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  view.visualRect(view.model()->index(0, 0)).center());
                QVERIFY(!Button("cmdEdit")->isEnabled() && !Button("cmdDelete")->isEnabled());
                clickedWhilePaused = true;
            }
            // The completion title only has to be seen at some round before the panel goes.
            completed = completed || Child<QLabel>("lblWTitle")->text() == "Tutorial Complete";
            mostEntries = qMax(mostEntries, List()->count());
        }
        QVERIFY(completed);
        QVERIFY(clickedWhilePaused);
        QVERIFY(mostEntries >= 3); // the first item and at least two more
        QVERIFY2(!script.Active(), qPrintable(QString("stuck at step %1").arg(script.TutorialStep())));
        QVERIFY(!f->designer.Tutorial().Active());
        // The tutorial's items go with it: the list ends empty.
        QCOMPARE(List()->count(), 0);
        QCOMPARE(Child<QLabel>("lblQNum")->text(), "Question &List (0):");
        for (const char* menu :
             {"mnuOpen", "mnuSaveAs", "mnuAddNew", "mnuFind", "mnuSettings", "mnuTutorial"})
            QVERIFY2(Menu(menu)->isEnabled(), menu);
        QVERIFY(Button("cmdAdd")->isEnabled());
        // Every label the steps switched off is back, and so are their access keys.
        for (const char* label : {"lblQ_Title", "lblA_Title", "lblR_Title", "lblAnsLabels1", "lblAnsLabels4",
                                  "lblQCharCount", "lblCharCount"})
            QVERIFY2(Child<QWidget>(label)->isEnabled(), label);
    }

    void selectAllAndInvert() {
        f->OpenOn(FiveItems());
        List()->setFocus();
        // Select All selects all five and the question shows the count.
        Menu("mnuSelection1")->trigger();
        QCOMPARE(List()->selectedCount(), 5);
        QCOMPARE(Child<CLabel>("lblQuestion")->Caption(), "(<b><i>5 items selected</i></b>)");
        // Making row 2 current leaves it the only selected entry, so Invert selects the other
        // four.
        List()->setCurrentRow(2);
        Menu("mnuSelection2")->trigger();
        QCOMPARE(List()->selectedCount(), 4);
        QVERIFY(!List()->isSelected(2));
    }

    // Seeded runs of deletes, moves, copy-and-paste, saves, Undo and Redo through the window,
    // against a model of the two stacks: Undo gives back exactly the items before the change,
    // Redo the items after it, a new change drops what could be redone, the file's order is the
    // list's order, and Save is offered exactly when the items are not those last saved.
    void undoRedoAgainstModel_data() {
        // Fixed seeds, so every run does the same 200 steps.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void undoRedoAgainstModel() {
        QFETCH(quint32, seed);
        f->OpenOn(FiveItems());
        QRandomGenerator random(seed);
        // undo holds the item lists before each change, newest last; redo holds those taken back
        // by Undo.
        QList<QList<QuizItem>> undo, redo;
        qsizetype cleanDepth = 0; // the undo depth at the last save; -1 once out of reach
        for (int step = 0; step < 200 && !QTest::currentTestFailed(); ++step) {
            const QList<QuizItem> before = Database().Items;
            const int count = List()->count();
            List()->setFocus();
            // What a command must leave; unset for Undo, Redo and Save, which the stacks check.
            std::optional<QList<QuizItem>> expected;
            // 0 delete, 1 and 2 move, 3 copy-and-paste, 4 Undo, 5 Redo, 6 drag, 7 Save.
            const int action = int(random.bounded(8));
            switch (action) {
            case 0:
                if (count > 0) {
                    const int row = int(random.bounded(count));
                    List()->setCurrentRow(row);
                    Click("cmdDelete");
                    expected = before;
                    expected->removeAt(row);
                    // Emptying the list leaves one blank item, as deleting the only item does.
                    if (expected->isEmpty())
                        expected = QList<QuizItem>{QuizItem{}};
                }
                break;
            case 1:
            case 2:
                if (count > 1) {
                    const int row = int(random.bounded(count));
                    const bool up = random.bounded(2) == 0;
                    List()->setCurrentRow(row);
                    Menu(up ? "mnuMoveUp" : "mnuMoveDown")->trigger();
                    expected = before;
                    const int to = up ? row - 1 : row + 1;
                    // Moving the top entry up or the bottom one down leaves the items as they
                    // were.
                    if (to >= 0 && to < count)
                        expected->move(row, to);
                }
                break;
            case 6:
                if (count > 1) {
                    const int row = int(random.bounded(count));
                    const int to = DragEntry(row, int(random.bounded(count + 1)), random.bounded(2) == 0);
                    expected = before;
                    expected->move(row, to);
                    QCOMPARE(List()->currentRow(), to);
                }
                break;
            case 3:
                // The list is kept under twelve entries.
                if (count > 0 && count < 12) {
                    const int row = int(random.bounded(count));
                    List()->setCurrentRow(row);
                    Menu("mnuCopy")->trigger();
                    Menu("mnuPaste")->trigger();
                    expected = before;
                    expected->append(before[row]);
                }
                break;
            case 4:
                // Undo is on exactly when the model has something to take back; it is triggered
                // either way, and a disabled one must change nothing.
                QCOMPARE(Menu("mnuUndo")->isEnabled(), !undo.isEmpty());
                Menu("mnuUndo")->trigger();
                if (!undo.isEmpty()) {
                    redo.append(before);
                    QCOMPARE(Database().Items, undo.takeLast());
                }
                break;
            case 5:
                QCOMPARE(Menu("mnuRedo")->isEnabled(), !redo.isEmpty());
                Menu("mnuRedo")->trigger();
                if (!redo.isEmpty()) {
                    undo.append(before);
                    QCOMPARE(Database().Items, redo.takeLast());
                }
                break;
            default:
                if (Menu("mnuSave")->isEnabled()) {
                    Menu("mnuSave")->trigger();
                    // The save point is the current undo depth.
                    cleanDepth = undo.size();
                }
                break;
            }
            if (expected) {
                QCOMPARE(Database().Items, *expected);
                // Swapping two equal items changes nothing there is to undo.
                if (*expected != before) {
                    // Example: saved at depth 3, two Undos reach depth 1, and a new change drops
                    // redo, so depth 3 can never come back and the save point is marked out of
                    // reach.
                    if (cleanDepth > undo.size())
                        cleanDepth = -1;
                    undo.append(before);
                    redo.clear();
                }
            }
            // Blank items have no entry in the list.
            QStringList stored;
            for (const QuizItem& item : Database().Items)
                if (!item.QuestionText.isEmpty())
                    stored.append(ListEntryText(item));
            QCOMPARE(Entries(), stored);
            // Emptying the database is no change to save: its file is deleted only on Save's
            // own question, and the file keeps its items until then.
            const bool changed = undo.size() != cleanDepth;
            QCOMPARE(Menu("mnuSave")->isEnabled(), changed && List()->count() > 0);
            if (List()->count() > 0) {
                QCOMPARE(f->fakes.program.document().IsModified(), changed);
                // The title's unsaved mark follows the document.
                QCOMPARE(f->designer.isWindowModified(), changed);
            }
        }
        // No step of the run raised a message.
        QVERIFY(Messages().shown.isEmpty());
    }

    // Edit Question opens exactly one entry: a new question cancelled over several selected entries
    // leaves it off.
    void editStaysOffOverSeveralEntries() {
        f->OpenOn(FiveItems());
        List()->setCurrentRow(1);
        // Rows 1 and 3 both selected, so Edit is off.
        List()->setCurrentRow(3, QItemSelectionModel::Select);
        QVERIFY(!Button("cmdEdit")->isEnabled());
        Click("cmdAdd");  // New Question
        Click("cmdEdit"); // Cancel Adding, nothing typed
        // After the cancelled new question both entries stay selected and Edit stays off, its
        // caption restored.
        QCOMPARE(List()->selectedCount(), 2);
        QCOMPARE(Button("cmdEdit")->text(), "&Edit Question");
        QVERIFY(!Button("cmdEdit")->isEnabled());
        QVERIFY(!Menu("mnuEditQ")->isEnabled());
        QVERIFY(Messages().shown.isEmpty());
    }

    // Move Up and Move Down move one selected entry with its item, and nothing over several.
    void movingTakesExactlyOneSelectedEntry() {
        f->OpenOn(FiveItems());
        const QList<QuizItem> before = Database().Items;
        List()->setCurrentRow(1);
        List()->setCurrentRow(3, QItemSelectionModel::Select);
        QCOMPARE(List()->selectedCount(), 2);
        // Neither move acts over two entries, and nothing becomes undoable.
        Menu("mnuMoveUp")->trigger();
        Menu("mnuMoveDown")->trigger();
        QCOMPARE(Database().Items, before);
        QVERIFY(!Menu("mnuUndo")->isEnabled());

        List()->setCurrentRow(3);
        // One entry moves with its item: row 3 goes to 2, item 3 becomes "Question 4" and the
        // entry stays current.
        Menu("mnuMoveUp")->trigger();
        QCOMPARE(Entries(),
                 QStringList({"Question 1", "Question 2", "Question 4", "Question 3", "Question 5"}));
        QCOMPARE(Database().Item(3).QuestionText, "Question 4");
        QCOMPARE(List()->currentRow(), 2);
    }

    // In a text field Ctrl+Z takes back typing only; in the list it takes back the last change.
    void undoKeysFollowTheFocus() {
        f->OpenOn(FiveItems());
        f->designer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->designer)); // shortcuts reach the active window only
        List()->setCurrentRow(0);
        Click("cmdDelete");
        QCOMPARE(List()->count(), 4);
        Click("cmdAdd"); // New Question
        auto* question = Child<QPlainTextEdit>("txtQuestion");
        question->setFocus();
        // Ctrl+Z inside the question takes back typing and leaves the list's four entries.
        QTest::keyClicks(question, "abc");
        QTest::keyClick(question, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(List()->count(), 4);
        QVERIFY(question->toPlainText().size() < 3);
        Click("cmdEdit"); // Cancel the new question
        List()->setFocus();
        // In the list Ctrl+Z brings the deleted item back as item 1.
        QTest::keyClick(&List()->view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(List()->count(), 5);
        QCOMPARE(Database().Item(1).QuestionText, "Question 1");
    }
};

// QTEST_MAIN creates a QApplication for the window.
QTEST_MAIN(tst_frmDesign)
#include "tst_frmDesign.moc"
