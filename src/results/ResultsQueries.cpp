#include "ResultsQueries.h"

#include "ItemTotals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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

// The item analysis per item and per number the item had, summed over `source`: item_totals, or
// the same sums worked out from the answers (ItemTotals.h). Coming per number, the number of the
// latest attempt that ran the item comes without a second pass; AnalyseItems adds up the few rows
// of each item. A right choice counts only from rows that still hold a right answer.
constexpr char ItemAnalysisSql[] = R"(
SELECT item_hash, item_number, SUM(presented), SUM(not_reached), SUM(right_count), SUM(rest_count),
       SUM(rest_right), SUM(rest_sum), SUM(rest_right_sum), SUM(rest_square_sum),
       SUM(chose_a), SUM(chose_b), SUM(chose_c), SUM(chose_d), SUM(seconds), SUM(slash),
       SUM(randolute), SUM(later_count), MAX(CASE WHEN right_count > 0 THEN right_choice END),
       MAX(latest_ms)
FROM %1 GROUP BY item_hash, item_number
)";

// The sums of the pairs (x, r): x is 1 for a right answer, r the rest score. As x is 0 or 1,
// Σx² is Σx.
struct PearsonSums {
    qint64 count = 0;
    qint64 sumX = 0;
    double sumR = 0;
    double sumXR = 0;
    double sumRR = 0;
};

// The correlation from the sums: (nΣxr − ΣxΣr) / √((nΣx² − (Σx)²)(nΣr² − (Σr)²)). None with
// fewer than two pairs or when either variable has no variance. The variance of x is exact in
// whole numbers. That of r is not: the sums are kept and added up in pieces, and rounding leaves a
// rest score that never varies with a variance of a few units in the last place, positive or
// negative. A rest score is a ratio of small whole numbers, so one that does vary has a variance
// many orders above that; a variance within a relative 1e-12 of nΣr² is taken as none.
std::optional<double> Correlation(const PearsonSums& sums) {
    const double n = double(sums.count);
    const double varianceX = n * double(sums.sumX) - double(sums.sumX) * double(sums.sumX);
    if (sums.count < 2 || varianceX == 0)
        return std::nullopt;
    const double squares = n * sums.sumRR;
    const double varianceR = squares - sums.sumR * sums.sumR;
    if (varianceR <= 1e-12 * std::max(1.0, squares))
        return std::nullopt;
    const double covariance = n * sums.sumXR - double(sums.sumX) * sums.sumR;
    return std::clamp(covariance / std::sqrt(varianceX * varianceR), -1.0, 1.0);
}

// The sums of one item over the answers of one of its numbers, or, added up, of all of them.
struct ItemSums {
    QByteArray hash;
    int number = 0;
    qint64 latestMs = std::numeric_limits<qint64>::min();
    qint64 presented = 0;
    qint64 notReached = 0;
    qint64 right = 0;
    PearsonSums pairs;
    std::array<qint64, 4> chose{};
    double seconds = 0;
    qint64 slash = 0;
    qint64 randolute = 0;
    qint64 later = 0;
    QString rightChoice;
};

ItemSums SumsOf(const QSqlQuery& row) {
    ItemSums sums;
    sums.hash = row.value(0).toString().toLatin1();
    sums.number = row.value(1).toInt();
    sums.presented = row.value(2).toLongLong();
    sums.notReached = row.value(3).toLongLong();
    sums.right = row.value(4).toLongLong();
    PearsonSums& pairs = sums.pairs;
    pairs.count = row.value(5).toLongLong();
    pairs.sumX = row.value(6).toLongLong();
    pairs.sumR = row.value(7).toDouble();
    pairs.sumXR = row.value(8).toDouble();
    pairs.sumRR = row.value(9).toDouble();
    for (int choice = 0; choice < 4; ++choice)
        sums.chose[choice] = row.value(10 + choice).toLongLong();
    sums.seconds = row.value(14).toDouble();
    sums.slash = row.value(15).toLongLong();
    sums.randolute = row.value(16).toLongLong();
    sums.later = row.value(17).toLongLong();
    sums.rightChoice = row.value(18).toString();
    sums.latestMs = row.value(19).toLongLong();
    return sums;
}

