#include "ResultsQueries.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// SQLite's "busy" and "locked" result codes: another connection held the file too long.
bool IsLocked(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

ResultsFailure FailureOf(const QSqlError& error) {
    return {IsLocked(error) ? ResultsFailure::Kind::Locked : ResultsFailure::Kind::Failed, error.text()};
}

// The WHERE clause of a filter over the attempts table and its bound values, in the order of
// their placeholders. Each placeholder is used once, which both drivers take.
struct FilterClause {
    QString sql; // empty, or " WHERE ..."
    QVariantList values;
};

FilterClause ClauseOf(const AttemptFilter& filter) {
    QStringList conditions;
    FilterClause clause;
    const auto add = [&](const char* condition, const QVariant& value) {
        conditions.append(QLatin1String(condition));
        clause.values.append(value);
    };
    if (!filter.databaseFile.isEmpty())
        add("database_file = ?", filter.databaseFile);
    // Bound as text: a byte array would reach PostgreSQL as bytea.
    if (!filter.versionHash.isEmpty())
        add("version_hash = ?", QString::fromLatin1(filter.versionHash));
    if (!filter.taker.isEmpty())
        add("taker = ?", filter.taker);
    if (filter.from.isValid())
        add("started_ms >= ?", filter.from.toMSecsSinceEpoch());
    if (filter.to.isValid())
        add("started_ms < ?", filter.to.toMSecsSinceEpoch());
    if (!conditions.isEmpty())
        clause.sql = QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return clause;
}

// Prepares and runs the statement with the values bound in order; the failure when it does not run.
std::optional<ResultsFailure> Run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return FailureOf(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return FailureOf(query.lastError());
    return std::nullopt;
}

constexpr char AttemptColumns[] =
    "id, database_file, database_title, version_hash, taker, machine, started_ms, ended_ms, finish,"
    " time_limit, question_count, correct, wrong, disputes, score, grade, genuineness,"
    " answers_per_minute, review_seconds, slash_used, randolute_used";

QDateTime TimeOf(const QVariant& milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC);
}

// One row selected with AttemptColumns.
Attempt AttemptOf(const QSqlQuery& row) {
    Attempt attempt;
    attempt.id = QUuid::fromString(row.value(0).toString());
    attempt.databaseFile = row.value(1).toString();
    attempt.databaseTitle = row.value(2).toString();
    attempt.versionHash = row.value(3).toString().toLatin1();
    attempt.taker = row.value(4).toString();
    attempt.machine = row.value(5).toString();
    attempt.started = TimeOf(row.value(6));
    attempt.ended = TimeOf(row.value(7));
    attempt.end = AttemptEndFromName(row.value(8).toString()).value_or(attempt.end);
    attempt.timeLimit = row.value(9).toInt();
    attempt.questionCount = row.value(10).toInt();
    attempt.correct = row.value(11).toInt();
    attempt.wrong = row.value(12).toInt();
    attempt.disputes = row.value(13).toInt();
    attempt.score = row.value(14).toInt();
    attempt.grade = row.value(15).toString();
    attempt.genuineness = row.value(16).toInt();
    attempt.answersPerMinute = row.value(17).toDouble();
    attempt.reviewSeconds = row.value(18).toDouble();
    attempt.slashUsed = row.value(19).toInt();
    attempt.randoluteUsed = row.value(20).toInt();
    return attempt;
}

QString OrderColumn(AttemptColumn column) {
    switch (column) {
    case AttemptColumn::Started:
        break;
    case AttemptColumn::Taker:
        return QStringLiteral("taker");
    case AttemptColumn::Score:
        return QStringLiteral("score");
    case AttemptColumn::Grade:
        return QStringLiteral("grade");
    case AttemptColumn::Correct:
        return QStringLiteral("correct");
    case AttemptColumn::Wrong:
        return QStringLiteral("wrong");
    case AttemptColumn::Duration:
        return QStringLiteral("(ended_ms - started_ms)");
    case AttemptColumn::End:
        return QStringLiteral("finish");
    }
    return QStringLiteral("started_ms");
}

