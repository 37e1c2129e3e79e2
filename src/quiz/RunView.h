#pragma once
// What the quiz screen shows of a run, as plain values. The screen mirrors them after every
// call into the engine and decides nothing itself.

#include <QString>
#include <array>

// Marks, red in the low byte.
inline constexpr quint32 RightAnswerBackColor = 15130800; // light blue
inline constexpr quint32 WrongChoiceForeColor = 192;      // dark red, with strike-through
inline constexpr quint32 LosingStreakForeColor = 192;     // after a wrong answer; black after a right one

enum class ChoiceMark { None, Right, Wrong };
enum class AnswerArea { None, Choices, TrueFalse }; // None until the first item is presented
enum class ChoiceLayout { TwoColumns, OneColumn };
enum class StreakColor { Black, DarkRed };

struct ChoiceSlotView {
    QString Caption; // "A. " and the choice as stored: plain text, markup is not rendered in choices
    bool Visible = true;
    ChoiceMark Mark = ChoiceMark::None;
};

// The question and its answer area.
struct ItemView {
    QString QuestionCaption; // for the rich label
    AnswerArea Area = AnswerArea::None;
    bool AreaEnabled = false;
    std::array<ChoiceSlotView, 4> Slots;        // slots A to D of a multiple-choice item
    std::array<ChoiceMark, 2> TrueFalseMarks{}; // "True", "False"
    ChoiceLayout Layout = ChoiceLayout::TwoColumns;
};

// The run buttons and the Next button.
struct RunControls {
    bool SlashEnabled = true;
    bool RandoluteEnabled = true;
    bool LaterEnabled = true;
    bool RestartEnabled = true;
    bool EndTestEnabled = true;
    bool NextVisible = false;
};

struct RunProgress {
    int QuestionNumber = 1;
    int QuestionCount = 1;
    bool Complete = false; // line full and "100% complete": the run ended or the time ran out
    bool PercentageVisible = true;
    bool ResultLinkVisible = false; // "View &Result" in place of the percentage
};

struct ReviewTrayView {
    bool Open = false;
    bool Locked = true;
    QString LinkText; // "Show Reviews (3)"
};

// What the screen does after an action, besides mirroring the new state.
enum class RunStep {
    Nothing,       // refused or declined: nothing changed
    Updated,       // mirror the state
    AwaitNext,     // an answer was judged: Next is showing and takes the focus
    Presented,     // another item is on screen
    RunEnded,      // the run is over; the result opens from its link
    ShowResult,    // the run is over; open the result window now, modal over the screen
    ShowRandolute, // open the Randolute pop-up over the visible slots
};
