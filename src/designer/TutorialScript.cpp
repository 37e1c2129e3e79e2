/*
 * Holds the Beginner's Tutorial as a script of steps and the state machine that walks it. Each
 * step has a title, a message and a list of phases, and each phase is an effect plus a wait. Start
 * and every event (Next, Skip, Tick, SecondsTick, ShuffleClicked) call Proceed. Proceed applies
 * the current phase's effect once, checks its wait with Satisfied, and moves through phases and,
 * for goOn steps, into the next step. Effects build up in m_changes until TakeChanges hands them
 * over, and in m_screen. m_step and m_running differ only while step 14 waits out its tail under
 * TutorialStep 15.
 */
#include "TutorialScript.h"

#include "Clock.h"

#include <algorithm>
#include <optional>
#include <utility>

// One stretch of a script step, done before the step waits (or goes on).
struct TutorialEffect {
    // Appended in order to the pending actions by Apply, after any actions already waiting there.
    QList<TutorialAction> actions{};
    // Each name is moved out of the pending disable list by Request. The same holds the other way
    // for disable, and for show against hide.
    QStringList enable{};
    QStringList disable{};
    QStringList show{};
    QStringList hide{};
    // Left empty, the screen's frame stays as it is; FrameOff turns it off.
    std::optional<TutorialFrame> frame{};
    bool stopBlinking = false; // the frame stays where it is, shown
    // Each empty optional leaves its screen or tutorial field unchanged; only a held value
    // overwrites it.
    std::optional<PanelPlace> place{};
    std::optional<bool> panelShown{};
    QString title{};   // empty: unchanged
    QString message{}; // empty: unchanged
    std::optional<bool> nextEnabled{};
    std::optional<bool> skipShown{};
    std::optional<bool> quitShown{};
    QString nextCaption{}; // empty: unchanged
    std::optional<bool> quitButtonShown{};
    std::optional<bool> quitButtonEnabled{};
    std::optional<bool> makeMoreShown{};
    // An empty string clears the moved-aside button; an empty optional keeps it.
    std::optional<QString> shiftedButton{};
    std::optional<bool> addAllowed{};
    std::optional<bool> editAllowed{};
    // ORed into the pending changes, so once set it stays set until TakeChanges.
    bool focusPanel = false;
    // Only starts the seconds counter; it does not reset TypingSeconds, which KeyReleased does.
    bool startSeconds = false;
    // Resets the Skip flag so an earlier Skip click cannot satisfy a later BoldOrSkip wait.
    bool clearSkip = false;
    bool openShuffleMenu = false;
};

namespace {
// The effect is applied once, when the phase is entered; the wait is then checked on this and
// later calls.
struct Phase {
    TutorialEffect effect{};
    // None lets the phase pass in the same call that enters it.
    TutorialWait wait = TutorialWait::None;
    // Read only for a Pause wait, as milliseconds added to the clock on entry.
    int pauseMilliseconds = 0;
};

// A step with no phases only changes the title and message, then stays until Next.
struct ScriptStep {
    QString title{}; // empty: the title of the step before
    QString message{};
    QList<Phase> phases{};
    // Without goOn, a finished step sits until Next even when its last phase has passed.
    bool goOn = false; // runs the next step as soon as its phases are done
};

// Numbered("txtAns") gives txtAns1 to txtAns4; Numbered("cmdQFormats", 1, 5) gives five names. If
// first is past last, the list is empty.
QStringList Numbered(const QString& name, int first = 1, int last = 4) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(name + QString::number(i));
    return names;
}

TutorialFrame Blink(const QString& target, qint32 colour = TaskFrameColor) {
    return {FrameMode::Blinking, target, colour, false};
}

// Column frames outline target and its siblings 2 to 4; ScriptControlNames finds them by chopping
// the last character of target.
TutorialFrame BlinkColumn(const QString& target) {
    return {FrameMode::Blinking, target, TaskFrameColor, true};
}

// Mode Off with an empty target; assigning it through an effect's frame turns the outline off.
const TutorialFrame FrameOff{};

