// The Results window over a real results file: its filters, the item analysis it shows and the
// items it lets the user choose, and deleting results after a question, seen through its
// controls as a user sees them.
#include "AttemptTableModel.h"
#include "ContentHash.h"
#include "Fakes.h"
#include "FindControl.h"
#include "ResultsWindow.h"
#include "SqlResultsStore.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each item has four choices, and choice 1 is always the right one.
QList<QuizItem> Items(int count) {
    QList<QuizItem> items;
    for (int i = 1; i <= count; ++i) {
        QuizItem item;
        item.QuestionText = QStringLiteral("Question %1?").arg(i);
        for (int choice = 1; choice <= 4; ++choice)
            item.Choice(choice) = QStringLiteral("Choice %1.%2").arg(i).arg(choice);
        item.CorrectChoice = 1;
        items.append(item);
    }
    return items;
}

// An attempt over the items in order; `right` says which were answered right (the right choice A,
// the wrong one B).
Attempt AttemptOver(const QList<QuizItem>& items, const QString& taker, const QList<bool>& right, int day) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QStringLiteral("quiz.mcv");
    attempt.databaseTitle = QStringLiteral("Quiz");
    attempt.versionHash = ItemsVersionHash(items);
    attempt.taker = taker;
    attempt.machine = QStringLiteral("pc");
    // Every attempt starts at 10:00 UTC on the given day of one month and lasts two minutes, so
    // days 1 to 20 put them in a known order.
    attempt.started = QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
    attempt.ended = attempt.started.addSecs(120);
    attempt.questionCount = int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        AnswerRecord answer;
        answer.position = i + 1;
        answer.itemNumber = i + 1;
        answer.itemHash = ItemContentHash(items[i]);
        answer.shownOrder = QStringLiteral("ABCD");
        answer.chosen = right[i] ? QStringLiteral("A") : QStringLiteral("B");
        answer.right = right[i];
        answer.seconds = 5;
        attempt.answers.append(answer);
        (right[i] ? attempt.correct : attempt.wrong) += 1;
    }
    // Integer division truncates: 1 of 3 right gives 33, 2 of 3 gives 66 and 3 of 3 gives 100.
    attempt.score = attempt.correct * 100 / attempt.questionCount;
    attempt.grade = QStringLiteral("B");
    return attempt;
}

} // namespace

class tst_ResultsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    ScriptedMessages messages;
    QList<QuizItem> items = Items(3);

    // Every window reopens the same results file, so a new window sees only what earlier windows
    // left in the store. A file that cannot be opened aborts the whole run through qFatal.
    std::unique_ptr<ResultsWindow> OpenWindow(const QList<QuizItem>& databaseItems) {
        auto store = SqlResultsStore::OpenFile(folder.filePath("results.sqlite"));
        if (!store.ok())
            qFatal("%s", qPrintable(store.failure->message));
        return std::make_unique<ResultsWindow>(
            std::move(store.value), ResultsSubject{"quiz.mcv", "Quiz", databaseItems}, messages, nullptr);
    }

