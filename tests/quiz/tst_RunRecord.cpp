// The attempt each quiz run leaves: scripted runs through the engine, with a settable clock and
// a fixed random sequence, against the records they must leave; and a seeded random walk of
// clicks over many runs against what every attempt must hold.
#include "ContentHash.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"
#include "ProgramSettings.h"
#include "QuizRun.h"
#include "RunFakes.h"

#include <QSet>
#include <QSysInfo>
#include <QTest>
#include <QTimeZone>
#include <random>

namespace {

// Item n of a run from its kind: 'M' multiple choice with B right, 'T' True/False with A the
// true statement, 'S' multiple choice with a static choice D, which is right.
QList<QuizItem> ItemsOf(const QString& kinds) {
    // Every item carries its number in its texts, so items of the same kind still differ in
    // content and in content hash. A letter other than M, T or S adds no item.
    QList<QuizItem> items;
    for (int n = 1; n <= kinds.size(); ++n) {
        const QString tag = QString::number(n);
        switch (kinds[n - 1].toLatin1()) {
        case 'M':
            // Four choices with the correct one given as 2, that is B.
            items.append(MakeItem("Q" + tag, {"a" + tag, "b" + tag, "c" + tag, "d" + tag}, 2));
            break;
        case 'T':
            // True/False items use only the first two choices; the empty C and D are unused slots,
            // and 1 marks A as the true statement.
            items.append(MakeItem("Q" + tag + " is [ans].", {"yes" + tag, "no" + tag, "", ""}, 1, {},
                                  QuizItem::TrueFalse));
            break;
        case 'S':
            // The "<static>" prefix marks choice D, which is also the correct one, as the slot
            // kept in place.
            items.append(MakeItem("Q" + tag, {"1", "2", "3", "<static>None of them"}, 4));
            break;
        }
    }
    return items;
}

// File name, title, taker and a time limit of 600 seconds, which attemptFigures reads back from
// the attempt.
const RunLabel Label{"science.mcv", "Science Basics", "Ada Lovelace", 600};

// "q2 i1 BCDA C wrong 5s later1 reviews2 slash randolute"; "-" for no slots shown, no answer.
QString Describe(const AnswerRecord& answer) {
    // Fields go position, item number, shown letters, chosen letter, right or wrong, and seconds.
    // The extra tags below are added only when non-zero, so most expected lines stay short.
    QString text = QString("q%1 i%2 %3 %4 %5 %6s")
                       .arg(answer.position)
                       .arg(answer.itemNumber)
                       .arg(answer.shownOrder.isEmpty() ? "-" : answer.shownOrder)
                       .arg(answer.chosen.isEmpty() ? "-" : answer.chosen)
                       .arg(answer.right ? "right" : "wrong")
                       .arg(answer.seconds);
    if (answer.laterCount > 0)
        text += QString(" later%1").arg(answer.laterCount);
    if (answer.reviewsOpened > 0)
        text += QString(" reviews%1").arg(answer.reviewsOpened);
    if (answer.slash)
        text += " slash";
    if (answer.randolute)
        text += " randolute";
    return text;
}

// A line for the attempt ("finished: 1 right, 1 wrong of 2, disputes 0"), then one per answer.
QStringList Describe(const QList<Attempt>& attempts) {
    QStringList lines;
    for (const Attempt& attempt : attempts) {
        QString head = QString("%1: %2 right, %3 wrong of %4, disputes %5")
                           .arg(AttemptEndName(attempt.end))
                           .arg(attempt.correct)
                           .arg(attempt.wrong)
                           .arg(attempt.questionCount)
                           .arg(attempt.disputes);
        // The lifeline counts appear only when one of them was used.
        if (attempt.slashUsed > 0 || attempt.randoluteUsed > 0)
            head += QString(", slash %1, randolute %2").arg(attempt.slashUsed).arg(attempt.randoluteUsed);
        // The review figure appears only when it is above zero.
        if (attempt.reviewSeconds > 0)
            head += QString(", reviews %1s").arg(attempt.reviewSeconds);
        lines << head;
        for (const AnswerRecord& answer : attempt.answers)
            lines << Describe(answer);
    }
    return lines;
}

// The run is built from the members declared above it. Members are initialised in declaration
// order, so moving `run` above them would hand it objects not yet constructed.
struct RecordBench {
    ProgramSettings settings;
    RecordingScreen screen;
    TimeRunsOutMessages messages;
    FakeClock clock;
    ScriptedRandom random;
    RecordingSink sink;
    QuizRun run{settings, screen, messages, clock, random};
    QList<QuizItem> items;
    int questions = 0;