const QStringList NewQuestion{"cmdAdd", "mnuAddNew"};
const QStringList EditQuestion{"cmdEdit", "mnuEditQ"};
const QStringList DeleteQuestion{"cmdDelete", "mnuDeleteQ"};
const QStringList ConfirmChanges{"cmdConfirmChanges", "mnuConfirm"};
// Namespace-scope constants built at start-up; Script below reads them, and they are defined
// before it in this file, so they are ready in time.
const QStringList AnswerFields = Numbered("txtAns");
const QStringList AnswerLabels = Numbered("lblAnsLabels");
const QStringList Orbs = Numbered("imgChoiceOrbs");
// The names the state machine uses beside the script's steps.
const QString QuestionField = QStringLiteral("txtQuestion");
const QString ReviewsField = QStringLiteral("txtReviews");
const QStringList TestItemButton{"cmdTestItem"};
// Start hides only the test button; Quit and Finish show the test button and the question number
// again.
const QStringList ShownAfterwards = TestItemButton + QStringList{"lblQNum"};
// Enabled by NewQuestion while adding is not yet allowed, and listed in ScriptControlNames as
// switched names.
const QStringList AddQuestionPart{"lblQ_Title", "cmdEdit", "mnuEditQ"};

// Step n of the tutorial is Script[n - 1], so the order of the entries is the step numbering that
// LastStep, QuietStep and the step checks in NewQuestion and EditQuestion rely on.
QList<ScriptStep> BuildScript() {
    return {
        // 1
        {"Beginner's Tutorial",
         "This step-by-step Beginner's Tutorial will guide you through the making of your first question "
         "item and learn you more about the other features. Click <color=128>Next</color> to continue.",
         {}},
        // 2
        {"Step 1 of 10",
         "To start out with, click on the New Question button, or alternatively, the menu "
         "<u>G</u>lossary > Add New Question, to switch to this mode.",
         {{{.enable = {"cmdAdd", "mnuGlossary", "mnuAddNew"},
            .frame = Blink("cmdAdd"),
            .place = PanelPlace::Centre,
            .nextEnabled = false},
           TutorialWait::EditModeEntered},
          {{.actions = {TutorialAction::ShowEditTools},
            .show = {"lblQCharCount", "lblCharCount"},
            .frame = FrameOff,
            .nextEnabled = true}}},
         true},
        // 3
        {"", "OK. Now we are in the <color=128>Add Mode</color>.\r\n\r\nClick Next to continue.", {}},
        // 4
        {"",
         "Notice the button's caption has changed to <color=128>Add to List</color> and also the "
         "<color=128>Cancel Adding</color> button has become available.\r\nClick Next to continue.",
         {}},
        // 5
        {"",
         "OK, you know what, from this step on, you should just click on the <b>Next</b> link whenever it "
         "becomes available, alright?\r\nNow, please click on... Uh.. nevermind.",
         {}},
        // 6
        {"Step 2 of 10",
         "Now let's start adding a question to your quiz by filling up the Question textbox.\r\nFor this "
         "tutorial's sake, anything will do, but make it at least <u>4</u> characters long. Do it now.",
         {{{.enable = {"txtQuestion", "lblQ_Title"},
            .show = {"txtQuestion", "lblQ_Title"},
            .frame = Blink("txtQuestion"),
            .place = PanelPlace::TopLeft,
            .nextEnabled = false},
           TutorialWait::QuestionFocused},
          {{.frame = FrameOff}, TutorialWait::QuestionTyped},
          {{.message = "Sweet! We will try the other functions later as we progress. For now, click Next to "
                       "continue to the next step.",
            .nextEnabled = true,
            .focusPanel = true}}}},
        // 7
        {"Step 3 of 10",
         "Now let's add some Answer Choices for the question. Try to get all four of them filled out.",
         {{{.actions = {TutorialAction::AnswersEditable},
            .enable = QStringList{"lblA_Title"} + AnswerLabels + AnswerFields,
            .disable = {"txtQuestion", "lblQ_Title", "lblQCharCount"},
            .frame = BlinkColumn("txtAns1"),
            .nextEnabled = false},
           TutorialWait::AnswerFocused},
          {{.frame = FrameOff, .startSeconds = true}, TutorialWait::AnswersTyped},
          {{.message = "Excellent job! These four choices slots will always get shuffled, by default, each "
                       "time the quiz starts.",
            .nextEnabled = true}}}},
        // 8
        {"Step 4 of 10",
         "Now we need to assign the <color=128>Correct Answer</color> for the question. Click on one of the "
         "4 "
         "orbs to switch it on.\r\nGreen indicates that it is the Correct Answer.",
         {{{.enable = Orbs, .frame = BlinkColumn("imgChoiceOrbs1"), .nextEnabled = false, .focusPanel = true},
           TutorialWait::OrbLit},
          {{.frame = FrameOff,
            .message = "Terrific! Remember, you can still change the correct answer position or text at "
                       "anytime.",
            .nextEnabled = true}}}},
        // 9
        {"Step 5 of 10",
         "This next step is optional: Adding <color=128>Reviews</color> to your question items. It will only "
         "be viewable to your quiz-takers as they have clicked on the wrong answer.",
         {{{.enable = {"lblR_Title", "lblCharCount"},
            .disable = AnswerFields + Orbs + QStringList{"lblA_Title"},
            .show = {"txtReviews"},
            .hide = {"picViewMode"},
            .frame = Blink("txtReviews", ReviewsFrameColor),
            .place = PanelPlace::AboveMiddle},
           TutorialWait::Pause,
           2000},
          {{.stopBlinking = true}}}},
        // 10
        {"",
         "Depending on your purpose, you may provide them with some explanations on the subject,\r\nor you "
         "can just leave it blank. Type something down, and/or click Next to continue.",
         {{{.enable = {"txtReviews"}}, TutorialWait::ReviewsFocused}, {{.frame = FrameOff}}}},
        // 11
        {"Step 6 of 10",
         "Alright! We're almost ready with the first question item.",
         {{{.disable = {"txtReviews"}, .frame = FrameOff, .focusPanel = true}}}},
        // 12
        {"Step 7 of 10",
         "Now, press the <color=128>Add to List</color> button to add the first item right up to your list. "
         "Yes, press it!",
         {{{.actions = {TutorialAction::AddingKind},
            .enable = {"lstQuestion"},
            .frame = Blink("cmdAdd"),
            .nextEnabled = false,
            .addAllowed = true},
           TutorialWait::ListHasEntry},
          {{.actions = {TutorialAction::SuppressListClick},
            .enable = {"lblQNum"},
            .disable =
                QStringList{"lblR_Title", "lblCharCount"} + NewQuestion + EditQuestion + DeleteQuestion,
            .show = {"picViewMode", "lblReviews"},
            .frame = FrameOff,
            .place = PanelPlace::RightMiddle,
            .message = "Tada!\r\nBut wait, I've still got some useful tips for you.\r\nAfter all, you can't "
                       "possibly start a quiz with only one question item, right?",
            .nextEnabled = true,
            .addAllowed = false}}}},
        // 13
        {"",
         "So now let's make <b>at least 2</b> more random items to add to the list.\r\n\r\nI'll be right "
         "back "
         "as soon as you're done.",
         {}},
        // 14
        {"",
         "If you wish to quit the tutorial, you can press the <color=128>Quit Tutorial</color> button above "
         "the Question Listbox at anytime.",
         {{{.frame = Blink("cmdWQuitTutorial"), .quitButtonShown = true}, TutorialWait::Pause, 1000},
          {{.frame = FrameOff}, TutorialWait::NextClicked},
          // The author makes more items with the Designer's own commands; the orbs stay as the
          // modes leave them, so that the new items can have their correct answers.
          {{.actions = {TutorialAction::AllowListClick, TutorialAction::EmptyReviewTitle},
            .enable = QStringList{"lblQ_Title", "lblA_Title", "lblR_Title", "imgNavi0", "imgNavi1",
                                  "txtQuestion", "txtReviews"} +
                      AnswerFields + NewQuestion + EditQuestion + DeleteQuestion,
            .hide = {"lblQNum", "txtQuestion", "txtReviews"},
            .frame = TutorialFrame{FrameMode::Steady, "lblWMakeMore"},
            .panelShown = false,
            .quitButtonEnabled = true,
            .makeMoreShown = true,
            .addAllowed = true},
           TutorialWait::MoreItems},
          {{.disable = {"lstQuestion"},
            .show = {"lblQNum"},
            .frame = FrameOff,
            .place = PanelPlace::AboveMiddle,
            .panelShown = true,
            .title = "Step 8 of 10",
            .message =
                "Well done!\r\nNow, before actually testing the quiz, let me show you some more things.",
            .quitButtonEnabled = false,
            .makeMoreShown = false}}}},
        // 15: the Next click that step 14 waits for
        {"", "", {}},
        // 16
        {"",
         "As you can see on the right hand side of the Question List, that is how it looks like in the quiz "
         "or in this Preview Mode.",
         {{{.disable = NewQuestion + EditQuestion + DeleteQuestion + AnswerFields + Orbs +
                       QStringList{"lblA_Title", "lblR_Title", "txtReviews"},
            .frame = Blink("shpQBorder"),
            .place = PanelPlace::LeftOfList,
            .focusPanel = true},
           TutorialWait::Pause,
           1000},
          {{.stopBlinking = true}}}},
        // 17
        {"",
         "All your actual formatting (bold, italic, etc.) can only be previewed here since "
         "<color=128>MC Veltrom</color> doesn't currently support the WYSIWYG kind of text editor.",
         {}},
        // 18
        {"Step 9 of 10",
         "OK, moving on. Now let's try some simple features it has to offer. Enter the <color=128>Edit "
         "Mode</color> to re-enable the text editing.",
         {{{.enable = EditQuestion,
            .disable = {"lstQuestion"},
            .frame = Blink("cmdEdit"),
            .nextEnabled = false},
           TutorialWait::EditModeEntered},
          {{.disable = ConfirmChanges + NewQuestion,
            .frame = FrameOff,
            .nextEnabled = true,
            .editAllowed = false,
            .focusPanel = true}}},
         true},
        // 19
        {"",
         "Now, let's make some parts of the question text <b>bold-faced</b>.\r\nTry it out or click "
         "<color=128>Skip</color> to go to the next step.",
         {{{.actions = {TutorialAction::SelectAllQuestion},
            .enable = {"cmdQFormats1"},
            .frame = Blink("cmdQFormats1"),
            .nextEnabled = false,
            .skipShown = true,
            .shiftedButton = "cmdQFormats1"},
           TutorialWait::BoldOrSkip},
          {{.frame = FrameOff,
            .nextEnabled = true,
            .skipShown = false,
            .shiftedButton = "",
            .clearSkip = true}}},
         true},
        // 20
        {"",
         "Nice! By the way, that's what I meant by \"actual view\". The bold formatting only works outside "
         "of "
         "the Edit Mode.",
         {{{.disable = Numbered("cmdQFormats", 1, 5) + ConfirmChanges + EditQuestion +
                       QStringList{"lblQ_Title", "lblQCharCount", "txtQuestion"},
            .focusPanel = true}}}},
        // 21
        {"",
         "Now for the last step in the tutorial, let's get back to the Answer Choices texts once again.",
         {{{.actions = {TutorialAction::AnswersLocked},
            .enable = AnswerFields + AnswerLabels + QStringList{"lblA_Title"},
            .disable = Orbs}}}},
        // 22: the doubled brackets show as single ones
        {"Final Step",
         "For these specific text fields though, the text-formating won't exactly work, but for some "
         "particular taggings, like \"<<ans=#>>\" and \"<<static>>\" tags.",
         {}},
        // 23
        {"",
         "You can easily swap between Answer Choices slots either individually or all in one "
         "go.\r\n\r\nLet's "
         "find out how.",
         {}},
        // 24
        {"",
         "Try clicking on the <color=128>Shuffle</color> button and see what happens. Give it a try or two, "
         "then click Next when you're happy.",
         {{{.enable = {"cmdToobarButtons1"},
            .frame = Blink("cmdToobarButtons1"),
            .shiftedButton = "cmdToobarButtons1"},
           TutorialWait::ShuffleClicked},
          {{.nextEnabled = true}}}},
        // 25
        {"",
         "What that button does is it fetches 3 random Answer Choices from within the active database, and "
         "why 3? Because the fourth one is the Correct Answer.",
         {{{.disable = {"cmdToobarButtons1"}, .frame = FrameOff, .shiftedButton = ""}}}},
        // 26
        {"",
         "However, if you want shuffle <b>all</b> Answer Choices in one go, here's what you'll need to do: "
         "Pull down the <color=128>Tools</color> menu, then select <color=128>Shuffle Answer "
         "Choices</color>, "
         "then All.",
         {{{.actions = {TutorialAction::UnlockAnswers},
            .enable = {"mnuTools", "mnuShuffle", "mnuShuffleSelected", "mnuShuffleAll"},
            .openShuffleMenu = true}}}},
        // 27
        {"",
         "Well, that pretty much sums up everything in the tutorial. But remember, you can only do this on "
         "the "
         "<color=128>Edit Mode</color>.",
         {{{.disable = {"mnuTools"}}}}},
        // 28
        {"Tutorial Complete",
         "Congratulations, you've just learned the fundamentals of adding question items!",
         {{{.disable = AnswerFields + AnswerLabels, .place = PanelPlace::AboveMiddle}}}},
        // 29
        {"",
         "From here, you can now save the <color=128>MCV</color> database and run the quiz from the Main "
         "Menu "
         "as it gets added to the list!",
         {{{.quitShown = false, .nextCaption = "Finish"}}}},
        // 30: finishing
        {"", "", {}},
    };
}

