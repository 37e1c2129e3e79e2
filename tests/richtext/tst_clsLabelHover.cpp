// Hover links: their look under the mouse and at rest, and the click on release.
#include "clsLabelHover.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fixture with one label that clsLabelHover has been given; the label is a child of the window, so
// it lives and dies with it, and `hover` is destroyed before `window` because members go in
// reverse order.
struct LoginWindow {
    QWidget window;
    clsLabelHover hover;

    LoginWindow() {
        window.resize(300, 100);
        auto* label = new QLabel("Forgot password?", &window);
        label->setObjectName("lblForgot");
        label->setGeometry(20, 20, 150, 20);
        hover.SetLabelHover(label);
    }
    // Finds the label by the object name set in the constructor; this returns null if no child
    // carries that name.
    QLabel* lblForgot() { return window.findChild<QLabel*>("lblForgot"); }
};

// Both tests judge the hover look by the palette's WindowText colour, so the label's colour must
// live in that role to be seen.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Blue is the colour the tests expect under the mouse, Navy the one at rest.
const QColor Blue(0, 0, 255);
const QColor Navy(0, 0, 128);

} // namespace

class tst_clsLabelHover : public QObject {
    Q_OBJECT
private slots:
    void passingOverLeavesItAtRest() {
        LoginWindow login;
        login.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login.window));
        QSignalSpy clicked(&login.hover, &clsLabelHover::Click);
        QLabel* label = login.lblForgot();
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        // The mouse first goes to (5, 5), left of the label's x of 20, so that the next move
        // enters the label from outside.
        QTest::mouseMove(&login.window, QPoint(5, 5));
        QTest::mouseMove(label, label->rect().center());
        // QTRY_COMPARE polls until the colour changes, because the change comes from delivered
        // events rather than at once.
        QTRY_COMPARE(TextColour(label), Blue);
        QVERIFY(label->font().underline());

        // (250, 80) lies outside the label's rectangle of 20..170 by 20..40, so this move leaves
        // it.
        QTest::mouseMove(&login.window, QPoint(250, 80));
        QTRY_COMPARE(TextColour(label), Navy);
        QVERIFY(!label->font().underline());
        QCOMPARE(clicked.count(), 0);
    }

    void releaseOverTheLabelClicksOnce() {
        LoginWindow login;
        login.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login.window));
        QSignalSpy clicked(&login.hover, &clsLabelHover::Click);
        QLabel* label = login.lblForgot();
        QTest::mouseMove(label, label->rect().center());
        QTRY_COMPARE(TextColour(label), Blue);

        // A press and release at the centre must give exactly one Click, and the label must be
        // back in its rest look straight after.
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(TextColour(label), Navy);
        QVERIFY(!label->font().underline());
    }
};

QTEST_MAIN(tst_clsLabelHover)
#include "tst_clsLabelHover.moc"
