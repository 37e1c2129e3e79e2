// The attempts table reads its rows a page at a time from a real results file: every order the
// header offers must page through each attempt exactly once, in that order, and filters and a
// delete between pages must never show an attempt twice or one the filter leaves out.
#include "AttemptTableModel.h"
#include "SqlResultsStore.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {
// The names each attempt's taker is drawn from; filtersShowExactlyTheirAttempts filters on "Bo"
// and "Dee", so both must stay in this list.
const QStringList Takers{"Ann Lee", "Bo", "Cy Young", "Dee"};

// Builds an attempt with no answers: a random taker, a length of 30 to 899 seconds, one of the
// first four ends, 0 to 10 correct out of 10 with the rest wrong, a score of ten times correct (7
// correct gives 70), and a grade letter A to E drawn apart from the score. These small ranges make
// equal sort keys common, and the order check below must accept them.
Attempt MakeAttempt(QRandomGenerator& random, const QString& file, const QDateTime& start) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = file;
    attempt.databaseTitle = QStringLiteral("Title");
    attempt.versionHash = QByteArray(64, 'a');
    attempt.taker = Takers[random.bounded(int(Takers.size()))];
    attempt.machine = QStringLiteral("pc");
    attempt.started = start;
    attempt.ended = start.addSecs(random.bounded(30, 900));
    attempt.end = AttemptEnd(random.bounded(4));
    attempt.questionCount = 10;
    attempt.correct = random.bounded(11);
    attempt.wrong = 10 - attempt.correct;
    attempt.score = attempt.correct * 10;
    attempt.grade = QString(QChar('A' + random.bounded(5)));
    return attempt;
}

// The column's value as the engine compares it.
QVariant SortKey(const Attempt& attempt, AttemptTableModel::Column column) {
    switch (column) {
    case AttemptTableModel::StartedColumn:
        return attempt.started.toMSecsSinceEpoch();
    case AttemptTableModel::TakerColumn:
        return attempt.taker;
    case AttemptTableModel::ScoreColumn:
        return attempt.score;
    case AttemptTableModel::GradeColumn:
        return attempt.grade;
    case AttemptTableModel::CorrectColumn:
        return attempt.correct;
    case AttemptTableModel::WrongColumn:
        return attempt.wrong;
    case AttemptTableModel::DurationColumn:
        return attempt.started.msecsTo(attempt.ended);
    default:
        return AttemptEndName(attempt.end);
    }
}

// Narrows to one quiz file. An empty taker and invalid dates are the defaults, and the
// expectations below treat them as no restriction, with `from` inclusive and `to` exclusive.
AttemptFilter Filter(const QString& file, const QString& taker = {}, const QDateTime& from = {},
                     const QDateTime& to = {}) {
    AttemptFilter filter;
    filter.databaseFile = file;
    filter.taker = taker;
    filter.from = from;
    filter.to = to;
    return filter;
}

// Each fetchMore adds the next page at the end. Once canFetchMore is false, rowCount holds every
// attempt the filter matches.
void FetchAll(AttemptTableModel& model) {
    while (model.canFetchMore({}))
        model.fetchMore({});
}
} // namespace

// initTestCase makes the store and its attempts once, and every slot shares them. Only the delete
// test changes data, and it uses a store of its own, so `stored` keeps matching the shared file.
class tst_AttemptTableModel : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<SqlResultsStore> store;
    // Every attempt recorded, in recording order. The expectations are worked out from this list,
    // not read back from the file.
    QList<Attempt> stored;

