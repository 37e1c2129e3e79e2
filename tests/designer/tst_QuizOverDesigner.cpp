// A quiz run with the Designer Page opened over it, through the program's real windows: a long
// seeded script answers (rightly and wrongly), goes on with Next and Later, opens the Designer from
// the quiz screen, deletes, adds and edits items there, tests a selected item, starts a quiz from
// the Designer and goes back. Whatever the Designer does, a run in progress must keep to the items
// it started with: its question number never passes its count, the progress never passes 100 %,
// no item comes twice in a run, and the right choice is always judged right.
// QUIZ_DESIGNER_STEPS and QUIZ_DESIGNER_SEED run a longer or another script.
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "ProgramRegistry.h"
#include "QuietPlatform.h"
#include "frmDesign.h"
#include "frmMain.h"
#include "frmMainMenu.h"

#include "QuestionListProbe.h"
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {
// These are the script's length and seed when QUIZ_DESIGNER_STEPS or QUIZ_DESIGNER_SEED is not
// set.
constexpr int QuickSteps = 4000;
constexpr quint32 QuickSeed = 7312026;

void WriteDatabase(const QString& programFolder) {
    const QString folder = QDir(programFolder).filePath("MCV Files");
    QDir().mkpath(folder);
    QuizDatabase database;
    database.Path = QDir(folder).filePath("run.mcv");
    // Item n's right choice is 1 + n % 4, so item 1 gets 2, item 3 gets 4 and items 4 and 8 get 1.
    // Item 5 alone is True/False.
    for (int n = 1; n <= 8; ++n)
        database.Items.append(MakeItem(QString("Question %1").arg(n), {"a", "b", "c", "d"}, qint16(1 + n % 4),
                                       {}, n == 5 ? QuizItem::TrueFalse : QuizItem::MultipleChoice));
    // Index 4 is item 5, the True/False item, whose text carries the [ans] mark.
    database.Items[4].QuestionText = "[ans] is right";
    if (!WriteDatabaseFile(database).Ok())
        qFatal("could not write the database");
}

class Script {
public:
    Script(ProgramRegistry& registry, quint32 seed) : m_r(registry), m_random(seed) {
        // Every message box the program raises is answered here, without a window, so the script
        // never blocks.
        m_r.messages.onMessage = [this](const MessageRequest& request) {
            // Saving is declined now and then, a quiz is never left by a question.
            if (request.buttons == MsgButtons::YesNoCancel)
                return Chance(30) ? MsgResult::Yes : MsgResult::No;
            if (request.buttons == MsgButtons::YesNo)
                return request.text.startsWith("Cancel") ? MsgResult::Yes : MsgResult::No;
            return MsgResult::OK;
        };
    }

    // Each step acts on the topmost visible window: the Designer before the quiz screen, and the
    // main menu when neither shows. The quiz is checked after every step it is visible, including
    // steps spent in the Designer.
    void Go(int steps) {
        QVERIFY(m_r.windows.Start());
        // QFAIL inside Fail returns only from Fail, so the loop itself stops at the first failure.
        for (m_step = 0; m_step < steps && !QTest::currentTestFailed(); ++m_step) {
            frmDesign& designer = m_r.windows.Designer();
            frmMain& quiz = m_r.windows.QuizScreen();
            if (designer.isVisible())
                DesignerStep(designer);
            else if (quiz.isVisible())
                QuizStep(quiz);
            else
                StartFromMenu();
            if (!QTest::currentTestFailed() && quiz.isVisible())
                Check(quiz);
        }
        qInfo().noquote() << QString("%1 steps: %2 runs, %3 answers (%4 right), %5 Designer visits, %6 items "
                                     "deleted, %7 added, %8 edited, %9 tests of an item")
                                 .arg(m_step)
                                 .arg(m_runs)
                                 .arg(m_answers)
                                 .arg(m_rightAnswers)
                                 .arg(m_visits)
                                 .arg(m_deleted)
                                 .arg(m_added)
                                 .arg(m_edited)
                                 .arg(m_tests);
    }

private:
    // Values run from 0 to below − 1. Callers pass a positive bound; list sizes are checked
    // against 0 first. The same seed and call order give the same script.
    int Pick(int below) { return int(m_random() % quint32(below)); }
    bool Chance(int percent) { return Pick(100) < percent; }
    // The click lands 4 pixels in from the left, halfway down. A missing control ends the whole
    // program.
    static void Click(QWidget& window, const QString& name) {
        auto* control = window.findChild<QWidget*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    }
    // A new run may reuse question numbers and items, so the record of what was shown starts over.
    void NewRun() {
        ++m_runs;
        m_shown.clear();
    }

    void StartFromMenu() {
        Click(m_r.windows.MainMenu(), "cmdMenu0");
        NewRun();
    }

    void QuizStep(frmMain& quiz) {
        const QuizRun& run = quiz.Run();
        if (run.RunIsOver()) {
            quiz.StartOver();
            NewRun();
            return;
        }
        const int draw = Pick(100);
        // Eight in a hundred steps open the Designer from the quiz screen.
        if (draw < 8) {
            ++m_visits;
            Click(quiz, "imgAdmin");
            return;
        }
        // Draws 8–11 close only an item test. Otherwise they fall through to Later with draws
        // 12–19.
        if (draw < 12 && quiz.Request().origin == QuizOrigin::ItemTest) {
            quiz.close();
            return;
        }
        if (draw < 20) {
            Click(quiz, "cmdButtons3"); // Later
            return;
        }
        // With Next shown, the step presses it rather than answering.
        if (run.Controls().NextVisible) {
            Click(quiz, "cmdNext");
            return;
        }
        const ItemView& item = run.Item();
        if (item.Area == AnswerArea::TrueFalse) {
            ++m_answers;
            Click(quiz, QString("lblTF%1").arg(1 + Pick(2)));
            return;
        }
        // A right answer is tried six times in ten when run.ranAnswer() names a slot. A random
        // slot may also hit the right one, but only deliberate right answers are counted and
        // checked.
        const bool right = Chance(60) && run.ranAnswer() >= 1;
        const int slot = right ? run.ranAnswer() : 1 + Pick(4);
        const int wrongBefore = run.Counters().Wrong;
        ++m_answers;
        Click(quiz, QString("lblAnswers%1").arg(slot));
        if (right) {
            ++m_rightAnswers;
            // The choice was judged wrong if the run's wrong count rose.
            if (run.Counters().Wrong != wrongBefore)
                return Fail("the right choice was judged wrong");
        }
    }

    void DesignerStep(frmDesign& designer) {
        auto list = QuestionListOf(designer);
        if (designer.Session().Modes().EditMode()) {
            Click(designer, "cmdEdit"); // an edit left open by a refusal is cancelled
            return;
        }
        // An item is selected first, so that later clicks act on a current row.
        if (list->count() > 0 && list->currentRow() < 0)
            list->setCurrentRow(0);
        const int draw = Pick(100);
        // Deleting needs more than two items, so this branch never takes the list below two.
        if (draw < 25 && list->count() > 2) {
            list->setCurrentRow(Pick(list->count()));
            Click(designer, "cmdDelete");
            ++m_deleted;
        } else if (draw < 45) {
            // Add is clicked once before the fields are filled and once more after the right
            // choice is marked by its orb.
            Click(designer, "cmdAdd");
            designer.findChild<QPlainTextEdit*>("txtQuestion")->setPlainText(QString("Added %1").arg(m_step));
            for (int n = 1; n <= 4; ++n)
                designer.findChild<QLineEdit*>(QString("txtAns%1").arg(n))->setText(QString("new %1").arg(n));
            Click(designer, QString("imgChoiceOrbs%1").arg(1 + Pick(4)));
            Click(designer, "cmdAdd");
            ++m_added;
        } else if (draw < 60 && list->count() > 0) {
            // Only the first answer is changed before the edit is confirmed.
            list->setCurrentRow(Pick(list->count()));
            Click(designer, "cmdEdit");
            designer.findChild<QLineEdit*>("txtAns1")->setText(QString("edited %1").arg(m_step));
            Click(designer, "cmdConfirmChanges");
            ++m_edited;
        } else if (draw < 75 && list->count() > 0) {
            list->setCurrentRow(Pick(list->count()));
            // Testing one item starts a new run of its own.
            designer.findChild<QAction*>("mnuTestItem")->trigger();
            ++m_tests;
            NewRun();
        } else if (draw < 80 && list->count() > 0) {
            designer.findChild<QAction*>("mnuStartQuiz")->trigger();
            NewRun();
        } else {
            // Closing the Designer hands the next step to whichever window is then visible.
            designer.close();
        }
    }

    void Check(const frmMain& quiz) {
        const QuizRun& run = quiz.Run();
        const int question = run.QuestionNumber();
        // The question number must lie within 1 and the run's question count.
        if (question < 1 || question > run.RunQuestionCount())
            return Fail(QString("question %1 of %2").arg(question).arg(run.RunQuestionCount()));
        const QString percentage = quiz.findChild<QLabel*>("lblPercentage")->text();
        // Only a label holding a number followed by "%" is checked; without one, the progress goes
        // unchecked.
        const QRegularExpressionMatch figure = QRegularExpression("(\\d+)%").match(percentage);
        if (figure.hasMatch() && figure.captured(1).toInt() > 100)
            return Fail("progress " + percentage);
        if (run.RunOrder().isEmpty())
            return;
        const int item = run.CurrentItem();
        if (item < 1 || item > run.RunOrder().size())
            return Fail(QString("item %1 of a run of %2").arg(item).arg(run.RunOrder().size()));
        // Keying by question number means the same question seen over several steps is not counted
        // as a repeat. Only the same item at a different number fails.
        m_shown[question] = item;
        for (auto other = m_shown.cbegin(); other != m_shown.cend(); ++other)
            if (other.key() != question && other.value() == item)
                return Fail(
                    QString("item %1 came at questions %2 and %3").arg(item).arg(other.key()).arg(question));
    }

    void Fail(const QString& what) { QFAIL(qPrintable(QString("step %1: %2").arg(m_step).arg(what))); }

    ProgramRegistry& m_r;
    // The script's own draws come from this seeded generator, so a seed replays the same script.
    std::mt19937 m_random;
    int m_step = 0;
    QMap<int, int> m_shown; // question number -> the run's item shown there
    int m_runs = 0, m_answers = 0, m_rightAnswers = 0, m_visits = 0, m_deleted = 0, m_added = 0, m_edited = 0,
        m_tests = 0;
};
} // namespace