// Built once at start-up and never changed; every index into it is m_running - 1.
const QList<ScriptStep> Script = BuildScript();
// A Next that would reach this step calls Finish instead of running it.
constexpr qint16 LastStep = 30;
// Next does not run this step, so m_running stays 14 and step 14's NextClicked phase sees m_step
// reach 15 and goes on.
constexpr qint16 QuietStep = 15; // no body of its own

// True for waits that read the view. Proceed does not check these in the call that enters the
// phase, because that phase's effects have not reached the window yet. The other waits read the
// tutorial's own state or the clock.
bool WaitsOnView(TutorialWait wait) {
    return wait != TutorialWait::None && wait != TutorialWait::Pause && wait != TutorialWait::NextClicked &&
           wait != TutorialWait::ShuffleClicked && wait != TutorialWait::BoldOrSkip;
}

// Keeps a name in only one list of each pair, with the later request winning. For example, with
// disable {"a"} and a request to enable {"a", "a"}, disable becomes empty and enable holds "a"
// once.
void Request(QStringList& wanted, QStringList& opposite, const QStringList& names) {
    for (const QString& name : names) {
        opposite.removeAll(name);
        if (!wanted.contains(name))
            wanted.append(name);
    }
}
} // namespace

// Walks every phase of every step, plus the fixed names used outside the script, and returns them
// with duplicates removed.
TutorialControlNames ScriptControlNames() {
    TutorialControlNames names;
    names.switched = AddQuestionPart;
    names.widgets = ShownAfterwards + AnswerFields + QStringList{QuestionField, ReviewsField};
    for (const ScriptStep& step : Script)
        for (const Phase& phase : step.phases) {
            const TutorialEffect& effect = phase.effect;
            names.switched += effect.enable + effect.disable;
            names.widgets += effect.show + effect.hide;
            // Frames that turn the outline off carry an empty target, so they are skipped.
            if (effect.frame && effect.frame->mode != FrameMode::Off) {
                names.widgets.append(effect.frame->target);
                // For example, target "txtAns1" gives "txtAns" and adds txtAns2 to txtAns4.
                if (effect.frame->column)
                    names.widgets += Numbered(effect.frame->target.chopped(1), 2, 4);
            }
            // An empty name only clears the moved-aside button and names no control.
            if (effect.shiftedButton && !effect.shiftedButton->isEmpty())
                names.widgets.append(*effect.shiftedButton);
        }
    names.switched.removeDuplicates();
    names.widgets.removeDuplicates();
    return names;
}

