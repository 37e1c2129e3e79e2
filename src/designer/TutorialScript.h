#pragma once
// The Beginner's Tutorial as plain logic: the 30 script steps as data and the state machine that
// walks them. It never waits in a loop: a waiting step keeps its condition and is checked again
// on every call (the window's short timer, key releases, clicks), so quitting is immediate. The
// window reads Screen() and applies TakeChanges() after every call.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Clock;
struct TutorialEffect;

// What the Designer shows that the waiting steps look at.
struct TutorialView {
    int listCount = 0;
    bool editMode = false; // the edit fields are in use: adding or editing an item
    QString focus;         // objectName of the control with the focus, empty for none
    QString questionText;
    std::array<QString, 4> answers;
    qint16 cIndex = 0;
};

// Work on the Designer's own state that a script step asks for; the Designer does it.
enum class TutorialAction {
    // The throw-away database: hide cmdTestItem; Items one empty item, Path empty; the list
    // emptied; the question label "-"; answer fields, review body and review title emptied;
    // orbs off, cIndex 0; EditKind 1.
    ClearDesigner,
    // Every control and menu item disabled, except shapes, the tutorial's own controls (fourth
    // letter "W") and menu separators.
    DisableAll,
    // Every control and menu item enabled again, except shapes.
    EnableAll,
    // New Question before adding is allowed: the question part of the add mode without
    // clearing anything. The Designer is in adding edit mode (so that a later Add to List adds),
    // the question field and the type switch are shown, cmdAdd and its menu item read
    // "Add t&o List", cmdEdit and its menu item "&Cancel Adding".
    ShowAddQuestionPart,
    // The fifteen toolbar buttons of the question, answers and reviews shown.
    ShowEditTools,
    // Answer fields drawn three-dimensional and unlocked.
    AnswersEditable,
    // Answer fields drawn three-dimensional and locked.
    AnswersLocked,
    // Answer fields unlocked.
    UnlockAnswers,
    // EditKind 2.
    AddingKind,
    SuppressListClick,
    AllowListClick,
    // The review title emptied.
    EmptyReviewTitle,
    // The whole question text selected, and the question field focused.
    SelectAllQuestion,
    // The Designer's part of finishing: the list emptied with the count 'Question &List (0):';
    // Items one empty item; every text field emptied; DatabaseDirty cleared; the question label
    // "-", review body and title emptied; the list enabled; orbs off, cIndex 0; EditKind 2 and
    // view mode; Delete and its menu item disabled; focus to the list.
    FinishDesigner,
};

inline constexpr qint32 TaskFrameColor = 8438015;     // red 255, green 192, blue 128
inline constexpr qint32 ReviewsFrameColor = 16744576; // red 128, green 128, blue 255

enum class FrameMode { Off, Blinking, Steady };

struct TutorialFrame {
    FrameMode mode = FrameMode::Off;
    QString target; // objectName of the control outlined
    qint32 colour = TaskFrameColor;
    bool column = false; // the target and its three siblings numbered 2 to 4, as one column
    bool operator==(const TutorialFrame&) const = default;
};

enum class PanelPlace {
    AboveMiddle, // centred across, one panel height above the middle
    Centre,      // centred both ways
    TopLeft,     // 5, 24 over the question list
    RightMiddle, // 5 pixels from the right edge, centred down
    LeftOfList,  // at the left, centred on the question list
};

inline const QString MakeMoreText = QStringLiteral(" Make at least 2 more items. ");
inline const QString MakeOneMoreText = QStringLiteral(" Make just 1 more item. ");

// Everything the tutorial's own controls show.
struct TutorialScreen {
    bool panelShown = false;
    PanelPlace place = PanelPlace::AboveMiddle;
    QString title;
    QString message; // inline markup
    QString nextCaption = QStringLiteral("Next");
    bool nextEnabled = true;
    bool skipShown = false;
    bool quitShown = true;
    TutorialFrame frame;
    bool quitButtonShown = false; // cmdWQuitTutorial
    bool quitButtonEnabled = false;
    bool makeMoreShown = false;
    QString makeMore = MakeMoreText;
    QString shiftedButton; // the toolbar button standing 4 pixels left, empty for none
    bool operator==(const TutorialScreen&) const = default;
};

