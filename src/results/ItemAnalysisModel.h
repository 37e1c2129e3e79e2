#pragma once
// The item analysis as a table: one row per item the attempts ran, named by its number and
// question in the open database (an item changed or removed since is shown without them), with
// its figures in the forms the Results window shows and the reasons it is flagged.

#include "QuizDatabase.h"
#include "ResultsStore.h"

#include <QAbstractTableModel>
#include <QHash>

class ItemAnalysisModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        QuestionColumn,
        FlagsColumn,
        PresentedColumn,
        NotReachedColumn,
        FacilityColumn,
        DiscriminationColumn,
        ShareAColumn,
        ShareBColumn,
        ShareCColumn,
        ShareDColumn,
        MeanTimeColumn,
        LifelinesColumn,
        LaterColumn,
        ColumnCount
    };

    explicit ItemAnalysisModel(QObject* parent = nullptr);

    // The figures, in the order of the items in the database (those no longer in it last).
    void Show(QList<ItemFigures> figures, const QList<QuizItem>& databaseItems);

    const ItemFigures& FiguresAt(int row) const { return m_rows.at(row).figures; }
    // The item's number in the open database, 0 when it is no longer in it.
    int ItemNumberAt(int row) const { return m_rows.at(row).databaseNumber; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        ItemFigures figures;
        int databaseNumber = 0;
        QString question;
        QStringList flags;
    };
    QString Text(const Row& row, int column) const;

    QList<Row> m_rows;
};
