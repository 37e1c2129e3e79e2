// The colour palette on a window: the square follows the mouse, a cell gives its colour, and
// "More color" asks the colour chooser, starting at the colour chosen there last.
#include "Fakes.h"
#include "clsPalette.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Remembers where each chooser started.
class ColourChooser : public ScriptedMessages {
public:
    // The starting colour of each chooser call, in order.
    QList<quint32> initials;
    // Records the start, then gives the next scripted answer.
    std::optional<quint32> ChooseColor(quint32 initial, QWidget* owner) override {
        initials.append(initial);
        return ScriptedMessages::ChooseColor(initial, owner);
    }
};

struct DesignerWindow {
    QWidget window;
    // Declared before palette, which is built on it, so it exists first.
    ColourChooser messages;
    clsPalette palette{messages};
    QPushButton* button = nullptr;

    // The palette is built into the picPalette child and shown under the button only after the
    // window is shown.
    DesignerWindow() {
        window.resize(400, 300);
        button = new QPushButton("C", &window);
        button->setGeometry(40, 20, 24, 24);
        auto* picPalette = new QWidget(&window);
        picPalette->setObjectName("picPalette");
        palette.SetPalette(picPalette);
        window.show();
        palette.ShowBelow(*button);
    }
    // Lookups by object name; each returns null when no such child exists.
    QWidget* picPalette() { return window.findChild<QWidget*>("picPalette"); }
    QFrame* shpSelect() { return window.findChild<QFrame*>("shpSelect"); }
    QLabel* lblMoreColor() { return window.findChild<QLabel*>("lblMoreColor"); }
};
} // namespace

class tst_clsPalette : public QObject {
    Q_OBJECT
private slots:
    void shownBelowItsButton() {
        DesignerWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(w.picPalette()->isVisible());
        // Top-left at the button's bottom-left corner: x 40, y 20 + 24.
        QCOMPARE(w.picPalette()->geometry(), QRect(40, 44, 143, 117));
    }

    void cellsGiveTheirColour_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QList<quint32>>("chosen");
        QTest::addRow("red") << QPoint(20, 40) << QRect(22, 39, 14, 14) << QList<quint32>{255};
        QTest::addRow("black") << QPoint(5, 70) << QRect(5, 73, 14, 14) << QList<quint32>{0};
        // A point in the strip beside the link sends the square back to its start, and a click
        // there closes the palette without a colour.
        QTest::addRow("the strip beside the link")
            << QPoint(2, 100) << QRect(5, 5, 14, 14) << QList<quint32>{};
    }
    void cellsGiveTheirColour() {
        QFETCH(QPoint, point);
        QFETCH(QRect, square);
        QFETCH(QList<quint32>, chosen);
        DesignerWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy spy(&w.palette, &clsPalette::ColorChosen);
        QTest::mouseMove(w.picPalette(), point);
        // QTRY_COMPARE retries while events are processed, since the square follows the mouse
        // through events.
        QTRY_COMPARE(w.shpSelect()->geometry(), square);

        QTest::mouseClick(w.picPalette(), Qt::LeftButton, {}, point);
        QVERIFY(!w.picPalette()->isVisible());
        QList<quint32> colours;
        for (const QList<QVariant>& signal : spy)
            colours.append(signal[0].value<quint32>());
        // The first argument of each ColorChosen emission, in order.
        QCOMPARE(colours, chosen);
    }

    void moreColor() {
        DesignerWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy spy(&w.palette, &clsPalette::ColorChosen);
        QLabel* link = w.lblMoreColor();
        QTest::mouseMove(link, link->rect().center());
        // Over the link the square frames it, 3 pixels larger at left and top and 2 at right and
        // bottom.
        QTRY_COMPARE(w.shpSelect()->geometry(), link->geometry().adjusted(-3, -3, 2, 2));

        // Pure black is a colour like any other; a cancelled chooser keeps the remembered one.
        for (const std::optional<quint32> answer :
             {std::optional<quint32>(0), std::optional<quint32>(), std::optional<quint32>(12345)})
            w.messages.colours.enqueue(answer);
        for (int click = 0; click < 3; ++click) {
            w.palette.ShowBelow(*w.button);
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
            QVERIFY(!w.picPalette()->isVisible());
        }
        // Trace: the first chooser starts at 16777215 and answers 0, so the second starts at 0; it
        // is cancelled, so the third starts at 0 as well and answers 12345, which the palette then
        // holds as its tag.
        QCOMPARE(w.messages.initials, (QList<quint32>{16777215, 0, 0}));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy[0][0].value<quint32>(), 0u);
        QCOMPARE(spy[1][0].value<quint32>(), 12345u);
        QCOMPARE(w.palette.Tag(), QString("12345"));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(tst_clsPalette)
#include "tst_clsPalette.moc"
