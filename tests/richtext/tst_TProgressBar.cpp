// The progress bar: where its caption goes, and what the fill does to it.
#include "TProgressBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

namespace {

// Full red and full white in the red | green << 8 | blue << 16 packing.
constexpr ColorCode Red = 255;
constexpr ColorCode White = 16777215;

bool IsRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool IsWhite(QColor c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// Pixels of the rectangle that look like the colour.
int Count(const QImage& image, const QRect& area, bool (*looksLike)(QColor)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += looksLike(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class tst_TProgressBar : public QObject {
    Q_OBJECT
private slots:
    // For a 200x21 bar and 61x10 text, y 5 is (21 - 10) / 2 rounded down. Right alignment is 200 -
    // 61 - 2 = 137, and centre is (200 - 61) / 2 - 9 = 60, using the last argument of 9. An
    // unknown alignment value puts the text at the corner.
    void textOrigin_data() {
        QTest::addColumn<qint32>("alignment");
        QTest::addColumn<QPoint>("origin");
        QTest::addRow("left keeps 2 pixels") << 0 << QPoint(2, 5);
        QTest::addRow("right keeps 2 pixels") << 1 << QPoint(200 - 61 - 2, 5);
        QTest::addRow("centre less a letter") << 2 << QPoint((200 - 61) / 2 - 9, 5);
        QTest::addRow("unknown at the corner") << 7 << QPoint(0, 0);
    }
    void textOrigin() {
        QFETCH(qint32, alignment);
        QFETCH(QPoint, origin);
        QCOMPARE(ProgressTextOrigin(ProgressTextAlignment(alignment), QSize(200, 21), QSize(61, 10), 9),
                 origin);
    }

    // A value of 120 on a 240-wide bar fills the left 120 pixels, so the value is read in pixels.
    void fillCutsTheTextOut() {
        TProgressBar bar;
        bar.resize(240, 30);
        bar.SetForeColor(Red);
        bar.SetBackColor(White);
        bar.SetText("MMMMMMMMMMMMMMMMMMMM");
        bar.SetValue(120);
        const QImage image = bar.grab().toImage();
        const QRect fill(0, 0, 120, 30);
        const QRect rest(120, 0, 120, 30);
        // Text covers a part of each half; the fill shows it in white, the rest in red.
        QVERIFY(Count(image, fill, IsWhite) > 20);
        QVERIFY(Count(image, rest, IsRed) > 20);
        // Over half of each half must be the background colour of that side: red fill on the left,
        // white on the right.
        QVERIFY(Count(image, fill, IsRed) > 120 * 30 / 2);
        QVERIFY(Count(image, rest, IsWhite) > 120 * 30 / 2);
        // Value reads back the 120 that was written.
        QCOMPARE(bar.Value(), 120);
    }

    // Changing the text, alignment or fore colour leaves the image as it was. It changes only on a
    // SetValue call, even one with the same value 50.
    void onlyValueRedraws() {
        TProgressBar bar;
        bar.resize(200, 24);
        bar.SetValue(50);
        const QImage before = bar.grab().toImage();
        bar.SetText("Generating...");
        bar.SetTextAlignment(ProgressTextAlignment::Left);
        bar.SetForeColor(Red);
        QCOMPARE(bar.grab().toImage(), before);
        bar.SetValue(50);
        QVERIFY(bar.grab().toImage() != before);
    }

    void valuePastTheEdgeFillsTheBar() {
        TProgressBar bar;
        bar.resize(100, 20);
        bar.SetForeColor(Red);
        bar.SetBackColor(White);
        bar.SetText("");
        // 500 is past the 100-pixel width, and an empty caption draws nothing, so every pixel must
        // be the red fill.
        bar.SetValue(500);
        const QImage image = bar.grab().toImage();
        QCOMPARE(Count(image, image.rect(), IsRed), 100 * 20);
    }

    // A screen reader reads the bar by its caption, and its value as the filled part of the width.
    void readAsAProgressBar() {
        TProgressBar bar;
        bar.resize(200, 20);
        QAccessibleInterface* progress = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(progress->role(), QAccessible::ProgressBar);
        bar.SetText("Generating 3 of 10");
        QCOMPARE(progress->text(QAccessible::Name), QString("Generating 3 of 10"));
        QAccessibleValueInterface* value = progress->valueInterface();
        QVERIFY(value);
        // The value reported for a 200-wide bar is limited to 0..200: 500 reads 200 and -5 reads
        // 0. The maximum follows the width.
        const QList<std::pair<int, int>> writtenAndRead{{60, 60}, {500, 200}, {-5, 0}};
        for (const auto& [written, read] : writtenAndRead) {
            bar.SetValue(written);
            QCOMPARE(value->currentValue().toInt(), read);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 200);
        }
    }
};

// QTEST_MAIN creates a QApplication because the bar is a widget that is grabbed.
QTEST_MAIN(tst_TProgressBar)
#include "tst_TProgressBar.moc"