// Adds the sums of another number of the same item. The number of the later run wins; of two
// runs started in the same millisecond, the greater number.
void Add(ItemSums& total, const ItemSums& part) {
    if (std::tie(part.latestMs, part.number) > std::tie(total.latestMs, total.number)) {
        total.latestMs = part.latestMs;
        total.number = part.number;
    }
    total.presented += part.presented;
    total.notReached += part.notReached;
    total.right += part.right;
    total.pairs.count += part.pairs.count;
    total.pairs.sumX += part.pairs.sumX;
    total.pairs.sumR += part.pairs.sumR;
    total.pairs.sumXR += part.pairs.sumXR;
    total.pairs.sumRR += part.pairs.sumRR;
    for (int choice = 0; choice < 4; ++choice)
        total.chose[choice] += part.chose[choice];
    total.seconds += part.seconds;
    total.slash += part.slash;
    total.randolute += part.randolute;
    total.later += part.later;
    total.rightChoice = std::max(total.rightChoice, part.rightChoice);
}

ItemFigures FiguresOf(const ItemSums& sums) {
    ItemFigures figures;
    figures.itemHash = sums.hash;
    figures.itemNumber = sums.number;
    figures.presented = int(sums.presented);
    figures.notReached = int(sums.notReached);
    figures.right = int(sums.right);
    figures.discrimination = Correlation(sums.pairs);
    const double n = double(sums.presented);
    if (n > 0) {
        figures.facility = 100.0 * double(sums.right) / n;
        for (int choice = 0; choice < 4; ++choice)
            figures.choiceShares[choice] = 100.0 * double(sums.chose[choice]) / n;
        figures.meanSeconds = sums.seconds / n;
    }
    figures.slashUsed = int(sums.slash);
    figures.randoluteUsed = int(sums.randolute);
    figures.laterCount = int(sums.later);
    figures.rightChoice = sums.rightChoice;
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
    // The kept totals serve a whole database or version; a taker or dates need the answers.
    const bool kept = filter.taker.isEmpty() && !filter.from.isValid() && !filter.to.isValid();
    const QString source = kept ? QStringLiteral("item_totals") + clause.sql
                                : QStringLiteral("(%1) sums").arg(ItemTotalsOfAnswers(clause.sql));
    QSqlQuery query(db);
    if (auto failure = Run(query, QString::fromLatin1(ItemAnalysisSql).arg(source), clause.values))
        return {{}, failure};
    std::map<QByteArray, ItemSums> items;
    while (query.next()) {
        const ItemSums part = SumsOf(query);
        const auto [item, added] = items.try_emplace(part.hash, part);
        if (!added)
            Add(item->second, part);
    }
    if (query.lastError().isValid())
        return {{}, FailureOf(query.lastError())};
    QList<ItemFigures> figures;
    for (const auto& [hash, sums] : items)
        figures.append(FiguresOf(sums));
    std::sort(figures.begin(), figures.end(), [](const ItemFigures& a, const ItemFigures& b) {
        return std::tie(a.itemNumber, a.itemHash) < std::tie(b.itemNumber, b.itemHash);
    });
    return {figures, std::nullopt};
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
    if (std::optional<QSqlError> error = SubtractItemTotals(db, clause.sql, clause.values))
        return {{}, FailureOf(*error)};
    QSqlQuery query(db);
    // The answers go with their attempts by the schema's ON DELETE CASCADE, in the same statement.
    if (auto failure = Run(query, QStringLiteral("DELETE FROM attempts") + clause.sql, clause.values))
        return {{}, failure};
    return {query.numRowsAffected(), std::nullopt};
}
