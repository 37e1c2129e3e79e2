#pragma once
// The Randolute prediction: a bar chart of percentages over the visible slots that leans
// towards the right slot without being sure of it.

#include <QString>
#include <array>

class RandomSource;

// Bars stand on this line, in pixels below the top of the chart area; a bar of 100 % is 93 high.
inline constexpr int ChartBaseLine = 113;
inline constexpr double PixelsPerPercent = 0.93;
inline constexpr int PercentLabelGap = 15; // the percentage stands this far above its bar

struct PredictionBar {
    bool Shown = false; // a hidden slot keeps its flat bar and its grey "0%"
    int Percent = 0;
    quint32 FillColor = 0; // red for 0 %, yellow at 50 %, green at 100 %; red in the low byte
    QString Text = "0%";

    double Height() const { return PixelsPerPercent * Percent; }
    double Top() const { return ChartBaseLine - Height(); }
    double LabelTop() const { return Top() - PercentLabelGap; }
};

struct Prediction {
    std::array<PredictionBar, 4> Bars; // Bars[0] is slot A
};

// Re-seeds the source, then draws one number per visible slot in order A to D. The right slot
// (ranAnswer, 1 to 4, one of the visible ones) gets 30 points more, every other one up to 10
// less. The shown percentages of the visible slots add up to 100.
Prediction ShowPrediction(const std::array<bool, 4>& visibleSlots, int ranAnswer, RandomSource& random);

// The fill colour of a bar of the given percentage.
quint32 PredictionBarColor(int percent);
