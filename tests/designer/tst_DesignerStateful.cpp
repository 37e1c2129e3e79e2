// The Designer Page through long seeded random sequences of an author's commands, on the real
// window: select, type into every field, flip the question type, light orbs, New Question and Add
// to List (refusals too), Edit, Confirm (refused too), Cancel, Delete while viewing and while
// editing, both shuffles, copy and paste, bold, Save, and Esc. Every prompt is answered at random.
// A small model of the items in list order and of what the author typed is checked after every
// step:
//   - the items change only through Add, Confirm, Delete, Paste and Shuffle All, and then exactly
//     as that command says;
//   - Confirm writes only the item whose edit was opened;
//   - no refusal, prompt or other command changes a field the author typed;
//   - every list entry opens its own item, and the preview shows the selected one.
// DESIGNER_STEPS and DESIGNER_SEED run a longer or another script.
#include "DesignerFixture.h"
#include "Helpers.h"
#include "ItemContentTags.h"
#include "ItemFields.h"
#include "QuestionTypeSwitch.h"
#include "QuietPlatform.h"

#include "QuestionListProbe.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <random>
#include <utility>

namespace {
// Drives the Designer window through a seeded random script and checks it against a small model
// after every command. Go opens six items, then repeats Pick, Run and CheckAll until the step
// budget runs out or a check fails. Each Run first snapshots the shown fields and the model's
// items into m_before and m_itemsBefore, performs one command, and compares what changed with what
// that command allows; m_items is replaced only after a change has been verified. Respond answers
// every message box from the same generator and records it, so a check can tell whether a prompt
// was answered Yes. The test class runs three consecutive seeds.
enum class Step {
    Select,
    SelectSeveral,
    Type,
    Flip,
    Orb,
    Bold,
    Add,
    Edit,
    Confirm,
    Delete,
    ShuffleOne,
    ShuffleAll,
    CopyPaste,
    Save,
    Escape,
    Count
};
// Indexed by int(Step), so the names must stay in the enum's order, one for each of the fifteen
// kinds before Count.
constexpr const char* StepNames[] = {
    "select", "select several",   "type",        "flip type",      "orb",  "bold",  "add", "edit", "confirm",
    "delete", "shuffle selected", "shuffle all", "copy and paste", "save", "escape"};
// Sizes the weight table in Pick and the per-kind counters.
constexpr int StepKinds = int(Step::Count);
// Default length of a run when DESIGNER_STEPS is not set.
constexpr int QuickSteps = 3000;
// First of the three seeds used when DESIGNER_SEED is not set.
constexpr quint32 QuickSeed = 20261213;
// Above this many items, Pick turns a Copy and Paste into a Delete so the list cannot keep
// growing.
constexpr int CrowdedList = 25;

// What the window shows in its fields, as the author reads them.
struct Shown {
    // Edit mode and its kind come from the session's modes, not from widget state.
    bool editMode = false;
    EditKind kind = EditKind::Editing;
    EditFields fields;
    bool operator==(const Shown&) const = default;
};

// The four-string arg overload fills %3 to %6 in one call, so the answers print in order A to D.
QString Describe(const EditFields& f) {
    return QString("q=[%1] tf=%2 a=[%3|%4|%5|%6] c=%7 r=[%8]")
        .arg(f.question)
        .arg(f.trueFalse)
        .arg(f.answers[0], f.answers[1], f.answers[2], f.answers[3])
        .arg(f.cIndex)
        .arg(f.reviews);
}

// Both end the step's check at the first fault; Fail names the step.
#define CHECK(condition, what)                                                                               \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            return Fail(what);                                                                               \
    } while (false)
// Like CHECK, this may only be used in void methods, because it returns Fail's void result.
#define QCOMPARE_FIELDS(actual, expected, what)                                                              \
    do {                                                                                                     \
        if ((actual) != (expected))                                                                          \
            return Fail(QString("%1 changed the fields\n  now: %2\n  was: %3")                               \
                            .arg(what, Describe(actual), Describe(expected)));                               \
    } while (false)

// Holds the model of the items and the per-step snapshots, and owns the random generator, so one
// seed always replays the same command sequence and prompt answers.
class StatefulRun {
public:
    // Every prompt the window raises goes through Respond; none is left to a real dialog.
    StatefulRun(DesignerFixture& f, quint32 seed) : m_f(f), m_random(seed) {
        m_f.fakes.messages.onMessage = [this](const MessageRequest& request) { return Respond(request); };
    }

