#pragma once
// The Results window's charts (Qt Charts): how the scores spread, each item's facility against
// its discrimination (a click on an item's point chooses that item), and one taker's scores over
// time with the best, the last and the mean.

#include "ResultsStore.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QScatterSeries;

class ResultsCharts : public QWidget {
    Q_OBJECT
public:
    explicit ResultsCharts(QWidget* parent = nullptr);

    void ShowScores(const ScoreDistribution& scores);
    // One point per item with both figures; itemNumbers[i] names the point of figures[i] (0: the
    // item is no longer in the database, and its point cannot be chosen).
    void ShowItems(const QList<ItemFigures>& figures, const QList<int>& itemNumbers);
    // The taker's attempts in time order; an empty taker asks the user to choose one.
    void ShowTaker(const QString& taker, const QList<Attempt>& attempts);

signals:
    void itemChosen(int itemNumber);

private:
    QChartView* m_scores = nullptr;
    QChartView* m_items = nullptr;
    QChartView* m_taker = nullptr;
    QLabel* m_takerSummary = nullptr;
    QList<std::pair<QPointF, int>> m_itemPoints;
};
