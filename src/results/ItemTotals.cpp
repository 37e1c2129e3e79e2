#include "ItemTotals.h"

#include <QSqlQuery>
#include <array>
#include <limits>
#include <map>
#include <tuple>

namespace {

// Rows of item_totals are found by these, and locked in their order: every writer and remover
// takes the rows it changes in this one order, so that writers on a server never wait for each
// other in a circle.
using TotalsKey = std::tuple<QString, QString, QString, int>; // file, version, item, number

// The columns that add up, in the order of item_totals.
constexpr std::array<const char*, 16> AddedColumns{
    "presented",      "not_reached",     "right_count", "rest_count", "rest_right", "rest_sum",
    "rest_right_sum", "rest_square_sum", "chose_a",     "chose_b",    "chose_c",    "chose_d",
    "seconds",        "slash",           "randolute",   "later_count"};

struct Totals {
    qint64 presented = 0;
    qint64 notReached = 0;
    qint64 right = 0;
    qint64 restCount = 0;
    qint64 restRight = 0;
    double restSum = 0;
    double restRightSum = 0;
    double restSquareSum = 0;
    std::array<qint64, 4> chose{};
    double seconds = 0;
    qint64 slash = 0;
    qint64 randolute = 0;
    qint64 later = 0;
    QString rightChoice; // null: no answer was right
    qint64 latestMs = std::numeric_limits<qint64>::min();

