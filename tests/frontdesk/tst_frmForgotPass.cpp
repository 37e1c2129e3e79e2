// The recovery window: the security question answered right and wrong, and the edit mode that
// sets a new question and answer.
#include "AppPaths.h"
#include "CLabel.h"
#include "Fakes.h"
#include "Program.h"
#include "frmForgotPass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stops the whole run with qFatal and the control's name when a control is missing, instead of
// returning a null pointer.
template <typename Control = QWidget> Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

// Members are built in declaration order, so program comes after the fakes and folder it is built
// from, and window comes after program.
struct ForgotFixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore store;
    RecordingLauncher launcher;
    QTemporaryDir folder;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths(folder.path())}};
    frmForgotPass window{program, nullptr};
    // Counts calls to the wrong-answer callback handed to the window; countStartsLockout is what
    // that callback returns.
    int wrongAnswersCounted = 0;
    bool countStartsLockout = false;

    void ShowRecovery() {
        // The callback stands in for the caller's failure counting, and its return value tells the
        // window whether this wrong answer started a lock-out.
        window.ShowRecovery(nullptr, [this](QWidget&) {
            ++wrongAnswersCounted;
            return countStartsLockout;
        });
    }

    ForgotFixture() {
        // A password, question and answer are set so the recovery has a question to ask and a
        // password to reveal.
        QuizHeader& header = program.database().Header;
        header.Password = "Open Sesame";
        header.SecurityQuestion = "Name of my first cat?";
        header.SecurityAnswer = "Tiger";
    }
};
} // namespace