Tutorial::Tutorial(const Clock& clock) : m_clock(clock) {}

// m_running is 0 before Start, after Quit and after Finish. Once m_phase has passed the last
// phase, the step waits for nothing but Next.
TutorialWait Tutorial::Waiting() const {
    if (!m_active || m_running == 0)
        return TutorialWait::None;
    const QList<Phase>& phases = Script[m_running - 1].phases;
    return m_phase < phases.size() ? phases[m_phase].wait : TutorialWait::None;
}

// Leaves default, empty changes behind, so each change reaches the window once.
TutorialChanges Tutorial::TakeChanges() {
    return std::exchange(m_changes, {});
}

// The clearing actions are queued before RunStep and Proceed, so they come ahead of anything step
// 1 asks for. Every state flag is reset because Quit and Finish leave some of them, such as
// m_editAllowed and m_skip, as they were.
void Tutorial::Start(const TutorialView& view) {
    m_changes.actions.append({TutorialAction::ClearDesigner, TutorialAction::DisableAll});
    Request(m_changes.hide, m_changes.show, TestItemButton);
    m_screen = {};
    m_screen.panelShown = true;
    m_active = true;
    m_addAllowed = false;
    m_editAllowed = true;
    m_skip = false;
    m_shuffleClicked = false;
    m_typingSeconds = 0;
    m_secondsRunning = false;
    m_step = 0;
    m_running = 0;
    RunStep(1);
    Proceed(view);
}