// The item analysis in one statement. `runs` are the attempts of the filter; `totals` counts each
// one's reached answers and the right ones among them, so that `scored` can give every reached
// answer its rest score: the proportion right among the attempt's other reached answers. An
// attempt with a single reached answer has no other answers and so no rest score (NULL): its
// answer counts in every figure but the correlation, whose sums leave it out. `items` sums per
// item; `latest` finds the item's number in the latest attempt that ran it.
constexpr char ItemAnalysisSql[] = R"(
WITH runs AS (SELECT id, started_ms FROM attempts%1),
totals AS (
    SELECT a.attempt_id, r.started_ms, COUNT(a.chosen) AS reached,
           SUM(CASE WHEN a.chosen IS NULL THEN 0 ELSE a.is_right END) AS right_count
    FROM answers a JOIN runs r ON r.id = a.attempt_id
    GROUP BY a.attempt_id, r.started_ms),
scored AS (
    SELECT a.item_hash, a.chosen, a.is_right, a.seconds, a.slash, a.randolute, a.later_count,
           t.started_ms,
           CASE WHEN a.chosen IS NOT NULL AND t.reached > 1
                THEN CAST(t.right_count - a.is_right AS DOUBLE PRECISION) / (t.reached - 1) END AS rest
    FROM answers a JOIN totals t ON t.attempt_id = a.attempt_id),
items AS (
    SELECT item_hash,
           COUNT(chosen) AS presented,
           COUNT(*) - COUNT(chosen) AS not_reached,
           SUM(CASE WHEN chosen IS NULL THEN 0 ELSE is_right END) AS right_answers,
           COUNT(rest) AS paired,
           SUM(CASE WHEN rest IS NULL THEN 0 ELSE is_right END) AS sum_x,
           SUM(rest) AS sum_r,
           SUM(rest * is_right) AS sum_xr,
           SUM(rest * rest) AS sum_rr,
           MIN(rest) AS min_r,
           MAX(rest) AS max_r,
           SUM(CASE WHEN chosen = 'A' THEN 1 ELSE 0 END) AS chose_a,
           SUM(CASE WHEN chosen = 'B' THEN 1 ELSE 0 END) AS chose_b,
           SUM(CASE WHEN chosen = 'C' THEN 1 ELSE 0 END) AS chose_c,
           SUM(CASE WHEN chosen = 'D' THEN 1 ELSE 0 END) AS chose_d,
           SUM(CASE WHEN chosen IS NULL THEN 0 ELSE seconds END) AS seconds,
           SUM(slash) AS slash,
           SUM(randolute) AS randolute,
           SUM(later_count) AS later,
           MAX(CASE WHEN chosen IS NOT NULL AND is_right = 1 THEN chosen END) AS right_choice,
           MAX(started_ms) AS latest_ms
    FROM scored GROUP BY item_hash),
latest AS (
    SELECT i.item_hash, MAX(a.item_number) AS item_number
    FROM items i
    JOIN totals t ON t.started_ms = i.latest_ms
    JOIN answers a ON a.attempt_id = t.attempt_id AND a.item_hash = i.item_hash
    GROUP BY i.item_hash)
SELECT i.item_hash, l.item_number, i.presented, i.not_reached, i.right_answers, i.paired, i.sum_x,
       i.sum_r, i.sum_xr, i.sum_rr, i.min_r, i.max_r, i.chose_a, i.chose_b, i.chose_c, i.chose_d,
       i.seconds, i.slash, i.randolute, i.later, i.right_choice
FROM items i JOIN latest l ON l.item_hash = i.item_hash
)";

// The sums of the pairs (x, r): x is 1 for a right answer, r the rest score. As x is 0 or 1,
// Σx² is Σx.
struct PearsonSums {
    qint64 count = 0;
    qint64 sumX = 0;
    double sumR = 0;
    double sumXR = 0;
    double sumRR = 0;
    bool restVaries = false; // the least and the greatest rest score differ
};