    // Runs up to steps commands and then logs how often each kind ran, along with the counts of
    // refusals and prompts.
    void Go(int steps) {
        QList<QuizItem> start;
        // Six items: the correct choice is 1 + n % 4, so items 1 to 6 get 2, 3, 4, 1, 2, 3; items
        // 3 and 6 are true/false. Choice D refers to choice 1 through a numbering tag.
        for (int n = 1; n <= 6; ++n)
            start.append(MakeItem(QString("Question %1").arg(n), {"a", "b", "c", "<static>None of <ans=1>"},
                                  qint16(1 + n % 4), QString("<header>Hint</header>Page %1<hr>More").arg(n),
                                  n % 3 == 0 ? QuizItem::TrueFalse : QuizItem::MultipleChoice));
        m_f.OpenOn(start);
        // The model starts as the opened list in the given order; the first CheckAll confirms that
        // the window agrees.
        m_items = start;
        CheckAll();
        // QFAIL inside Fail returns only from Fail, so the loop itself must stop once the test has
        // failed.
        for (m_step = 0; m_step < steps && !QTest::currentTestFailed(); ++m_step) {
            Run(Pick());
            if (!QTest::currentTestFailed())
                CheckAll();
        }
        QString counts;
        for (int kind = 0; kind < StepKinds; ++kind)
            counts += QString(" %1 %2,").arg(StepNames[kind]).arg(m_counts[kind]);
        qInfo().noquote() << QString("%1 steps:%2 refused adds %3, refused confirms %4, prompts %5")
                                 .arg(m_step)
                                 .arg(counts)
                                 .arg(m_refusedAdds)
                                 .arg(m_refusedConfirms)
                                 .arg(m_prompts);
    }

private:
    // ---- the window ----
    template <typename T> T* Child(const QString& name) const { return m_f.designer.findChild<T*>(name); }
    // A fresh probe is built over the list view on each call; it is cheap and holds no state of
    // its own.
    QuestionListProbe List() const { return QuestionListProbe(*Child<QListView>("lstQuestion")); }
    QLineEdit& Answer(int n) const { return *Child<QLineEdit>(QString("txtAns%1").arg(n)); }
    QPlainTextEdit& Question() const { return *Child<QPlainTextEdit>("txtQuestion"); }
    QPlainTextEdit& Reviews() const { return *Child<QPlainTextEdit>("txtReviews"); }
    QuestionTypeSwitch& Switch() const { return *Child<QuestionTypeSwitch>("picQModeHolder"); }
    const DesignerModes& Modes() const { return m_f.designer.Session().Modes(); }
    QuizDatabase& Database() const { return m_f.fakes.program.database(); }
    void Click(const QString& button) {
        QPushButton* target = Child<QPushButton>(button);
        QTest::mouseClick(target, Qt::LeftButton);
    }

    QList<int> SelectedRows() const { return List().selectedRows(); }
    // The entries Delete and Copy act on: the selected ones, or the current one alone.
    QList<int> CommandRows() const {
        const QList<int> selected = SelectedRows();
        // With zero or one entry selected, this is the current row alone, which is -1 when there
        // is none.
        return selected.size() < 2 ? QList<int>{List().currentRow()} : selected;
    }

    // Plain-text edits use bare line feeds, while the model keeps CRLF, so both multi-line fields
    // are converted back to CRLF before comparing.
    Shown ReadShown() const {
        Shown shown{Modes().EditMode(), Modes().Kind(), {}};
        EditFields& f = shown.fields;
        f.question = Question().toPlainText().replace("\n", "\r\n");
        f.trueFalse = Switch().TrueFalse();
        for (int n = 1; n <= 4; ++n)
            f.answers[n - 1] = Answer(n).text();
        // The correct choice is read from the designer, not from the orb labels.
        f.cIndex = m_f.designer.CorrectChoice();
        f.reviews = Reviews().toPlainText().replace("\n", "\r\n");
        return shown;
    }

    // The items in list order, as the window's session sees them.
    QList<QuizItem> ListedItems() const {
        QList<QuizItem> items;
        const QuestionList& list = m_f.designer.Session().List();
        for (int row = 0; row < list.Count(); ++row)
            items.append(Database().Item(list.Entry(row).itemIndex));
        return items;
    }