void Tutorial::Next(const TutorialView& view) {
    // The panel is hidden while step 14 waits for more items, so Next is ignored there until the
    // author adds them.
    if (!m_active || !m_screen.panelShown || !m_screen.nextEnabled)
        return;
    TutorialWait wait = Waiting();
    if (wait == TutorialWait::Pause) {
        // Zero is below any epoch time, so Satisfied passes the pause and Proceed goes on into the
        // next phase before the wait is read again.
        m_pauseEnd = 0;
        Proceed(view);
        wait = Waiting();
    }
    // Anything else the step still waits for is given up: the author has moved on.
    if (wait != TutorialWait::None && wait != TutorialWait::NextClicked)
        m_phase = Script[m_running - 1].phases.size();
    // The cap keeps m_step at LastStep; going from 29 to 30 finishes instead of indexing step 30.
    m_step = qMin<qint16>(m_step + 1, LastStep);
    if (m_step == LastStep) {
        Finish();
        return;
    }
    if (m_step != QuietStep)
        RunStep(m_step);
    Proceed(view);
}

void Tutorial::Skip(const TutorialView& view) {
    if (!m_active || !m_screen.skipShown)
        return;
    // The flag stays set until an effect with clearSkip resets it or Start runs.
    m_skip = true;
    Proceed(view);
}

