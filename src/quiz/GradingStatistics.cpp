#include "GradingStatistics.h"

#include <cmath>

namespace {

// The default rounding mode of nearbyint takes halves to the even neighbour.
double RoundToTenths(double value) {
    return std::nearbyint(value * 10) / 10;
}

QString TenthsText(double value) {
    QString text = QString::number(RoundToTenths(value), 'f', 1);
    if (text.endsWith(".0"))
        text.chop(2);
    return text;
}

} // namespace

QString CapmText(float duration, int correct) {
    if (!(duration > 0))
        return "-";
    return TenthsText(60.0 / duration * correct);
}

QString AverageReviewTimeText(const QList<float>& reviewTimes) {
    if (reviewTimes.isEmpty())
        return "-";
    double sum = 0;
    for (float seconds : reviewTimes)
        sum += seconds;
    const float mean = float(sum / reviewTimes.size());
    if (std::nearbyint(mean) > 60)
        return TenthsText(mean / 60.0) + " mins.";
    return TenthsText(mean) + " secs.";
}
