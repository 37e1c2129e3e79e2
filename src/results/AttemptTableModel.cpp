/*
 * Serves stored attempts to a view in pages of PageSize rows. Reload counts the matching attempts
 * and reads the first page, and fetchMore adds the next page while fewer rows than the count are
 * held. SetFilter and sort change m_filter or m_order and reload. A stored failure stops further
 * fetching until the next reload. data turns each Attempt into display text by column.
 */
#include "AttemptTableModel.h"

#include <QLocale>
#include <array>

namespace {
// Indexed by view column, so the order must follow the Column enum; Headers below is indexed the
// same way.
constexpr std::array<AttemptColumn, AttemptTableModel::ColumnCount> SortColumns{
    AttemptColumn::Started, AttemptColumn::Taker, AttemptColumn::Score,    AttemptColumn::Grade,
    AttemptColumn::Correct, AttemptColumn::Wrong, AttemptColumn::Duration, AttemptColumn::End};

const std::array<const char*, AttemptTableModel::ColumnCount> Headers{"Started", "Taker", "Score", "Grade",
                                                                      "Correct", "Wrong", "Time",  "Ended"};

// "12:05" for minutes and seconds, "1:02:05" past an hour.
QString DurationText(qint64 milliseconds) {
    // A negative span, with the end before the start, shows as "0:00".
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    const qint64 hours = seconds / 3600;
    // 725000 ms gives "12:05"; 3725000 ms gives 1 hour, and the minutes are padded to two digits
    // only past an hour, giving "1:02:05".
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(hours > 0 ? QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           : QString::number(seconds / 60))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}
} // namespace

AttemptTableModel::AttemptTableModel(ResultsStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store) {}

void AttemptTableModel::SetFilter(const AttemptFilter& filter) {
    m_filter = filter;
    // From now on, sort also reloads.
    m_filtered = true;
    Reload();
}

void AttemptTableModel::Reload() {
    QList<Attempt> rows;
    int total = 0;
    std::optional<ResultsFailure> failure;
    // The page is read only once the count succeeds. Either failure leaves the rows empty and the
    // total at 0.
    const ResultsOutcome<int> count = m_store.CountAttempts(m_filter);
    if (count.ok()) {
        ResultsOutcome<QList<Attempt>> page = m_store.Attempts(m_filter, m_order, 0, PageSize);
        if (page.ok()) {
            total = count.value;
            rows = std::move(page.value);
        } else {
            failure = page.failure;
        }
    } else {
        failure = count.failure;
    }
    // The new state is built in locals and swapped in within one reset, so the view never sees a
    // half-loaded table.
    beginResetModel();
    m_rows = std::move(rows);
    m_total = total;
    m_failure = failure;
    endResetModel();
}

int AttemptTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AttemptTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttemptTableModel::data(const QModelIndex& index, int role) const {
    // Rows beyond those read so far give no data.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Attempt& attempt = m_rows[index.row()];
    if (role == Qt::TextAlignmentRole) {
        // Numbers and times are right-aligned; text columns are left-aligned.
        const bool number = index.column() == ScoreColumn || index.column() == CorrectColumn ||
                            index.column() == WrongColumn || index.column() == DurationColumn;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case StartedColumn:
        // Stored times are UTC and are shown in local time.
        return QLocale().toString(attempt.started.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
    case TakerColumn:
        return attempt.taker;
    case ScoreColumn:
        return attempt.score;
    case GradeColumn:
        return attempt.grade;
    case CorrectColumn:
        return attempt.correct;
    case WrongColumn:
        return attempt.wrong;
    case DurationColumn:
        return DurationText(attempt.started.msecsTo(attempt.ended));
    case EndColumn:
        return AttemptEndName(attempt.end);
    default:
        return {};
    }
}

QVariant AttemptTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Other roles, vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(Headers[section]);
}

bool AttemptTableModel::canFetchMore(const QModelIndex& parent) const {
    // A kept failure stops the view from asking again; only the top level has rows.
    return !parent.isValid() && !m_failure && m_rows.size() < m_total;
}

void AttemptTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // The offset is the number of rows held. With a total of 450, pages of 200 are read from 0,
    // then 200, then 50 from 400.
    ResultsOutcome<QList<Attempt>> page = m_store.Attempts(m_filter, m_order, int(m_rows.size()), PageSize);
    if (!page.ok()) {
        // The rows held so far stay, and canFetchMore now returns false.
        m_failure = page.failure;
        return;
    }
    if (page.value.isEmpty()) {
        // Attempts were removed since the count: the table ends here.
        m_total = int(m_rows.size());
        return;
    }
    const int first = int(m_rows.size());
    // Rows are announced as first to first + n - 1, before they are appended.
    beginInsertRows({}, first, first + int(page.value.size()) - 1);
    m_rows.append(page.value);
    endInsertRows();
}

void AttemptTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    // The column is mapped to the engine's sort key, with the descending flag set from Qt's order.
    m_order = {SortColumns[column], order == Qt::DescendingOrder};
    // A view sorts as soon as it is given the model; there is nothing to read before the filter.
    if (m_filtered)
        Reload();
}