void Tutorial::Tick(const TutorialView& view) {
    if (m_active)
        Proceed(view);
}

// Counts 0, 1, 2 on three ticks after a key release. The Proceed on the tick that reaches 2 is the
// only one in which the typed waits, which need exactly 2, can pass; the next tick resets to 0 and
// stops.
void Tutorial::SecondsTick(const TutorialView& view) {
    if (!m_active || !m_secondsRunning)
        return;
    if (m_typingSeconds > 1) {
        m_typingSeconds = 0;
        m_secondsRunning = false;
    } else {
        ++m_typingSeconds;
    }
    Proceed(view);
}

// Does not call Proceed: the typed waits only pass on a seconds tick, two ticks after the last key
// release.
void Tutorial::KeyReleased() {
    if (!m_active)
        return;
    m_typingSeconds = 0;
    m_secondsRunning = true;
}

void Tutorial::ShuffleClicked(const TutorialView& view) {
    if (!m_active)
        return;
    // Proceed clears this flag whenever a phase is entered, so only a click made after step 24's
    // wait began satisfies it.
    m_shuffleClicked = true;
    Proceed(view);
}

void Tutorial::Quit() {
    if (!m_active)
        return;
    m_active = false;
    m_step = 0;
    m_running = 0;
    m_secondsRunning = false;
    m_addAllowed = false;
    // Discards any changes not yet taken, so the window gets only the re-enabling and the shown
    // controls.
    m_changes = {};
    m_changes.actions.append(TutorialAction::EnableAll);
    Request(m_changes.show, m_changes.hide, ShownAfterwards);
    m_screen = {};
}

