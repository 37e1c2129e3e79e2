// The Designer's edit fields as a screen reader and a keyboard user meet them: the orbs are check
// boxes whose toggle marks the right answer as a click does, every command is within Tab's reach
// and every Tab stop shows its focus.
#include "AccessibilityProbe.h"
#include "DesignerFixture.h"
#include "ProgramSettings.h"
#include "QuestionListProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace AccessibilityProbe;

class tst_DesignerFieldsAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignerFixture> f;

    // The item's choices with the right one in B.
    void OpenOnOneItem() {
        f->OpenOn({MakeItem("Which planet is red?", {"Venus", "Mars", "Jupiter", "Saturn"}, 2)});
        f->designer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->designer));
        QuestionListProbe(*f->designer.findChild<QListView*>("lstQuestion")).setCurrentRow(0);
    }
    QAccessibleInterface* Orb(char letter) {
        return Find(f->designer, QAccessible::CheckBox, QString("Right answer ") + letter);
    }
    // The letters of the orbs that read as checked.
    QString Checked() {
        QString letters;
        for (char letter : {'A', 'B', 'C', 'D'})
            if (Orb(letter)->state().checked)
                letters += letter;
        return letters;
    }
    void Click(const QString& button) {
        QTest::mouseClick(f->designer.findChild<QPushButton*>(button), Qt::LeftButton);
    }

private slots:
    void init() {
        f = std::make_unique<DesignerFixture>();
        f->fakes.store.Save(ApplicationName, GeneralSection, "ShowTipsStartup", "0");
    }
    void cleanup() { f.reset(); }

    void orbsAreCheckBoxes() {
        OpenOnOneItem();
        QCOMPARE(Checked(), QString("B"));
        // In view mode the orbs only show, to a toggle as to a click.
        Act(Orb('C'));
        QCOMPARE(Checked(), QString("B"));

        Click("cmdEdit");
        Act(Orb('C'));
        QCOMPARE(Checked(), QString("C"));
        Act(Orb('C')); // as a click on the lit orb, it puts it out
        QCOMPARE(Checked(), QString());
        Act(Orb('D'));
        Click("cmdConfirmChanges");
        QCOMPARE(f->fakes.program.database().Item(1).CorrectChoice, qint16(4));
        QCOMPARE(Checked(), QString("D"));
    }

    void keyboardReachesEveryField() {
        OpenOnOneItem();
        Click("cmdEdit");
        const QList<QWidget*> stops = TabStops(f->designer);
        for (QWidget* command : Commands(f->designer))
            QVERIFY2(stops.contains(command), qPrintable(command->objectName() + " is out of Tab's reach"));
        for (QWidget* stop : stops)
            QVERIFY2(FocusShows(f->designer, *stop), qPrintable(stop->objectName() + " hides its focus"));

        // Each orb comes by Tab after its choice, and Space lights it.
        auto* choiceC = f->designer.findChild<QLineEdit*>("txtAns3");
        choiceC->setFocus(Qt::TabFocusReason);
        QTest::keyClick(choiceC, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->designer.findChild<QLabel*>("imgChoiceOrbs3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Checked(), QString("C"));
    }
};

QTEST_MAIN(tst_DesignerFieldsAccess)
#include "tst_DesignerFieldsAccess.moc"
