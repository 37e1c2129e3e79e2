#pragma once
// The attempts of the Results window as a table that reads its rows a page at a time: the
// count and the first page when it is shown, the next pages as the view scrolls to them, so a
// hundred thousand attempts show as fast as a hundred. Sorting asks the engine for a new order.

#include "ResultsStore.h"

#include <QAbstractTableModel>

class AttemptTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        StartedColumn,
        TakerColumn,
        ScoreColumn,
        GradeColumn,
        CorrectColumn,
        WrongColumn,
        DurationColumn,
        EndColumn,
        ColumnCount
    };
    static constexpr int PageSize = 200;

    explicit AttemptTableModel(ResultsStore& store, QObject* parent = nullptr);

    // Reads the count and the first page anew (the table is empty before the first filter). A
    // failure leaves the table empty and is kept.
    void SetFilter(const AttemptFilter& filter);
    const AttemptFilter& Filter() const { return m_filter; }
    const std::optional<ResultsFailure>& Failure() const { return m_failure; }
    int TotalCount() const { return m_total; }
    const Attempt& AttemptAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void Reload();

    ResultsStore& m_store;
    AttemptFilter m_filter;
    AttemptOrder m_order;
    bool m_filtered = false; // nothing is read before the first filter
    QList<Attempt> m_rows;
    int m_total = 0;
    std::optional<ResultsFailure> m_failure;
};
