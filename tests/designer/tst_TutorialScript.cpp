// The tutorial's script and waits, driven by a scripted Designer view, scripted ticks and a fixed
// clock: what moves a step on, what keeps it waiting, and that quitting stops it anywhere.
#include "Fakes.h"
#include "TutorialScript.h"

#include <QSet>
#include <QTest>

namespace {
// Plays the author and the window: satisfies each wait the way a user would, and keeps the
// enabled controls as the window would after applying the changes.
struct Walker {
    // Declared before tutorial, which is constructed with it, so the clock already exists when the
    // Tutorial receives it.
    FakeClock clock;
    Tutorial tutorial{clock};
    TutorialView view;
    // Control names the window would have enabled, built only from the changes taken.
    QSet<QString> enabled;
    // Every action taken so far, in order; tests clear it to look at one stretch.
    QList<TutorialAction> actions;

    // Drains what the script queued and plays it onto enabled: DisableAll empties the set first,
    // then the enable list is added and the disable list removed, so a name in both lists ends
    // disabled.
    void Take() {
        const TutorialChanges changes = tutorial.TakeChanges();
        actions.append(changes.actions);
        if (changes.actions.contains(TutorialAction::DisableAll))
            enabled.clear();
        for (const QString& name : changes.enable)
            enabled.insert(name);
        for (const QString& name : changes.disable)
            enabled.remove(name);
    }
    // Each driver call is followed by Take, so changes never pile up across calls and enabled
    // follows the script's latest state.
    void Start() {
        tutorial.Start(view);
        Take();
    }
    void Tick() {
        tutorial.Tick(view);
        Take();
    }
    void Next() {
        tutorial.Next(view);
        Take();
    }
    // The clock moves one second at a time with a SecondsTick after each, so the script sees every
    // second instead of one jump.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            clock.now = clock.now.addSecs(1);
            tutorial.SecondsTick(view);
            Take();
        }
    }
    // Writes the field and then reports a key release, the way typing reaches the script from the
    // window.
    void Type(QString& field, const QString& text) {
        field = text;
        tutorial.KeyReleased();
    }
    // Moves the fake clock on, then looks once, as the check timer would.
    void Wait(int milliseconds) {
        clock.now = clock.now.addMSecs(milliseconds);
        Tick();
    }

    // Does what the waiting step asks for, or clicks Next.
    void Satisfy() {
        switch (tutorial.Waiting()) {
        case TutorialWait::EditModeEntered:
            // Edit mode counts as entered only when the script handled New Question itself or at
            // step 18; otherwise editMode is left as it was and the Tick finds the wait still
            // open. Take collects what NewQuestion queued before the Tick.
            if (tutorial.NewQuestion() == TutorialCommand::Handled || tutorial.TutorialStep() == 18)
                view.editMode = true;
            Take();
            Tick();
            break;
        case TutorialWait::QuestionFocused:
            view.focus = "txtQuestion";
            Tick();
            break;
        case TutorialWait::QuestionTyped:
            // Two seconds after the last key let the typing wait close.
            Type(view.questionText, "What is it?");
            Seconds(2);
            break;
        case TutorialWait::AnswerFocused:
            view.focus = "txtAns1";
            Tick();
            break;
        case TutorialWait::AnswersTyped:
            // All four fields are filled before a single key release.
            view.answers = {"a", "b", "c", "d"};
            tutorial.KeyReleased();
            Seconds(2);
            break;
        case TutorialWait::OrbLit:
            view.cIndex = 2;
            Tick();
            break;
        case TutorialWait::ReviewsFocused:
            view.focus = "txtReviews";
            Tick();
            break;
        case TutorialWait::ListHasEntry:
            view.listCount = 1;
            // A successful Add to List both adds the entry and leaves edit mode.
            view.editMode = false;
            Tick();
            break;
        case TutorialWait::MoreItems:
            view.listCount = 3;
            Tick();
            break;
        case TutorialWait::BoldOrSkip:
            tutorial.Skip(view);
            Take();
            break;
        case TutorialWait::ShuffleClicked:
            tutorial.ShuffleClicked(view);
            Take();
            break;
        case TutorialWait::Pause:
            // Two seconds of fake clock, then one Tick.
            Wait(2000);
            break;
        case TutorialWait::NextClicked:
        case TutorialWait::None:
            Next();
            break;
        }
    }
    // Walks on until the step is reached and has been entered (its first wait not yet met).
    void WalkTo(int step) {
        Start();
        // The guard bounds the walk: a script that stops moving on ends the loop and fails the
        // QCOMPARE instead of hanging the test.
        for (int guard = 0; guard < 200 && tutorial.TutorialStep() < step; ++guard)
            Satisfy();
        QCOMPARE(tutorial.TutorialStep(), step);
        Tick(); // a view wait is first looked at after its step's own changes
    }
};
} // namespace

