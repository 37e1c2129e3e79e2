// The quiz screen hands each run to the results: once, when it ends or is left, under the taker's
// name, which it asks for when the results settings say so.
#include "QuizScreenFixture.h"
#include "ResultsSettings.h"
#include "RunFakes.h"
#include "TakerName.h"

#include <QPushButton>
#include <QTest>

namespace {
void Click(frmMain& screen, const QString& name) {
    auto* control = screen.findChild<QWidget*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton);
}

struct RecordedQuiz : QuizScreenFixture {
    RecordingSink sink;

    RecordedQuiz() {
        program.database().Path = "/home/ada/MCV Files/science.mcv";
        screen = std::make_unique<frmMain>(program);
        screen->RecordAttemptsTo(&sink);
    }

    void AskForNames(bool ask, const QString& lastName = {}) {
        ResultsSettings settings = LoadResultsSettings(store);
        settings.askTakerName = ask;
        settings.lastTakerName = lastName;
        SaveResultsSettings(store, settings);
    }

    // As the Main Menu's Start Quiz does; true when the quiz started.
    bool Begin(int questions, QuizOrigin origin = QuizOrigin::MainMenu) {
        QuizRequest request = RequestFor(program.database(), origin);
        request.questionCount = questions;
        const bool started = screen->Start(std::move(request));
        if (started) {
            screen->activateWindow();
            if (!QTest::qWaitForWindowActive(screen.get()))
                qWarning("the quiz screen did not become active");
        }
        return started;
    }

    // Home, confirmed.
    void GoHome() {
        messages.answers.enqueue(MsgResult::OK);
        Click(*screen, "imgHome");
    }

    QStringList Takers() const {
        QStringList takers;
        for (const Attempt& attempt : sink.attempts)
            takers << attempt.taker;
        return takers;
    }
};
} // namespace