    // ---- randomness ----
    int Pick(int below) { return int(m_random() % quint32(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    // A pending follow-up is cleared whether or not it is used, so it gets at most one 50% chance.
    Step Pick() {
        // A command right after a change of type or of choice D now and then: the sequences that
        // refusals once undid.
        if (m_followUp != Step::Count) {
            const Step next = std::exchange(m_followUp, Step::Count);
            if (Chance(50))
                return next;
        }
        // Edits and checks most; the list kept between empty and crowded.
        static constexpr int Weights[StepKinds] = {10, 3, 22, 4, 6, 3, 10, 9, 6, 6, 3, 2, 4, 2, 2};
        int total = 0;
        for (int weight : Weights)
            total += weight;
        // For example, a draw of 14 is reduced by Select's 10 and then by Select Several's 3,
        // leaving 1, which is below Type's 22, so Type is chosen.
        int draw = Pick(total);
        for (int kind = 0; kind < StepKinds; ++kind) {
            if (draw < Weights[kind]) {
                if (Step(kind) == Step::CopyPaste && m_items.size() > CrowdedList)
                    return Step::Delete;
                return Step(kind);
            }
            draw -= Weights[kind];
        }
        // Only reached if the weights and total disagree, since draw is always below the sum.
        return Step::Select;
    }
    // Field 0 is the question, 5 the reviews, and 1 to 4 the answers. Answers include blanks,
    // whitespace and numbering tags, some of which point at a choice that does not exist.
    QString SomeText(int field) {
        static const QStringList answers = {"a",
                                            "b",
                                            " c ",
                                            "",
                                            " ",
                                            "<static>All of <ans=1>, <ans=2> and <ans=3>",
                                            "<static>None",
                                            "<static>",
                                            "<static>Both <ans=5>",
                                            "Paris"};
        if (field == 0) {
            // Now and then an entry's own text again, which Add to List refuses.
            if (!m_items.isEmpty() && Chance(10))
                return ListEntryText(m_items[Pick(int(m_items.size()))]).toUpper();
            static const QStringList questions = {"", "  ", "[ans] is true", "Line one\r\nline two",
                                                  "<b>Bold</b> question"};
            return Chance(30) ? questions[Pick(int(questions.size()))]
                              : QString("Typed question %1").arg(m_random() % 100000);
        }
        if (field == 5)
            return Chance(50) ? QString()
                              : QString("<header>Why</header>Because %1.<hr>Page two").arg(Pick(99));
        return Chance(60) ? answers[Pick(int(answers.size()))] : QString("choice %1").arg(Pick(999));
    }
    // OK and OK/Cancel boxes are always accepted and are not recorded in m_answers. Other prompts
    // get Yes on draws 0-4, No on 5-8, and on draw 9 Cancel, or No where the box has no Cancel
    // button.
    MsgResult Respond(const MessageRequest& request) {
        m_asked.append(request.text);
        if (request.buttons == MsgButtons::OK || request.buttons == MsgButtons::OKCancel)
            return MsgResult::OK;
        ++m_prompts;
        const int draw = Pick(10);
        const MsgResult answer = draw < 5                                             ? MsgResult::Yes
                                 : (draw < 9 || request.buttons == MsgButtons::YesNo) ? MsgResult::No
                                                                                      : MsgResult::Cancel;
        m_answers.append(answer);
        return answer;
    }
    // Whether the question was asked in this step and answered Yes.
    bool AnsweredYes(const QString& question) const {
        int prompt = 0;
        for (const QString& text : m_asked) {
            if (text == question)
                return prompt < m_answers.size() && m_answers[prompt] == MsgResult::Yes;
            if (text.contains('?'))
                ++prompt;
        }
        return false;
    }
    bool Asked(const QString& text) const { return m_asked.contains(text); }

    // ---- the steps ----
    void Run(Step step) {
        ++m_counts[int(step)];
        // Clearing here limits AnsweredYes and Asked to this step's prompts.
        m_asked.clear();
        m_answers.clear();
        // Taken before the command, so every check compares against the state the author saw.
        m_before = ReadShown();
        m_itemsBefore = m_items;
        m_lastStep = step;
        m_recent.append(
            QString("%1 in %2 mode").arg(StepNames[int(step)]).arg(m_before.editMode ? "edit" : "view"));
        // Keeps only the last six steps for the failure message.
        if (m_recent.size() > 6)
            m_recent.removeFirst();
        switch (step) {
        case Step::Select:
            // On an empty list nothing is selected, but the edit-field check still runs.
            if (!m_items.isEmpty())
                List().setCurrentRow(Pick(int(m_items.size())), QItemSelectionModel::ClearAndSelect);
            CheckFieldsKeptUnlessLeft();
            break;
        case Step::SelectSeveral:
            if (Chance(30)) {
                // Select All or Invert Selection from the menu, with the focus on the list.
                List().setFocus();
                Child<QAction>(Chance(50) ? "mnuSelection1" : "mnuSelection2")->trigger();
            } else if (m_items.size() >= 2) {
                // first is at most size-2, so first+1 is always a valid row.
                const int first = Pick(int(m_items.size()) - 1);
                List().setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
                List().select(first + 1);
            }
            CheckFieldsKeptUnlessLeft();
            break;
        case Step::Type:
            TypeIntoAField();
            break;
        case Step::Flip:
            FlipType();
            break;
        case Step::Orb:
            ClickOrb();
            break;
        case Step::Bold:
            Bold();
            break;
        case Step::Add:
            Add();
            break;
        case Step::Edit:
            Edit();
            break;
        case Step::Confirm:
            Confirm();
            break;
        case Step::Delete:
            Delete();
            break;
        case Step::ShuffleOne:
            ShuffleOne();
            break;
        case Step::ShuffleAll:
            ShuffleAll();
            break;
        case Step::CopyPaste:
            CopyPaste();
            break;
        case Step::Save:
            Save();
            break;
        case Step::Escape:
            Escape();
            break;
        case Step::Count:
            break;
        }
    }

    void TypeIntoAField() {
        // Typing is only possible in edit mode; in view mode the step does nothing.
        if (!m_before.editMode)
            return;
        const int field = Pick(6); // question, answers 1 to 4, reviews
        const QString text = SomeText(field);
        EditFields expected = m_before.fields;
        if (field == 0) {
            // The text is set with bare line feeds because ReadShown converts them back to CRLF,
            // which lets expected keep the CRLF form.
            Question().setPlainText(QString(text).replace("\r\n", "\n"));
            expected.question = text;
        } else if (field == 5) {
            Reviews().setPlainText(QString(text).replace("\r\n", "\n"));
            expected.reviews = text;
        } else {
            Answer(field).setText(text);
            expected.answers[field - 1] = text;
            // A change to choice D is followed, half the time, by the command that would store it,
            // to test how D and its tags survive.
            if (field == 4)
                m_followUp = m_before.kind == EditKind::Adding ? Step::Add : Step::Confirm;
        }
        QCOMPARE_FIELDS(ReadShown().fields, expected, "typing");
    }

    void FlipType() {
        // Nothing to flip outside edit mode.
        if (!m_before.editMode)
            return;
        // The knob, or the type label left in view.
        if (Chance(50))
            QTest::mouseClick(Child<QLabel>("lblQModeSwitch"), Qt::LeftButton);
        else
            QTest::mouseClick(Child<QLabel>(m_before.fields.trueFalse ? "lblQMode0" : "lblQMode1"),
                              Qt::LeftButton);
        // The follow-up is set before the checks so it still applies on the next step.
        const Shown after = ReadShown();
        m_followUp = m_before.kind == EditKind::Adding ? Step::Add : Step::Confirm;
        CHECK(after.fields.trueFalse != m_before.fields.trueFalse, "the switch did not flip");
        EditFields expected = m_before.fields;
        expected.trueFalse = after.fields.trueFalse;
        // Only the switch and the question may change; every answer, the correct choice and the
        // reviews must survive.
        expected.question = after.fields.question; // the "[ans]" marker comes or goes
        QCOMPARE_FIELDS(after.fields, expected, "flipping the type");
    }

    void ClickOrb() {
        // Orbs are named 1 to 4, matching cIndex values.
        const int orb = 1 + Pick(4);
        QTest::mouseClick(Child<QLabel>(QString("imgChoiceOrbs%1").arg(orb)), Qt::LeftButton);
        EditFields expected = m_before.fields;
        // In edit mode a click toggles: clicking orb 2 when cIndex is 2 clears it to 0, while
        // clicking orb 3 sets 3. In view mode the fields must not change.
        if (m_before.editMode)
            expected.cIndex = m_before.fields.cIndex == orb ? 0 : qint16(orb);
        QCOMPARE_FIELDS(ReadShown().fields, expected, "an orb");
    }

    void Bold() {
        if (!m_before.editMode)
            return;
        // The whole question is selected so the format button has text to wrap; the resulting
        // markup is accepted as-is, and only the other fields are checked.
        Question().selectAll();
        Click("cmdQFormats1");
        EditFields expected = m_before.fields;
        expected.question = ReadShown().fields.question;
        QCOMPARE_FIELDS(ReadShown().fields, expected, "bold");
    }

    void Add() {
        // Now and then a field that makes it refuse: a bad numbering tag or an empty choice.
        if (m_before.editMode && m_before.kind == EditKind::Adding && Chance(30)) {
            // m_before is re-read afterwards, so a sabotaged field counts as typed, and a refusal
            // must keep it.
            if (Chance(30))
                Answer(4).setText("<static>Bad <ans=7>");
            else
                Answer(1 + Pick(3)).setText("");
            m_before = ReadShown();
        }
        Click("cmdAdd");
        const Shown after = ReadShown();
        const QList<QuizItem> listed = ListedItems();
        // In view mode cmdAdd means New Question: the items stay as they were, and any edit it
        // opens must be an Add with empty fields.
        if (!m_before.editMode) {
            CHECK(listed == m_itemsBefore, "New Question changed the items");
            if (after.editMode) {
                CHECK(after.kind == EditKind::Adding, "New Question did not start adding");
                EditFields blank;
                // Only the question type may carry over from before, so it is copied from what is
                // shown.
                blank.trueFalse = after.fields.trueFalse;
                CHECK(after.fields == blank, "New Question did not start from empty fields");
            }
            return;
        }
        // Exactly one more item means the Add was accepted: it must be appended last, be built
        // from the typed fields, and leave the earlier items untouched.
        if (listed.size() == m_itemsBefore.size() + 1) {
            const QuizItem added = BuildItem(m_before.fields, BuildKind::AddToList);
            CHECK(listed.mid(0, m_itemsBefore.size()) == m_itemsBefore, "Add to List changed other items");
            CHECK(listed.last() == added,
                  "Add to List stored something else than typed: " + Describe(m_before.fields));
            m_items = listed;
            return;
        }
        // Any other count is a refusal, which must leave the items as they were.
        ++m_refusedAdds;
        CHECK(listed == m_itemsBefore, "a refused Add to List changed the items");
        // The duplicate refusal selects the matching entry, which may ask to cancel adding.
        if (!after.editMode)
            CHECK(AnsweredYes("Cancel adding new question?"), "a refused Add to List left edit mode");
        else
            QCOMPARE_FIELDS(after.fields, m_before.fields, "a refused Add to List");
    }

    void Edit() {
        // Row and selection are read before the click, because opening an edit may change them.
        const int row = List().currentRow();
        const bool single = List().selectedCount() == 1;
        Click("cmdEdit");
        const Shown after = ReadShown();
        // In edit mode cmdEdit acts as Cancel; either way, the items may not change.
        CHECK(ListedItems() == m_itemsBefore, "Edit or Cancel changed the items");
        if (!m_before.editMode && after.editMode) {
            CHECK(single && row >= 0, "an edit opened without one selected entry");
            // Remembered so Confirm and CheckAll know which entry the edit belongs to; it is not
            // reset when the edit ends.
            m_editedRow = row;
            const EditFields opened = FieldsForEditing(m_items[row]);
            QCOMPARE_FIELDS(after.fields, opened, "opening an edit");
        }
    }

    void Confirm() {
        if (m_before.editMode && m_before.kind == EditKind::Editing && Chance(30)) {
            // Blanking or spacing one of answers 1 to 3 provokes a refusal; m_before is re-read so
            // the blank counts as typed.
            Answer(1 + Pick(3)).setText(Chance(50) ? "" : " ");
            m_before = ReadShown();
        }
        Click("cmdConfirmChanges");
        const QList<QuizItem> listed = ListedItems();
        // An unchanged list counts as a refusal only if the typed fields would have built a
        // different item; a Confirm with nothing changed is not counted.
        if (listed == m_itemsBefore) {
            if (m_before.editMode && m_before.kind == EditKind::Editing && m_editedRow >= 0 &&
                BuildItem(m_before.fields, BuildKind::ConfirmChanges) != m_items[m_editedRow]) {
                ++m_refusedConfirms;
                QCOMPARE_FIELDS(ReadShown().fields, m_before.fields, "a refused Confirm Changes");
            }
            return;
        }
        // A change is only allowed from an open edit whose row is still in range.
        CHECK(m_before.editMode && m_before.kind == EditKind::Editing && m_editedRow >= 0 &&
                  m_editedRow < m_itemsBefore.size(),
              "Confirm changed items outside an edit");
        QList<QuizItem> expected = m_itemsBefore;
        // Only the edited row may differ from the snapshot, and it must equal what BuildItem makes
        // from the typed fields.
        expected[m_editedRow] = BuildItem(m_before.fields, BuildKind::ConfirmChanges);
        CHECK(listed == expected,
              QString("Confirm did not write exactly the edited item (row %1)").arg(m_editedRow));
        m_items = listed;
    }

    void Delete() {
        // Rows are captured before the click, because deleting changes the selection.
        const QList<int> rows = CommandRows();
        Click("cmdDelete");
        const QList<QuizItem> listed = ListedItems();
        // An unchanged list means the delete was declined or there was nothing to delete, so a
        // surviving edit must keep its fields.
        if (listed == m_itemsBefore) {
            CheckFieldsKeptUnlessLeft();
            return;
        }
        QList<QuizItem> expected = m_itemsBefore;
        // Rows are removed from last to first, so with ascending rows each removal leaves the
        // lower indices in place. For example, rows 1 and 3 of six are removed as index 3, then
        // index 1.
        for (int at = int(rows.size()) - 1; at >= 0; --at)
            expected.removeAt(rows[at]);
        CHECK(listed == expected, "Delete removed other items than the selected ones");
        CHECK(!ReadShown().editMode, "an edit stayed open over a delete");
        m_items = listed;
    }

    void ShuffleOne() {
        // Shuffle Selected may only reorder the fields being edited; it must never touch stored
        // items.
        Child<QAction>("mnuShuffleSelected")->trigger();
        CHECK(ListedItems() == m_itemsBefore, "Shuffle Selected changed the items");
        if (!m_before.editMode)
            return;
        const EditFields after = ReadShown().fields;
        EditFields expected = m_before.fields;
        // Only the answers may move, and the answer at the correct index must stay in that slot.
        expected.answers = after.answers;
        const int correct = m_before.fields.cIndex;
        if (correct >= 1 && correct <= 4)
            CHECK(after.answers[correct - 1] == m_before.fields.answers[correct - 1],
                  "Shuffle Selected moved the correct answer");
        QCOMPARE_FIELDS(after, expected, "Shuffle Selected");
    }

    void ShuffleAll() {
        // Read before the shuffle, because afterwards the fields may already have changed.
        const bool held = m_f.designer.Session().EditHoldsWork(m_before.fields);
        Child<QAction>("mnuShuffleAll")->trigger();
        const QList<QuizItem> listed = ListedItems();
        CHECK(listed.size() == m_itemsBefore.size(), "Shuffle All added or removed items");
        // Restoring the old choices into a copy shows that nothing but the choices changed, and
        // the correct choice must keep its slot.
        for (int row = 0; row < listed.size(); ++row) {
            QuizItem kept = listed[row];
            kept.Choices = m_itemsBefore[row].Choices;
            CHECK(kept == m_itemsBefore[row], "Shuffle All changed more than choices");
            const int correct = kept.CorrectChoice;
            if (correct >= 1 && correct <= 4)
                CHECK(listed[row].Choices[correct - 1] == m_itemsBefore[row].Choices[correct - 1],
                      "Shuffle All moved a correct choice");
        }
        m_items = listed;
        if (!m_before.editMode)
            return;
        EditFields expected = m_before.fields;
        // The edit fields follow the shuffled choices only when editing an item whose edit holds
        // no work; otherwise they must stay as typed.
        if (m_before.kind == EditKind::Editing && !held && m_editedRow >= 0 && m_editedRow < m_items.size())
            expected.answers = m_items[m_editedRow].Choices;
        QCOMPARE_FIELDS(ReadShown().fields, expected, "Shuffle All");
    }

    void CopyPaste() {
        const QList<int> rows = CommandRows();
        // Clearing first means a copy that puts nothing on the clipboard also pastes nothing from
        // an earlier step.
        QApplication::clipboard()->clear();
        Child<QAction>("mnuCopy")->trigger();
        Child<QAction>("mnuPaste")->trigger();
        const QList<QuizItem> listed = ListedItems();
        // No items, or no current row (rows holds -1), leaves nothing to copy.
        if (m_itemsBefore.isEmpty() || rows.first() < 0) {
            CHECK(listed == m_itemsBefore, "a paste of nothing changed the items");
            return;
        }
        QList<QuizItem> expected = m_itemsBefore;
        // Copies are appended in the order of rows, with question line breaks turned into "|". A
        // single copy also has the blanks trimmed from its question and reviews.
        for (int row : rows) {
            QuizItem copy = m_itemsBefore[row];
            copy.QuestionText.replace("\r\n", "|");
            if (rows.size() == 1) {
                copy.QuestionText = TrimBlanks(copy.QuestionText);
                copy.ReviewsText = TrimBlanks(copy.ReviewsText);
            }
            expected.append(copy);
        }
        CHECK(listed == expected, "Copy and Paste did not add back exactly the copied items");
        // In view mode the pasted entries, and only those, must end up selected.
        if (!m_before.editMode) {
            const QList<int> selected = SelectedRows();
            QList<int> added;
            for (int row = int(m_itemsBefore.size()); row < listed.size(); ++row)
                added.append(row);
            CHECK(selected == added, "a paste did not select exactly the new entries");
        }
        m_items = listed;
        CheckFieldsKeptUnlessLeft();
    }

    void Save() {
        Child<QAction>("mnuSave")->trigger();
        CHECK(ListedItems() == m_itemsBefore, "Save changed the items");
        // A fresh database loaded from the same path shows what actually reached the file.
        QuizDatabase saved;
        saved.Path = Database().Path;
        if (m_items.isEmpty())
            return; // an emptied database is deleted when saved, after its question
        // QVERIFY returns from Save on failure, like CHECK.
        QVERIFY(LoadDatabase(saved, m_f.fakes.messages));
        if (saved.Items != Database().Items) {
            QString diff = QString("%1 items in the file, %2 in memory;")
                               .arg(saved.ItemCount())
                               .arg(Database().ItemCount());
            for (int n = 1; n <= std::min(saved.ItemCount(), Database().ItemCount()); ++n)
                if (saved.Item(n) != Database().Item(n))
                    diff += QString(" item %1: [%2] [%3]")
                                .arg(n)
                                .arg(saved.Item(n).QuestionText, Database().Item(n).QuestionText);
            return Fail("the file does not hold the items in memory: " + diff +
                        " messages: " + m_asked.join(" / "));
        }
        CheckFieldsKeptUnlessLeft();
    }

    void Escape() {
        // Whether the edit holds work decides whether closing had to be confirmed, so it is read
        // before Esc.
        const bool held = m_f.designer.Session().EditHoldsWork(m_before.fields);
        QTest::keyClick(&m_f.designer, Qt::Key_Escape);
        // A visible window means Esc closed nothing, so every field must stay as it was.
        if (m_f.designer.isVisible()) {
            QCOMPARE_FIELDS(ReadShown().fields, m_before.fields, "Esc that closed nothing");
            return;
        }
        // Closing over a held edit is allowed only if the matching cancel question was asked in
        // this step and answered Yes.
        CHECK(!held || AnsweredYes(m_before.kind == EditKind::Adding ? "Cancel adding new question?"
                                                                     : "Cancel editting?"),
              "Esc closed the Designer over an edit holding work");
        // Back in from the Main Menu: the list shows the program's database again.
        m_f.designer.Load(DesignerEntry::EditDatabase);
        m_items = ListedItems();
        // If the file is gone, the emptied database was deleted, and the model is emptied to
        // match.
        if (!QFileInfo::exists(Database().Path))
            m_items.clear();
    }

    void CheckFieldsKeptUnlessLeft() {
        // Leaving edit mode, for example through a prompt answered Yes, is allowed; only an edit
        // that stays open must keep its fields.
        const Shown after = ReadShown();
        if (m_before.editMode && after.editMode)
            QCOMPARE_FIELDS(after.fields, m_before.fields,
                            QString("an edit across %1").arg(StepNames[int(m_lastStep)]));
    }

    // ---- what must always hold ----
    void CheckAll() {
        const QuestionList& list = m_f.designer.Session().List();
        CHECK(List().count() == list.Count(), "the list widget and the session's list differ");
        CHECK(ListedItems() == m_items, "the items are not those the commands made");
        // The database keeps at least one item even when the list is empty, so an empty model
        // expects a count of 1.
        CHECK(Database().ItemCount() == std::max<qsizetype>(1, m_items.size()), "the item count is off");
        QSet<int> opened;
        for (int row = 0; row < list.Count(); ++row) {
            const ListEntry& entry = list.Entry(row);
            // Each entry must map to a distinct database index from 1 to the count, so no two
            // entries open the same item.
            CHECK(entry.itemIndex >= 1 && entry.itemIndex <= Database().ItemCount() &&
                      !opened.contains(entry.itemIndex),
                  QString("entry %1 does not open an item of its own").arg(row));
            opened.insert(entry.itemIndex);
            CHECK(List().text(row) == ListEntryText(m_items[row]),
                  QString("entry %1 shows another text").arg(row));
        }
        const Shown shown = ReadShown();
        // During an Edit, the current entry must still be the one whose edit was opened.
        if (shown.editMode && shown.kind == EditKind::Editing) {
            CHECK(m_editedRow >= 0 && m_editedRow < m_items.size() && List().currentRow() == m_editedRow,
                  "the fields of an edit are bound to another entry than the one opened");
        }
        const int row = List().currentRow();
        // With exactly one entry selected in view mode, the preview shows choices A to C raw,
        // choice D rendered and trimmed, and the item's correct choice.
        if (!shown.editMode && List().selectedCount() == 1 && row >= 0) {
            const QuizItem& item = m_items[row];
            const std::array<QString, 4> preview = {item.Choices[0], item.Choices[1], item.Choices[2],
                                                    TrimBlanks(RenderChoiceD(item.Choices[3]))};
            CHECK(shown.fields.answers == preview && shown.fields.cIndex == item.CorrectChoice,
                  QString("the preview does not show entry %1").arg(row));
        }
    }

    // QFAIL returns only from here; callers return right after, and Go checks currentTestFailed
    // before the next step.
    void Fail(const QString& what) {
        QFAIL(qPrintable(QString("step %1 (%2, after %3): %4")
                             .arg(m_step)
                             .arg(StepNames[int(m_lastStep)], m_recent.join(", "), what)));
    }
    DesignerFixture& m_f;
    // Seeded in the constructor; every random choice, including prompt answers, comes from this
    // generator.
    std::mt19937 m_random;
    // The model: the items in list order, changed only after a command's change has been verified.
    QList<QuizItem> m_items;
    QList<QuizItem> m_itemsBefore;
    Shown m_before;
    Step m_lastStep = Step::Select;
    Step m_followUp = Step::Count; // none
    // -1 until an edit is opened; afterwards it keeps the last opened row.
    int m_editedRow = -1;
    int m_step = 0;
    // Every message text of the current step; m_answers holds only the answers to prompts, so the
    // two lists are not parallel.
    QStringList m_asked;
    QStringList m_recent; // the last few steps, for a failure's message
    QList<MsgResult> m_answers;
    // One counter for each step kind, indexed by int(Step), and reported at the end of Go.
    int m_counts[StepKinds] = {};
    int m_refusedAdds = 0;
    int m_refusedConfirms = 0;
    int m_prompts = 0;
};
} // namespace

class tst_DesignerStateful : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformNotices(); }
    // Three rows use the seeds seed, seed+1 and seed+2, so a reported seed can be rerun by itself
    // through DESIGNER_SEED.
    void randomAuthoring_data() {
        QTest::addColumn<quint32>("seed");
        const quint32 seed = qEnvironmentVariableIsSet("DESIGNER_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("DESIGNER_SEED"))
                                 : QuickSeed;
        for (quint32 n = 0; n < 3; ++n)
            QTest::addRow("seed %u", seed + n) << seed + n;
    }
    void randomAuthoring() {
        QFETCH(quint32, seed);
        DesignerFixture f;
        // ShowTipsStartup is stored as "0" before the window is opened.
        f.fakes.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
        // A fixed sequence for the fake random source makes the window's shuffles repeat for a
        // given seed.
        f.fakes.random.sequence = {0.13, 0.71, 0.42, 0.96, 0.05, 0.58, 0.33, 0.87};
        const int steps = qEnvironmentVariableIsSet("DESIGNER_STEPS")
                              ? qEnvironmentVariableIntValue("DESIGNER_STEPS")
                              : QuickSteps;
        StatefulRun run(f, seed);
        run.Go(steps);
        // The program session is marked as quitting before the fixture is destroyed at the end of
        // the scope.
        f.fakes.program.session().BeginQuitting();
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(tst_DesignerStateful)
#include "tst_DesignerStateful.moc"
