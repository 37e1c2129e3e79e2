// The hotkeys help: the keys it lists with their descriptions, and OK and Esc closing it.
#include "FakeProgram.h"
#include "frmHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Fixture = FakeProgram;

// Returns a placeholder naming the missing label instead of dereferencing null, so an absent
// control fails the comparison with a readable value.
QString LabelText(const frmHelp& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("(no %1)").arg(name);
}

} // namespace

class tst_frmHelp : public QObject {
    Q_OBJECT
private slots:
    void listsTheHotkeys() {
        Fixture fixture;
        frmHelp window(fixture.program, nullptr);
        QCOMPARE(window.objectName(), "frmHelp");
        QCOMPARE(window.windowTitle(), "Help");

        // Nine rows in the order the window lists them; each key and its description are compared
        // exactly, punctuation included.
        const std::pair<const char*, const char*> hotkeys[] = {
            {"1-4, A-D", "Answers with choice A to D (1 and 2: True and False)."},
            {"N", "Next - Go to the next question."},
            {"S", "Slash! - Discards two incorrect answers."},
            {"R", "Randolute - Predicts a possible correct answer."},
            {"L", "Later - Skips a question."},
            {"F1", "Toggles the Review tray."},
            {"F5", "Restart - Starts the quiz over."},
            {"E", "End Test - Ends the quiz session."},
            {"F11", "Switches between full and normal screen."},
        };
        // Labels are numbered from 1, so the pre-increment maps the first table row to lblKey1 and
        // lblKeyText1.
        int row = 0;
        for (const auto& [key, text] : hotkeys) {
            const QString index = QString::number(++row);
            QCOMPARE(LabelText(window, "lblKey" + index), QString(key));
            QCOMPARE(LabelText(window, "lblKeyText" + index), QString(text));
        }
        QCOMPARE(LabelText(window, "lblStreakText"),
                 "Streak is your unbroken series of correctly or incorrectly answering questions.\n"
                 "Negative value means you've incorrectly answered the questions that many times in a row, "
                 "and vise versa.");
    }

    void closes_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::addColumn<int>("result");
        // OK closes the dialog as accepted, and Esc closes it as rejected.
        QTest::addRow("OK") << false << int(QDialog::Accepted);
        QTest::addRow("Esc") << true << int(QDialog::Rejected);
    }
    void closes() {
        QFETCH(bool, byEsc);
        QFETCH(int, result);
        Fixture fixture;
        frmHelp window(fixture.program, nullptr);
        window.show();
        // Waits until the window is really on screen, so the later isVisible check can only turn
        // false through the close itself.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* ok = window.findChild<QPushButton*>("cmdOK");
        // As the default button, OK is also what Enter presses in the dialog.
        QVERIFY(ok->isDefault());

        if (byEsc)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(ok, Qt::LeftButton);

        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), result);
    }
};

QTEST_MAIN(tst_frmHelp)
#include "tst_frmHelp.moc"