class tst_TutorialScript : public QObject {
    Q_OBJECT
private slots:
    // Each row walks from the start to the step and reads the panel as the author would see it. In
    // these rows the view waits keep Next off, while pauses, plain text steps and step 24's
    // Shuffle wait leave it on.
    void walkingTheScript_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<TutorialWait>("waiting");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<QString>("messageStart");
        QTest::addRow("1") << 1 << "Beginner's Tutorial" << TutorialWait::None << true << "This step-by-step";
        QTest::addRow("2") << 2 << "Step 1 of 10" << TutorialWait::EditModeEntered << false << "To start out";
        QTest::addRow("3 keeps the title")
            << 3 << "Step 1 of 10" << TutorialWait::None << true << "OK. Now we";
        QTest::addRow("6") << 6 << "Step 2 of 10" << TutorialWait::QuestionFocused << false
                           << "Now let's start";
        QTest::addRow("7") << 7 << "Step 3 of 10" << TutorialWait::AnswerFocused << false << "Now let's add";
        QTest::addRow("8") << 8 << "Step 4 of 10" << TutorialWait::OrbLit << false << "Now we need";
        QTest::addRow("9 pauses") << 9 << "Step 5 of 10" << TutorialWait::Pause << true << "This next step";
        QTest::addRow("12") << 12 << "Step 7 of 10" << TutorialWait::ListHasEntry << false << "Now, press";
        QTest::addRow("14") << 14 << "Step 7 of 10" << TutorialWait::Pause << true << "If you wish";
        QTest::addRow("16") << 16 << "Step 8 of 10" << TutorialWait::Pause << true << "As you can see";
        QTest::addRow("18") << 18 << "Step 9 of 10" << TutorialWait::EditModeEntered << false << "OK, moving";
        QTest::addRow("19") << 19 << "Step 9 of 10" << TutorialWait::BoldOrSkip << false << "Now, let's make";
        QTest::addRow("22") << 22 << "Final Step" << TutorialWait::None << true << "For these specific";
        QTest::addRow("24") << 24 << "Final Step" << TutorialWait::ShuffleClicked << true << "Try clicking";
        QTest::addRow("29") << 29 << "Tutorial Complete" << TutorialWait::None << true << "From here";
    }
    void walkingTheScript() {
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(TutorialWait, waiting);
        QFETCH(bool, nextEnabled);
        QFETCH(QString, messageStart);
        Walker w;
        w.WalkTo(step);
        const TutorialScreen& screen = w.tutorial.Screen();
        QCOMPARE(screen.title, title);
        QCOMPARE(w.tutorial.Waiting(), waiting);
        QCOMPARE(screen.nextEnabled, nextEnabled);
        // On a mismatch the whole message is printed, so a changed text shows at once.
        QVERIFY2(screen.message.startsWith(messageStart), qPrintable(screen.message));
        QVERIFY(screen.panelShown);
        QVERIFY(w.tutorial.Active());
    }

    // Each expected set is the whole enabled set after the walk, not only the step's own changes;
    // step 1 shows that the start leaves nothing enabled.
    void enabledControls_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("enabled");
        QTest::addRow("1: nothing") << 1 << QStringList{};
        QTest::addRow("2: New Question only") << 2 << QStringList{"cmdAdd", "mnuAddNew", "mnuGlossary"};
        QTest::addRow("8: answers and orbs")
            << 8 << QStringList{"cmdAdd",         "mnuAddNew",     "mnuGlossary",    "cmdEdit",
                                "mnuEditQ",       "lblA_Title",    "lblAnsLabels1",  "lblAnsLabels2",
                                "lblAnsLabels3",  "lblAnsLabels4", "txtAns1",        "txtAns2",
                                "txtAns3",        "txtAns4",       "imgChoiceOrbs1", "imgChoiceOrbs2",
                                "imgChoiceOrbs3", "imgChoiceOrbs4"};
        QTest::addRow("26: the Tools menu")
            << 26 << QStringList{"mnuGlossary",   "lblAnsLabels1", "lblAnsLabels2", "lblAnsLabels3",
                                 "lblAnsLabels4", "txtAns1",       "txtAns2",       "txtAns3",
                                 "txtAns4",       "lblA_Title",    "lblQNum",       "imgNavi0",
                                 "imgNavi1",      "mnuTools",      "mnuShuffle",    "mnuShuffleSelected",
                                 "mnuShuffleAll"};
    }
    void enabledControls() {
        QFETCH(int, step);
        QFETCH(QStringList, enabled);
        Walker w;
        w.WalkTo(step);
        QCOMPARE(w.enabled, QSet<QString>(enabled.begin(), enabled.end()));
    }

    // The question typing wait needs at least four characters and then two seconds without typing,
    // counted only once the field has had focus. Example: "four, one second" gets one second after
    // each key and no more, so it still waits; "four, two seconds" gets one extra second and moves
    // on.
    void typingInTheQuestion_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pause");
        QTest::addColumn<bool>("movesOn");
        QTest::addRow("three characters") << true << "abc" << 5 << false;
        QTest::addRow("four, one second") << true << "abcd" << 1 << false;
        QTest::addRow("four, two seconds") << true << "abcd" << 2 << true;
        QTest::addRow("four, long pause") << true << "abcd" << 4 << true;
        QTest::addRow("field never focused") << false << "abcd" << 3 << false;
    }
    void typingInTheQuestion() {
        QFETCH(bool, focused);
        QFETCH(QString, typed);
        QFETCH(int, pause);
        QFETCH(bool, movesOn);
        Walker w;
        w.WalkTo(6);
        if (focused) {
            w.view.focus = "txtQuestion";
            w.Tick();
            // Focusing the field puts the frame out at once.
            QCOMPARE(w.tutorial.Screen().frame.mode, FrameMode::Off);
        }
        for (const QChar c : typed) {
            w.Type(w.view.questionText, w.view.questionText + c);
            w.Seconds(1);
        }
        // Each typed character already came with one second, so only pause - 1 more are added,
        // none for a pause of 1.
        w.Seconds(pause - 1);
        QCOMPARE(w.tutorial.Screen().nextEnabled, movesOn);
        QCOMPARE(w.tutorial.Screen().message.startsWith("Sweet!"), movesOn);
        // Holds even after the five idle seconds of the three-character row: the counter never
        // passes two.
        QCOMPARE(w.tutorial.TypingSeconds() <= 2, true);
    }

    void fillingTheAnswers_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("movesOn");
        // One empty field keeps the step waiting through five rounds of a key release and three
        // seconds.
        QTest::addRow("three fields") << QStringList{"a", "b", "", "d"} << false;
        QTest::addRow("four fields") << QStringList{"a", "b", "c", "d"} << true;
    }
    void fillingTheAnswers() {
        QFETCH(QStringList, answers);
        QFETCH(bool, movesOn);
        Walker w;
        w.WalkTo(7);
        w.view.focus = "txtAns2";
        w.Tick();
        for (int i = 0; i < 4; ++i)
            w.Type(w.view.answers[i], answers[i]);
        for (int round = 0; round < 5; ++round) {
            w.tutorial.KeyReleased();
            w.Seconds(3);
        }
        QCOMPARE(w.tutorial.Screen().nextEnabled, movesOn);
        QCOMPARE(w.tutorial.Waiting() == TutorialWait::None, movesOn);
    }

    void lightingAnOrbMovesOnAtOnce() {
        Walker w;
        w.WalkTo(8);
        // A Tick with the orb unchanged keeps the wait open.
        w.Tick();
        QCOMPARE(w.tutorial.Waiting(), TutorialWait::OrbLit);
        // Unlike typing, a lit orb needs no time to pass: the next Tick moves on.
        w.view.cIndex = 4;
        w.Tick();
        QVERIFY(w.tutorial.Screen().nextEnabled);
        QVERIFY(w.tutorial.Screen().message.startsWith("Terrific!"));
        QCOMPARE(w.tutorial.Screen().frame.mode, FrameMode::Off);
    }

    void failingAddToListKeepsWaiting() {
        Walker w;
        w.WalkTo(12);
        // The list is still empty, so the window may run Add to List its normal way.
        QVERIFY(w.tutorial.AddAllowed());
        QCOMPARE(w.tutorial.NewQuestion(), TutorialCommand::Normal);
        // Ten looks a tenth of a second apart: a whole second with no entry.
        for (int i = 0; i < 10; ++i)
            w.Wait(100); // Add to List refused: the list stays empty
        QCOMPARE(w.tutorial.Waiting(), TutorialWait::ListHasEntry);
        QVERIFY(!w.tutorial.Screen().nextEnabled);
        w.view.listCount = 1;
        w.Tick();
        QVERIFY(w.tutorial.Screen().message.startsWith("Tada!"));
        // After the first entry, adding is taken away, the panel moves and the list's clicks are
        // suppressed.
        QVERIFY(!w.tutorial.AddAllowed());
        QCOMPARE(w.tutorial.Screen().place, PanelPlace::RightMiddle);
        QVERIFY(w.actions.contains(TutorialAction::SuppressListClick));
    }

    // At step 15 the panel hides and a counter asks for more entries until there are three.
    // Example: 1 entry gives "at least 2 more", 2 give "just 1 more", and 3 hide the counter,
    // bring back the panel with step 8's title and switch the quit button off.
    void makeMoreCounter_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("counterShown");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("panelShown");
        QTest::addRow("one") << 1 << true << " Make at least 2 more items. " << false;
        QTest::addRow("two") << 2 << true << " Make just 1 more item. " << false;
        QTest::addRow("three") << 3 << false << "" << true;
    }
    void makeMoreCounter() {
        QFETCH(int, entries);
        QFETCH(bool, counterShown);
        QFETCH(QString, counter);
        QFETCH(bool, panelShown);
        Walker w;
        w.WalkTo(14);
        // One second into step 14's pause before its Next.
        w.Wait(1000);
        w.Next(); // the Next that step 14 waits for
        QCOMPARE(w.tutorial.TutorialStep(), 15);
        QVERIFY(!w.tutorial.Screen().panelShown);
        QVERIFY(w.tutorial.Screen().quitButtonEnabled);
        w.view.listCount = entries;
        w.Tick();
        const TutorialScreen& screen = w.tutorial.Screen();
        QCOMPARE(screen.makeMoreShown, counterShown);
        if (counterShown)
            QCOMPARE(screen.makeMore, counter);
        QCOMPARE(screen.panelShown, panelShown);
        QCOMPARE(screen.title, panelShown ? "Step 8 of 10" : "Step 7 of 10");
        QCOMPARE(screen.quitButtonEnabled, !panelShown);
    }

    void boldStep_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("movesOn");
        QTest::addRow("skip without bold") << "plain" << true << true;
        // "<B>bold</b>" counts although its two tags differ in case; an opening tag alone does
        // not.
        QTest::addRow("bold in any case") << "a <B>bold</b> word" << false << true;
        QTest::addRow("opening tag only") << "a <b>bold word" << false << false;
    }
    void boldStep() {
        QFETCH(QString, question);
        QFETCH(bool, skip);
        QFETCH(bool, movesOn);
        Walker w;
        w.WalkTo(19);
        // At step 19 Skip is offered, cmdQFormats1 is the shifted button and the whole question
        // has been selected.
        QVERIFY(w.tutorial.Screen().skipShown);
        QCOMPARE(w.tutorial.Screen().shiftedButton, "cmdQFormats1");
        QVERIFY(w.actions.contains(TutorialAction::SelectAllQuestion));
        // The text is set before the Tick that judges it; Skip, when used, comes first.
        w.view.questionText = question;
        if (skip) {
            w.tutorial.Skip(w.view);
            w.Take();
        }
        w.Tick();
        QCOMPARE(w.tutorial.TutorialStep(), movesOn ? 20 : 19);
        QCOMPARE(w.tutorial.Screen().skipShown, !movesOn);
        QCOMPARE(w.tutorial.Screen().shiftedButton, movesOn ? "" : "cmdQFormats1");
    }

    void quittingFromAWaitingStep_data() {
        QTest::addColumn<int>("step");
        // Every step that waits for something from the author.
        for (int step : {2, 6, 7, 8, 9, 10, 12, 14, 16, 18, 19, 24})
            QTest::addRow("%d", step) << step;
    }
    void quittingFromAWaitingStep() {
        QFETCH(int, step);
        Walker w;
        w.WalkTo(step);
        w.actions.clear();
        // Quit and Take leave EnableAll as the only action, the step back at 0 and the seconds
        // timer stopped.
        w.tutorial.Quit();
        w.Take();
        QVERIFY(!w.tutorial.Active());
        QCOMPARE(w.tutorial.TutorialStep(), 0);
        QCOMPARE(w.actions, QList<TutorialAction>{TutorialAction::EnableAll});
        QVERIFY(!w.tutorial.Screen().panelShown);
        QCOMPARE(w.tutorial.Screen().frame.mode, FrameMode::Off);
        QVERIFY(!w.tutorial.SecondsTimerRunning());
        // Whatever the author does afterwards, nothing of the script comes back.
        w.view = {3, true, "txtReviews", "<b>x</b>", {"a", "b", "c", "d"}, 1};
        // A wait, a Next, a key release and two seconds after the quit, with every wait
        // satisfiable.
        w.Wait(5000);
        w.Next();
        w.tutorial.KeyReleased();
        w.Seconds(2);
        QVERIFY(!w.tutorial.Active());
        // Still only the EnableAll from Quit.
        QVERIFY(w.actions.size() == 1);
        QCOMPARE(w.tutorial.NewQuestion(), TutorialCommand::Normal);
        QCOMPARE(w.tutorial.EditQuestion(), TutorialCommand::Normal);
    }

    void nextDuringAWait() {
        Walker w;
        w.WalkTo(10);
        QCOMPARE(w.tutorial.Waiting(), TutorialWait::ReviewsFocused);
        // Next gives up a view wait: step 11 follows without the reviews focused.
        w.Next(); // the reviews are optional
        QCOMPARE(w.tutorial.TutorialStep(), 11);
        QCOMPARE(w.tutorial.Screen().frame.mode, FrameMode::Off);
        w.Next();
        QCOMPARE(w.tutorial.Screen().frame.target, "cmdAdd");
        // Focusing the reviews after their step was skipped does not disturb step 12's blinking
        // frame.
        w.view.focus = "txtReviews"; // the given-up wait of step 10 stays given up
        w.Tick();
        QCOMPARE(w.tutorial.Screen().frame.mode, FrameMode::Blinking);
        QCOMPARE(w.tutorial.TutorialStep(), 12);
    }

    void nextDuringThePauseOfStep14() {
        Walker w;
        w.WalkTo(14);
        // Step 14's pause frames the quit button.
        QCOMPARE(w.tutorial.Screen().frame.target, "cmdWQuitTutorial");
        QVERIFY(w.tutorial.Screen().quitButtonShown);
        // Next during the pause goes straight to the counter's wait, with a steady frame on the
        // counter.
        w.Next();
        QCOMPARE(w.tutorial.Waiting(), TutorialWait::MoreItems);
        QVERIFY(w.tutorial.Screen().makeMoreShown);
        QCOMPARE(w.tutorial.Screen().frame, (TutorialFrame{FrameMode::Steady, "lblWMakeMore"}));
    }

    // What the window's New Question and Edit Question commands get back at each step; Handled
    // means the script has done the work and queued its changes.
    void commandsByStep_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<TutorialCommand>("newQuestion");
        QTest::addColumn<TutorialCommand>("editQuestion");
        QTest::addRow("2") << 2 << TutorialCommand::Handled << TutorialCommand::NotNeededNow;
        QTest::addRow("7") << 7 << TutorialCommand::Handled << TutorialCommand::NotNeededNow;
        QTest::addRow("12, adding allowed") << 12 << TutorialCommand::Normal << TutorialCommand::NotNeededNow;
        QTest::addRow("13") << 13 << TutorialCommand::Normal << TutorialCommand::NotNeededNow;
        QTest::addRow("16") << 16 << TutorialCommand::Normal << TutorialCommand::Normal;
        QTest::addRow("19, editing over") << 19 << TutorialCommand::Normal << TutorialCommand::Ignore;
    }
    void commandsByStep() {
        QFETCH(int, step);
        QFETCH(TutorialCommand, newQuestion);
        QFETCH(TutorialCommand, editQuestion);
        Walker w;
        w.WalkTo(step);
        QCOMPARE(w.tutorial.EditQuestion(), editQuestion);
        QCOMPARE(w.tutorial.NewQuestion(), newQuestion);
        if (newQuestion == TutorialCommand::Handled) {
            const TutorialChanges changes = w.tutorial.TakeChanges();
            // A handled New Question queues only ShowAddQuestionPart and enables cmdEdit with it.
            QCOMPARE(changes.actions, QList<TutorialAction>{TutorialAction::ShowAddQuestionPart});
            QVERIFY(changes.enable.contains("cmdEdit"));
        }
    }

    void newQuestionDoesNothingAfterTheFirstAdd() {
        Walker w;
        w.WalkTo(12);
        w.view.listCount = 1;
        w.Tick();
        QVERIFY(!w.tutorial.AddAllowed());
        // Once the first entry is in, New Question is ignored at step 12.
        QCOMPARE(w.tutorial.NewQuestion(), TutorialCommand::Ignore);
    }

    void finishing() {
        Walker w;
        w.WalkTo(29);
        // The last step labels Next "Finish" and hides the Quit link.
        QCOMPARE(w.tutorial.Screen().nextCaption, "Finish");
        QVERIFY(!w.tutorial.Screen().quitShown);
        w.actions.clear();
        // Finish gives back every control and then asks the window to finish the Designer, in that
        // order, and resets the panel for the next start.
        w.Next();
        QVERIFY(!w.tutorial.Active());
        QCOMPARE(w.tutorial.TutorialStep(), 0);
        QCOMPARE(w.actions,
                 (QList<TutorialAction>{TutorialAction::EnableAll, TutorialAction::FinishDesigner}));
        const TutorialScreen& screen = w.tutorial.Screen();
        QVERIFY(!screen.panelShown && !screen.quitButtonShown);
        QCOMPARE(screen.nextCaption, "Next");
        QVERIFY(screen.quitShown);
        QCOMPARE(screen.frame.mode, FrameMode::Off);
    }

    void openingTheShuffleMenu() {
        Walker w;
        w.WalkTo(25);
        // Called without Walker::Next so the step's changes are read here instead of being folded
        // into enabled.
        w.tutorial.Next(w.view);
        const TutorialChanges changes = w.tutorial.TakeChanges();
        // Moving on from step 25 opens the shuffle menu, enables its Shuffle All item and unlocks
        // the answers.
        QVERIFY(changes.openShuffleMenu);
        QVERIFY(changes.enable.contains("mnuShuffleAll"));
        QCOMPARE(changes.actions, QList<TutorialAction>{TutorialAction::UnlockAnswers});
    }
};

// Nothing here needs widgets, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_TutorialScript)
#include "tst_TutorialScript.moc"
