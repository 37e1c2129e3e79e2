// The Randolute pop-up: its countdown on the button, the chart one second after opening with
// its sound, the grey hidden slots after Slash!, and closing.
#include "FakeProgram.h"
#include "WindowSnapshot.h"
#include "frmHint.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Fixture = FakeProgram;

// Groups the three widgets drawn for one answer slot, each found by its name with the slot number
// 1 to 4 appended.
struct Slot {
    QFrame* bar;
    QLabel* percent;
    QLabel* letter;
};

Slot SlotOf(const frmHint& window, int slot) {
    const QString index = QString::number(slot);
    return {window.findChild<QFrame*>("shpBars" + index), window.findChild<QLabel*>("lblPercents" + index),
            window.findChild<QLabel*>("lblLetters" + index)};
}

QString Button(const frmHint& window) {
    return window.findChild<QPushButton*>("cmdClose")->text();
}

// tmrClose runs while the countdown goes on; every way of closing is checked to stop it.
bool TimerRuns(const frmHint& window) {
    return window.findChild<QTimer*>("tmrClose")->isActive();
}

QColor Fill(const QFrame& bar) {
    return bar.palette().color(QPalette::Window);
}

QColor TextColor(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

} // namespace

class tst_frmHint : public QObject {
    Q_OBJECT
private slots:
    void countsDownAndShowsTheChart_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("played");
        // With sound on, the chart's appearance plays voice_result.wav once; with sound off
        // nothing is played at all.
        QTest::addRow("sound on") << true << QStringList{"/program/SE/voice_result.wav"};
        QTest::addRow("sound off") << false << QStringList{};
    }
    void countsDownAndShowsTheChart() {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, played);
        Fixture fixture;
        if (!soundOn)
            fixture.program.session().SwitchSound(fixture.program.services().paths);
        fixture.random.sequence = {0.5}; // weights 40, 40, 80, 40 with the right answer in C
        frmHint window(fixture.program, nullptr);
        // The four flags say which slots are shown, and 3 marks slot C as the right answer,
        // matching the weights comment.
        window.Open({true, true, true, true}, 3);

        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QVERIFY(TimerRuns(window));
        QCOMPARE(Button(window), "Close");
        // Before the first countdown step no chart is drawn: every percent reads 0%, the bars keep
        // their opening fill and no sound has played.
        QCOMPARE(SlotOf(window, 1).percent->text(), "0%");
        QCOMPARE(Fill(*SlotOf(window, 1).bar), QColor(192, 192, 255)); // 16761024
        QVERIFY(fixture.sound.played.isEmpty());

        // The first step puts 10 on the button and draws the chart: weights 40, 40, 80 and 40 sum
        // to 200, giving 20%, 20%, 40% and 20%.
        window.CountdownStep();
        QCOMPARE(Button(window), "Close (10)");
        QCOMPARE(fixture.random.reseeds, 1);
        const QStringList percents{"20%", "20%", "40%", "20%"};
        for (int slot = 1; slot <= 4; ++slot)
            QCOMPARE(SlotOf(window, slot).percent->text(), percents[slot - 1]);
        const Slot right = SlotOf(window, 3);
        QCOMPARE(right.bar->geometry().bottom() + 1, 113); // the base line
        // 40% at 0.93 px per percent is 37.2, kept as 37 px, with the bar's bottom on the base
        // line at 113.
        QCOMPARE(right.bar->height(), 37);                 // 0.93 px per percent
        // The percent label sits 15 px above the bar's top: 113 - 37 - 15 = 61.
        QCOMPARE(right.percent->y(), 113 - 37 - 15);
        // The right answer's bar gets a different fill from the other bars.
        QCOMPARE(Fill(*right.bar), QColor(240, 192, 0));
        QCOMPARE(Fill(*SlotOf(window, 1).bar), QColor(240, 96, 0));
        QCOMPARE(fixture.sound.played, played);

        // The next nine steps count down from 9 to 1 and leave the pop-up open; the step after
        // them closes it and stops the timer.
        for (int second = 9; second >= 1; --second) {
            window.CountdownStep();
            QCOMPARE(Button(window), QString("Close (%1)").arg(second));
        }
        QVERIFY(window.isVisible());
        QCOMPARE(fixture.random.reseeds, 1); // the chart is drawn once
        QCOMPARE(fixture.sound.played, played);

        window.CountdownStep();
        QVERIFY(!window.isVisible());
        QVERIFY(!TimerRuns(window));
    }

    void greysTheSlotsHiddenBySlash() {
        Fixture fixture;
        fixture.random.sequence = {0.5}; // weights 80 for B, 40 for D
        frmHint window(fixture.program, nullptr);
        // Only B and D are shown, so their weights 80 and 40 share 120: 66.7% is written as 67%
        // and 33.3% as 33%.
        window.Open({false, true, false, true}, 2);
        window.CountdownStep();

        const QColor grey = window.palette().color(QPalette::Dark);
        const Slot a = SlotOf(window, 1), b = SlotOf(window, 2), c = SlotOf(window, 3), d = SlotOf(window, 4);
        // Hidden slots A and C get 0%, grey text from the palette's Dark role, and a bar of no
        // height.
        for (const Slot& hidden : {a, c}) {
            QCOMPARE(hidden.percent->text(), "0%");
            QCOMPARE(TextColor(*hidden.percent), grey);
            QCOMPARE(TextColor(*hidden.letter), grey);
            QCOMPARE(hidden.bar->height(), 0);
        }
        // A hidden bar keeps the fill it had when opened instead of a chart colour.
        QCOMPARE(Fill(*c.bar), QColor(255, 224, 192)); // 12640511, as it opened
        QCOMPARE(b.percent->text(), "67%");
        QCOMPARE(d.percent->text(), "33%");
        for (const Slot& shown : {b, d})
            QVERIFY(TextColor(*shown.letter) != grey);
    }

    void zeroPercentBarHasNoHeight() {
        Fixture fixture;
        // Weights 0, 40, 80 and 40 sum to 160, so A gets 0%, B and D 25% and C 50%; B's bar is 25
        // × 0.93 = 23.25, kept as 23 px.
        fixture.random.sequence = {0.0, 0.5, 0.5, 0.5}; // weights 0, 40, 80, 40 with the right answer in C
        frmHint window(fixture.program, nullptr);
        window.Open({true, true, true, true}, 3);
        window.CountdownStep();
        const Slot a = SlotOf(window, 1);
        QCOMPARE(a.percent->text(), "0%");
        QCOMPARE(a.bar->height(), 0);
        // A zero-height bar keeps its top on the base line at 113 instead of rising above it.
        QCOMPARE(a.bar->geometry().top(), 113);
        QCOMPARE(SlotOf(window, 2).percent->text(), "25%");
        QCOMPARE(SlotOf(window, 2).bar->height(), 23);
    }

    void closesEarlyAndOpensAfresh_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::addRow("Esc") << true;
        QTest::addRow("Close button") << false;
    }
    void closesEarlyAndOpensAfresh() {
        QFETCH(bool, byEsc);
        Fixture fixture;
        frmHint window(fixture.program, nullptr);
        window.Open({true, true, true, true}, 1);
        // Snapshot of every control right after opening, used to show that reopening after an
        // early close looks the same.
        const QStringList opening = ControlStates(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.CountdownStep();
        window.CountdownStep();

        if (byEsc)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        // Closing after two steps stops the timer, so neither the chart nor the voice can come
        // later.
        QVERIFY(!window.isVisible());
        QVERIFY(!TimerRuns(window)); // no chart or voice for a closed pop-up

        window.Open({true, true, true, true}, 1);
        QCOMPARE(ControlStates(window), opening);
        // Opening again over the open pop-up with new flags restarts the countdown; slot 1 is back
        // to 0% with normal text, while slot 2, hidden this time, is grey before any step.
        window.Open({true, false, true, false}, 3);
        QVERIFY(TimerRuns(window));
        QCOMPARE(Button(window), "Close");
        QCOMPARE(SlotOf(window, 1).percent->text(), "0%");
        QCOMPARE(SlotOf(window, 1).bar->height(), 0);
        QCOMPARE(TextColor(*SlotOf(window, 1).letter), window.palette().color(QPalette::WindowText));
        QCOMPARE(TextColor(*SlotOf(window, 2).letter), window.palette().color(QPalette::Dark));
    }
};

QTEST_MAIN(tst_frmHint)
#include "tst_frmHint.moc"