    // A question count of 0 means one question per item.
    RecordBench(const QString& kinds, bool shuffleSlots, int questionCount = 0) : items(ItemsOf(kinds)) {
        settings.ShuffleSlots = shuffleSlots;
        // End Test is confirmed; every other box only tells.
        messages.onMessage = [](const MessageRequest& request) {
            // Only the End Test confirmation asks Yes/No, and it is always confirmed. Every other
            // message is dismissed with OK.
            return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
        };
        questions = questionCount > 0 ? questionCount : int(items.size());
        Start();
    }

    void Start() {
        // Passing the sink and the label makes the run leave an attempt; RandomQuestion then shows
        // the first question.
        run.Start(items, questions, &sink, Label);
        run.RandomQuestion(false, 0);
    }

    // One step of a script: "w3" waits 3 seconds, "s2" clicks slot B, "T" and "F" the True/False
    // labels, "end" confirms End Test; the rest name the run's buttons.
    void Do(const QString& step) {
        // "w" moves the fake clock on by whole seconds. "s" followed by one digit answers that
        // slot number, and "T" and "F" map to True/False labels 1 and 2.
        if (step.startsWith('w'))
            clock.now = clock.now.addSecs(step.mid(1).toInt());
        else if (step.size() == 2 && step.startsWith('s'))
            run.AnswerChoice(step.mid(1).toInt());
        else if (step == "T" || step == "F")
            run.AnswerTrueFalse(step == "T" ? 1 : 2);
        else if (step == "next")
            run.NextQuestion();
        else if (step == "later")
            run.Later();
        else if (step == "slash")
            run.Slash();
        else if (step == "randolute")
            run.Randolute();
        else if (step == "tray")
            run.ToggleReviewTray();
        else if (step == "end")
            run.EndTest();
        else if (step == "end, time runs out") {
            // The hook makes the time run out while the confirmation box is still open. It stays
            // set, so any later message box on this bench also fires TimeUp.
            messages.whileOpen = [this] { run.TimeUp(); };
            run.EndTest();
        } else if (step == "timeup")
            run.TimeUp();
        else if (step == "restart")
            run.RestartQuiz(false, 0);
        else if (step == "start")
            Start();
        else if (step == "leave")
            run.Leave();
        else
            qFatal("no step %s", qPrintable(step));
    }
};

} // namespace

class tst_RunRecord : public QObject {
    Q_OBJECT
private slots:
    void recordsWhatHappened_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");

