// The result window: its figures on the labels, the statistics report it saves beside the
// program, its "What's This?" messages and the buttons that lead back to the quiz screen.
#include "FakeProgram.h"
#include "FileFixtures.h"
#include "WindowSnapshot.h"
#include "frmResult.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the quiz screen's side of the result window. Each callback appends its own name,
// so a test can compare both which callbacks ran and in what order.
class RecordingActions : public ResultActions {
public:
    QStringList calls;
    void StartOver() override { calls.append("StartOver"); }
    void BackToMainMenu() override { calls.append("BackToMainMenu"); }
    void ResultClosed() override { calls.append("ResultClosed"); }
};

// A fake program rooted at the given folder, where the tests put score_marks.dat and where the
// saved report is expected, together with the actions the window reports to.
struct Fixture : FakeProgram {
    explicit Fixture(const QString& programFolder) : FakeProgram(programFolder) {}
    RecordingActions actions;
};

// Every figure differs from the others, so a value on the wrong label shows.
ResultInputs KnownRun() {
    ResultInputs inputs;
    inputs.QuestionCount = 20;
    // The expected Duration of 10:00 matches these 600 seconds, not the 300 of Stats.Duration, so
    // a mix-up between the two shows.
    inputs.qTime = 600;
    inputs.Counters = {15, 2, 2, 0}; // Correct, Wrong, Disputes, Streak
    inputs.Stats.Skipped = 3;
    inputs.Stats.HighestStreak = 7;
    // A negative lowest streak checks that the sign is kept, as "-2" on the label and in the
    // report.
    inputs.Stats.LowestStreak = -2;
    inputs.Stats.HintFailures = 4;
    inputs.Stats.Restarts = 1;
    inputs.Stats.Duration = 300;
    // One review of 4.25 seconds is expected as "4.2 secs.", with one decimal.
    inputs.Stats.ReviewTimes = {4.25f};
    return inputs;
}

// The expected report as raw bytes: CRLF line ends, and a tab between each caption and its value.
// The counts that the labels write with "times" end in "x" here instead. A rule line of 29 single
// bytes sits above and below the statistics block.
QByteArray ExpectedReport() {
    const QByteArray rule(29, char(0x97)); // em dashes in Windows-1252
    return "Date Taken\tSaturday, March 14, 2026 (09:26)\r\n" + rule +
           "\r\n"
           "Duration\t10:00\r\n"
           "No. of Question\t20\r\n"
           "Correct Answers\t15\r\n"
           "Wrong Answers\t2\r\n"
           "Questions Skipped\t3\r\n"
           "Highest Streak\t7\r\n"
           "Lowest Streak\t-2\r\n"
           "Hinting & Failed\t4x\r\n"
           "Restarts\t1x\r\n"
           "CAPM\t3\r\n"
           "Avg. T/O Reviews\t4.2 secs.\r\n" +
           rule +
           "\r\n"
           "Score\t75\r\n"
           "Grade\tB-\r\n"
           "Genuineness\t90%\r\n";
}

// The moment in this name is the one written in ExpectedReport's first line, so a change to one
// needs the same change to the other.
constexpr char ReportName[] = "STATS_REPORT_03.14.2026_09.26.txt";

// Writes the bytes as given, with no newline translation, so the CRLF endings stay exactly as
// written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_frmResult : public QObject {
    Q_OBJECT
