// The quiz screen as a screen reader and a keyboard user meet it: the question, the choices, the
// progress and the icons through Qt's accessibility interfaces, and every command within Tab's reach
// with its focus in sight.
#include "AccessibilityProbe.h"
#include "QuizScreenFixture.h"
#include "SoundEffects.h"

#include <QAccessibleValueInterface>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace AccessibilityProbe;

namespace {
frmMain& StartActive(QuizScreenFixture& fixture, int questions) {
    frmMain& screen = fixture.Start(questions);
    screen.activateWindow();
    if (!QTest::qWaitForWindowActive(&screen))
        qWarning("the quiz screen did not become active");
    return screen;
}

int ProgressValue(frmMain& screen) {
    QAccessibleInterface* progress = Find(screen, QAccessible::ProgressBar, "Progress");
    if (!progress || !progress->valueInterface())
        qFatal("no progress bar with a value");
    const QAccessibleValueInterface& value = *progress->valueInterface();
    if (value.minimumValue().toInt() != 0 || value.maximumValue().toInt() != 100)
        qFatal("the progress does not run from 0 to 100");
    return value.currentValue().toInt();
}

QString NameOf(frmMain& screen, const char* control) {
    return QAccessible::queryAccessibleInterface(screen.findChild<QWidget*>(control))
        ->text(QAccessible::Name);
}

void Press(frmMain& screen, const QString& name) {
    QAccessibleInterface* button = Find(screen, QAccessible::Button, name);
    QVERIFY2(button, qPrintable("no button " + name));
    Act(button);
}
} // namespace

class tst_frmMainAccess : public QObject {
    Q_OBJECT

    void CheckKeyboardReach(frmMain& screen) {
        const QStringList answeredByKeys{"lblAnswers1", "lblAnswers2", "lblAnswers3", "lblAnswers4"};
        const QList<QWidget*> stops = TabStops(screen);
        for (QWidget* command : Commands(screen))
            QVERIFY2(stops.contains(command) || answeredByKeys.contains(command->objectName()),
                     qPrintable(command->objectName() + " is out of Tab's reach"));
        for (QWidget* stop : stops)
            QVERIFY2(FocusShows(screen, *stop), qPrintable(stop->objectName() + " hides its focus"));
    }

private slots:
    // A run answered through the tree alone: the press of a choice answers as its click does, an
    // answered item's choices take no more presses, and the progress follows.
    void answeringThroughTheTree() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        // Tags stripped from the question.
        QVERIFY(Find(screen, QAccessible::StaticText, "Which planet is known as the Red Planet?"));
        for (const char* choice : {"A. Venus", "B. Mars", "C. Jupiter", "D. Saturn"})
            QVERIFY2(Find(screen, QAccessible::Button, choice), choice);
        QCOMPARE(ProgressValue(screen), 0);

        Press(screen, "B. Mars");
        QCOMPARE(screen.Run().Counters().Correct, 1);
        QVERIFY(Find(screen, QAccessible::Button, "A. Venus")->state().disabled);
        Press(screen, "A. Venus");
        QCOMPARE(screen.Run().Counters().Wrong, 0);

        QTest::keyClick(&screen, Qt::Key_N);
        QCOMPARE(ProgressValue(screen), 25);
        Press(screen, "A. Oxygen");
        QCOMPARE(screen.Run().Counters().Wrong, 1);
        QTest::keyClick(&screen, Qt::Key_N);

        // The True/False item: its two labels are buttons too.
        const RunCounters before = screen.Run().Counters();
        Press(screen, "True");
        QCOMPARE(screen.Run().Counters().Correct + screen.Run().Counters().Wrong,
                 before.Correct + before.Wrong + 1);
        QTest::keyClick(&screen, Qt::Key_N);
        QCOMPARE(ProgressValue(screen), 75);
    }

    // Each icon says what it is now, and its press does what its click does.
    void iconsAreNamedByTheirState() {
        QuizScreenFixture fixture;
        const QString soundFile = fixture.program.services().paths.ProgramData(
            QString(SoundFolderName) + '/' + SoundEffectFile(SoundEffect::CorrectAnswer));
        QDir().mkpath(QFileInfo(soundFile).path());
        QFile(soundFile).open(QIODevice::WriteOnly);
        frmMain& screen = StartActive(fixture, 4);
        QSignalSpy designer(&screen, &frmMain::designerRequested);

        QVERIFY(fixture.program.session().SoundOn());
        QCOMPARE(NameOf(screen, "imgSound"), QString("Sound on"));
        Press(screen, "Sound on");
        QVERIFY(!fixture.program.session().SoundOn());
        QCOMPARE(NameOf(screen, "imgSound"), QString("Sound off"));
        Press(screen, "Sound off");
        QVERIFY(fixture.program.session().SoundOn());

        Press(screen, "Full screen");
        QCOMPARE(screen.Mode(), ScreenMode::FullScreen);
        QCOMPARE(NameOf(screen, "imgFullscreen"), QString("Normal screen"));
        Press(screen, "Normal screen");
        QCOMPARE(screen.Mode(), ScreenMode::Normal);

        QCOMPARE(NameOf(screen, "imgAdmin"), QString("Administrator login"));
        Press(screen, "Administrator login");
        QCOMPARE(designer.count(), 1);
        fixture.program.session().SetStaysLoggedIn(true);
        QCOMPARE(NameOf(screen, "imgAdmin"), QString("Administrator (logged in)"));

        fixture.messages.answers.enqueue(MsgResult::Cancel);
        Press(screen, "Main Menu");
        QCOMPARE(fixture.messages.texts().last(),
                 QString("Are you sure you want to leave the quiz and return to the Main Menu?"));

        // The review link and the tray's pictures, once a wrong answer unlocks the tray.
        QCOMPARE(NameOf(screen, "imgLock"), QString("Reviews locked"));
        QTest::keyClick(&screen, Qt::Key_A);
        QCOMPARE(NameOf(screen, "imgLock"), QString("Reviews unlocked"));
        Press(screen, "Show Reviews (3)");
        QVERIFY(screen.Run().Tray().Open);
        Press(screen, "Next page");
        QCOMPARE(screen.Run().Pages().CurrentPage(), 1);
        Press(screen, "Hide Reviews (3)");
        QVERIFY(!screen.Run().Tray().Open);
    }

    // Every control a screen reader could press is a Tab stop, but the choices, which their keys
    // answer; every Tab stop shows that it has the focus, and Space on a picture does what its click
    // does. Before an answer and after a wrong one with the tray open.
    void keyboardReachesEveryCommand() {
        QuizScreenFixture fixture;
        frmMain& screen = StartActive(fixture, 4);
        QVERIFY(
            Find(screen, QAccessible::Button, "A. Venus")->text(QAccessible::Description).contains("Key A"));
        CheckKeyboardReach(screen);
        QTest::keyClick(&screen, Qt::Key_A); // wrong: the tray unlocks
        QTest::keyClick(&screen, Qt::Key_F1);
        QVERIFY(screen.Run().Tray().Open);
        CheckKeyboardReach(screen);

        screen.findChild<QWidget*>("imgFullscreen")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(screen.Mode(), ScreenMode::FullScreen);
    }
};

QTEST_MAIN(tst_frmMainAccess)
#include "tst_frmMainAccess.moc"