// The correlation from the sums: (nΣxr − ΣxΣr) / √((nΣx² − (Σx)²)(nΣr² − (Σr)²)). None with
// fewer than two pairs or when either variable has no variance. The variance of x is exact in
// whole numbers; that of r is decided by its range, since rounding in the sums cannot tell a
// rest score that never varies from one that barely does.
std::optional<double> Correlation(const PearsonSums& sums) {
    const double n = double(sums.count);
    const double varianceX = n * double(sums.sumX) - double(sums.sumX) * double(sums.sumX);
    if (sums.count < 2 || varianceX == 0 || !sums.restVaries)
        return std::nullopt;
    const double varianceR = n * sums.sumRR - sums.sumR * sums.sumR;
    if (varianceR <= 0)
        return std::nullopt;
    const double covariance = n * sums.sumXR - double(sums.sumX) * sums.sumR;
    return std::clamp(covariance / std::sqrt(varianceX * varianceR), -1.0, 1.0);
}

ItemFigures FiguresOf(const QSqlQuery& row) {
    ItemFigures figures;
    figures.itemHash = row.value(0).toString().toLatin1();
    figures.itemNumber = row.value(1).toInt();
    figures.presented = row.value(2).toInt();
    figures.notReached = row.value(3).toInt();
    figures.right = row.value(4).toInt();
    PearsonSums sums;
    sums.count = row.value(5).toLongLong();
    sums.sumX = row.value(6).toLongLong();
    sums.sumR = row.value(7).toDouble();
    sums.sumXR = row.value(8).toDouble();
    sums.sumRR = row.value(9).toDouble();
    sums.restVaries = sums.count > 0 && row.value(10).toDouble() < row.value(11).toDouble();
    figures.discrimination = Correlation(sums);
    const int n = figures.presented;
    if (n > 0) {
        figures.facility = 100.0 * figures.right / n;
        for (int choice = 0; choice < 4; ++choice)
            figures.choiceShares[choice] = 100.0 * row.value(12 + choice).toLongLong() / n;
        figures.meanSeconds = row.value(16).toDouble() / n;
    }
    figures.slashUsed = row.value(17).toInt();
    figures.randoluteUsed = row.value(18).toInt();
    figures.laterCount = row.value(19).toInt();
    figures.rightChoice = row.value(20).toString();
    return figures;
}

} // namespace

ResultsOutcome<int> CountAttempts(QSqlDatabase& db, const AttemptFilter& filter) {
    const FilterClause clause = ClauseOf(filter);
    QSqlQuery query(db);
    if (auto failure =
            Run(query, QStringLiteral("SELECT COUNT(*) FROM attempts") + clause.sql, clause.values))
        return {{}, failure};
    if (!query.next())
        return {{}, FailureOf(query.lastError())};
    return {query.value(0).toInt(), std::nullopt};
}

ResultsOutcome<QList<Attempt>> ReadAttempts(QSqlDatabase& db, const AttemptFilter& filter, AttemptOrder order,
                                            int offset, int limit) {
    FilterClause clause = ClauseOf(filter);
    const QString direction = order.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // The id breaks ties, so that the pages of one order never overlap nor skip a row.
    const QString sql =
        QStringLiteral("SELECT %1 FROM attempts%2 ORDER BY %3%4, id%4 LIMIT ? OFFSET ?")
            .arg(QLatin1String(AttemptColumns), clause.sql, OrderColumn(order.column), direction);
    clause.values << limit << offset;
    QSqlQuery query(db);
    if (auto failure = Run(query, sql, clause.values))
        return {{}, failure};
    QList<Attempt> attempts;
    while (query.next())
        attempts.append(AttemptOf(query));
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    return {attempts, std::nullopt};
}

