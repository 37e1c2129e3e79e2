#pragma once
// The answer-choice tools' plain side: the question-type switch (where its knob rests, how a drag
// snaps, what switching does to the question), the "[ans]" marker, the two shuffles, the static
// choice and numbering tags of choice D, and the help on numbering tags. Text operations work as
// in TextFormat.h: (text, selection) in, (text, selection) out.

#include "QuizDatabase.h"
#include "TextFormat.h"

#include <QList>
#include <QString>
#include <array>

class Messages;
class QWidget;
class RandomSource;

// The switch inside its holder, in pixels. The knob covers one of the two labels; the label left
// in view names the item's type: knob at 19 shows "MC", knob at 44 shows "TF".
inline constexpr int SwitchTrackLeft = 19;
inline constexpr int SwitchTrackWidth = 52;
inline constexpr int SwitchKnobWidth = 27;
inline constexpr int KnobLeftMultipleChoice = 19;
inline constexpr int KnobLeftTrueFalse = 44;
inline constexpr int SwitchLabelLeftTF = 26; // lblQMode0, under the knob at 19
inline constexpr int SwitchLabelLeftMC = 48; // lblQMode1, under the knob at 44

inline int KnobRestLeft(bool trueFalse) {
    return trueFalse ? KnobLeftTrueFalse : KnobLeftMultipleChoice;
}

// Dragging the knob with the left button: it follows the pointer until it reaches either end,
// where it stops and the drag ends; on release it snaps to the nearer end (30.5 and beyond go to
// True/False). Positions are the knob's left edge in the holder.
class KnobDrag {
public:
    void Press(double pointerX, double knobLeft);
    // The knob's new left edge.
    double Move(double pointerX);
    // Snaps and ends the press; true when the knob now rests on True/False.
    bool Release();
    bool Dragging() const { return m_dragging; }
    double KnobLeft() const { return m_knobLeft; }

private:
    bool m_dragging = false;
    double m_pointerX = 0;
    double m_knobLeft = KnobLeftMultipleChoice;
};

// The question after a switch of type (selection start = caret). To True/False the first "[ans]"
// (any case) moves to the very start and the caret moves 5 on; to multiple choice every "[ans]"
// goes and the caret moves 5 back, not below 0.
FieldText SwitchQuestionType(const FieldText& question, bool trueFalse);

// A click in the question field of a True/False item: a caret from just after the first "[" of
// the first "[ans]" (any case) to just after its "]", with nothing selected, selects the marker,
// so that it can be dragged elsewhere whole. Any other click leaves the field as it is.
FieldText SelectAnswerMarker(const FieldText& question);

// Shuffle Answer Choices > Selected: every answer field but the correct one (cIndex, 1 to 4) takes
// the same-slot choice of an item drawn at random from the whole database, the item itself
// included. Reseeds first. Only the answer fields change.
std::array<QString, 4> ShuffleSelected(const std::array<QString, 4>& answers, int cIndex,
                                       const QList<QuizItem>& items, RandomSource& random);

// Shuffle Answer Choices > All without its questions: every choice of every item goes into one
// pool, the pool is shuffled, and each slot but the item's correct one takes the pool element of
// its own place in the pool's order. Correct choices stay where they are. Reseeds first.
void ShuffleAllChoices(QList<QuizItem>& items, RandomSource& random);

// The whole command: asks first unless the tutorial runs, shuffles, and tells that it is done.
// False when the user said No and nothing changed.
bool ShuffleAll(QList<QuizItem>& items, RandomSource& random, Messages& messages, bool tutorialActive,
                QWidget* owner = nullptr);

// The static-choice button on answer field D: "<static>" in front (caret after it) unless the
// field already starts with it in any case, when nothing changes.
FieldText MakeStaticChoice(const FieldText& answerD);

// Insert Alphabets > "<ans=n>" into answer field D: makes the field static first when it does not
// start with "<static>" exactly; a blank keeps the tag off a word before the caret (the selection
// is replaced, unless the caret is at the very start), and a blank follows the tag when a
// character other than a blank follows it.
FieldText InsertNumberingTag(const FieldText& answerD, int n);

// "Insert \"A\" tag" ... "Insert \"D\" tag" for n = 1 to 4.
QString NumberingTagMenuCaption(int n);

// Help of the Insert Alphabets menu, ending on the manual's page about the tags.
void ShowNumberingTagsHelp(Messages& messages, QWidget* owner = nullptr);