private slots:
    // The file is removed and rebuilt before each test, so deletes made in one test never reach
    // the next. Five attempts over the current items go in on days 1 to 5, and one by Dee over an
    // older version goes in on day 20.
    void init() {
        QFile::remove(folder.filePath("results.sqlite"));
        messages.shown.clear();
        auto store = SqlResultsStore::OpenFile(folder.filePath("results.sqlite"));
        QVERIFY(store.ok());
        const QList<std::pair<QString, QList<bool>>> runs{{"Ann", {true, true, false}},
                                                          {"Ann", {true, true, true}},
                                                          {"Bo", {true, false, false}},
                                                          {"Cy", {false, true, false}},
                                                          {"Bo", {true, false, true}}};
        int day = 1;
        for (const auto& [taker, right] : runs)
            QVERIFY(!store.value->Record(AttemptOver(items, taker, right, day++)));
        // The same quiz before its third question changed: kept apart from this version.
        QList<QuizItem> earlier = items;
        // Changing the question text changes item 3's content hash and therefore the version hash,
        // so Dee's attempt belongs to another version.
        earlier[2].QuestionText = QStringLiteral("Question 3, as it was?");
        QVERIFY(!store.value->Record(AttemptOver(earlier, "Dee", {true, true, true}, 20)));
    }

    // With the version filter on, Dee is left out of the taker list. Index 0 is the "All takers"
    // entry, and the five attempts of this version are counted.
    void theTakerAndVersionFiltersChooseTheAttempts() {
        auto window = OpenWindow(items);
        auto* taker = Find<QComboBox>(*window, "cboTaker");
        auto* thisVersion = Find<QCheckBox>(*window, "chkThisVersion");
        const QStringList takersOfThisVersion{"All takers", "Ann", "Bo", "Cy"};
        QStringList shown;
        for (int i = 0; i < taker->count(); ++i)
            shown << taker->itemText(i);
        QCOMPARE(shown, takersOfThisVersion);
        // The rest of the test checks three things: choosing Bo leaves his two attempts, turning
        // the filter off brings back all six, and Dee is then offered.
        QCOMPARE(window->Attempts().TotalCount(), 5);

        taker->setCurrentText("Bo");
        QCOMPARE(window->Attempts().TotalCount(), 2);
        for (int row = 0; row < window->Attempts().rowCount(); ++row)
            QCOMPARE(window->Attempts().AttemptAt(row).taker, QStringLiteral("Bo"));

        taker->setCurrentIndex(0);
        thisVersion->setChecked(false);
        QCOMPARE(window->Attempts().TotalCount(), 6);
        QCOMPARE(taker->findText("Dee") > 0, true);
        QCOMPARE(Find<QLabel>(*window, "lblStatus")->text(), QStringLiteral("6 attempts"));
    }

    // Items 1 and 2 of the edited database still match the stored hashes, but neither stored
    // version of item 3 matches, so both of those rows get the number 0.
    void theAnalysisNamesItemsOfTheOpenDatabase() {
        // The third question was changed since the attempts: it has no number in the database now.
        QList<QuizItem> edited = items;
        edited[2].QuestionText = QStringLiteral("Question 3, changed?");
        auto window = OpenWindow(edited);
        Find<QCheckBox>(*window, "chkThisVersion")->setChecked(false);
        Find<QTabWidget>(*window, "tabResults")->setCurrentIndex(1);
        ItemAnalysisModel& analysis = window->Items();
        QCOMPARE(analysis.rowCount(), 4); // items 1 and 2, and the two versions of item 3
        QCOMPARE(analysis.ItemNumberAt(0), 1);
        QCOMPARE(analysis.ItemNumberAt(1), 2);
        QCOMPARE(analysis.ItemNumberAt(2), 0);
        QCOMPARE(analysis.ItemNumberAt(3), 0);
        // Item 1: right in 5 of the 6 attempts.
        QCOMPARE(analysis.data(analysis.index(0, ItemAnalysisModel::FacilityColumn)).toString(),
                 QStringLiteral("83"));
        QCOMPARE(analysis.data(analysis.index(0, ItemAnalysisModel::PresentedColumn)).toString(),
                 QStringLiteral("6"));

        // Activating row 1 emits item number 2. Row 2 has the number 0, so activating it must emit
        // nothing, which leaves exactly one signal.
        QSignalSpy chosen(window.get(), &ResultsWindow::itemChosen);
        auto* view = Find<QTableView>(*window, "tblItems");
        emit view->activated(analysis.index(1, 0));
        emit view->activated(analysis.index(2, 0)); // no longer in the database: nothing to choose
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), 2);

        // The score chart counts each attempt in its bin: 33, 66, 66, 100, 33, 100 (Dee).
        Find<QTabWidget>(*window, "tabResults")->setCurrentIndex(2);
        // The scores are 66 and 100 for Ann, 33 and 66 for Bo, 33 for Cy and 100 for Dee. Bars 3,
        // 6 and 9 must therefore each count two attempts.
        auto* scores = Find<QChartView>(*window, "chtScores");
        auto* bars = qobject_cast<QBarSeries*>(scores->chart()->series().value(0));
        QVERIFY(bars);
        QBarSet* set = bars->barSets().value(0);
        QCOMPARE(set->at(3), 2.0);
        QCOMPARE(set->at(6), 2.0);
        QCOMPARE(set->at(9), 2.0);
    }

    // With the taker set to Bo, only Bo's rows are exported. The chosen path has no extension, so
    // the file is expected at that path plus ".csv".
    void anExportHoldsTheFilteredRowsForTheUserAlone() {
        auto window = OpenWindow(items);
        Find<QComboBox>(*window, "cboTaker")->setCurrentText("Bo");
        const QString path = folder.filePath("bo");
        messages.files.enqueue(FileChoice{path, "CSV files (*.csv)"});
        Find<QAction>(*window, "mnuExportAnswers")->trigger();
        QFile written(path + ".csv");
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        // A header, three answers of each of Bo's two attempts, and the end of the last line.
        QCOMPARE(lines.size(), 1 + 2 * 3 + 1);
        QVERIFY(lines.last().isEmpty());
        // The export must not be readable by the group or by others.
        QCOMPARE(written.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        // Nothing is written when the user cancels the file's choice.
        messages.files.enqueue(std::nullopt);
        Find<QAction>(*window, "mnuExportItems")->trigger();
        QCOMPARE(QDir(folder.path()).entryList({"*.csv"}).size(), 1);
    }

    // A seeded run of a teacher's steps — a taker chosen, the version filter switched, tabs opened,
    // deletes answered Yes or No, exports cancelled, the window closed and opened again — against a
    // model of the attempts that must remain: the count, the takers offered and the analysis's
    // answered count always follow what is left.
    void aSeededSequenceKeepsTheWindowTrue() {
        // Stored models one attempt still in the store. thisVersion is false only for Dee's
        // attempt over the older item 3.
        struct Stored {
            QString taker;
            bool thisVersion;
        };
        QList<Stored> model{{"Ann", true}, {"Ann", true}, {"Bo", true},
                            {"Cy", true},  {"Bo", true},  {"Dee", false}};
        // A fixed seed makes the 300 steps repeat exactly, and every failure message names its
        // step.
        QRandomGenerator random(20261214);
        auto window = OpenWindow(items);
        for (int step = 0; step < 300; ++step) {
            auto* taker = Find<QComboBox>(*window, "cboTaker");
            auto* thisVersion = Find<QCheckBox>(*window, "chkThisVersion");
            auto* tabs = Find<QTabWidget>(*window, "tabResults");
            // The draw picks one of seven actions. Cases 3 and 4 both delete, which makes a delete
            // twice as likely as any other action. Case 6 falls to default and reopens the window.
            switch (random.bounded(7)) {
            case 0:
                taker->setCurrentIndex(random.bounded(taker->count()));
                break;
            case 1:
                thisVersion->setChecked(!thisVersion->isChecked());
                break;
            case 2:
                tabs->setCurrentIndex(random.bounded(3));
                break;
            case 3:
            case 4: {
                // Three deletes in four are limited to the chosen taker, and one answer in three
                // is Yes.
                const bool onlyTaker = random.bounded(4) != 0;
                const bool yes = random.bounded(3) == 0;
                const QString chosen = taker->currentIndex() > 0 ? taker->currentText() : QString();
                if (onlyTaker && chosen.isEmpty())
                    break; // the menu offers no taker's delete then
                const bool any = std::any_of(model.begin(), model.end(), [&](const Stored& stored) {
                    return !onlyTaker || stored.taker == chosen;
                });
                if (any)
                    messages.answers.enqueue(yes ? MsgResult::Yes : MsgResult::No);
                Find<QAction>(*window, onlyTaker ? "mnuDeleteTaker" : "mnuDeleteAll")->trigger();
                if (any && yes)
                    model.removeIf(
                        [&](const Stored& stored) { return !onlyTaker || stored.taker == chosen; });
                break;
            }
            case 5:
                messages.files.enqueue(std::nullopt);
                Find<QAction>(*window, "mnuExportAnswers")->trigger();
                break;
            default:
                window = OpenWindow(items);
                break;
            }
            taker = Find<QComboBox>(*window, "cboTaker");
            thisVersion = Find<QCheckBox>(*window, "chkThisVersion");
            // The expected taker list and count are rebuilt from the model under the window's
            // current filters. With the version filter on, Dee's attempt is skipped.
            const QString chosen = taker->currentIndex() > 0 ? taker->currentText() : QString();
            QSet<QString> offered;
            int expected = 0;
            for (const Stored& stored : model) {
                if (thisVersion->isChecked() && !stored.thisVersion)
                    continue;
                offered.insert(stored.taker);
                expected += chosen.isEmpty() || stored.taker == chosen;
            }
            QSet<QString> shown;
            // Counting starts at 1 to skip the "All takers" entry.
            for (int i = 1; i < taker->count(); ++i)
                shown.insert(taker->itemText(i));
            QVERIFY2(shown == offered, qPrintable(QString("step %1").arg(step)));
            QVERIFY2(window->Attempts().TotalCount() == expected, qPrintable(QString("step %1").arg(step)));
            if (Find<QTabWidget>(*window, "tabResults")->currentIndex() != 0) {
                // Every attempt answers item 1, which both versions share.
                const ItemAnalysisModel& analysis = window->Items();
                int answered = 0;
                for (int row = 0; row < analysis.rowCount(); ++row)
                    if (analysis.ItemNumberAt(row) == 1)
                        answered += analysis.FiguresAt(row).presented;
                QVERIFY2(answered == expected, qPrintable(QString("step %1").arg(step)));
            }
            QVERIFY(messages.answers.isEmpty());
        }
    }

    // Answering No to the question keeps both of Ann's attempts.
    void deletingATakersResultsAsksFirst() {
        auto window = OpenWindow(items);
        auto* taker = Find<QComboBox>(*window, "cboTaker");
        taker->setCurrentText("Ann");
        auto* deleteTaker = Find<QAction>(*window, "mnuDeleteTaker");

        messages.answers.enqueue(MsgResult::No);
        deleteTaker->trigger();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains("the results of Ann"));
        QCOMPARE(window->Attempts().TotalCount(), 2);

        // After Yes, Ann disappears from the list and the combo falls back to "All takers", which
        // leaves Bo's two attempts and Cy's one.
        messages.answers.enqueue(MsgResult::Yes);
        deleteTaker->trigger();
        QCOMPARE(taker->findText("Ann"), -1);
        QCOMPARE(taker->currentIndex(), 0);
        QCOMPARE(window->Attempts().TotalCount(), 3);

        // Everything of the quiz, every version, after its own question.
        messages.answers.enqueue(MsgResult::Yes);
        Find<QAction>(*window, "mnuDeleteAll")->trigger();
        QVERIFY(messages.shown.last().text.contains("4 attempts"));
        Find<QCheckBox>(*window, "chkThisVersion")->setChecked(false);
        QCOMPARE(window->Attempts().TotalCount(), 0);
    }
};

QTEST_MAIN(tst_ResultsWindow)
#include "tst_ResultsWindow.moc"
