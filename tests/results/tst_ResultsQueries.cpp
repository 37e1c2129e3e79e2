// The questions asked of stored attempts: which attempts a filter takes, pages in every order
// with ties, the score bins, and removing attempts with their answers.
#include "StoreFixture.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Fixed UTC base, so filters and orders work on exact offsets from it and do not depend on the
// local zone or the clock.
const QDateTime Monday = QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);

// Each attempt gets a fresh random id, a two-minute duration, grade B and three answers, of which
// the second is wrong; score, correct, wrong and end keep their defaults unless the caller sets
// them.
Attempt MakeAttempt(const QString& file, const QByteArray& version, const QString& taker,
                    const QDateTime& started) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = file;
    attempt.databaseTitle = QStringLiteral("Quiz");
    attempt.versionHash = version;
    attempt.taker = taker;
    attempt.machine = QStringLiteral("lab-1");
    attempt.started = started;
    attempt.ended = started.addSecs(120);
    attempt.grade = QStringLiteral("B");
    // Three answers per attempt; the answer-row count after deleting relies on this factor.
    for (int position = 1; position <= 3; ++position) {
        AnswerRecord answer;
        answer.position = position;
        answer.itemNumber = position;
        answer.itemHash = "item-" + QByteArray::number(position);
        answer.shownOrder = QStringLiteral("ABCD");
        answer.chosen = QStringLiteral("A");
        answer.right = position != 2;
        attempt.answers.append(answer);
    }
    return attempt;
}

QList<QUuid> Ids(const QList<Attempt>& attempts) {
    QList<QUuid> ids;
    for (const Attempt& attempt : attempts)
        ids.append(attempt.id);
    return ids;
}

// The value an order sorts by, as the table shows it.
QVariant SortKey(const Attempt& attempt, AttemptColumn column) {
    switch (column) {
    case AttemptColumn::Started:
        return attempt.started.toMSecsSinceEpoch();
    case AttemptColumn::Taker:
        return attempt.taker;
    case AttemptColumn::Score:
        return attempt.score;
    case AttemptColumn::Grade:
        return attempt.grade;
    case AttemptColumn::Correct:
        return attempt.correct;
    case AttemptColumn::Wrong:
        return attempt.wrong;
    case AttemptColumn::Duration:
        // Duration orders by milliseconds between start and end.
        return attempt.started.msecsTo(attempt.ended);
    case AttemptColumn::End:
        // End orders by the text of its name, so the expected order is alphabetical by name, not
        // by enum value.
        return AttemptEndName(attempt.end);
    }
    return {};
}

// Each data-driven test gets one row per engine.
const std::pair<ResultsEngine, const char*> Engines[]{{ResultsEngine::SQLite, "SQLite"},
                                                      {ResultsEngine::PostgreSQL, "PostgreSQL"}};

} // namespace

// Lets QFETCH read these types from the data columns.
Q_DECLARE_METATYPE(AttemptColumn)
Q_DECLARE_METATYPE(AttemptFilter)

class tst_ResultsQueries : public QObject {
    Q_OBJECT

