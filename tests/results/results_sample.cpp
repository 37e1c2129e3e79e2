// The Results window over a class's simulated attempts at the sample database (takers of different
// strength, items of different difficulty, a distractor nobody picks); with "items" or "charts"
// it opens on that tab (the charts with a taker chosen). Used for the screenshots in docs/, not a test.
#include "ContentHash.h"
#include "DatabaseFile.h"
#include "QtMessages.h"
#include "ResultsWindow.h"
#include "SqlResultsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

namespace {
const QStringList Takers{"Ada Brook", "Ben Okafor", "Chen Wei",   "Dana Ruiz", "Eli Novak", "Farah Aziz",
                         "Gus Lind",  "Hana Sato",  "Ivo Petrov", "Jun Park",  "Kim Lee",   "Lena Vogel"};

Attempt Simulated(const QuizDatabase& database, QRandomGenerator& random, const QString& taker,
                  double strength, const QDateTime& start) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QFileInfo(database.Path).fileName();
    attempt.databaseTitle = database.Header.Title.Trimmed();
    attempt.versionHash = ItemsVersionHash(database.Items);
    attempt.taker = taker;
    attempt.machine = QStringLiteral("lab-pc");
    attempt.started = start;
    attempt.questionCount = int(database.Items.size());
    double seconds = 0;
    for (int i = 0; i < database.Items.size(); ++i) {
        const QuizItem& item = database.Items[i];
        AnswerRecord answer;
        answer.position = i + 1;
        answer.itemNumber = i + 1;
        answer.itemHash = ItemContentHash(item);
        answer.shownOrder = QStringLiteral("ABCD");
        // Later items are harder; the chance of a right answer follows the taker's strength.
        const double difficulty = -1.5 + 3.0 * i / std::max<qsizetype>(1, database.Items.size() - 1);
        answer.right = random.generateDouble() < 1.0 / (1.0 + std::exp(difficulty - strength));
        const int correct = std::clamp<int>(item.CorrectChoice, 1, 4);
        int chosen = correct;
        if (!answer.right) {
            // Wrong takers pick among the first two wrong choices: the last one is never chosen.
            QList<int> wrong;
            for (int choice = 1; choice <= 4; ++choice)
                if (choice != correct)
                    wrong << choice;
            chosen = wrong[random.bounded(2)];
        }
        answer.chosen = QString(QChar('A' + chosen - 1));
        answer.seconds = 4 + random.bounded(20);
        seconds += answer.seconds;
        (answer.right ? attempt.correct : attempt.wrong) += 1;
        attempt.answers.append(answer);
    }
    attempt.ended = start.addSecs(qint64(seconds));
    attempt.score = attempt.correct * 100 / attempt.questionCount;
    attempt.grade = attempt.score >= 90 ? "A" : attempt.score >= 80 ? "B" : attempt.score >= 70 ? "C" : "D";
    attempt.genuineness = 100;
    return attempt;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString tab = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const LoadResult loaded =
        ReadDatabaseFile(QDir(VELTROM_PROGRAM_DIR).filePath("MCV Files/db_vezuder.mcv"));
    if (loaded.error != DataError::None)
        qFatal("no sample database");
    QTemporaryDir folder;
    auto store = SqlResultsStore::OpenFile(folder.filePath("results.sqlite"));
    if (!store.ok())
        qFatal("%s", qPrintable(store.failure->message));
    QRandomGenerator random(2026);
    const QDateTime first(QDate(2026, 9, 7), QTime(9, 0), Qt::UTC);
    for (int week = 0; week < 6; ++week)
        for (int t = 0; t < Takers.size(); ++t) {
            // Everyone gets a little better each week.
            const double strength = -1.0 + 2.5 * t / Takers.size() + 0.25 * week;
            store.value->Record(Simulated(loaded.database, random, Takers[t], strength,
                                          first.addDays(7 * week).addSecs(600 * t)));
        }

    QtMessages messages;
    ResultsWindow window(std::move(store.value),
                         {QFileInfo(loaded.database.Path).fileName(), loaded.database.Header.Title.Trimmed(),
                          loaded.database.Items},
                         messages, nullptr);
    if (tab == "charts")
        window.findChild<QComboBox*>("cboTaker")->setCurrentText("Hana Sato");
    if (!tab.isEmpty())
        window.findChild<QTabWidget*>("tabResults")->setCurrentIndex(tab == "items" ? 1 : 2);
    window.show();
    return app.exec();
}