private slots:
    void showsTheFiguresOfTheRun() {
        QTemporaryDir folder;
        // Lower-case keys pass; the line of grade B has a second "=".
        WriteFile(folder.filePath("score_marks.dat"),
                  "aa=Flawless\r\na=Great\r\nb=Decent=enough\r\nc=Fair\r\nd=Poor\r\ne=Low");
        Fixture fixture(folder.path());
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());

        // ShowResult opens the window through the program's modal call, and the fake records that
        // call once, for this window.
        QCOMPARE(fixture.messages.modals, QList<QDialog*>{&window});
        QCOMPARE(window.objectName(), "frmResult");
        QCOMPARE(window.windowTitle(), "Test Result");
        // The Sd labels repeat the score, grade and genuineness, so each value is checked in both
        // places. The two lblPerfect labels show the text of the grade B line, from the lower-case
        // key b. "Decent=enough" gives "Decent", so only the part before the second "=" is used.
        const std::pair<const char*, const char*> expected[] = {
            {"lblDate", "Today, March 14, 2026"},
            {"lblDuration", "10:00"},
            {"lblTotalQ", "20"},
            {"lblCor", "15"},
            {"lblWro", "2"},
            {"lblQSkipped", "3"},
            {"lblStreakHi", "7"},
            {"lblStreakLo", "-2"},
            {"lblHintFail", "4 times"},
            {"lblResetCount", "1 times"},
            {"lblCAPM", "3"},
            {"lblTimeOnRev", "4.2 secs."},
            {"lblScore", "75"},
            {"lblScoreSd", "75"},
            {"lblGrade", "B-"},
            {"lblGradeSd", "B-"},
            {"lblDispute", "90%"},
            {"lblDisputeSd", "90%"},
            {"lblPerfect0", "Decent"},
            {"lblPerfect1", "Decent"},
        };
        for (const auto& [name, text] : expected) {
            auto* label = window.findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QString(text));
        }
        // Start Over is the default button, which is why the Enter row of
        // leavesThroughTheQuizScreen expects StartOver.
        QVERIFY(window.findChild<QPushButton*>("cmdRestart")->isDefault());
        // Showing the result plays no sound through the fake.
        QVERIFY(fixture.sound.played.isEmpty());
    }

    // Every opening shows its own run in full, whatever an earlier one showed.
    void opensAgainAsItOpenedFirst() {
        Fixture fixture("/program");
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());
        // A snapshot of every control after the first run. It is compared again after the perfect
        // run and KnownRun are shown, so a label still holding the perfect run's value fails.
        const QStringList opening = ControlStates(window);
        ResultInputs perfect;
        perfect.QuestionCount = 4;
        perfect.Counters = {4, 0, 0, 4};
        // Four right out of four with a streak of four is expected to grade as A++.
        window.ShowResult(perfect);
        QCOMPARE(window.findChild<QLabel*>("lblGrade")->text(), QString("A++"));
        window.ShowResult(KnownRun());
        QCOMPARE(ControlStates(window), opening);
    }

    void savesTheReport_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<MsgResult>("replace");
        QTest::addColumn<bool>("written");
        // None is never enqueued: with no file already there, no question is asked.
        QTest::addRow("new file") << false << MsgResult::None << true;
        QTest::addRow("replace answered Yes") << true << MsgResult::Yes << true;
        QTest::addRow("replace answered No") << true << MsgResult::No << false;
    }
    void savesTheReport() {
        QFETCH(bool, exists);
        QFETCH(MsgResult, replace);
        QFETCH(bool, written);
        QTemporaryDir folder;
        const QString path = folder.filePath(ReportName);
        const QByteArray old = "an older report\r\n";
        if (exists)
            WriteFile(path, old);
        Fixture fixture(folder.path());
        if (exists)
            fixture.messages.answers.enqueue(replace);
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());

        QTest::mouseClick(window.findChild<QPushButton*>("cmdSaveText"), Qt::LeftButton);

        // When No is answered, the older report stays byte for byte.
        QCOMPARE(ReadBytes(path), written ? ExpectedReport() : old);
        QList<MessageRequest> shown = fixture.messages.shown;
        if (exists) {
            // The replace question comes before any confirmation, so it is taken off first and the
            // rest is checked as for a new file.
            const MessageRequest question = shown.takeFirst();
            QCOMPARE(question.text, "File already exists. Replace?");
            QCOMPARE(question.icon, MsgIcon::Question);
            QCOMPARE(question.buttons, MsgButtons::YesNo);
            QCOMPARE(question.title, "Save Log");
        }
        QCOMPARE(shown.size(), written ? 1 : 0);
        if (written) {
            QCOMPARE(shown[0].text, QString("Statistics report file has been created and saved to the folder "
                                            "\"%1\" under the name of \"%2\".")
                                        .arg(folder.path(), ReportName));
            QCOMPARE(shown[0].icon, MsgIcon::Information);
            QCOMPARE(shown[0].title, "Save Log");
        }
        // Whether the report was written or kept, the folder ends up holding only that one file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{ReportName}); // no temporary file left behind
    }

    void tellsAFailedSave() {
        QTemporaryDir folder;
        // The program folder does not exist, so writing the report into it fails.
        Fixture fixture(folder.filePath("no such folder"));
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());

        QTest::mouseClick(window.findChild<QPushButton*>("cmdSaveText"), Qt::LeftButton);

        QCOMPARE(fixture.messages.shown.size(), 1);
        const MessageRequest& error = fixture.messages.shown[0];
        // The error details follow a CRLF, and the last line is the system's text for the missing
        // folder.
        QCOMPARE(error.text,
                 "An error occured while executing the operation. Please report this to the author."
                 "\r\nError Description: 7 (ESR)\r\nNo such file or directory");
        QCOMPARE(error.icon, MsgIcon::Critical);
        QCOMPARE(error.title, "Error");
    }

    void explainsOnClick_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addRow("genuineness")
            << "lblDispute"
            << "This is how genuine you are in answering questions without the use of the Hints.";
        QTest::addRow("hinting and failed") << "lblHintFailCaption"
                                            << "Using the 'Hint' and still failing to answer correctly.";
    }
    void explainsOnClick() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QTemporaryDir folder;
        Fixture fixture(folder.path());
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());

        // Clicking a label, not a button, opens the explanation as a message with the question
        // icon.
        QTest::mouseClick(window.findChild<QLabel*>(label), Qt::LeftButton);

        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown[0].text, text);
        QCOMPARE(fixture.messages.shown[0].icon, MsgIcon::Question);
        QCOMPARE(fixture.messages.shown[0].title, "What's This?");
    }

    void leavesThroughTheQuizScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("Start Over") << "cmdRestart" << 0 << QStringList{"StartOver", "ResultClosed"};
        // An empty button name means the row sends a key instead of clicking.
        QTest::addRow("Enter") << "" << int(Qt::Key_Return) << QStringList{"StartOver", "ResultClosed"};
        QTest::addRow("Back to Main Menu")
            << "cmdBackMenu" << 0 << QStringList{"BackToMainMenu", "ResultClosed"};
        // Esc closes the window without a choice, so only ResultClosed runs.
        QTest::addRow("Esc") << "" << int(Qt::Key_Escape) << QStringList{"ResultClosed"};
    }
    void leavesThroughTheQuizScreen() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        QTemporaryDir folder;
        Fixture fixture(folder.path());
        frmResult window(fixture.program, fixture.actions, nullptr);
        window.ShowResult(KnownRun());
        window.show(); // the scripted ShowModal shows nothing
        // Waiting until the window is exposed lets the key click reach a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        if (button.isEmpty())
            QTest::keyClick(&window, Qt::Key(key));
        else
            QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);

        // In every row ResultClosed comes last, after the chosen action.
        QCOMPARE(fixture.actions.calls, calls);
        // Each way out hides the window.
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(tst_frmResult)
#include "tst_frmResult.moc"