// Inactive, adding allowed, or step 13 on gives Normal. Step 12 with adding not allowed is
// ignored. Steps 1 to 11 are handled here, for example step 2 returns Handled and queues the
// question part of the add mode.
TutorialCommand Tutorial::NewQuestion() {
    if (!m_active || m_addAllowed || m_step >= 13)
        return TutorialCommand::Normal;
    if (m_step >= 12)
        return TutorialCommand::Ignore;
    m_changes.actions.append(TutorialAction::ShowAddQuestionPart);
    Request(m_changes.enable, m_changes.disable, AddQuestionPart);
    m_changes.focusPanel = true;
    return TutorialCommand::Handled;
}

// Checks run in order. Once step 18's second phase turns editing off, every later Edit is ignored.
// Before step 19, Edit is refused while the Quit Tutorial button is neither shown nor enabled,
// which holds before step 14 shows it.
TutorialCommand Tutorial::EditQuestion() const {
    if (!m_active)
        return TutorialCommand::Normal;
    if (!m_editAllowed)
        return TutorialCommand::Ignore;
    if (m_step < 19 && !m_screen.quitButtonShown && !m_screen.quitButtonEnabled)
        return TutorialCommand::NotNeededNow;
    return TutorialCommand::Normal;
}

// Does not apply any effect; Proceed enters phase 0. An empty title keeps the previous one, so
// steps 3 to 5 still read "Step 1 of 10".
void Tutorial::RunStep(qint16 step) {
    m_step = step;
    m_running = step;
    m_phase = 0;
    m_entered = false;
    const ScriptStep& data = Script[step - 1];
    if (!data.title.isEmpty())
        m_screen.title = data.title;
    if (!data.message.isEmpty())
        m_screen.message = data.message;
}

void Tutorial::Proceed(const TutorialView& view) {
    // Effects of this call reach the window only afterwards, so a wait on the view is first
    // checked on the next call.
    bool fresh = false;
    // Loops so that phases whose waits already hold, and goOn steps, run in one call. It stops at
    // the first wait that does not hold yet.
    while (m_active && m_running > 0) {
        const ScriptStep& step = Script[m_running - 1];
        if (m_phase >= step.phases.size())
            return;
        const Phase& phase = step.phases[m_phase];
        // m_entered stops the effect from being applied again when later calls find the same phase
        // still waiting.
        if (!m_entered) {
            m_entered = true;
            Apply(phase.effect);
            m_shuffleClicked = false;
            if (phase.wait == TutorialWait::Pause)
                m_pauseEnd = m_clock.EpochMilliseconds() + phase.pauseMilliseconds;
            // For example, entering step 2's first phase sets fresh, so Proceed returns even if
            // edit mode were already on. A later Tick with editMode passes the wait, enters the
            // phase with wait None, and goOn runs step 3.
            fresh = WaitsOnView(phase.wait);
        }
        // Refreshed on every call while waiting, so the hint changes to one more item once the
        // list holds exactly 2.
        if (phase.wait == TutorialWait::MoreItems)
            m_screen.makeMore = view.listCount == 2 ? MakeOneMoreText : MakeMoreText;
        if (fresh || !Satisfied(phase.wait, view))
            return;
        ++m_phase;
        m_entered = false;
        // goOn takes effect only after the step's last phase has passed.
        if (m_phase == step.phases.size() && step.goOn)
            RunStep(m_running + 1);
    }
}

