// The quiz screen driven through its controls and keys, over a small database in memory.
#include "CLabel.h"
#include "ColorCodes.h"
#include "ProgramInfo.h"
#include "QuizScreenFixture.h"
#include "WindowSnapshot.h"
#include "frmMainControls.h"
#include "frmResult.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {
// Looks up a control by object name and aborts the whole test run through qFatal when it is
// missing, so a renamed control fails loudly instead of through a null pointer.
template <typename Control = QWidget> Control* Find(frmMain& screen, const QString& name) {
    auto* control = screen.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// QTest clicks at the centre of the control, which is where a label or image picked as an answer
// receives the press.
void Click(frmMain& screen, const QString& name) {
    QTest::mouseClick(Find(screen, name), Qt::LeftButton);
}

QString Text(frmMain& screen, const QString& name) {
    return Find<QLabel>(screen, name)->text();
}

bool Shown(frmMain& screen, const QString& name) {
    return Find(screen, name)->isVisible();
}

// Keys and access keys reach only the active window.
frmMain& StartActive(QuizScreenFixture& fixture, int questions, qint16 timeLimit = 0, int firstItem = 0) {
    // A timeLimit of 0 starts an untimed run, whose timer reads -:-, and firstItem chooses which
    // item comes first, 3 being the True/False item.
    frmMain& screen = fixture.Start(questions, timeLimit, firstItem);
    screen.activateWindow();
    // A failed activation only warns; any key checks that follow then fail on their own.
    if (!QTest::qWaitForWindowActive(&screen))
        qWarning("the quiz screen did not become active");
    return screen;
}

// Counts only the result windows among the modal dialogs the fake message service recorded,
// whatever other dialogs it saw.
int ResultWindowsShown(const QuizScreenFixture& fixture) {
    int shown = 0;
    for (QDialog* modal : fixture.messages.modals)
        shown += qobject_cast<frmResult*>(modal) ? 1 : 0;
    return shown;
}

// True when no button on the screen is pressed down; used to wait out an access key's delayed
// click.
bool NoButtonHeldDown(const frmMain& screen) {
    const QList<QAbstractButton*> buttons = screen.findChildren<QAbstractButton*>();
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton* button) { return button->isDown(); });
}

// Turns a control's Window palette colour into a colour code, so it can be compared with constants
// such as RightAnswerBackColor.
quint32 BackColor(frmMain& screen, const QString& name) {
    return ToColorCode(Find(screen, name)->palette().color(QPalette::Window));
}