class tst_frmMainRecording : public QObject {
    Q_OBJECT
private slots:
    // A run answered to its end through the screen, then started over from the result window
    // and left by Home: two attempts, the ended run's not twice.
    void runsEndedInTheWindowAreHandedOverOnce() {
        RecordedQuiz fixture;
        fixture.messages.onModal = [](QDialog& dialog) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == "Start &Over")
                    button->click();
            return 0;
        };
        QVERIFY(fixture.Begin(2));
        frmMain& screen = *fixture.screen;

        Click(screen, "lblAnswers2"); // right: Mars
        Click(screen, "cmdNext");
        Click(screen, "lblAnswers1"); // wrong: the gas is in C
        QCOMPARE(fixture.sink.attempts.size(), 1);
        const Attempt finished = fixture.sink.attempts.first();
        QCOMPARE(finished.end, AttemptEnd::Finished);
        QCOMPARE(finished.databaseFile, QString("science.mcv"));
        QCOMPARE(finished.databaseTitle, QString("Science Basics"));
        QCOMPARE(finished.taker, DefaultTakerName());
        QCOMPARE(finished.questionCount, 2);
        QCOMPARE(finished.correct, 1);
        QCOMPARE(finished.wrong, 1);
        QCOMPARE(finished.answers.size(), 2);
        QCOMPARE(finished.answers[0].chosen, QString("B"));
        QCOMPARE(finished.answers[1].chosen, QString("A"));
        QCOMPARE(screen.Run().QuestionNumber(), 1); // started over

        fixture.GoHome();
        QVERIFY(!screen.isVisible());
        QCOMPARE(fixture.sink.attempts.size(), 2);
        QCOMPARE(fixture.sink.attempts[1].end, AttemptEnd::Unfinished);
        QVERIFY(!fixture.sink.attempts[1].answers.first().Reached());
    }

    void leavingARunGoingRecordsItUnfinished_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("runsGoingAfter");
        QTest::addRow("Home") << "home" << 0;
        QTest::addRow("the close box") << "close" << 0;
        QTest::addRow("given up by another window") << "dismiss" << 0;
        QTest::addRow("Restart") << "restart" << 1;
        QTest::addRow("F5") << "F5" << 1;
        QTest::addRow("a new start over it") << "start" << 1;
    }
    void leavingARunGoingRecordsItUnfinished() {
        QFETCH(QString, way);
        QFETCH(int, runsGoingAfter);
        RecordedQuiz fixture;
        QVERIFY(fixture.Begin(3));
        frmMain& screen = *fixture.screen;
        Click(screen, "lblAnswers2"); // right
        Click(screen, "cmdNext");

        if (way == "home")
            fixture.GoHome();
        else if (way == "close") {
            fixture.messages.answers.enqueue(MsgResult::Yes);
            screen.close();
        } else if (way == "dismiss")
            screen.Dismiss();
        else if (way == "restart")
            Click(screen, "cmdButtons4");
        else if (way == "F5")
            QTest::keyClick(&screen, Qt::Key_F5);
        else if (way == "start")
            QVERIFY(fixture.Begin(2));

        QCOMPARE(fixture.sink.attempts.size(), 1);
        const Attempt& left = fixture.sink.attempts.first();
        QCOMPARE(left.end, AttemptEnd::Unfinished);
        QCOMPARE(left.correct, 1);
        QCOMPARE(left.answers.size(), 3);
        QVERIFY(left.answers[0].Reached());
        QVERIFY(!left.answers[1].Reached());
        QCOMPARE(screen.isVisible(), runsGoingAfter > 0);
        // A closed screen has nothing more to hand over; a run going is handed over once.
        screen.Dismiss();
        QCOMPARE(fixture.sink.attempts.size(), 1 + runsGoingAfter);
    }

    // The name typed is the taker's, kept for the restarts of that quiz and offered at the next
    // start; the settings are read at every start.
    void asksTheTakersName() {
        RecordedQuiz fixture;
        fixture.AskForNames(true, "Grace Hopper");
        fixture.messages.inputs.enqueue(QString("  Ada   Lovelace "));
        QVERIFY(fixture.Begin(2));
        QCOMPARE(fixture.messages.inputBoxes.size(), 1);
        QCOMPARE(fixture.messages.inputBoxes[0], QStringList({"Your name:", "Taker's Name", "Grace Hopper"}));
        QCOMPARE(LoadResultsSettings(fixture.store).lastTakerName, QString("Ada Lovelace"));

        Click(*fixture.screen, "cmdButtons4"); // Restart: the same taker, not asked again
        QVERIFY(fixture.Begin(2));             // the box offers the name typed last
        fixture.AskForNames(false, "Ada Lovelace");
        QVERIFY(fixture.Begin(2));
        fixture.GoHome();

        QCOMPARE(fixture.messages.inputBoxes.size(), 2);
        QCOMPARE(fixture.messages.inputBoxes[1][2], QString("Ada Lovelace"));
        QCOMPARE(fixture.Takers(),
                 QStringList({"Ada Lovelace", "Ada Lovelace", "Ada Lovelace", DefaultTakerName()}));
    }

    // A cancelled box starts nothing: the run going on the screen stays as it was. A blank name is
    // the computer account's, and the name typed before stays offered.
    void cancelledOrBlankName() {
        RecordedQuiz fixture;
        QVERIFY(fixture.Begin(3));
        frmMain& screen = *fixture.screen;
        Click(screen, "lblAnswers2");
        Click(screen, "cmdNext");
        fixture.AskForNames(true, "Grace Hopper");

        fixture.messages.inputs.enqueue(std::nullopt);
        QVERIFY(!fixture.Begin(2));
        QCOMPARE(fixture.sink.attempts.size(), 0);
        QCOMPARE(screen.Run().QuestionNumber(), 2);
        QCOMPARE(screen.Request().questionCount, 3);

        fixture.messages.inputs.enqueue(QString("   "));
        QVERIFY(fixture.Begin(2));
        fixture.GoHome();
        QCOMPARE(fixture.Takers(), QStringList({DefaultTakerName(), DefaultTakerName()}));
        QCOMPARE(LoadResultsSettings(fixture.store).lastTakerName, QString("Grace Hopper"));
    }

    // An author trying an item from the Designer is not asked and leaves no attempt.
    void itemTestsAreNotRecorded() {
        RecordedQuiz fixture;
        fixture.AskForNames(true);
        QVERIFY(fixture.Begin(1, QuizOrigin::ItemTest));
        Click(*fixture.screen, "lblAnswers2");
        Click(*fixture.screen, "cmdButtons4");
        fixture.screen->close();
        QVERIFY(fixture.messages.inputBoxes.isEmpty());
        QVERIFY(fixture.sink.attempts.isEmpty());
    }
};

QTEST_MAIN(tst_frmMainRecording)
#include "tst_frmMainRecording.moc"
