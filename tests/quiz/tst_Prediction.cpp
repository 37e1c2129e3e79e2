// The Randolute prediction: the lean towards the right slot, the carried rounding that makes
// the shown percentages add up to 100, two hidden slots after Slash!, and the bar colours.
#include "Fakes.h"
#include "Prediction.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>

using Slots = std::array<bool, 4>;
Q_DECLARE_METATYPE(Slots)

namespace {

// Every slot is visible, as before Slash! is used.
constexpr Slots AllVisible{true, true, true, true};

QList<int> PercentsOf(const Prediction& prediction) {
    QList<int> percents;
    for (const PredictionBar& bar : prediction.Bars)
        percents.append(bar.Percent);
    return percents;
}

// Packs red into the low byte and green into the next one, leaving blue at zero. This matches the
// value PredictionBarColor returns.
quint32 Rgb(int red, int green) {
    return quint32(red) | quint32(green) << 8;
}

} // namespace

class tst_Prediction : public QObject {
    Q_OBJECT
private slots:
    // ShowPrediction takes one draw per visible slot, which the test checks through random.next.
    // Shares of 100 are rounded in slot order, and each rounding difference is carried into the
    // next visible slot.
    void percentages_data() {
        QTest::addColumn<Slots>("visible");
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("percents");
        QTest::addRow("equal draws, right in A")
            << AllVisible << 1 << QList<double>{0.5} << QList<int>{40, 20, 20, 20};
        QTest::addRow("equal draws, right in C")
            << AllVisible << 3 << QList<double>{0.5} << QList<int>{20, 20, 40, 20};
        QTest::addRow("small wrong weights are not cut")
            << AllVisible << 2 << QList<double>{0.05} << QList<int>{10, 70, 10, 10};
        // Thirds of 25: 8.33 rounds to 8, the carried third makes the next one 9.
        QTest::addRow("carried rounding, right first")
            << AllVisible << 1 << QList<double>{0.15} << QList<int>{75, 8, 9, 8};
        QTest::addRow("carried rounding, right last")
            << AllVisible << 4 << QList<double>{0.15} << QList<int>{8, 9, 8, 75};
        // Shares 2.5, 2.5, 2.5 and 92.5: halves go to the even number and the carry follows.
        QTest::addRow("halves") << AllVisible << 4 << QList<double>{0.109375, 0.109375, 0.109375, 0.046875}
                                << QList<int>{2, 3, 2, 93};
        // Only two slots are visible, so two draws are taken. The hidden slots get 0.
        QTest::addRow("after Slash!, right in A")
            << Slots{true, false, false, true} << 1 << QList<double>{0.5} << QList<int>{67, 0, 0, 33};
        QTest::addRow("after Slash!, right in D")
            << Slots{true, false, false, true} << 4 << QList<double>{0.5, 0.5} << QList<int>{33, 0, 0, 67};
        // Here the drawn weights let the wrong slot D outweigh the right one, C. The right slot is
        // not guaranteed the largest share.
        QTest::addRow("after Slash!, a wrong slot wins")
            << Slots{false, false, true, true} << 3 << QList<double>{0.0, 0.9} << QList<int>{0, 0, 27, 73};
        QTest::addRow("even split") << Slots{false, true, true, false} << 2 << QList<double>{0.0, 0.4}
                                    << QList<int>{0, 50, 50, 0};
    }
    void percentages() {
        QFETCH(Slots, visible);
        QFETCH(int, right);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, percents);
        ScriptedRandom random;
        random.sequence = draws;
        const Prediction prediction = ShowPrediction(visible, right, random);
        QCOMPARE(PercentsOf(prediction), percents);
        // The generator is reseeded exactly once per prediction.
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(random.next, int(std::count(visible.begin(), visible.end(), true)));
        for (int i = 0; i < 4; ++i) {
            const PredictionBar& bar = prediction.Bars[i];
            QCOMPARE(bar.Shown, visible[i]);
            QCOMPARE(bar.Text, QString::number(percents[i]) + "%");
            if (bar.Shown)
                QCOMPARE(bar.FillColor, PredictionBarColor(percents[i]));
        }
    }

    void percentagesAlwaysAddUpTo100() {
        // A fixed seed makes the 2000 random rounds the same on every run.
        QRandomGenerator generator(20260314);
        for (int round = 0; round < 2000; ++round) {
            const int right = generator.bounded(1, 5);
            Slots visible = AllVisible;
            if (round % 2) { // Slash! hides the first two wrong slots
                int hidden = 0;
                for (int i = 0; i < 4 && hidden < 2; ++i)
                    if (i + 1 != right) {
                        visible[i] = false;
                        ++hidden;
                    }
            }
            ScriptedRandom random;
            // Four draws are always supplied, enough for any number of visible slots.
            random.sequence.clear();
            for (int i = 0; i < 4; ++i)
                random.sequence.append(generator.generateDouble());
            const QList<int> percents = PercentsOf(ShowPrediction(visible, right, random));
            QCOMPARE(std::accumulate(percents.begin(), percents.end(), 0), 100);
            for (int i = 0; i < 4; ++i)
                QVERIFY(percents[i] >= 0 && (visible[i] || percents[i] == 0));
        }
    }

    // The right slot, C, is hidden, and the visible wrong slots draw 0. With no weight to share,
    // no bar is shown, and each reads "0%".
    void nothingToShareLeavesTheBarsFlat() {
        ScriptedRandom random; // draws 0: the visible wrong slots weigh nothing
        const Prediction prediction = ShowPrediction({true, true, false, false}, 3, random);
        for (const PredictionBar& bar : prediction.Bars) {
            QVERIFY(!bar.Shown);
            QCOMPARE(bar.Text, QString("0%"));
        }
    }

    // Colour ramp: green rises as 240 × p / 50 up to 50%. Above 50, red falls as 240 × (100 − p) /
    // 50, with the fraction dropped. The bar top is 113 − 0.93 × p, and the label sits 15 above
    // it.
    void barColourAndHeight_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<double>("top");
        QTest::addRow("0 is red") << 0 << Rgb(240, 0) << 113.0;
        QTest::addRow("25 is orange") << 25 << Rgb(240, 120) << 113 - 23.25;
        QTest::addRow("50 is yellow") << 50 << Rgb(240, 240) << 113 - 46.5;
        // 240 × 49 / 50 = 235.2, so red is 235.
        QTest::addRow("51 starts losing red") << 51 << Rgb(235, 240) << 113 - 47.43;
        QTest::addRow("75") << 75 << Rgb(120, 240) << 113 - 69.75;
        // 113 − 0.93 × 100 = 20, the top of a full bar.
        QTest::addRow("100 is green") << 100 << Rgb(0, 240) << 20.0;
    }
    void barColourAndHeight() {
        QFETCH(int, percent);
        QFETCH(quint32, color);
        QFETCH(double, top);
        QCOMPARE(PredictionBarColor(percent), color);
        PredictionBar bar;
        bar.Percent = percent;
        QCOMPARE(bar.Top(), top);
        QCOMPARE(bar.LabelTop(), top - 15);
    }
};

QTEST_GUILESS_MAIN(tst_Prediction)
#include "tst_Prediction.moc"
