// The question-type switch: dragging the knob snaps it to the nearer end, clicking the label in
// view switches, and only a change of type is signalled; screen readers and the keyboard switch it
// as a click does.
#include "QuestionTypeSwitch.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
struct Holder {
    QWidget window;
    QuestionTypeSwitch* typeSwitch = new QuestionTypeSwitch(&window);

    Holder() {
        window.resize(200, 60);
        typeSwitch->move(10, 10);
        window.show();
    }
    QLabel* knob() { return typeSwitch->findChild<QLabel*>("lblQModeSwitch"); }
    QLabel* label(int index) { return typeSwitch->findChild<QLabel*>(QString("lblQMode%1").arg(index)); }

    // A mouse event on the knob at a point of the holder, the left button held throughout.
    void knobEvent(QEvent::Type type, const QPoint& inHolder) {
        const QPoint local = knob()->mapFrom(typeSwitch, inHolder);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, knob()->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(knob(), &event);
    }
};
} // namespace

class tst_QuestionTypeSwitch : public QObject {
    Q_OBJECT
private slots:
    void dragging_data() {
        QTest::addColumn<bool>("startTrueFalse");
        QTest::addColumn<QList<int>>("moves"); // pointer travel in the holder, from the press
        QTest::addColumn<bool>("trueFalse");
        QTest::addColumn<int>("signalCount");
        QTest::addRow("released at 31") << false << QList<int>{5, 12} << true << 1;
        QTest::addRow("released at 30") << false << QList<int>{11} << false << 0;
        QTest::addRow("back from True/False") << true << QList<int>{-14} << false << 1;
        QTest::addRow("past the end") << false << QList<int>{40, 60} << true << 1;
        // A click without a drag switches, as a click on the label does.
        QTest::addRow("a click on the knob") << true << QList<int>{} << false << 1;
        QTest::addRow("a click on the knob of a multiple-choice item") << false << QList<int>{} << true << 1;
        QTest::addRow("dragged and brought back") << false << QList<int>{10, 0} << false << 0;
    }
    void dragging() {
        QFETCH(bool, startTrueFalse);
        QFETCH(QList<int>, moves);
        QFETCH(bool, trueFalse);
        QFETCH(int, signalCount);
        Holder h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.typeSwitch->SetTrueFalse(startTrueFalse);
        QSignalSpy changed(h.typeSwitch, &QuestionTypeSwitch::TypeChanged);
        const QPoint press(h.knob()->geometry().center());
        h.knobEvent(QEvent::MouseButtonPress, press);
        QPoint pointer = press;
        for (const int travel : moves)
            h.knobEvent(QEvent::MouseMove, pointer = press + QPoint(travel, 0));
        h.knobEvent(QEvent::MouseButtonRelease, pointer);

        QCOMPARE(h.typeSwitch->TrueFalse(), trueFalse);
        QCOMPARE(h.knob()->x(), trueFalse ? 44 : 19);
        QCOMPARE(changed.count(), signalCount);
        if (signalCount)
            QCOMPARE(changed[0][0].toBool(), trueFalse);
    }

    void clickingTheLabelInView() {
        Holder h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QSignalSpy changed(h.typeSwitch, &QuestionTypeSwitch::TypeChanged);
        QCOMPARE(h.label(1)->text(), QString("MC"));
        QTest::mouseClick(h.label(1), Qt::LeftButton);
        QVERIFY(h.typeSwitch->TrueFalse());
        QCOMPARE(h.knob()->x(), 44);
        QTest::mouseClick(h.label(0), Qt::LeftButton);
        QVERIFY(!h.typeSwitch->TrueFalse());
        QCOMPARE(changed.count(), 2);

        h.typeSwitch->SetTrueFalse(true);
        QCOMPARE(h.knob()->x(), 44);
        QCOMPARE(changed.count(), 2);
    }

    // A toggle button, down for True/False: its toggle action and Space switch as a click does, and
    // its state follows every way the type changes.
    void toggledByScreenReaderAndKeyboard() {
        Holder h;
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QSignalSpy changed(h.typeSwitch, &QuestionTypeSwitch::TypeChanged);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(h.typeSwitch);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QString("True/False question"));
        QVERIFY(button->state().checkable && !button->state().checked);

        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(h.typeSwitch->TrueFalse() && button->state().checked);
        QCOMPARE(h.knob()->x(), 44);
        h.typeSwitch->setFocus(Qt::TabFocusReason);
        QTest::keyClick(h.typeSwitch, Qt::Key_Space);
        QVERIFY(!h.typeSwitch->TrueFalse() && !button->state().checked);
        QCOMPARE(changed.count(), 2);

        QTest::mouseClick(h.label(1), Qt::LeftButton);
        QVERIFY(button->state().checked);
        h.typeSwitch->SetTrueFalse(false);
        QVERIFY(!button->state().checked);
    }
};

QTEST_MAIN(tst_QuestionTypeSwitch)
#include "tst_QuestionTypeSwitch.moc"