    StoreFixture fixture;

private slots:
    void filtersTakeTheirAttempts_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addColumn<AttemptFilter>("filter");
        QTest::addColumn<QList<int>>("taken"); // indexes into the attempts of the test
        // Applies a setter to a default filter, so each case sets only the fields it tests.
        const auto filter = [](auto set) {
            AttemptFilter f;
            set(f);
            return f;
        };
        // Indexes refer to the five attempts built in filtersTakeTheirAttempts. The boundary
        // cases: from = day 2 takes the attempt at exactly day 2, while to = day 2 leaves it out.
        const std::tuple<const char*, AttemptFilter, QList<int>> cases[]{
            {"nothing", AttemptFilter{}, {0, 1, 2, 3, 4}},
            {"file", filter([](AttemptFilter& f) { f.databaseFile = "b.mcv"; }), {2, 3}},
            {"version", filter([](AttemptFilter& f) { f.versionHash = "v2"; }), {1, 3}},
            {"taker", filter([](AttemptFilter& f) { f.taker = "Bo"; }), {1, 4}},
            {"from, inclusive", filter([](AttemptFilter& f) { f.from = Monday.addDays(2); }), {2, 3, 4}},
            {"to, exclusive", filter([](AttemptFilter& f) { f.to = Monday.addDays(2); }), {0, 1}},
            {"all at once",
             filter([](AttemptFilter& f) {
                 f.databaseFile = "b.mcv";
                 f.versionHash = "v2";
                 f.taker = "Ana";
                 f.from = Monday.addDays(3);
                 f.to = Monday.addDays(4);
             }),
             {3}},
            {"none match", filter([](AttemptFilter& f) { f.taker = "Nobody"; }), {}},
        };
        // Every case runs on both engines, with identical expected sets.
        for (const auto& [engine, engineName] : Engines)
            for (const auto& [name, f, taken] : cases)
                QTest::addRow("%s, %s", engineName, name) << engine << f << taken;
    }
    // Every question takes the same attempts; removing them takes their answers along and leaves
    // the others whole.
    void filtersTakeTheirAttempts() {
        QFETCH(ResultsEngine, engine);
        QFETCH(AttemptFilter, filter);
        QFETCH(QList<int>, taken);
        REQUIRE_SERVER_FOR(engine, fixture);
        // Attempts sit on days 0 to 3; the last sits 1 ms before day 4, just inside the "all at
        // once" window, so only its file and taker keep it out.
        const QList<Attempt> attempts{
            MakeAttempt("a.mcv", "v1", "Ana", Monday),
            MakeAttempt("a.mcv", "v2", "Bo", Monday.addDays(1)),
            MakeAttempt("b.mcv", "v1", "Chen", Monday.addDays(2)),
            MakeAttempt("b.mcv", "v2", "Ana", Monday.addDays(3)),
            MakeAttempt("a.mcv", "v1", "Bo", Monday.addDays(4).addMSecs(-1)),
        };
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        auto opened = StoreFixture::Open(place);
        QVERIFY2(opened.ok(), qPrintable(opened.failure->message));
        ResultsStore& store = *opened.value;
        for (const Attempt& attempt : attempts)
            QVERIFY(!store.Record(attempt));
        QSet<QUuid> expectedIds;
        QStringList expectedTakers;
        // Takers is compared as a sorted list of distinct names, so repeated takers among the
        // taken attempts are added once.
        for (int index : taken) {
            expectedIds.insert(attempts[index].id);
            if (!expectedTakers.contains(attempts[index].taker))
                expectedTakers.append(attempts[index].taker);
        }
        expectedTakers.sort();

        QCOMPARE(store.CountAttempts(filter).value, taken.size());
        // Reads up to 100 rows in the default order; ids are compared as sets, so the row order
        // here does not matter.
        const ResultsOutcome<QList<Attempt>> read = store.Attempts(filter, {}, 0, 100);
        QVERIFY(read.ok());
        const QList<QUuid> readIds = Ids(read.value);
        QCOMPARE(QSet<QUuid>(readIds.begin(), readIds.end()), expectedIds);
        QCOMPARE(store.Takers(filter).value, expectedTakers);
        const ScoreDistribution bins = store.Scores(filter).value;
        // Each attempt falls in exactly one bin, so the bins sum to the number taken.
        QCOMPARE(std::accumulate(bins.begin(), bins.end(), 0), taken.size());
        const QList<ItemFigures> items = store.ItemAnalysis(filter).value;
        // Every attempt answers the same items, so the first item was presented once per taken
        // attempt; with none taken the list may be empty, which counts as 0.
        QCOMPARE(items.isEmpty() ? 0 : items.first().presented, taken.size());

        const ResultsOutcome<int> removed = store.Delete(filter);
        QVERIFY(removed.ok());
        QCOMPARE(removed.value, taken.size());
        QCOMPARE(store.CountAttempts({}).value, attempts.size() - taken.size());
        auto plain = StoreFixture::Connect(place);
        // Counts answers whose attempt no longer exists; zero shows Delete removed the answers
        // along with their attempts.
        QCOMPARE(plain
                     ->Value("SELECT COUNT(*) FROM answers a WHERE NOT EXISTS"
                             " (SELECT 1 FROM attempts t WHERE t.id = a.attempt_id)")
                     .toInt(),
                 0);
        // The attempts left keep all three answers each.
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM answers").toInt(), 3 * (attempts.size() - taken.size()));
    }

    void pagesFollowTheOrderWithoutOverlap_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addColumn<AttemptColumn>("column");
        const std::pair<AttemptColumn, const char*> columns[]{
            {AttemptColumn::Started, "started"},   {AttemptColumn::Taker, "taker"},
            {AttemptColumn::Score, "score"},       {AttemptColumn::Grade, "grade"},
            {AttemptColumn::Correct, "correct"},   {AttemptColumn::Wrong, "wrong"},
            {AttemptColumn::Duration, "duration"}, {AttemptColumn::End, "end"}};
        for (const auto& [engine, engineName] : Engines)
            for (const auto& [column, name] : columns)
                QTest::addRow("%s, %s", engineName, name) << engine << column;
    }
    // Few distinct values, so most rows tie; pages of four read in both directions must make the
    // whole order, ties in the order of the ids.
    void pagesFollowTheOrderWithoutOverlap() {
        QFETCH(ResultsEngine, engine);
        QFETCH(AttemptColumn, column);
        REQUIRE_SERVER_FOR(engine, fixture);
        // A fixed seed gives the same data on every run and for both engines.
        QRandomGenerator random(7);
        QList<Attempt> attempts;
        for (int i = 0; i < 15; ++i) {
            // i % 3 gives two takers and i % 4 four start times, so keys repeat and ties are
            // common.
            Attempt attempt = MakeAttempt("a.mcv", "v1", i % 3 ? "Ana" : "Bo", Monday.addSecs(60 * (i % 4)));
            attempt.ended = attempt.started.addSecs(random.bounded(3) * 30);
            attempt.score = 10 * random.bounded(3);
            attempt.grade = QString(QChar('A' + random.bounded(3)));
            attempt.correct = random.bounded(2);
            attempt.wrong = random.bounded(2);
            // Values 0 to 3, one for each of four end kinds.
            attempt.end = AttemptEnd(random.bounded(4));
            attempts.append(attempt);
        }
        auto store = StoreFixture::Open(fixture.FreshPlace(engine));
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        for (const Attempt& attempt : attempts)
            QVERIFY(!store.value->Record(attempt));

        for (const bool descending : {false, true}) {
            QList<Attempt> expected = attempts;
            std::sort(expected.begin(), expected.end(), [&](const Attempt& a, const Attempt& b) {
                const QPartialOrdering order = QVariant::compare(SortKey(a, column), SortKey(b, column));
                const bool less =
                    order == QPartialOrdering::Equivalent
                        ? a.id.toString(QUuid::WithoutBraces) < b.id.toString(QUuid::WithoutBraces)
                        : order == QPartialOrdering::Less;
                // With distinct ids the ascending relation is total, so "not less and not the
                // same" is strictly greater; descending thus reverses ties by id as well.
                return descending ? !less && a.id != b.id : less;
            });
            QList<QUuid> paged;
            // Pages of four until an empty page; 15 attempts give 4, 4, 4, 3 and then an empty
            // page.
            for (int offset = 0;; offset += 4) {
                const ResultsOutcome<QList<Attempt>> page =
                    store.value->Attempts({}, {column, descending}, offset, 4);
                QVERIFY(page.ok());
                if (page.value.isEmpty())
                    break;
                paged += Ids(page.value);
            }
            // The concatenated pages must equal the whole order, so no row repeats or goes missing
            // across page edges.
            QCOMPARE(paged, Ids(expected));
        }
    }

    void scoresFallInBinsOfTen_data() { AddEngineRows(); }
    void scoresFallInBinsOfTen() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        auto store = StoreFixture::Open(fixture.FreshPlace(engine));
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        // Scores at the edges of bins.
        for (int score : {0, 9, 10, 55, 89, 90, 99, 100}) {
            Attempt attempt = MakeAttempt("a.mcv", "v1", "Ana", Monday);
            attempt.score = score;
            QVERIFY(!store.value->Record(attempt));
        }
        // 0 and 9 fall in bin 0, 10 in bin 1, 55 in bin 5, 89 in bin 8, and 90, 99 and 100 in bin
        // 9, so 100 joins the last bin and there are ten bins.
        QCOMPARE(store.value->Scores({}).value, (ScoreDistribution{2, 1, 0, 0, 0, 1, 0, 0, 1, 3}));
    }
};

QTEST_GUILESS_MAIN(tst_ResultsQueries)
#include "tst_ResultsQueries.moc"