bool Tutorial::Satisfied(TutorialWait wait, const TutorialView& view) const {
    const auto filled = [&view] {
        return std::all_of(view.answers.begin(), view.answers.end(),
                           [](const QString& answer) { return !answer.isEmpty(); });
    };
    switch (wait) {
    case TutorialWait::None:
        return true;
    case TutorialWait::EditModeEntered:
        return view.editMode;
    case TutorialWait::QuestionFocused:
        return view.focus == QuestionField;
    case TutorialWait::QuestionTyped:
        // At least 4 characters, and only on the tick where TypingSeconds has just reached 2.
        return view.questionText.size() > 3 && m_typingSeconds == 2;
    case TutorialWait::AnswerFocused:
        return AnswerFields.contains(view.focus);
    case TutorialWait::AnswersTyped:
        // An empty string in any of the four answers keeps this wait open.
        return filled() && m_typingSeconds == 2;
    case TutorialWait::OrbLit:
        // Any nonzero cIndex counts, whichever orb is lit.
        return view.cIndex != 0;
    case TutorialWait::ReviewsFocused:
        return view.focus == ReviewsField;
    case TutorialWait::ListHasEntry:
        return view.listCount > 0;
    case TutorialWait::NextClicked:
        // Holds only after Next has moved TutorialStep to 15 while step 14 runs.
        return m_step >= QuietStep;
    case TutorialWait::MoreItems:
        return view.listCount > 2;
    case TutorialWait::BoldOrSkip:
        // Both tags must appear, case-insensitively; a lone <b> does not pass.
        return m_skip || (view.questionText.contains("<b>", Qt::CaseInsensitive) &&
                          view.questionText.contains("</b>", Qt::CaseInsensitive));
    case TutorialWait::ShuffleClicked:
        return m_shuffleClicked;
    case TutorialWait::Pause:
        return m_clock.EpochMilliseconds() >= m_pauseEnd;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

void Tutorial::Apply(const TutorialEffect& effect) {
    m_changes.actions.append(effect.actions);
    // Enable is requested before disable, so a name listed in both by one effect ends up disabled;
    // the same holds for show and hide.
    Request(m_changes.enable, m_changes.disable, effect.enable);
    Request(m_changes.disable, m_changes.enable, effect.disable);
    Request(m_changes.show, m_changes.hide, effect.show);
    Request(m_changes.hide, m_changes.show, effect.hide);
    if (effect.frame)
        m_screen.frame = *effect.frame;
    // Checked after the new frame is set, so it steadies whichever frame is current at that point.
    if (effect.stopBlinking && m_screen.frame.mode == FrameMode::Blinking)
        m_screen.frame.mode = FrameMode::Steady;
    // Copies only an engaged optional; empty ones leave the field as it was.
    const auto set = [](auto& field, const auto& value) {
        if (value)
            field = *value;
    };
    set(m_screen.place, effect.place);
    set(m_screen.panelShown, effect.panelShown);
    if (!effect.title.isEmpty())
        m_screen.title = effect.title;
    if (!effect.message.isEmpty())
        m_screen.message = effect.message;
    set(m_screen.nextEnabled, effect.nextEnabled);
    set(m_screen.skipShown, effect.skipShown);
    set(m_screen.quitShown, effect.quitShown);
    if (!effect.nextCaption.isEmpty())
        m_screen.nextCaption = effect.nextCaption;
    set(m_screen.quitButtonShown, effect.quitButtonShown);
    set(m_screen.quitButtonEnabled, effect.quitButtonEnabled);
    set(m_screen.makeMoreShown, effect.makeMoreShown);
    set(m_screen.shiftedButton, effect.shiftedButton);
    set(m_addAllowed, effect.addAllowed);
    set(m_editAllowed, effect.editAllowed);
    // ORed so that a flag raised by an earlier phase survives until TakeChanges.
    m_changes.focusPanel = m_changes.focusPanel || effect.focusPanel;
    m_changes.openShuffleMenu = m_changes.openShuffleMenu || effect.openShuffleMenu;
    if (effect.startSeconds)
        m_secondsRunning = true;
    if (effect.clearSkip)
        m_skip = false;
}

// Unlike Quit, keeps pending changes and adds the Designer's finishing work after them.
void Tutorial::Finish() {
    m_active = false;
    m_step = 0;
    m_running = 0;
    m_secondsRunning = false;
    m_addAllowed = false;
    m_changes.actions.append({TutorialAction::EnableAll, TutorialAction::FinishDesigner});
    Request(m_changes.show, m_changes.hide, ShownAfterwards);
    m_screen = {};
}