private slots:
    void initTestCase() {
        auto opened = SqlResultsStore::OpenFile(folder.filePath("results.sqlite"));
        // The failure may be absent, so the message falls back to an empty string instead of
        // dereferencing it.
        QVERIFY2(opened.ok(), qPrintable(opened.failure ? opened.failure->message : QString()));
        store = std::move(opened.value);
        // A fixed seed gives the same takers, scores and ends on every run.
        QRandomGenerator random(20261213);
        const QDateTime first(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
        // Two pages and a part for one quiz, some of another quiz that must never show.
        for (int i = 0; i < 2 * AttemptTableModel::PageSize + 57; ++i) {
            // One attempt in five goes to another quiz, and the quiz.mcv filter must hide every
            // one of them.
            const QString file = i % 5 == 4 ? QStringLiteral("other.mcv") : QStringLiteral("quiz.mcv");
            // Every tenth attempt starts with the one before it: ties must not break the paging.
            const QDateTime start = first.addSecs(i % 10 == 9 ? 3600 * (i - 1) : 3600 * i);
            stored.append(MakeAttempt(random, file, start));
            // Record returns a failure only when the write did not happen, so an empty result
            // means the attempt was stored.
            QVERIFY(!store->Record(stored.last()));
        }
    }

    // Closes the store before the temporary folder and its file are removed.
    void cleanupTestCase() { store.reset(); }

    // One row per column and direction. The row name comes from the header text of a model built
    // over the store, which initTestCase has already filled.
    void everyOrderPagesThroughEachAttemptOnce_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        for (int column = 0; column < AttemptTableModel::ColumnCount; ++column)
            for (bool descending : {false, true})
                QTest::addRow(
                    "%s %s",
                    qPrintable(AttemptTableModel(*store).headerData(column, Qt::Horizontal).toString()),
                    descending ? "down" : "up")
                    << column << descending;
    }

    void everyOrderPagesThroughEachAttemptOnce() {
        QFETCH(int, column);
        QFETCH(bool, descending);
        AttemptTableModel model(*store);
        // The sort is set first. SetFilter then loads the first page at once, as the row count
        // check after it shows.
        model.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        model.SetFilter(Filter("quiz.mcv"));
        QCOMPARE(model.rowCount(), AttemptTableModel::PageSize);
        // A view sees the rows that come as insertions at the end.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        FetchAll(model);
        int seenRows = AttemptTableModel::PageSize;
        // rowsInserted carries (parent, first, last), and each insertion must begin at the row
        // after the last one seen. After a first page of PageSize rows, the next insertion must
        // start at row PageSize; if it ends at row 2×PageSize−1, the next expected start becomes
        // 2×PageSize.
        for (const QList<QVariant>& insertion : inserted) {
            QCOMPARE(insertion[1].toInt(), seenRows);
            seenRows = insertion[2].toInt() + 1;
        }
        // The insertions must account for every row past the first page, so no row arrived any
        // other way.
        QCOMPARE(seenRows, model.rowCount());

        QList<Attempt> expected;
        std::copy_if(stored.begin(), stored.end(), std::back_inserter(expected),
                     [](const Attempt& a) { return a.databaseFile == "quiz.mcv"; });
        QCOMPARE(model.TotalCount(), int(expected.size()));
        QCOMPARE(model.rowCount(), int(expected.size()));
        QSet<QUuid> seen;
        for (int row = 0; row < model.rowCount(); ++row) {
            const Attempt& attempt = model.AttemptAt(row);
            QVERIFY2(!seen.contains(attempt.id), "an attempt shows twice");
            seen.insert(attempt.id);
            QCOMPARE(attempt.databaseFile, QStringLiteral("quiz.mcv"));
            if (row == 0)
                continue;
            const QVariant before = SortKey(model.AttemptAt(row - 1), AttemptTableModel::Column(column));
            const QVariant here = SortKey(attempt, AttemptTableModel::Column(column));
            // Equal keys pass in both directions.
            const auto order = QVariant::compare(before, here);
            QVERIFY2(descending ? order != QPartialOrdering::Less : order != QPartialOrdering::Greater,
                     qPrintable(QStringLiteral("row %1 out of order").arg(row)));
        }
    }

    void filtersShowExactlyTheirAttempts() {
        const QDateTime from(QDate(2026, 1, 10), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(2026, 1, 20), QTime(0, 0), Qt::UTC);
        // Each filter is paired with a predicate of the same meaning over `stored`. "missing.mcv"
        // matches no stored attempt, so its table must be empty.
        const QList<std::pair<AttemptFilter, std::function<bool(const Attempt&)>>> cases{
            {Filter("quiz.mcv", "Bo"),
             [](const Attempt& a) { return a.databaseFile == "quiz.mcv" && a.taker == "Bo"; }},
            {Filter("quiz.mcv", {}, from, to),
             [&](const Attempt& a) {
                 return a.databaseFile == "quiz.mcv" && a.started >= from && a.started < to;
             }},
            {Filter("other.mcv", "Dee", from),
             [&](const Attempt& a) {
                 return a.databaseFile == "other.mcv" && a.taker == "Dee" && a.started >= from;
             }},
            {Filter("missing.mcv"), [](const Attempt&) { return false; }},
        };
        for (const auto& [filter, belongs] : cases) {
            AttemptTableModel model(*store);
            model.SetFilter(filter);
            FetchAll(model);
            QSet<QUuid> shown;
            for (int row = 0; row < model.rowCount(); ++row)
                shown.insert(model.AttemptAt(row).id);
            QSet<QUuid> expected;
            for (const Attempt& attempt : stored)
                if (belongs(attempt))
                    expected.insert(attempt.id);
            // The set comparison cannot see an attempt shown twice; the row count check after it
            // can.
            QCOMPARE(shown, expected);
            QCOMPARE(model.rowCount(), int(expected.size()));
        }
    }

    void aDeleteBetweenPagesEndsTheTableWithoutRepeats() {
        // A store of its own, so the deletion leaves the shared file and `stored` untouched.
        QTemporaryDir own;
        auto opened = SqlResultsStore::OpenFile(own.filePath("results.sqlite"));
        QVERIFY(opened.ok());
        SqlResultsStore& local = *opened.value;
        QRandomGenerator random(7);
        // Twice PageSize attempts of one quiz, one second apart, so every start is distinct.
        for (int i = 0; i < AttemptTableModel::PageSize * 2; ++i)
            QVERIFY(!local.Record(MakeAttempt(
                random, "quiz.mcv", QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC).addSecs(i))));
        AttemptTableModel model(local);
        model.SetFilter(Filter("quiz.mcv"));
        QCOMPARE(model.rowCount(), AttemptTableModel::PageSize);
        // Another window deletes everything but the page on show.
        const AttemptFilter rest = Filter("quiz.mcv", {}, {}, model.AttemptAt(model.rowCount() - 1).started);
        QCOMPARE(local.Delete(rest).value, AttemptTableModel::PageSize);
        FetchAll(model);
        // Fetching after the deletion adds nothing, because every remaining attempt is already on
        // show.
        QCOMPARE(model.rowCount(), AttemptTableModel::PageSize);
        QVERIFY(!model.canFetchMore({}));
    }
};

QTEST_GUILESS_MAIN(tst_AttemptTableModel)
#include "tst_AttemptTableModel.moc"