    // The values of AddedColumns.
    QVariantList Added() const {
        return {presented, notReached, right,    restCount, restRight, restSum, restRightSum, restSquareSum,
                chose[0],  chose[1],   chose[2], chose[3],  seconds,   slash,   randolute,    later};
    }
};

// The texts of the key are never NULL: the columns hold an empty text instead.
QString KeyText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// What one attempt adds to each of its rows. The rest score of an answer leaves the answer out:
// the attempt's right answers but this one, over its reached answers but this one.
std::map<TotalsKey, Totals> ContributionsOf(const Attempt& attempt) {
    int reached = 0;
    int rightCount = 0;
    for (const AnswerRecord& answer : attempt.answers) {
        reached += answer.Reached();
        rightCount += answer.Reached() && answer.right;
    }
    const QString file = KeyText(attempt.databaseFile);
    const QString version = KeyText(QString::fromLatin1(attempt.versionHash));
    std::map<TotalsKey, Totals> rows;
    for (const AnswerRecord& answer : attempt.answers) {
        Totals& totals =
            rows[{file, version, KeyText(QString::fromLatin1(answer.itemHash)), answer.itemNumber}];
        totals.latestMs = attempt.started.toMSecsSinceEpoch();
        totals.slash += answer.slash;
        totals.randolute += answer.randolute;
        totals.later += answer.laterCount;
        if (!answer.Reached()) {
            ++totals.notReached;
            continue;
        }
        ++totals.presented;
        totals.right += answer.right;
        totals.seconds += answer.seconds;
        const qsizetype letter = QStringLiteral("ABCD").indexOf(answer.chosen);
        if (answer.chosen.size() == 1 && letter >= 0)
            ++totals.chose[letter];
        if (answer.right && (totals.rightChoice.isNull() || answer.chosen > totals.rightChoice))
            totals.rightChoice = answer.chosen;
        if (reached > 1) {
            const double rest = double(rightCount - answer.right) / (reached - 1);
            ++totals.restCount;
            totals.restRight += answer.right;
            totals.restSum += rest;
            totals.restRightSum += answer.right ? rest : 0;
            totals.restSquareSum += rest * rest;
        }
    }
    return rows;
}

// A row of ItemTotalsOfAnswers.
std::pair<TotalsKey, Totals> RowOf(const QSqlQuery& row) {
    const TotalsKey key{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                        row.value(3).toInt()};
    Totals totals;
    totals.presented = row.value(4).toLongLong();
    totals.notReached = row.value(5).toLongLong();
    totals.right = row.value(6).toLongLong();
    totals.restCount = row.value(7).toLongLong();
    totals.restRight = row.value(8).toLongLong();
    totals.restSum = row.value(9).toDouble();
    totals.restRightSum = row.value(10).toDouble();
    totals.restSquareSum = row.value(11).toDouble();
    for (int choice = 0; choice < 4; ++choice)
        totals.chose[choice] = row.value(12 + choice).toLongLong();
    totals.seconds = row.value(16).toDouble();
    totals.slash = row.value(17).toLongLong();
    totals.randolute = row.value(18).toLongLong();
    totals.later = row.value(19).toLongLong();
    return {key, totals};
}

void BindKey(QSqlQuery& query, const TotalsKey& key) {
    const auto& [file, version, item, number] = key;
    query.addBindValue(file);
    query.addBindValue(version);
    query.addBindValue(item);
    query.addBindValue(number);
}

// The added columns, each put for %1 in `format`, separated by commas.
QString AddedColumnList(const char* format) {
    QStringList parts;
    for (const char* column : AddedColumns)
        parts.append(QString::fromLatin1(format).replace(QLatin1String("%1"), QLatin1String(column)));
    return parts.join(QStringLiteral(", "));
}

// A new row, or the sums added to the row of its key. The greater of two right choices and of two
// latest starts is taken with CASE, which both engines read alike.
QString UpsertStatement() {
    return QStringLiteral(
               "INSERT INTO item_totals (database_file, version_hash, item_hash, item_number, %1,"
               " right_choice, latest_ms) VALUES (?, ?, ?, ?, %2, ?, ?)"
               " ON CONFLICT (database_file, version_hash, item_hash, item_number) DO UPDATE SET %3,"
               " right_choice = CASE WHEN item_totals.right_choice IS NULL"
               " OR excluded.right_choice > item_totals.right_choice"
               " THEN excluded.right_choice ELSE item_totals.right_choice END,"
               " latest_ms = CASE WHEN excluded.latest_ms > item_totals.latest_ms"
               " THEN excluded.latest_ms ELSE item_totals.latest_ms END")
        .arg(AddedColumnList("%1"), AddedColumnList("?"),
             AddedColumnList("%1 = item_totals.%1 + excluded.%1"));
}

// latest_ms stays as it was: it only picks which number an item is shown under, and the start of
// the latest remaining attempt would take a pass over the answers.
QString SubtractStatement() {
    return QStringLiteral("UPDATE item_totals SET %1 WHERE database_file = ? AND version_hash = ?"
                          " AND item_hash = ? AND item_number = ?")
        .arg(AddedColumnList("%1 = %1 - ?"));
}

} // namespace