class tst_QuizOverDesigner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformNotices(); }
    void runKeepsToItsItems_data() {
        QTest::addColumn<quint32>("seed");
        // Two rows are run, the chosen seed and the next one.
        const quint32 seed = qEnvironmentVariableIsSet("QUIZ_DESIGNER_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("QUIZ_DESIGNER_SEED"))
                                 : QuickSeed;
        for (quint32 n = 0; n < 2; ++n)
            QTest::addRow("seed %u", seed + n) << seed + n;
    }
    void runKeepsToItsItems() {
        QFETCH(quint32, seed);
        QTemporaryDir folder;
        WriteDatabase(folder.path());
        ProgramRegistry registry(folder.path());
        // With the Next button on, each answered question waits for Next, which QuizStep presses.
        registry.program.settings().UseNextButton = 1;
        // The program's own random draws come from this fixed list, so together with the script's
        // seed the run is repeatable.
        registry.random.sequence = {0.61, 0.07, 0.93, 0.28, 0.44, 0.82, 0.15, 0.5, 0.71, 0.36};
        const int steps = qEnvironmentVariableIsSet("QUIZ_DESIGNER_STEPS")
                              ? qEnvironmentVariableIntValue("QUIZ_DESIGNER_STEPS")
                              : QuickSteps;
        Script script(registry, seed);
        script.Go(steps);
        registry.program.session().BeginQuitting();
    }
};

QTEST_MAIN(tst_QuizOverDesigner)
#include "tst_QuizOverDesigner.moc"