class tst_frmForgotPass : public QObject {
    Q_OBJECT

private slots:
    void recovery_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // The answer must match exactly: different letter case, a trailing blank or an empty
        // answer all count as wrong.
        QTest::addRow("right") << "Tiger" << true;
        QTest::addRow("other case") << "tiger" << false;
        QTest::addRow("trailing blank") << "Tiger " << false;
        QTest::addRow("empty") << "" << false;
    }

    void recovery() {
        QFETCH(QString, answer);
        QFETCH(bool, right);

        ForgotFixture fixture;
        QString question, notice, button;
        bool answerShown = true, closedByClose = false;
        int result = -1;
        fixture.messages.onModal = [&](QDialog& dialog) {
            question = Find<QLabel>(dialog, "lblQuestionText")->text();
            QTest::keyClicks(Find(dialog, "txtScAnswer"), answer);
            Click(dialog, "cmdScSubmit");
            notice = Find<CLabel>(dialog, "lblNotice")->PlainCaption();
            button = Find<QPushButton>(dialog, "cmdScSubmit")->text();
            answerShown = Find(dialog, "txtScAnswer")->isVisibleTo(&dialog);
            result = dialog.result();
            if (right) {
                // Resetting the result to -1 means a later Accepted can come only from the second
                // click, on the button now captioned Close.
                dialog.setResult(-1);
                Click(dialog, "cmdScSubmit");
                closedByClose = dialog.result() == QDialog::Accepted;
            }
            return dialog.result();
        };
        fixture.ShowRecovery();

        QCOMPARE(fixture.window.windowTitle(), QString("Forgot Password"));
        QCOMPARE(question, QString("Name of my first cat?"));
        // A right answer never calls the wrong-answer callback; a wrong one calls it once.
        QCOMPARE(fixture.wrongAnswersCounted, right ? 0 : 1);
        if (right) {
            QCOMPARE(notice, QString("Your password is \"Open Sesame\""));
            QCOMPARE(button, QString("Close"));
            QVERIFY(!answerShown);
            QVERIFY(fixture.messages.shown.isEmpty());
            QVERIFY(closedByClose);
        } else {
            // A wrong answer rejects the dialog and tells it with an information message titled
            // "Forgot Password".
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(fixture.messages.texts(), QStringList{"Sorry, that was a wrong answer."});
            QCOMPARE(fixture.messages.shown[0].title, QString("Forgot Password"));
            QCOMPARE(fixture.messages.shown[0].icon, MsgIcon::Information);
        }
    }

    // The wrong answer that starts a lock-out is told by the lock-out's message alone.
    void wrongAnswerStartingLockout() {
        ForgotFixture fixture;
        // With the callback reporting a lock-out, the dialog still rejects but shows no
        // wrong-answer message of its own.
        fixture.countStartsLockout = true;
        int result = -1;
        fixture.messages.onModal = [&](QDialog& dialog) {
            QTest::keyClicks(Find(dialog, "txtScAnswer"), "Lion");
            Click(dialog, "cmdScSubmit");
            result = dialog.result();
            return result;
        };
        fixture.ShowRecovery();
        QCOMPARE(fixture.wrongAnswersCounted, 1);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void recoveryStartsAfreshEachTime() {
        ForgotFixture fixture;
        fixture.messages.onModal = [&](QDialog& dialog) {
            QTest::keyClicks(Find(dialog, "txtScAnswer"), "Tiger");
            Click(dialog, "cmdScSubmit");
            return dialog.result();
        };
        // The first run answers correctly and leaves the dialog in its revealed state, which the
        // second run must not inherit.
        fixture.ShowRecovery();
        bool answerShown = false;
        QString button;
        fixture.messages.onModal = [&](QDialog& dialog) {
            answerShown = Find(dialog, "txtScAnswer")->isVisibleTo(&dialog);
            button = Find<QPushButton>(dialog, "cmdScSubmit")->text();
            return int(QDialog::Rejected);
        };
        fixture.ShowRecovery();
        // On the second opening the answer box is visible again and the button reads Submit, so
        // nothing from the right answer remains.
        QVERIFY(answerShown);
        QCOMPARE(button, QString("Submit"));
    }

    void editSetsQuestionAndAnswer_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        // Both boxes must hold text. A question made only of blanks counts as empty, so it is not
        // saved either.
        QTest::addRow("both") << "Favourite colour?"
                              << "Teal" << true;
        QTest::addRow("no answer") << "Favourite colour?"
                                   << "" << false;
        QTest::addRow("no question") << ""
                                     << "Teal" << false;
        QTest::addRow("blank question") << "   "
                                        << "Teal" << false;
    }

    void editSetsQuestionAndAnswer() {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, saved);

        ForgotFixture fixture;
        QString shownQuestion, shownAnswer;
        bool submitEnabled = true, stillOpen = false;
        fixture.messages.onModal = [&](QDialog& dialog) {
            auto* questionBox = Find<QPlainTextEdit>(dialog, "txtEditQuestion");
            auto* answerBox = Find<QLineEdit>(dialog, "txtEditAnswer");
            shownQuestion = questionBox->toPlainText();
            shownAnswer = answerBox->text();
            submitEnabled = Find(dialog, "cmdScSubmit")->isEnabled();
            questionBox->setPlainText(question);
            answerBox->setText(answer);
            // With -1 as the starting result, stillOpen shows whether Save closed the dialog or
            // left it open after its message.
            dialog.setResult(-1);
            Click(dialog, "cmdSave");
            stillOpen = dialog.result() == -1;
            return dialog.result();
        };
        // ShowEdit returns true only when the question and answer were saved, and ChangesMade
        // follows the same result.
        QCOMPARE(fixture.window.ShowEdit(), saved);

        QCOMPARE(fixture.window.windowTitle(), QString("Edit Security Question"));
        QCOMPARE(shownQuestion, QString("Name of my first cat?"));
        QCOMPARE(shownAnswer, QString("Tiger"));
        // In edit mode the Submit button is disabled, leaving Save as the only way to store the
        // text.
        QVERIFY(!submitEnabled);
        QCOMPARE(fixture.window.ChangesMade, saved);
        QCOMPARE(stillOpen, !saved);
        const QuizHeader& header = fixture.program.database().Header;
        // When nothing is saved, the header keeps the fixture's question and answer unchanged.
        QCOMPARE(header.SecurityQuestion.Trimmed(), saved ? question : QString("Name of my first cat?"));
        QCOMPARE(header.SecurityAnswer.Trimmed(), saved ? answer : QString("Tiger"));
        QCOMPARE(fixture.messages.texts(),
                 QStringList{saved ? "Your Security Question has been set."
                                   : "You need to fill in both of the text boxes."});
        QCOMPARE(fixture.messages.shown[0].title, QString("Security Question"));
    }

    void editQuestionKeepsToItsWidth() {
        ForgotFixture fixture;
        QString kept;
        fixture.messages.onModal = [&](QDialog& dialog) {
            auto* questionBox = Find<QPlainTextEdit>(dialog, "txtEditQuestion");
            questionBox->clear();
            // Of the 45 typed characters only 40 are kept, because the box refuses input beyond
            // 40.
            QTest::keyClicks(questionBox, QString(45, 'q'));
            kept = questionBox->toPlainText();
            return int(QDialog::Rejected);
        };
        QVERIFY(!fixture.window.ShowEdit());
        QCOMPARE(kept, QString(40, 'q'));
    }
};

QTEST_MAIN(tst_frmForgotPass)
#include "tst_frmForgotPass.moc"
