/*
 * Lays out three charts and a summary label on a grid. ShowScores draws the score bins as bars.
 * ShowItems plots each item's facility against its discrimination and turns a click into
 * itemChosen with the item's number. ShowTaker draws one taker's scores against start time. Each
 * Show call first strips its chart of series and axes, so the calls can repeat in any order, and
 * m_itemPoints keeps the plotted items for the click handler.
 */
#include "ResultsCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <numeric>

namespace {
// The view takes ownership of the chart. The object name lets the view be found by name.
QChartView* MakeView(const QString& name, const QString& title, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 240);
    return view;
}

// Takes the chart's series and axes away before it shows new ones.
QChart* Cleared(QChartView* view) {
    QChart* chart = view->chart();
    // removeAllSeries deletes the series as well. removeAxis only releases an axis, so each axis
    // is deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

QValueAxis* ValueAxis(const QString& title, double low, double high, int ticks) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    axis->setTickCount(ticks);
    // %g drops trailing zeros, so a tick shows as 0.5 or 1 rather than 0.500000.
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

// The summary under the taker's chart: "Best 90 · Last 70 · Mean 78.3 over 4 attempts".
QString TakerSummaryText(const QList<Attempt>& attempts) {
    // Returning early keeps last() and the division by size off an empty list.
    if (attempts.isEmpty())
        return QStringLiteral("No attempts");
    int best = 0;
    qint64 total = 0;
    for (const Attempt& attempt : attempts) {
        best = std::max(best, attempt.score);
        total += attempt.score;
    }
    // The mean has one decimal: scores 70, 90 and 80 give 240 / 3 = 80.0. A single attempt reads
    // "attempt".
    return QStringLiteral("Best %1 \u00b7 Last %2 \u00b7 Mean %3 over %4 %5")
        .arg(best)
        .arg(attempts.last().score)
        .arg(QString::number(double(total) / attempts.size(), 'f', 1))
        .arg(attempts.size())
        .arg(attempts.size() == 1 ? QStringLiteral("attempt") : QStringLiteral("attempts"));
}
} // namespace

ResultsCharts::ResultsCharts(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    m_scores = MakeView("chtScores", "Scores", this);
    m_items = MakeView("chtItems", "Facility and discrimination of the items", this);
    m_items->setToolTip("Each point is an item. Click one to choose it in the Designer.");
    m_taker = MakeView("chtTaker", "Scores over time", this);
    m_takerSummary = new QLabel(this);
    m_takerSummary->setObjectName("lblTakerSummary");
    m_takerSummary->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_scores, 0, 0);
    layout->addWidget(m_items, 0, 1, 2, 1);
    layout->addWidget(m_taker, 1, 0);
    layout->addWidget(m_takerSummary, 2, 0);
}