QString ItemTotalsOfAnswers(const QString& attemptsWhere) {
    // `counts` counts each attempt's reached answers and the right ones among them (read in the
    // order of the answers' key, so without sorting); `scored` gives every reached answer its rest
    // score, NULL when the attempt reached no other answer.
    return QStringLiteral(R"(
WITH runs AS (SELECT id, database_file, version_hash, started_ms FROM attempts%1),
counts AS (
    SELECT attempt_id, COUNT(chosen) AS reached,
           SUM(CASE WHEN chosen IS NULL THEN 0 ELSE is_right END) AS right_count
    FROM answers WHERE attempt_id IN (SELECT id FROM runs)
    GROUP BY attempt_id),
scored AS (
    SELECT r.database_file, r.version_hash, r.started_ms, a.item_hash, a.item_number, a.chosen,
           a.is_right, a.seconds, a.slash, a.randolute, a.later_count,
           CASE WHEN a.chosen IS NOT NULL AND c.reached > 1
                THEN CAST(c.right_count - a.is_right AS DOUBLE PRECISION) / (c.reached - 1) END AS rest
    FROM counts c JOIN runs r ON r.id = c.attempt_id JOIN answers a ON a.attempt_id = c.attempt_id)
SELECT database_file, version_hash, item_hash, item_number,
       COUNT(chosen) AS presented,
       COUNT(*) - COUNT(chosen) AS not_reached,
       SUM(CASE WHEN chosen IS NULL THEN 0 ELSE is_right END) AS right_count,
       COUNT(rest) AS rest_count,
       SUM(CASE WHEN rest IS NULL THEN 0 ELSE is_right END) AS rest_right,
       COALESCE(SUM(rest), 0) AS rest_sum,
       COALESCE(SUM(rest * is_right), 0) AS rest_right_sum,
       COALESCE(SUM(rest * rest), 0) AS rest_square_sum,
       SUM(CASE WHEN chosen = 'A' THEN 1 ELSE 0 END) AS chose_a,
       SUM(CASE WHEN chosen = 'B' THEN 1 ELSE 0 END) AS chose_b,
       SUM(CASE WHEN chosen = 'C' THEN 1 ELSE 0 END) AS chose_c,
       SUM(CASE WHEN chosen = 'D' THEN 1 ELSE 0 END) AS chose_d,
       SUM(CASE WHEN chosen IS NULL THEN 0 ELSE seconds END) AS seconds,
       SUM(slash) AS slash,
       SUM(randolute) AS randolute,
       SUM(later_count) AS later_count,
       MAX(CASE WHEN chosen IS NOT NULL AND is_right = 1 THEN chosen END) AS right_choice,
       MAX(started_ms) AS latest_ms
FROM scored GROUP BY database_file, version_hash, item_hash, item_number
)")
        .arg(attemptsWhere);
}

QString FillItemTotals() {
    return QStringLiteral("INSERT INTO item_totals (database_file, version_hash, item_hash, item_number, %1,"
                          " right_choice, latest_ms)")
               .arg(AddedColumnList("%1")) +
           ItemTotalsOfAnswers({});
}

std::optional<QSqlError> AddItemTotals(QSqlDatabase& db, const Attempt& attempt) {
    QSqlQuery upsert(db);
    if (!upsert.prepare(UpsertStatement()))
        return upsert.lastError();
    for (const auto& [key, totals] : ContributionsOf(attempt)) {
        BindKey(upsert, key);
        for (const QVariant& value : totals.Added())
            upsert.addBindValue(value);
        upsert.addBindValue(totals.rightChoice.isNull() ? QVariant(QMetaType::fromType<QString>())
                                                        : QVariant(totals.rightChoice));
        upsert.addBindValue(totals.latestMs);
        if (!upsert.exec())
            return upsert.lastError();
    }
    return std::nullopt;
}

std::optional<QSqlError> SubtractItemTotals(QSqlDatabase& db, const QString& attemptsWhere,
                                            const QVariantList& values) {
    std::map<TotalsKey, Totals> removed;
    {
        QSqlQuery sums(db);
        sums.setForwardOnly(true);
        if (!sums.prepare(ItemTotalsOfAnswers(attemptsWhere)))
            return sums.lastError();
        for (const QVariant& value : values)
            sums.addBindValue(value);
        if (!sums.exec())
            return sums.lastError();
        while (sums.next())
            removed.insert(RowOf(sums));
        if (sums.lastError().isValid())
            return sums.lastError();
    }
    QSqlQuery subtract(db);
    if (!subtract.prepare(SubtractStatement()))
        return subtract.lastError();
    for (const auto& [key, totals] : removed) {
        for (const QVariant& value : totals.Added())
            subtract.addBindValue(value);
        BindKey(subtract, key);
        if (!subtract.exec())
            return subtract.lastError();
    }
    if (removed.empty())
        return std::nullopt;
    QSqlQuery emptied(db);
    if (!emptied.exec(QStringLiteral("DELETE FROM item_totals WHERE presented + not_reached <= 0")))
        return emptied.lastError();
    return std::nullopt;
}
