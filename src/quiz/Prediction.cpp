#include "Prediction.h"

#include "RandomSource.h"

#include <cmath>

namespace {

constexpr double RightSlotBonus = 30;
constexpr double WrongSlotPenalty = 10;

quint32 Rgb(int red, int green) {
    return quint32(red) | quint32(green) << 8;
}

} // namespace

quint32 PredictionBarColor(int percent) {
    const int c = int(std::nearbyint(4.8 * percent));
    return c >= 240 ? Rgb(480 - c, 240) : Rgb(240, c);
}

Prediction ShowPrediction(const std::array<bool, 4>& visibleSlots, int ranAnswer, RandomSource& random) {
    random.Reseed();
    std::array<double, 4> weights{};
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        if (!visibleSlots[i])
            continue;
        double weight = 100 * random.Next();
        if (i + 1 == ranAnswer)
            weight += RightSlotBonus;
        else if (weight > WrongSlotPenalty)
            weight -= WrongSlotPenalty;
        weights[i] = weight;
        sum += weight;
    }

    Prediction prediction;
    // Only a right slot that is not among the visible ones can leave nothing to share out.
    if (!(sum > 0))
        return prediction;
    // The rounding error is carried on, so that the rounded shares still add up to 100.
    double carry = 0;
    for (int i = 0; i < 4; ++i) {
        if (!visibleSlots[i])
            continue;
        const double share = weights[i] / sum * 100;
        const int percent = int(std::nearbyint(share + carry));
        carry += share - percent;
        PredictionBar& bar = prediction.Bars[i];
        bar.Shown = true;
        bar.Percent = percent;
        bar.FillColor = PredictionBarColor(percent);
        bar.Text = QString::number(percent) + "%";
    }
    return prediction;
}
