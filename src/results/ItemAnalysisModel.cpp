/*
 * Turns per-item figures into table rows. Show matches each figure's item hash to a number in the
 * open database, fills in the question line and flags, and sorts the rows. data and headerData
 * then read those rows, formatting each column through Text. Rows change only inside Show, between
 * beginResetModel and endResetModel, so attached views reload everything at once.
 */
#include "ItemAnalysisModel.h"

#include "ContentHash.h"
#include "ItemContentTags.h"
#include "ItemFlags.h"
#include "MarkupParser.h"

#include <algorithm>
#include <array>

namespace {
const QString Undefined = QStringLiteral("\u2014");

// The question as a reader sees it, on one line: no markup, line breaks as spaces.
QString QuestionLine(const QuizItem& item) {
    // Breaks are expanded before the markup is parsed. simplified() then folds every run of
    // whitespace, line breaks included, into one space and trims both ends.
    return ParseMarkup(ExpandQuestionBreaks(item.QuestionText), TextStyle{}).PlainCaption.simplified();
}

// The array is indexed by Column, so the entries follow the enum's order, with Flags third, not
// the order of a reading.
const std::array<const char*, ItemAnalysisModel::ColumnCount> Headers{
    "No.", "Question", "Flags", "Answered", "Not reached", "Facility %", "Discrimination",
    "A %", "B %",      "C %",   "D %",      "Mean time",   "Lifelines",  "Later"};

// The tips cover the same columns in the same order as Headers.
const std::array<const char*, ItemAnalysisModel::ColumnCount> HeaderTips{
    "The item's number in the open database",
    "The question",
    "Why the item may need a look",
    "Attempts that answered the item",
    "Attempts that ended before answering it",
    "Percent of those who answered it that answered it right",
    "How well the item tells strong takers from weak ones: the correlation of answering it right with the "
    "rest of the test (-1 to 1)",
    "Percent of answers choosing the database's choice A",
    "Percent of answers choosing the database's choice B",
    "Percent of answers choosing the database's choice C",
    "Percent of answers choosing the database's choice D",
    "Mean seconds on the item, reviews apart",
    "Slash! and Randolute used on the item",
    "Times the item was put off with Later"};

// The forms of the figures: facility "73" (no decimals), discrimination "0.41", a mean time
// "12.5 s"; "—" for a figure that is not defined.
QString FacilityText(const std::optional<double>& facility) {
    return facility ? QString::number(*facility, 'f', 0) : Undefined;
}

QString DiscriminationText(const std::optional<double>& discrimination) {
    return discrimination ? QString::number(*discrimination, 'f', 2) : Undefined;
}

QString MeanTimeText(const std::optional<double>& seconds) {
    return seconds ? QString::number(*seconds, 'f', 1) + QStringLiteral(" s") : Undefined;
}
} // namespace

ItemAnalysisModel::ItemAnalysisModel(QObject* parent) : QAbstractTableModel(parent) {}

// figures is taken by value so that each entry can be moved into its row below.
void ItemAnalysisModel::Show(QList<ItemFigures> figures, const QList<QuizItem>& databaseItems) {
    QHash<QByteArray, int> numberOfHash;
    // Numbers start at 1, so a lookup result of 0 means no database item has that hash. If two
    // items share a hash, insert keeps the later item's number.
    for (int i = 0; i < databaseItems.size(); ++i)
        numberOfHash.insert(ItemContentHash(databaseItems[i]), i + 1);

    beginResetModel();
    m_rows.clear();
    for (ItemFigures& itemFigures : figures) {
        Row row;
        // An item missing from the database gets 0. Its row then never indexes databaseItems and
        // shows a placeholder question instead.
        row.databaseNumber = numberOfHash.value(itemFigures.itemHash, 0);
        row.question = row.databaseNumber > 0 ? QuestionLine(databaseItems[row.databaseNumber - 1])
                                              : QStringLiteral("(changed or removed since)");
        row.flags = ItemFlags(itemFigures);
        row.figures = std::move(itemFigures);
        m_rows.append(std::move(row));
    }
    // Unnumbered rows sort as INT_MAX, after all numbered ones. stable_sort keeps equal keys in
    // the order the figures came, so numbers 3, 0, 1 become rows 1, 3, 0.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        const int left = a.databaseNumber > 0 ? a.databaseNumber : INT_MAX;
        const int right = b.databaseNumber > 0 ? b.databaseNumber : INT_MAX;
        return left < right;
    });
    endResetModel();
}

int ItemAnalysisModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ItemAnalysisModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ItemAnalysisModel::Text(const Row& row, int column) const {
    const ItemFigures& f = row.figures;
    switch (column) {
    case NumberColumn:
        return row.databaseNumber > 0 ? QString::number(row.databaseNumber) : Undefined;
    case QuestionColumn:
        return row.question;
    case PresentedColumn:
        return QString::number(f.presented);
    case NotReachedColumn:
        return QString::number(f.notReached);
    case FacilityColumn:
        return FacilityText(f.facility);
    case DiscriminationColumn:
        return DiscriminationText(f.discrimination);
    case ShareAColumn:
    case ShareBColumn:
    case ShareCColumn:
    case ShareDColumn:
        // choiceShares is indexed from ShareAColumn, so ShareCColumn reads choiceShares[2]. With
        // no answers presented the share is undefined and shows the dash.
        return f.presented > 0 ? QString::number(f.choiceShares[column - ShareAColumn], 'f', 0) : Undefined;
    case MeanTimeColumn:
        return MeanTimeText(f.meanSeconds);
    case LifelinesColumn:
        // Both lifelines add into one count.
        return QString::number(f.slashUsed + f.randoluteUsed);
    case LaterColumn:
        return QString::number(f.laterCount);
    case FlagsColumn:
        // Several flags share the cell, for example "hard; distractor never chosen (C)".
        return row.flags.join(QStringLiteral("; "));
    default:
        return {};
    }
}

QVariant ItemAnalysisModel::data(const QModelIndex& index, int role) const {
    // This rejects an index that outlived a reset which left fewer rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return Text(row, index.column());
    case Qt::ToolTipRole:
        // Only the question and flags columns give a tooltip, showing their full text.
        return index.column() == QuestionColumn || index.column() == FlagsColumn ? Text(row, index.column())
                                                                                 : QVariant();
    case Qt::TextAlignmentRole:
        // Text columns align left and figures align right, so the digits of a column line up.
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == QuestionColumn || index.column() == FlagsColumn
                                        ? Qt::AlignLeft
                                        : Qt::AlignRight));
    default:
        return {};
    }
}

QVariant ItemAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(Headers[section]);
    if (role == Qt::ToolTipRole)
        return QString::fromLatin1(HeaderTips[section]);
    return {};
}
