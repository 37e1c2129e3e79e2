#pragma once
// The kept totals of the item analysis set against the same sums worked out afresh from the
// stored answers.

#include "ItemTotals.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <cmath>

// The first row where item_totals and the answers' sums differ, or an empty text when every row
// agrees. The texts must be equal and the sums equal up to rounding.
inline QString TotalsDifference(QSqlDatabase& db) {
    const QString order = QStringLiteral(" ORDER BY item_hash, item_number, database_file, version_hash");
    QSqlQuery kept(db);
    QSqlQuery worked(db);
    if (!kept.exec(QStringLiteral("SELECT * FROM item_totals") + order))
        return kept.lastError().text();
    if (!worked.exec(QStringLiteral("SELECT * FROM (%1) sums").arg(ItemTotalsOfAnswers({})) + order))
        return worked.lastError().text();
    constexpr int KeyColumns = 4;
    constexpr int RightChoiceColumn = 20;
    for (int row = 0;; ++row) {
        const bool more = kept.next();
        if (more != worked.next())
            return QStringLiteral("row %1: only %2 has it")
                .arg(row)
                .arg(more ? "item_totals" : "the answers");
        if (!more)
            return {};
        if (kept.record().count() != worked.record().count())
            return QStringLiteral("the columns differ");
        for (int column = 0; column < kept.record().count(); ++column) {
            const QVariant a = kept.value(column);
            const QVariant b = worked.value(column);
            const bool text = column < KeyColumns || column == RightChoiceColumn;
            const bool same =
                text ? a.toString() == b.toString()
                     : std::abs(a.toDouble() - b.toDouble()) <= 1e-9 * std::max(1.0, std::abs(b.toDouble()));
            if (!same)
                return QStringLiteral("row %1 (%2 #%3), %4: kept %5, from the answers %6")
                    .arg(row)
                    .arg(kept.value(2).toString(), kept.value(3).toString(), kept.record().fieldName(column),
                         a.toString(), b.toString());
        }
    }
}