// One-shot work for the window, gathered since the last TakeChanges(). A name is in at most one
// of enable/disable and of show/hide: the later request wins.
struct TutorialChanges {
    QList<TutorialAction> actions; // in order, before the lists below
    QStringList enable;
    QStringList disable;
    QStringList show;
    QStringList hide;
    bool focusPanel = false;
    bool openShuffleMenu = false; // Tools > Shuffle Answer Choices, open, first entry highlighted
};

// Every objectName the tutorial hands the Designer, by what it does with it. Each must name a
// control of the Designer Page (a menu or menu item will do for the names it switches): a name
// that matches none would make its step silently do nothing.
struct TutorialControlNames {
    QStringList switched; // enabled or disabled
    QStringList widgets;  // shown, hidden, framed, moved aside, or watched for the focus
};
TutorialControlNames ScriptControlNames();

// What a waiting step waits for.
enum class TutorialWait {
    None,
    EditModeEntered,
    QuestionFocused,
    QuestionTyped, // more than 3 characters and a two-second pause
    AnswerFocused,
    AnswersTyped, // all four filled and a two-second pause
    OrbLit,
    ReviewsFocused,
    ListHasEntry,
    NextClicked, // TutorialStep has reached 15
    MoreItems,   // more than 2 entries
    BoldOrSkip,
    ShuffleClicked,
    Pause,
};

// How the Designer goes on with New Question or Edit Question while the tutorial runs.
enum class TutorialCommand {
    Normal,       // as when no tutorial runs
    Ignore,       // nothing happens
    Handled,      // the tutorial did it (its changes are waiting)
    NotNeededNow, // "We don't need this right now." and nothing else
};

class Tutorial {
public:
    explicit Tutorial(const Clock& clock);

    bool Active() const { return m_active; }
    qint16 TutorialStep() const { return m_step; }
    qint16 TypingSeconds() const { return m_typingSeconds; }
    bool AddAllowed() const { return m_addAllowed; }
    bool EditAllowed() const { return m_editAllowed; }
    bool SecondsTimerRunning() const { return m_secondsRunning; }
    // What the step being run waits for; None when it waits for nothing but Next.
    TutorialWait Waiting() const;
    const TutorialScreen& Screen() const { return m_screen; }
    TutorialChanges TakeChanges();

    // Clears the Designer, disables it and runs step 1.
    void Start(const TutorialView& view);
    // The Next link (ignored while it is off or hidden). A pause still running ends at once; any
    // other wait of the step is given up, except that step 14 waits for this very click.
    void Next(const TutorialView& view);
    // The Skip link, shown in the bold-face step only.
    void Skip(const TutorialView& view);
    // The short timer: checks the waiting step again.
    void Tick(const TutorialView& view);
    // tmrWSeconds: TypingSeconds counts 0, 1, 2, then goes back to 0 and the timer stops.
    void SecondsTick(const TutorialView& view);
    // A key released in the question field or an answer field.
    void KeyReleased();
    void ShuffleClicked(const TutorialView& view);
    // Stops at once from any step; the Designer gets every control back.
    void Quit();

    TutorialCommand NewQuestion();
    TutorialCommand EditQuestion() const;

private:
    void RunStep(qint16 step);
    void Proceed(const TutorialView& view);
    bool Satisfied(TutorialWait wait, const TutorialView& view) const;
    void Apply(const TutorialEffect& effect);
    void Finish();

    const Clock& m_clock;
    bool m_active = false;
    qint16 m_step = 0;
    qint16 m_typingSeconds = 0;
    bool m_secondsRunning = false;
    bool m_addAllowed = false;
    bool m_editAllowed = false;
    bool m_skip = false;
    bool m_shuffleClicked = false;
    // The step whose phases run; it stays 14 while TutorialStep moves on to 15.
    qint16 m_running = 0;
    qsizetype m_phase = 0;
    bool m_entered = false; // the current phase's effect is applied
    qint64 m_pauseEnd = 0;  // epoch milliseconds
    TutorialScreen m_screen;
    TutorialChanges m_changes;
};
