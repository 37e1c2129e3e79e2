// A whole quiz run through the real windows, twice on the same windows: the Main Menu starts a
// timed run; the quiz screen opens its hotkeys help and takes both lifelines, Later, the review
// tray and the full-screen mode; every question is answered; the result window saves its report
// and leads back to the menu; Exit Program ends it all. LeakSanitizer reports at exit what was
// lost on the way.
#include "FindControl.h"
#include "MemoryChecks.h"
#include "WholeProgram.h"
#include "frmHelp.h"
#include "frmMain.h"
#include "frmResult.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// In run order, as the scripted random source leaves it: a wrong answer on the first item opens
// its three review pages.
QList<QuizItem> RunItems() {
    return {
        MakeItem("Which planet is known as the <b>Red Planet</b>?", {"Venus", "Mars", "Jupiter", "Saturn"}, 2,
                 "<header>Mars</header>\r\nIron oxide gives it its <i>rusty</i> colour.\r\n<separator>\r\n"
                 "<header>Its moons</header>\r\nPhobos and Deimos.\r\n<separator>\r\nThe fourth planet."),
        MakeItem("Which gas do plants take in?", {"Oxygen", "Nitrogen", "Carbon dioxide", "Helium"}, 3),
        MakeItem("Water boils at [ans] degrees Celsius at sea level.", {"100", "90", "", ""}, 1, {},
                 QuizItem::TrueFalse),
        MakeItem("Which of these are prime numbers?", {"2", "3", "5", "<static>All of the above"}, 4),
    };
}

constexpr char ReportName[] = "STATS_REPORT_03.14.2026_09.26.txt";

void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

} // namespace

class tst_QuizRunMemory : public QObject {
    Q_OBJECT

    // One run from the Main Menu back to it; fails on the first step that does not happen.
    static void RunQuiz(WholeProgram& whole) {
        ScriptedMessages& messages = whole.fakes.messages;
        frmMainMenu& menu = whole.windows.MainMenu();
        Click(menu, "opTimeSub4"); // timed: 45 seconds a question
        Click(menu, "cmdMenu0");
        frmMain& quiz = whole.windows.QuizScreen();
        QVERIFY(quiz.isVisible() && !menu.isVisible());
        QCOMPARE(quiz.Run().RunQuestionCount(), 4);

        // 1: the hotkeys help, Slash!, a wrong answer, the tray paged through.
        Click(quiz, "cmdButtons6");
        QVERIFY(qobject_cast<frmHelp*>(messages.modals.value(messages.modals.size() - 1)));
        Click(quiz, "cmdButtons1");
        Click(quiz, "lblAnswers4");
        Click(quiz, "lblHideRev");
        Click(quiz, "imgNavi1");
        Click(quiz, "imgNavi1");
        QCOMPARE(quiz.Run().Pages().CurrentPage(), 2);
        Click(quiz, "imgFullscreen");
        QCOMPARE(quiz.Mode(), ScreenMode::FullScreen);
        Click(quiz, "cmdNext");
        // 2: Randolute's pop-up, a right answer.
        Click(quiz, "cmdButtons2");
        auto* hint = quiz.findChild<QDialog*>("frmHint");
        QVERIFY(hint && hint->isVisible());
        Click(quiz, "lblAnswers3");
        Click(quiz, "imgFullscreen");
        QCOMPARE(quiz.Mode(), ScreenMode::Normal);
        Click(quiz, "cmdNext");
        // 3: put off; the prime numbers come first, then the True/False item again.
        Click(quiz, "cmdButtons3");
        Click(quiz, "lblAnswers4");
        Click(quiz, "cmdNext");
        QVERIFY(Find(quiz, "pctTrueFalse")->isVisible());

        // The result window opens on the last answer; the user saves the report and goes back.
        const QString report = QDir(whole.folder.path()).filePath(ReportName);
        const qsizetype modalsBefore = messages.modals.size();
        const auto reportsSaved = [&messages] { return messages.texts().filter(ReportName).size(); };
        const qsizetype savedBefore = reportsSaved();
        messages.onModal = [&](QDialog& dialog) {
            if (!qobject_cast<frmResult*>(&dialog))
                return 0;
            dialog.show();
            if (QFile::exists(report))
                messages.answers.enqueue(MsgResult::Yes); // replace the first run's report
            Click(dialog, "cmdSaveText");
            Click(dialog, "cmdBackMenu");
            return dialog.result();
        };
        Click(quiz, "lblTF1");
        messages.onModal = nullptr;

        QCOMPARE(messages.modals.size(), modalsBefore + 1);
        const RunCounters& counters = quiz.Run().Counters();
        QCOMPARE(counters.Correct, 3);
        QCOMPARE(counters.Wrong, 1);
        QCOMPARE(counters.Disputes, 3);
        QCOMPARE(quiz.Run().Stats().Skipped, qint16(1));
        QCOMPARE(reportsSaved(), savedBefore + 1);
        QVERIFY(menu.isVisible() && !quiz.isVisible());
    }

private slots:
    void initTestCase() { QVERIFY2(!LeakDetectionOff(), "leak detection is off: run it through ctest"); }

    void wholeRunTwice() {
        WholeProgram whole;
        whole.WriteDatabase("science.mcv", RunItems());
        // The slots stay as they stand, so the script knows where the right answers are.
        whole.fakes.store.Save(ApplicationName, OptionsSection, "ShuffleSlots", "0");
        QVERIFY(whole.windows.Start());

        RunTwiceLeavingNothing([&] { RunQuiz(whole); });
        if (QTest::currentTestFailed())
            return;

        whole.Exit();
        QVERIFY(whole.fakes.program.session().Quitting());
        QVERIFY(!whole.windows.MainMenu().isVisible());
        QCOMPARE(whole.fakes.messages.texts().count("You've finished the test."), 2);
    }
};

QTEST_MAIN(tst_QuizRunMemory)
#include "tst_QuizRunMemory.moc"
