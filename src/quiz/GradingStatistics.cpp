/*
 * Turns a run's duration and review times into rounded figures and their display texts, with the
 * texts built on the same rounding helpers as the numbers.
 */
#include "GradingStatistics.h"

#include <cmath>

namespace {

// The default rounding mode of nearbyint takes halves to the even neighbour.
double RoundToTenths(double value) {
    return std::nearbyint(value * 10) / 10;
}

QString TenthsText(double value) {
    // For example, 4.7 gives "4.7", and 12.0 gives "12" once the ".0" is chopped.
    QString text = QString::number(RoundToTenths(value), 'f', 1);
    if (text.endsWith(".0"))
        text.chop(2);
    return text;
}

std::optional<float> Mean(const QList<float>& values) {
    if (values.isEmpty())
        return std::nullopt;
    // The sum is kept in double so that long lists of float times lose less precision. An empty
    // list yields nothing instead of dividing by zero.
    double sum = 0;
    for (float value : values)
        sum += value;
    return float(sum / values.size());
}

} // namespace

std::optional<double> CorrectAnswersPerMinute(float duration, int correct) {
    // The negated test also sends a NaN duration to nothing. For example, 90 s with 7 correct
    // gives 60/90×7 = 4.67, shown as 4.7.
    if (!(duration > 0))
        return std::nullopt;
    return RoundToTenths(60.0 / duration * correct);
}

QString CapmText(float duration, int correct) {
    const std::optional<double> perMinute = CorrectAnswersPerMinute(duration, correct);
    return perMinute ? TenthsText(*perMinute) : QStringLiteral("-");
}

std::optional<double> AverageReviewSeconds(const QList<float>& reviewTimes) {
    const std::optional<float> mean = Mean(reviewTimes);
    if (!mean)
        return std::nullopt;
    return RoundToTenths(*mean);
}

QString AverageReviewTimeText(const QList<float>& reviewTimes) {
    const std::optional<float> mean = Mean(reviewTimes);
    if (!mean)
        return "-";
    // The test uses the whole-second mean, so 60.4 s stays "60.4 secs." while 90 s becomes "1.5
    // mins.".
    if (std::nearbyint(*mean) > 60)
        return TenthsText(*mean / 60.0) + " mins.";
    return TenthsText(*mean) + " secs.";
}