        // With the random draws all 0 the run order stays and shuffled slots show B, C, D, A
        // (B, C, A and the static D); a True/False item shows its choice B as the statement.
        QTest::addRow("shuffled slots give the authored letters")
            << QString("MM") << true << QStringList{"w3", "s2", "w2", "next", "w4", "s1"}
            << QStringList{"finished: 1 right, 1 wrong of 2, disputes 0", "q1 i1 BCDA C wrong 5s",
                           "q2 i2 BCDA B right 4s"};
        // Without shuffling, an M item shows ABCD, but an S item shows only ABC, since its static
        // D is not listed among the shown letters. Picking D still records "D".
        QTest::addRow("slots in order, a static D answered")
            << QString("MS") << false << QStringList{"s4", "next", "w1", "s4"}
            << QStringList{"finished: 1 right, 1 wrong of 2, disputes 0", "q1 i1 ABCD D wrong 0s",
                           "q2 i2 ABC D right 1s"};
        // With shuffling, the three movable slots show BCA and the static D stays outside the
        // shown order.
        QTest::addRow("a static D with the other slots shuffled")
            << QString("SS") << true << QStringList{"s3", "next", "s4"}
            << QStringList{"finished: 1 right, 1 wrong of 2, disputes 0", "q1 i1 BCA A wrong 0s",
                           "q2 i2 BCA D right 0s"};
        // The statement shown is B, not the true A, so answering False is right and True is wrong.
        QTest::addRow("True/False, the statement drawn")
            << QString("TT") << true << QStringList{"F", "next", "T"}
            << QStringList{"finished: 1 right, 1 wrong of 2, disputes 0", "q1 i1 B F right 0s",
                           "q2 i2 B T wrong 0s"};
        // In order, the statement shown is A, the true one, so True is right.
        QTest::addRow("True/False, the statement in order")
            << QString("T") << false << QStringList{"w2", "T"}
            << QStringList{"finished: 1 right, 0 wrong of 1, disputes 0", "q1 i1 A T right 2s"};
        // Item 1 put off goes last; there Later shows it again. Its time adds up over the three
        // times it was on screen: 2 + 3 + 4 seconds.
        QTest::addRow("Later twice, then answered")
            << QString("MMM") << false
            << QStringList{"w2", "later", "w1", "s2", "w1", "next", "s2", "next", "w3", "later", "w4", "s2"}
            << QStringList{"finished: 3 right, 0 wrong of 3, disputes 0", "q1 i2 ABCD B right 2s",
                           "q2 i3 ABCD B right 0s", "q3 i1 ABCD B right 9s later2"};
        // Disputes count 1 for each slash and 2 for each randolute: 1 + 2 = 3.
        QTest::addRow("lifelines") << QString("MMM") << false
                                   << QStringList{"slash", "s2", "next", "randolute", "s1", "next", "s2"}
                                   << QStringList{
                                          "finished: 2 right, 1 wrong of 3, disputes 3, slash 1, randolute 1",
                                          "q1 i1 ABCD B right 0s slash", "q2 i2 ABCD A wrong 0s randolute",
                                          "q3 i3 ABCD B right 0s"};
        // On screen for 19 seconds, of which the tray was open 10 + 5; Next closes it.
        QTest::addRow("reviews apart from the time on the item")
            << QString("MM") << false
            << QStringList{"w2", "s1", "w1", "tray", "w10", "tray", "w1", "tray", "w5", "next", "w3", "s2"}
            << QStringList{"finished: 1 right, 1 wrong of 2, disputes 0, reviews 7.5s",
                           "q1 i1 ABCD A wrong 4s reviews2", "q2 i2 ABCD B right 3s"};
        // Time up records the item on screen as unanswered, keeping its 5 seconds. The later wait
        // and click change nothing, and the item never reached shows "-" for both slots and
        // answer.
        QTest::addRow("time up over an item on screen")
            << QString("MMM") << false << QStringList{"w1", "s2", "next", "w5", "timeup", "w9", "s2"}
            << QStringList{"time up: 1 right, 0 wrong of 3, disputes 0", "q1 i1 ABCD B right 1s",
                           "q2 i2 ABCD - wrong 5s", "q3 i3 - - wrong 0s"};
        // The opening counts, but the 4 seconds the tray was open at time up are in neither the
        // item's 1 second nor the attempt's review figure. Pressing the tray after the run is over
        // records nothing.
        QTest::addRow("time up with the review tray open")
            << QString("MM") << false << QStringList{"s1", "w1", "tray", "w4", "timeup", "w7", "tray"}
            << QStringList{"time up: 0 right, 1 wrong of 2, disputes 0", "q1 i1 ABCD A wrong 1s reviews1",
                           "q2 i2 - - wrong 0s"};
        // The first confirmed End Test ends the run, so the item's time stops at 2 seconds and the
        // second End Test records nothing.
        QTest::addRow("End Test while Next waits")
            << QString("MMM") << false << QStringList{"s1", "w2", "end", "w3", "end"}
            << QStringList{"ended early: 0 right, 1 wrong of 3, disputes 0", "q1 i1 ABCD A wrong 2s",
                           "q2 i2 - - wrong 0s", "q3 i3 - - wrong 0s"};
        // When time runs out during the confirmation, the attempt ends as time up, not as ended
        // early.
        QTest::addRow("the time runs out while End Test asks")
            << QString("MM") << false << QStringList{"w1", "end, time runs out"}
            << QStringList{"time up: 0 right, 0 wrong of 2, disputes 0", "q1 i1 ABCD - wrong 1s",
                           "q2 i2 - - wrong 0s"};
        // A restart closes the running attempt as unfinished and starts a new one. Its first item
        // counts only the 3 seconds after the restart.
        QTest::addRow("a restart leaves the run unfinished")
            << QString("MM") << false
            << QStringList{"w1", "s2", "next", "w2", "restart", "w3", "s2", "next", "s2"}
            << QStringList{"unfinished: 1 right, 0 wrong of 2, disputes 0",
                           "q1 i1 ABCD B right 1s",
                           "q2 i2 ABCD - wrong 2s",
                           "finished: 2 right, 0 wrong of 2, disputes 0",
                           "q1 i1 ABCD B right 3s",
                           "q2 i2 ABCD B right 0s"};
        // Each restart after a finished run opens a fresh attempt, and the final leave closes the
        // third one as unfinished.
        QTest::addRow("a restart after the end records nothing more")
            << QString("M") << false << QStringList{"s2", "restart", "w1", "s1", "restart", "leave"}
            << QStringList{"finished: 1 right, 0 wrong of 1, disputes 0",   "q1 i1 ABCD B right 0s",
                           "finished: 0 right, 1 wrong of 1, disputes 0",   "q1 i1 ABCD A wrong 1s",
                           "unfinished: 0 right, 0 wrong of 1, disputes 0", "q1 i1 ABCD - wrong 0s"};
        // A new Start over a running run closes it as unfinished, exactly as a restart does.
        QTest::addRow("a new start over a run going")
            << QString("MM") << false << QStringList{"s2", "w2", "start", "s2", "next", "s2"}
            << QStringList{"unfinished: 1 right, 0 wrong of 2, disputes 0",
                           "q1 i1 ABCD B right 2s",
                           "q2 i2 - - wrong 0s",
                           "finished: 2 right, 0 wrong of 2, disputes 0",
                           "q1 i1 ABCD B right 0s",
                           "q2 i2 ABCD B right 0s"};
        // Later moves item 1 to position 2 and keeps its 2 seconds; the second leave finds no run
        // going and adds nothing.
        QTest::addRow("leaving the screen, once")
            << QString("MM") << false << QStringList{"w2", "later", "leave", "leave"}
            << QStringList{"unfinished: 0 right, 0 wrong of 2, disputes 0", "q1 i2 ABCD - wrong 0s",
                           "q2 i1 ABCD - wrong 2s later1"};
    }
    void recordsWhatHappened() {
        QFETCH(QString, kinds);
        QFETCH(bool, shuffle);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        RecordBench bench(kinds, shuffle);

        for (const QString& step : steps)
            bench.Do(step);

        // Beyond the text, every answer's hash must match the content hash of the item its number
        // names.
        QCOMPARE(Describe(bench.sink.attempts), expected);
        for (const Attempt& attempt : bench.sink.attempts)
            for (const AnswerRecord& answer : attempt.answers)
                QCOMPARE(answer.itemHash, ItemContentHash(bench.items[answer.itemNumber - 1]));
    }

    // What the attempt tells besides its answers, as the result window reckons it.
    void attemptFigures() {
        // Five items but four questions, so the attempt holds four answers.
        RecordBench bench("MMMMM", false, 4);
        const QDateTime started = bench.clock.now;
        // The closing message stays open a while: that time is no part of the run.
        bench.messages.whileOpen = [&] { bench.clock.now = bench.clock.now.addSecs(20); };
        // Run time is 10 + 10 + 6 + 4 + 10 = 40 seconds. The 20 seconds the closing message stays
        // open come after the end and are not counted.
        for (const char* step : {"slash", "w10", "s2", "next", "w10", "s1", "tray", "w6", "tray", "next",
                                 "w4", "s2", "next", "w10", "s2"})
            bench.Do(step);

        QCOMPARE(bench.sink.attempts.size(), 1);
        const Attempt attempt = bench.sink.attempts.first();
        QVERIFY(!attempt.id.isNull());
        QCOMPARE(attempt.databaseFile, QString("science.mcv"));
        QCOMPARE(attempt.databaseTitle, QString("Science Basics"));
        QCOMPARE(attempt.taker, QString("Ada Lovelace"));
        QCOMPARE(attempt.machine, QSysInfo::machineHostName());
        QCOMPARE(attempt.versionHash, ItemsVersionHash(bench.items));
        QCOMPARE(attempt.started, started);
        QVERIFY(attempt.started.timeZone() == QTimeZone::utc());
        QCOMPARE(attempt.ended, started.addSecs(40));
        QVERIFY(attempt.ended.timeZone() == QTimeZone::utc());
        QCOMPARE(attempt.end, AttemptEnd::Finished);
        QCOMPARE(attempt.timeLimit, 600);
        QCOMPARE(attempt.questionCount, 4);
        QCOMPARE(attempt.answers.size(), 4);
        // Three of the four questions are right, which gives 75.
        QCOMPARE(attempt.score, 75);
        QCOMPARE(attempt.grade, QString("B-"));
        QCOMPARE(attempt.genuineness, 75);
        QCOMPARE(attempt.answersPerMinute, 4.5); // 3 right in 40 seconds
        // A single tray opening of 6 seconds gives 6.0.
        QCOMPARE(attempt.reviewSeconds, 6.0);

        // Each run is an attempt of its own; the review times of an earlier run are not this one's.
        bench.Do("restart");
        for (const char* step : {"s1", "tray", "w3", "tray", "leave"})
            bench.Do(step);
        QCOMPARE(bench.sink.attempts.size(), 2);
        QVERIFY(bench.sink.attempts[1].id != attempt.id);
        QCOMPARE(bench.sink.attempts[1].reviewSeconds, 3.0);
        QCOMPARE(bench.sink.attempts[1].answersPerMinute, 0.0);
        QCOMPARE(bench.sink.attempts[1].grade, QString("E"));
    }

    void runsWithoutSinkOrItemsAreNotRecorded() {
        RecordBench bench("MM", false);
        // The constructor already started a recorded run; this Start without a sink replaces it
        // and closes it as unfinished. That is the one attempt counted below.
        bench.run.Start(bench.items, 2); // as an item test starts: no sink
        bench.run.RandomQuestion(false, 0);
        bench.Do("s2");
        bench.Do("restart");
        bench.Do("leave");
        // A run started with no items leaves no attempt, even with a sink.
        bench.run.Start({}, 1, &bench.sink, Label);
        bench.Do("leave");
        // Only the run left by the first Start.
        QCOMPARE(bench.sink.attempts.size(), 1);
        QCOMPARE(bench.sink.attempts.first().end, AttemptEnd::Unfinished);
    }

    // Many runs of random clicks, waits, restarts and ends. Every run leaves exactly one attempt,
    // at the step that ends or leaves it, and each attempt agrees with itself and the items.
    void randomRunsAgainstModel() {
        const QString kinds = "MMTSMSTMMS";
        // A fixed seed makes the walk, and so any failure, repeat exactly.
        std::mt19937 draw(20260314);
        // Modulo keeps each pick between 0 and count - 1.
        const auto pick = [&](int count) { return int(draw() % unsigned(count)); };
        RecordBench bench(kinds, true);
        // Values spread over the range let the run-order and slot shuffles produce varied layouts
        // rather than only the lowest-draw one.
        bench.random.sequence = {0.71, 0.13, 0.55, 0.92, 0.37, 0.04, 0.66, 0.28, 0.83, 0.49, 0.19};
        // The constructor's Start counts as the first run begun.
        int runsBegun = 1;
        QSet<AttemptEnd> endsSeen;
        int reviewsSeen = 0;
        int latersSeen = 0;
        const QStringList steps{"s1",   "s2",     "s3",      "s4",        "T",    "F",
                                "next", "later",  "slash",   "randolute", "tray", "w",
                                "end",  "timeup", "restart", "start",     "leave"};

        for (int stepNumber = 0; stepNumber < 20000; ++stepNumber) {
            QString step = steps[pick(int(steps.size()))];
            if (step == "w")
                step += QString::number(pick(6));
            // A run is going when fewer attempts were recorded than runs begun.
            const bool going = bench.sink.attempts.size() < runsBegun;
            // Taken before the step, because a start changes `questions`. The count is capped by
            // the items, so asking for 12 questions of 10 items gives 10.
            const int count = std::min(bench.questions, int(bench.items.size()));
            if (step == "start") {
                // Between 1 and items + 2 questions, so some runs ask for more questions than
                // there are items and exercise the cap.
                bench.questions = 1 + pick(int(bench.items.size()) + 2);
                ++runsBegun;
            }
            if (step == "restart")
                ++runsBegun;
            const qsizetype before = bench.sink.attempts.size();
            bench.Do(step);
            const bool leaves = step == "restart" || step == "start" || step == "leave";
            // An attempt appears only if a run was going, and either the step left it or the step
            // ended it.
            const bool ends = going && (leaves || bench.run.RunIsOver());
            QCOMPARE(bench.sink.attempts.size(), before + (ends ? 1 : 0));
            if (!ends)
                continue;

            const Attempt& attempt = bench.sink.attempts.last();
            // Leaving steps give unfinished; otherwise the step that ended the run decides the
            // kind, and any other ending step means the last answer finished it.
            const AttemptEnd end = leaves             ? AttemptEnd::Unfinished
                                   : step == "end"    ? AttemptEnd::EndedEarly
                                   : step == "timeup" ? AttemptEnd::TimeUp
                                                      : AttemptEnd::Finished;
            QCOMPARE(attempt.end, end);
            endsSeen.insert(end);
            QCOMPARE(attempt.questionCount, count);
            QCOMPARE(attempt.answers.size(), count);
            // Each slash adds one dispute and each randolute two.
            QCOMPARE(attempt.disputes, attempt.slashUsed + 2 * attempt.randoluteUsed);
            int reached = 0;
            int right = 0;
            int reviews = 0;
            double seconds = 0;
            QSet<int> itemsSeen;
            for (int position = 1; position <= count; ++position) {
                const AnswerRecord& answer = attempt.answers[position - 1];
                QCOMPARE(answer.position, position);
                // No item may appear twice in one attempt.
                QVERIFY(!itemsSeen.contains(answer.itemNumber));
                itemsSeen.insert(answer.itemNumber);
                const QuizItem& item = bench.items[answer.itemNumber - 1];
                QCOMPARE(answer.itemHash, ItemContentHash(item));
                reviews += answer.reviewsOpened;
                latersSeen += answer.laterCount;
                seconds += answer.seconds;
                QVERIFY(answer.seconds >= 0);
                // Unreached answers must be wrong and are left out of the right and wrong counts.
                if (!answer.Reached()) {
                    QVERIFY(!answer.right);
                    continue;
                }
                ++reached;
                right += answer.right ? 1 : 0;
                const QString correct = ChoiceLetter(item.CorrectChoice);
                if (item.QuestionMode == QuizItem::TrueFalse) {
                    QVERIFY(answer.chosen == "T" || answer.chosen == "F");
                    // True is right exactly when the shown statement is the correct letter, and
                    // False is right exactly when it is not.
                    QCOMPARE(answer.right, (answer.chosen == "T") == (answer.shownOrder == correct));
                } else {
                    // S items leave their static D out of the shown letters, so they show 3
                    // letters instead of 4.
                    QCOMPARE(answer.shownOrder.size(), kinds[answer.itemNumber - 1] == 'S' ? 3 : 4);
                    QCOMPARE(answer.right, answer.chosen == correct);
                }
            }
            QCOMPARE(reached, attempt.correct + attempt.wrong);
            QCOMPARE(right, attempt.correct);
            reviewsSeen += reviews;
            // Some item is on screen from the start to the end: all of that time is the items'
            // unless the tray was open.
            const double runSeconds = attempt.started.msecsTo(attempt.ended) / 1000.0;
            if (reviews == 0)
                QCOMPARE(seconds, runSeconds);
            else
                QVERIFY(seconds <= runSeconds);
        }
        const qsizetype before = bench.sink.attempts.size();
        bench.Do("leave");
        // The closing leave ends any run still going, so each begun run has left exactly one
        // attempt.
        QCOMPARE(bench.sink.attempts.size(), runsBegun);
        QVERIFY(bench.sink.attempts.size() - before <= 1);
        // The walk went everywhere it should.
        QCOMPARE(endsSeen.size(), 4);
        QVERIFY(reviewsSeen > 0);
        QVERIFY(latersSeen > 0);
    }
};

QTEST_GUILESS_MAIN(tst_RunRecord)
#include "tst_RunRecord.moc"