ResultsOutcome<Attempt> ReadAttempt(QSqlDatabase& db, const QUuid& id) {
    const QString key = id.toString(QUuid::WithoutBraces);
    QSqlQuery query(db);
    const QString sql =
        QStringLiteral("SELECT %1 FROM attempts WHERE id = ?").arg(QLatin1String(AttemptColumns));
    if (auto failure = Run(query, sql, {key}))
        return {{}, failure};
    if (!query.next())
        return {{}, query.lastError().isValid() ? std::optional(FailureOf(query.lastError())) : std::nullopt};
    Attempt attempt = AttemptOf(query);

    if (auto failure =
            Run(query,
                QStringLiteral("SELECT position, item_number, item_hash, shown_order, chosen, is_right,"
                               " seconds, slash, randolute, later_count, reviews_opened"
                               " FROM answers WHERE attempt_id = ? ORDER BY position"),
                {key}))
        return {{}, failure};
    while (query.next()) {
        AnswerRecord answer;
        answer.position = query.value(0).toInt();
        answer.itemNumber = query.value(1).toInt();
        answer.itemHash = query.value(2).toString().toLatin1();
        answer.shownOrder = query.value(3).toString();
        answer.chosen = query.value(4).toString();
        answer.right = query.value(5).toInt() != 0;
        answer.seconds = query.value(6).toDouble();
        answer.slash = query.value(7).toInt() != 0;
        answer.randolute = query.value(8).toInt() != 0;
        answer.laterCount = query.value(9).toInt();
        answer.reviewsOpened = query.value(10).toInt();
        attempt.answers.append(answer);
    }
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    return {attempt, std::nullopt};
}

ResultsOutcome<QStringList> ReadTakers(QSqlDatabase& db, const AttemptFilter& filter) {
    const FilterClause clause = ClauseOf(filter);
    QSqlQuery query(db);
    if (auto failure = Run(query, QStringLiteral("SELECT DISTINCT taker FROM attempts%1").arg(clause.sql),
                           clause.values))
        return {{}, failure};
    QStringList takers;
    while (query.next())
        takers.append(query.value(0).toString());
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    // Sorted here: the engines' collations differ, PostgreSQL's with the server's locale.
    takers.sort();
    return {takers, std::nullopt};
}

ResultsOutcome<QList<ItemFigures>> AnalyseItems(QSqlDatabase& db, const AttemptFilter& filter) {
    const FilterClause clause = ClauseOf(filter);
    QSqlQuery query(db);
    if (auto failure = Run(query, QString::fromLatin1(ItemAnalysisSql).arg(clause.sql), clause.values))
        return {{}, failure};
    QList<ItemFigures> items;
    while (query.next())
        items.append(FiguresOf(query));
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    std::sort(items.begin(), items.end(), [](const ItemFigures& a, const ItemFigures& b) {
        return std::tie(a.itemNumber, a.itemHash) < std::tie(b.itemNumber, b.itemHash);
    });
    return {items, std::nullopt};
}

ResultsOutcome<ScoreDistribution> ReadScores(QSqlDatabase& db, const AttemptFilter& filter) {
    const FilterClause clause = ClauseOf(filter);
    // Scores run from 0 to 100; a full score shares the top bin with 90 to 99.
    const QString sql = QStringLiteral("SELECT bin, COUNT(*) FROM (SELECT CASE WHEN score >= 100 THEN 9"
                                       " ELSE score / 10 END AS bin FROM attempts%1) binned GROUP BY bin")
                            .arg(clause.sql);
    QSqlQuery query(db);
    if (auto failure = Run(query, sql, clause.values))
        return {{}, failure};
    ScoreDistribution bins{};
    while (query.next()) {
        const int bin = query.value(0).toInt();
        if (bin >= 0 && bin < int(bins.size()))
            bins[bin] = query.value(1).toInt();
    }
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    return {bins, std::nullopt};
}

ResultsOutcome<int> DeleteAttempts(QSqlDatabase& db, const AttemptFilter& filter) {
    const FilterClause clause = ClauseOf(filter);
    QSqlQuery query(db);
    // The answers go with their attempts by the schema's ON DELETE CASCADE, in the same statement.
    if (auto failure = Run(query, QStringLiteral("DELETE FROM attempts") + clause.sql, clause.values))
        return {{}, failure};
    return {query.numRowsAffected(), std::nullopt};
}