void ResultsCharts::ShowScores(const ScoreDistribution& scores) {
    QChart* chart = Cleared(m_scores);
    auto* set = new QBarSet(QStringLiteral("Attempts"));
    QStringList bins;
    int highest = 0;
    // Each bin is labelled with its lower bound, bin * 10, so bin 3 reads 30.
    for (int bin = 0; bin < int(scores.size()); ++bin) {
        *set << scores[bin];
        highest = std::max(highest, scores[bin]);
        bins << QString::number(bin * 10);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* binAxis = new QBarCategoryAxis;
    binAxis->append(bins);
    binAxis->setTitleText(QStringLiteral("Score (from; 90 holds 90\u2013100)"));
    chart->addAxis(binAxis, Qt::AlignBottom);
    series->attachAxis(binAxis);
    // Whole numbers of attempts: a tick on each up to five, else five ticks on a round top.
    const int top = highest <= 5 ? std::max(1, highest) : (highest + 3) / 4 * 4;
    // Highest 3 gives top 3 and ticks 0 to 3. Highest 0 still gets top 1 with ticks 0 and 1.
    // Highest 7 rounds up to top 8, giving ticks 0, 2, 4, 6, 8, so every tick is a whole number.
    QValueAxis* countAxis = ValueAxis(QStringLiteral("Attempts"), 0, top, std::min(top, 4) + 1);
    countAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(countAxis, Qt::AlignLeft);
    series->attachAxis(countAxis);
}

void ResultsCharts::ShowItems(const QList<ItemFigures>& figures, const QList<int>& itemNumbers) {
    QChart* chart = Cleared(m_items);
    // The old series and its click connection went with Cleared, so the point list is rebuilt to
    // match the new series.
    m_itemPoints.clear();
    auto* series = new QScatterSeries;
    series->setMarkerSize(10);
    for (int i = 0; i < figures.size(); ++i) {
        // An item without both figures gets no point. itemNumbers is matched by index, and
        // value(i) gives 0 when that list is shorter, which the click handler ignores.
        if (!figures[i].facility || !figures[i].discrimination)
            continue;
        const QPointF point(*figures[i].facility, *figures[i].discrimination);
        series->append(point);
        m_itemPoints.append({point, itemNumbers.value(i)});
    }
    chart->addSeries(series);
    QValueAxis* facility = ValueAxis(QStringLiteral("Facility %"), 0, 100, 11);
    QValueAxis* discrimination = ValueAxis(QStringLiteral("Discrimination"), -1, 1, 9);
    chart->addAxis(facility, Qt::AlignBottom);
    chart->addAxis(discrimination, Qt::AlignLeft);
    series->attachAxis(facility);
    series->attachAxis(discrimination);
    connect(series, &QScatterSeries::clicked, this, [this](const QPointF& clicked) {
        // The point nearest the click, in the chart's scale: facility spans 100, discrimination 2.
        int nearest = -1;
        double bestDistance = 0;
        for (int i = 0; i < m_itemPoints.size(); ++i) {
            // A click at (50, 0) against points (52, 0.1) and (50, 0.3) gives 0.0004 + 0.0025 =
            // 0.0029 and 0 + 0.0225 = 0.0225, so the first point wins. Without the scaling, the
            // second point would win, since 0.09 is less than 4.01.
            const double dx = (m_itemPoints[i].first.x() - clicked.x()) / 100.0;
            const double dy = (m_itemPoints[i].first.y() - clicked.y()) / 2.0;
            const double distance = dx * dx + dy * dy;
            if (nearest < 0 || distance < bestDistance) {
                nearest = i;
                bestDistance = distance;
            }
        }
        // Number 0, an item no longer in the database, chooses nothing.
        if (nearest >= 0 && m_itemPoints[nearest].second > 0)
            emit itemChosen(m_itemPoints[nearest].second);
    });
}

void ResultsCharts::ShowTaker(const QString& taker, const QList<Attempt>& attempts) {
    QChart* chart = Cleared(m_taker);
    // An empty taker leaves the chart cleared, with a prompting title and no summary.
    if (taker.isEmpty()) {
        chart->setTitle(QStringLiteral("Scores over time: choose a taker"));
        m_takerSummary->clear();
        return;
    }
    chart->setTitle(QStringLiteral("Scores of %1 over time").arg(taker));
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    points->setMarkerSize(7);
    for (const Attempt& attempt : attempts) {
        // x values go in as milliseconds since the epoch, the scale that QDateTimeAxis reads.
        const double when = double(attempt.started.toMSecsSinceEpoch());
        line->append(when, attempt.score);
        points->append(when, attempt.score);
    }
    chart->addSeries(line);
    chart->addSeries(points);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    time->setTickCount(4);
    // With no attempts, the time axis keeps its default range.
    if (!attempts.isEmpty()) {
        // A day either side, so one attempt or several on one day still show.
        time->setRange(attempts.first().started.toLocalTime().addDays(-1),
                       attempts.last().started.toLocalTime().addDays(1));
    }
    // A little room above 100 and below 0, so a point there shows whole.
    QValueAxis* score = ValueAxis(QStringLiteral("Score"), -4, 104, 6);
    // Dynamic ticks anchored at 0 and spaced 20 apart put labels at 0, 20, up to 100, even though
    // the range runs from -4 to 104.
    score->setTickType(QValueAxis::TicksDynamic);
    score->setTickAnchor(0);
    score->setTickInterval(20);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);
    // Both series attach to the same two axes, so the line and its markers stay aligned.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(points)}) {
        series->attachAxis(time);
        series->attachAxis(score);
    }
    // Scores 70, 90, 80, 70 in that order read "Best 90 · Last 70 · Mean 77.5 over 4 attempts".
    m_takerSummary->setText(TakerSummaryText(attempts));
}