// What the test-taker sees of a run's end: counters, progress, timer and what still takes clicks.
QStringList RunEndState(frmMain& screen) {
    QStringList state;
    for (const char* counter : {"lblCorrect", "lblWrong", "lblStreak"})
        state << QString("%1 %2").arg(counter, Text(screen, counter));
    state << (Shown(screen, "lblPercentage") ? Text(screen, "lblPercentage") : "no percentage");
    state << (Shown(screen, "lblViewResult") ? "result link" : "no result link");
    // The progress line counts as full when it is exactly as wide as the separator.
    const bool full = Find(screen, "lnProgress")->width() == Find(screen, "fraSeparator")->width();
    state << (full ? "progress full" : "progress short");
    // Lists each answer or command control that is both visible and enabled, so an ended run
    // should add none of them.
    for (const char* control :
         {"cmdButtons1", "cmdButtons2", "cmdButtons3", "cmdButtons5", "pctField", "pctTrueFalse", "cmdNext"})
        if (Shown(screen, control) && Find(screen, control)->isEnabled())
            state << QString(control) + " takes clicks";
    state << "timer " + Text(screen, "lblTimer");
    return state;
}
} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void fullRun() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        QCOMPARE(screen.windowTitle(), QString("Zuzezuza Zazudi Veltrom - Science Basics"));
        QCOMPARE(Text(screen, "lblRemaining"), QString("Question 1 of 4"));
        QCOMPARE(Text(screen, "lblPercentage"), QString("0% complete"));

        // Question 1 (right answer in B): Slash! hides A and C, a wrong answer opens the tray.
        Click(screen, "cmdButtons1");
        // Slash! hid A and C and left B, the right answer, and D; the Slash! button is then
        // disabled for this question.
        QVERIFY(!Shown(screen, "lblAnswers1") && !Shown(screen, "lblAnswers3"));
        QVERIFY(Shown(screen, "lblAnswers2") && Shown(screen, "lblAnswers4"));
        QVERIFY(!Find(screen, "cmdButtons1")->isEnabled());
        // D is wrong, so Wrong becomes 1 and the streak -1, Disputes stays at the 1 that Slash!
        // added, and HintFailures counts a wrong answer after a hint.
        Click(screen, "lblAnswers4");
        QCOMPARE(Text(screen, "lblWrong"), QString("1"));
        QCOMPARE(Text(screen, "lblDispute"), QString("1"));
        QCOMPARE(Text(screen, "lblStreak"), QString("-1"));
        QCOMPARE(screen.Run().Stats().HintFailures, qint16(1));
        // The wrong choice is struck out, the right one gets its colour, the answer field is
        // locked and Next appears.
        QVERIFY(Find<QLabel>(screen, "lblAnswers4")->font().strikeOut());
        QCOMPARE(BackColor(screen, "lblAnswers2"), RightAnswerBackColor);
        QVERIFY(!Find(screen, "pctField")->isEnabled());
        QVERIFY(Shown(screen, "cmdNext"));
        QVERIFY(fixture.sound.played.last().endsWith("SE/wrong_answer.wav"));

        // The review link opens the tray and shows its page count of three; Shape1 taller than 1
        // px shows that the tray opened.
        Click(screen, "lblHideRev");
        QCOMPARE(Text(screen, "lblHideRev"), QString("Hide Reviews (3)"));
        QVERIFY(Find(screen, "Shape1")->height() > 1);
        QCOMPARE(Text(screen, "lblRevTitle"), QString("Mars"));
        // Two forward clicks reach page 2, the last, where forward is disabled; Alt+Left then goes
        // back to the page titled Its moons.
        Click(screen, "imgNavi1");
        QCOMPARE(Text(screen, "lblRevTitle"), QString("Its moons"));
        Click(screen, "imgNavi1");
        QCOMPARE(screen.Run().Pages().CurrentPage(), 2);
        QVERIFY(!screen.Run().Pages().NextEnabled());
        QTest::keyClick(&screen, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Text(screen, "lblRevTitle"), QString("Its moons"));

        // Next closes the tray and records how long it was open.
        Click(screen, "cmdNext");
        // Next moves to question 2, and one question done out of four is 25% complete; the tray
        // closes with one review time recorded.
        QCOMPARE(Text(screen, "lblRemaining"), QString("Question 2 of 4"));
        QCOMPARE(Text(screen, "lblPercentage"), QString("25% complete"));
        QVERIFY(!Shown(screen, "lblRevTitle"));
        QCOMPARE(screen.Run().Stats().ReviewTimes.size(), 1);

        // Question 2 (right answer in C): Randolute opens its pop-up, then a right answer.
        Click(screen, "cmdButtons2");
        // Randolute adds 2 to Disputes, taking it from 1 to 3, and opens its pop-up.
        QCOMPARE(Text(screen, "lblDispute"), QString("3"));
        auto* hint = screen.findChild<QDialog*>("frmHint");
        QVERIFY(hint && hint->isVisible());
        Click(screen, "lblAnswers3");
        // A right answer after a wrong one sets the streak to 1 instead of adding to -1.
        QCOMPARE(Text(screen, "lblCorrect"), QString("1"));
        QCOMPARE(Text(screen, "lblStreak"), QString("1"));
        QVERIFY(fixture.sound.played.last().endsWith("SE/correct_answer.wav"));
        Click(screen, "cmdNext");

        // Question 3, the True/False item: Later puts it off and brings the next one.
        QVERIFY(Shown(screen, "pctTrueFalse") && !Shown(screen, "pctField"));
        // Randolute is disabled on the True/False item.
        QVERIFY(!Find(screen, "cmdButtons2")->isEnabled());
        // Later keeps the count at 3 of 4 but swaps in another item, and counts one skip.
        Click(screen, "cmdButtons3");
        QCOMPARE(Text(screen, "lblRemaining"), QString("Question 3 of 4"));
        QCOMPARE(Find<CLabel>(screen, "lblQuestion")->PlainCaption(),
                 QString("Which of these are prime numbers?"));
        QCOMPARE(Text(screen, "lblAnswers4"), QString("D. All of the above"));
        // This item's D choice is fixed text, so Slash! is disabled.
        QVERIFY(!Find(screen, "cmdButtons1")->isEnabled()); // a static choice D
        QCOMPARE(screen.Run().Stats().Skipped, qint16(1));

        // Restart: fresh counters, the totals stay.
        Click(screen, "cmdButtons4");
        QCOMPARE(Text(screen, "lblRemaining"), QString("Question 1 of 4"));
        for (const char* counter : {"lblCorrect", "lblWrong", "lblDispute", "lblStreak"})
            QCOMPARE(Text(screen, counter), QString("0"));
        QCOMPARE(screen.Run().Stats().Restarts, qint16(1));
        QCOMPARE(screen.Run().Stats().Skipped, qint16(1));

        // End Test: declined changes nothing; confirmed opens the result over a closed run.
        fixture.messages.answers = QQueue<MsgResult>({MsgResult::No, MsgResult::Yes});
        // The first End Test is answered No and leaves the run going, and the second is answered
        // Yes.
        Click(screen, "cmdButtons5");
        QVERIFY(Find(screen, "pctField")->isEnabled());
        QCOMPARE(ResultWindowsShown(fixture), 0);
        Click(screen, "cmdButtons5");
        QCOMPARE(fixture.messages.shown.last().title, QString("End Test"));
        // The confirmed end opens one result window and disables every button but Restart.
        QCOMPARE(ResultWindowsShown(fixture), 1);
        QVERIFY(!Find(screen, "pctField")->isEnabled());
        for (const char* button : {"cmdButtons1", "cmdButtons2", "cmdButtons3", "cmdButtons5"})
            QVERIFY2(!Find(screen, button)->isEnabled(), button);
        QVERIFY(Find(screen, "cmdButtons4")->isEnabled());
    }

    void answeringTheLastQuestionEndsTheRun() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 1);
        Click(screen, "lblAnswers2");
        // A one-question run ends on its answer: the finished message, one result window, the
        // result link in place of the percentage, and no Next.
        QCOMPARE(fixture.messages.texts(), QStringList{"You've finished the test."});
        QCOMPARE(fixture.messages.shown.last().title, QString(ProgramTitle));
        QCOMPARE(ResultWindowsShown(fixture), 1);
        QVERIFY(Shown(screen, "lblViewResult") && !Shown(screen, "lblPercentage"));
        QVERIFY(!Shown(screen, "cmdNext"));
        // Closing the result hides its link; the link opens it again while it shows.
        screen.ResultClosed();
        QVERIFY(!Shown(screen, "lblViewResult"));
    }

    void timedRunEndsAtTimeUp() {
        QuizScreenFixture fixture;
        // A 3-second limit starting on item 3, where each CountdownStep takes one second off.
        frmMain& screen = StartActive(fixture, 4, 3, 3); // the True/False item first
        QCOMPARE(Text(screen, "lblTimer"), QString("00:03"));
        screen.CountdownStep();
        screen.CountdownStep();
        QCOMPARE(Text(screen, "lblTimer"), QString("00:01"));
        // With one second left, the timer text turns to colour code 192.
        QCOMPARE(ToColorCode(Find(screen, "lblTimer")->palette().color(QPalette::WindowText)), quint32(192));
        QVERIFY(fixture.messages.shown.isEmpty());

        // The third step reaches zero, shows the time-up message titled Finish, locks the answers
        // and opens the result window once.
        screen.CountdownStep();
        QCOMPARE(fixture.messages.texts(), QStringList{"Time is up. Your test session is over."});
        QCOMPARE(fixture.messages.shown.last().title, QString("Finish"));
        QCOMPARE(Text(screen, "lblTimer"), QString("00:00"));
        QVERIFY(!Find(screen, "pctTrueFalse")->isEnabled());
        QVERIFY(Shown(screen, "lblViewResult") && !Shown(screen, "lblPercentage"));
        QCOMPARE(ResultWindowsShown(fixture), 1);
        screen.CountdownStep(); // the timer stopped: nothing more happens
        QCOMPARE(fixture.messages.shown.size(), 1);

        // A restart counts down from the full limit again.
        QTest::keyClick(&screen, Qt::Key_F5);
        QCOMPARE(Text(screen, "lblTimer"), QString("00:03"));
        QVERIFY(Find(screen, "pctField")->isEnabled());
    }

    void keysWithConditions_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("release"); // the key is pressed and released
        QTest::addColumn<QString>("expected");

        // Each row names a setup, a key with its modifiers, whether the key is released, and an
        // expected string whose first word picks what keysWithConditions reads back.
        const int none = Qt::NoModifier;
        QTest::addRow("N before an answer") << "fresh" << int(Qt::Key_N) << none << true << "question 1";
        QTest::addRow("N after an answer") << "answered" << int(Qt::Key_N) << none << true << "question 2";
        // The over setup is a one-question run, so N there still leaves question 1.
        QTest::addRow("N after the run") << "over" << int(Qt::Key_N) << none << true << "question 1";
        QTest::addRow("S") << "fresh" << int(Qt::Key_S) << none << true << "disputes 1";
        QTest::addRow("S after the run") << "over" << int(Qt::Key_S) << none << true << "disputes 0";
        QTest::addRow("R") << "fresh" << int(Qt::Key_R) << none << true << "disputes 2";
        QTest::addRow("R on True/False") << "truefalse" << int(Qt::Key_R) << none << true << "disputes 0";
        QTest::addRow("R after the run") << "over" << int(Qt::Key_R) << none << true << "disputes 0";
        QTest::addRow("L") << "fresh" << int(Qt::Key_L) << none << true << "skipped 1";
        // Alt+L is both the L key and the Later access key, yet the item is put off only once.
        QTest::addRow("Alt+L puts off once")
            << "fresh" << int(Qt::Key_L) << int(Qt::AltModifier) << true << "skipped 1";
        QTest::addRow("Ctrl+Space") << "fresh" << int(Qt::Key_Space) << int(Qt::ControlModifier) << true
                                    << "skipped 1";
        // Without the release nothing is skipped, so Ctrl+Space acts only once the key comes back
        // up.
        QTest::addRow("Ctrl+Space pressed only")
            << "fresh" << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << "skipped 0";
        QTest::addRow("L after an answer") << "answered" << int(Qt::Key_L) << none << true << "skipped 0";
        QTest::addRow("L after the run") << "over" << int(Qt::Key_L) << none << true << "skipped 0";
        QTest::addRow("F1 while locked")
            << "fresh" << int(Qt::Key_F1) << none << true << "message You don't need a review right now.";
        QTest::addRow("F1 after the run")
            << "over" << int(Qt::Key_F1) << none << true
            << "message Your test session is over. Click \"View Result\" to see "
               "your achievements.";
        QTest::addRow("F1 unlocked") << "answered" << int(Qt::Key_F1) << none << true << "tray open";
        QTest::addRow("F1 with HideReview")
            << "answered hidereview" << int(Qt::Key_F1) << none << true << "tray closed";
        QTest::addRow("F5 mid-run") << "answered" << int(Qt::Key_F5) << none << true << "restarts 1";
        QTest::addRow("F5 with DisableRestart")
            << "answered disablerestart" << int(Qt::Key_F5) << none << true << "restarts 0";
        QTest::addRow("Alt+Right") << "answered" << int(Qt::Key_Right) << int(Qt::AltModifier) << true
                                   << "page 1";
        // Digits and letters both pick a choice: 2 is B, the right answer, while A and D are
        // wrong.
        QTest::addRow("2 answers B") << "fresh" << int(Qt::Key_2) << none << true << "answers 1 0";
        QTest::addRow("A answers A") << "fresh" << int(Qt::Key_A) << none << true << "answers 0 1";
        QTest::addRow("D answers D") << "fresh" << int(Qt::Key_D) << none << true << "answers 0 1";
        // Once the item is answered, B counts nothing more, and the counters stay at the earlier
        // wrong answer.
        QTest::addRow("B after an answer") << "answered" << int(Qt::Key_B) << none << true << "answers 0 1";
        // With Alt held, B is not an answer key.
        QTest::addRow("Alt+B is no answer")
            << "fresh" << int(Qt::Key_B) << int(Qt::AltModifier) << true << "answers 0 0";
        QTest::addRow("1 on True/False") << "truefalse" << int(Qt::Key_1) << none << true << "answered 1";
        // On the True/False item only 1 and 2 answer, so 3 does nothing.
        QTest::addRow("3 on True/False") << "truefalse" << int(Qt::Key_3) << none << true << "answered 0";
        QTest::addRow("E asks first")
            << "fresh endno" << int(Qt::Key_E) << none << true
            << "message You will forfeit all of the remaining questions.\r\nEnd the "
               "test now?";
        // After the run, E asks nothing and leaves the counters from the finishing answer.
        QTest::addRow("E after the run") << "over" << int(Qt::Key_E) << none << true << "answers 1 0";
    }

    void keysWithConditions() {
        QFETCH(QString, setup);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, release);
        QFETCH(QString, expected);

        QuizScreenFixture fixture;
        // HideReview and DisableRestart are switched on only by words in the setup string.
        fixture.program.settings().HideReview = setup.contains("hidereview") ? 1 : 0;
        fixture.program.settings().DisableRestart = setup.contains("disablerestart") ? 1 : 0;
        // An over setup gets a one-question run, and a truefalse setup starts on item 3.
        frmMain& screen =
            StartActive(fixture, setup.startsWith("over") ? 1 : 4, 0, setup.startsWith("truefalse") ? 3 : 0);
        if (setup.startsWith("answered"))
            Click(screen, "lblAnswers1"); // wrong: the right answer is in B
        if (setup.startsWith("over"))
            Click(screen, "lblAnswers2");
        // Counted after the setup clicks, so an over setup's finishing message is not taken for
        // the key's own message.
        const qsizetype messagesBefore = fixture.messages.shown.size();
        if (setup.contains("endno"))
            fixture.messages.answers.enqueue(MsgResult::No);

        const auto keyCode = Qt::Key(key);
        const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
        if (release)
            QTest::keyClick(&screen, keyCode, keyModifiers);
        else
            QTest::keyPress(&screen, keyCode, keyModifiers);
        // An access key clicks its button once the button has shown itself pressed: whatever the
        // key does is all done when no button is held down any more.
        if (keyModifiers & Qt::AltModifier)
            QTRY_VERIFY_WITH_TIMEOUT(NoButtonHeldDown(screen), 5000);

        const QuizRun& run = screen.Run();
        const QString observed = [&]() -> QString {
            // The first word of the expected string chooses which part of the run is read.
            const QString what = expected.section(' ', 0, 0);
            if (what == "question")
                return "question " + QString::number(run.QuestionNumber());
            if (what == "disputes")
                return "disputes " + QString::number(run.Counters().Disputes);
            if (what == "skipped")
                return "skipped " + QString::number(run.Stats().Skipped);
            if (what == "restarts")
                return "restarts " + QString::number(run.Stats().Restarts);
            if (what == "page")
                return "page " + QString::number(run.Pages().CurrentPage());
            if (what == "tray")
                return run.Tray().Open ? "tray open" : "tray closed";
            if (what == "answers")
                return QStringLiteral("answers %1 %2").arg(run.Counters().Correct).arg(run.Counters().Wrong);
            if (what == "answered")
                return "answered " + QString::number(run.Counters().Correct + run.Counters().Wrong);
            // Any other first word reads the text of a message shown since the setup, or nothing
            // when none was shown.
            return "message " + (fixture.messages.shown.size() > messagesBefore
                                     ? fixture.messages.shown.last().text
                                     : QString());
        }();
        QCOMPARE(observed, expected);
        // Rows that expect no message also check that the key showed none.
        if (!expected.startsWith("message"))
            QCOMPARE(fixture.messages.shown.size(), messagesBefore);
    }

    void modeSwitchKeepsTheAnsweredItem() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        Click(screen, "lblAnswers1");
        // Keeps the struck-out caption to compare it after the mode switch.
        const QString caption = Text(screen, "lblAnswers1");

        // F11 goes full screen: frameless, no title, and fonts at NormalFontPoints plus
        // FullScreenExtraPoints, while the answered item's strike-out, colours, lock and Next all
        // stay.
        QTest::keyClick(&screen, Qt::Key_F11);
        QCOMPARE(screen.Mode(), ScreenMode::FullScreen);
        QVERIFY(screen.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(screen.windowTitle(), QString());
        QCOMPARE(screen.font().pointSize(), NormalFontPoints + FullScreenExtraPoints);
        QCOMPARE(Find(screen, "lblRemaining")->font().pointSize(), NormalFontPoints + FullScreenExtraPoints);
        QCOMPARE(Text(screen, "lblAnswers1"), caption);
        QVERIFY(Find<QLabel>(screen, "lblAnswers1")->font().strikeOut());
        QCOMPARE(BackColor(screen, "lblAnswers2"), RightAnswerBackColor);
        QVERIFY(!Find(screen, "pctField")->isEnabled());
        QVERIFY(Shown(screen, "cmdNext"));
        QCOMPARE(screen.Run().QuestionNumber(), 1);
        QCOMPARE(Text(screen, "lblWrong"), QString("1"));

        // The full-screen icon goes back to the normal size, fonts and title, and the answered
        // state stays.
        Click(screen, "imgFullscreen");
        QCOMPARE(screen.Mode(), ScreenMode::Normal);
        QCOMPARE(screen.size(), NormalWindowSize);
        QCOMPARE(screen.font().pointSize(), NormalFontPoints);
        QCOMPARE(Find(screen, "lblRemaining")->font().pointSize(), NormalFontPoints);
        QCOMPARE(screen.windowTitle(), QString("Zuzezuza Zazudi Veltrom - Science Basics"));
        QVERIFY(Find<QLabel>(screen, "lblAnswers1")->font().strikeOut());
        QVERIFY(Shown(screen, "cmdNext"));
    }

    void homeAsksBeforeLeaving() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4, 600);
        QSignalSpy menu(&screen, &frmMain::leaving);
        // Cancel keeps the screen and emits no leaving signal; the OK queued later leaves for the
        // main menu.
        fixture.messages.answers = QQueue<MsgResult>({MsgResult::Cancel});
        Click(screen, "imgHome");
        QCOMPARE(fixture.messages.shown.last().title, QString("Return"));
        QVERIFY(screen.isVisible());
        QCOMPARE(menu.count(), 0);

        fixture.messages.answers.enqueue(MsgResult::OK);
        Click(screen, "imgHome");
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.first().at(0).value<QuizExit>(), QuizExit::MainMenu);
        QVERIFY(!screen.isVisible());
        // Only the two Return questions were shown and the session is not quitting, so going home
        // asks nothing about closing the program.
        QCOMPARE(fixture.messages.shown.size(), 2); // no question about leaving the program
        QVERIFY(!fixture.program.session().Quitting());
    }

    void soundIconNeedsTheFilesToSwitchOn() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        // The first click turns sound off and the tooltip to OFF; turning it back on fails with
        // the missing-files message, and sound stays off.
        Click(screen, "imgSound");
        QVERIFY(!fixture.program.session().SoundOn());
        QCOMPARE(Find(screen, "imgSound")->toolTip(), QString(" Sound: OFF "));
        Click(screen, "imgSound");
        QVERIFY(!fixture.program.session().SoundOn());
        QCOMPARE(fixture.messages.texts(), QStringList{"Missing sound files."});
    }

    // The screen shows the ended run before the closing message (or the result window) covers it.
    void endedRunShowsBeforeItsMessage_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("message"); // empty: the result window opening
        QTest::addColumn<QStringList>("expected");
        // Each ending follows one wrong answer on A, so the counters read 0, 1 and -1.
        const QStringList counters{"lblCorrect 0", "lblWrong 1", "lblStreak -1"};
        QTest::addRow("last answer") << "last answer"
                                     << "You've finished the test."
                                     << counters + QStringList{"no percentage", "result link",
                                                               "progress full", "timer -:-"};
        QTest::addRow("time-up") << "time-up"
                                 << "Time is up. Your test session is over."
                                 << counters + QStringList{"100% complete", "no result link", "progress full",
                                                           "timer 00:00"};
        QTest::addRow("End Test") << "End Test"
                                  << ""
                                  << counters + QStringList{"0% complete", "no result link", "progress short",
                                                            "timer -:-"};
    }
    void endedRunShowsBeforeItsMessage() {
        QFETCH(QString, ending);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        QuizScreenFixture fixture;
        fixture.program.settings().AutoShowResult = 1;
        // Only the last-answer row uses a one-question run, and only the time-up row a 1-second
        // limit, so one CountdownStep ends that run.
        frmMain& screen = StartActive(fixture, ending == "last answer" ? 1 : 4, ending == "time-up" ? 1 : 0);
        QStringList seen;
        // Captures the screen at the moment the expected message is shown, so the state checked is
        // what lay under it.
        fixture.messages.whileShown = [&](const MessageRequest& request) {
            if (request.text == message)
                seen = RunEndState(screen);
        };
        // For End Test, which has no message, the capture happens as the result window opens.
        fixture.messages.onModal = [&](QDialog& dialog) {
            if (message.isEmpty() && qobject_cast<frmResult*>(&dialog))
                seen = RunEndState(screen);
            return 0;
        };

        Click(screen, "lblAnswers1"); // wrong: the right answer is in B
        if (ending == "time-up")
            screen.CountdownStep();
        if (ending == "End Test") {
            fixture.messages.answers.enqueue(MsgResult::Yes);
            Click(screen, "cmdButtons5");
        }
        // seen stays empty if the expected message or window never appeared, and the comparison
        // then fails.
        QCOMPARE(seen, expected);
    }

    // The result, Randolute and help windows belong to the screen but keep their own fonts.
    void fullScreenLeavesOwnedWindowsAlone() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        // Randolute, the confirmed End Test and Help leave three owned dialogs open.
        Click(screen, "cmdButtons2"); // Randolute
        fixture.messages.answers.enqueue(MsgResult::Yes);
        Click(screen, "cmdButtons5"); // End Test opens the result window
        Click(screen, "cmdButtons6"); // Help
        const QList<QDialog*> owned = screen.findChildren<QDialog*>();
        QCOMPARE(owned.size(), 3);
        QList<QStringList> before;
        for (QDialog* window : owned)
            before.append(ControlStates(*window));

        // Two F11 presses go to full screen and back; each dialog's controls must still match its
        // snapshot.
        QTest::keyClick(&screen, Qt::Key_F11);
        QTest::keyClick(&screen, Qt::Key_F11);
        QCOMPARE(screen.Mode(), ScreenMode::Normal);
        for (int index = 0; index < owned.size(); ++index)
            QCOMPARE(ControlStates(*owned[index]), before[index]);
        // The pop-up keeps its 8.25 pt font and the result's score label keeps 24 pt.
        QCOMPARE(screen.findChild<QDialog*>("frmHint")->font().pointSizeF(), 8.25);
        QCOMPARE(screen.findChild<QLabel*>("lblScore")->font().pointSize(), 24);
    }

    // A screen used for a whole run and loaded again looks exactly like a new one.
    void screenOpensAgainAsNew() {
        QuizScreenFixture fresh;
        // Snapshot of a new screen's controls for a 600-second run.
        const QStringList opening = ControlStates(StartActive(fresh, 4, 600));

        QuizScreenFixture used;
        frmMain& screen = StartActive(used, 4, 600);
        Click(screen, "cmdButtons1"); // Slash!
        Click(screen, "lblAnswers4"); // wrong
        Click(screen, "lblHideRev");  // the tray opens
        // F11 is pressed only once, so this screen goes home still in full screen, and the new
        // start must undo that too.
        QTest::keyClick(&screen, Qt::Key_F11);
        Click(screen, "cmdNext");
        Click(screen, "cmdButtons2"); // Randolute
        Click(screen, "lblAnswers3"); // right
        used.messages.answers.enqueue(MsgResult::Yes);
        Click(screen, "cmdButtons5"); // End Test
        screen.ResultClosed();
        used.messages.answers.enqueue(MsgResult::OK);
        Click(screen, "imgHome");
        QVERIFY(!screen.isVisible());

        // Starting the used screen again must give exactly the new screen's snapshot.
        QCOMPARE(ControlStates(used.Start(4, 600)), opening);
    }

    void closingAsksAndKeepsTheLockout() {
        QuizScreenFixture fixture;
        // A lockout value is put into the session before the run starts.
        fixture.program.session().RestoreLockout(1773480413);
        frmMain& screen = StartActive(fixture, 4);
        fixture.messages.answers = QQueue<MsgResult>({MsgResult::No});
        // A declined close keeps the window shown after a question titled Exit, and the session is
        // not quitting.
        screen.close();
        QVERIFY(screen.isVisible());
        QCOMPARE(fixture.messages.shown.last().title, QString("Exit"));
        // Declined: the program goes on, and its other windows still ask before closing.
        QVERIFY(!fixture.program.session().Quitting());

        fixture.messages.answers.enqueue(MsgResult::Yes);
        screen.close();
        QVERIFY(!screen.isVisible());
        QVERIFY(fixture.program.session().Quitting());
        // On a confirmed close, the same lockout value is written to the store as text under
        // PassLastTry.
        QCOMPARE(fixture.store.Get(ApplicationName, MiscSection, "PassLastTry", {}), QString("1773480413"));
    }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
