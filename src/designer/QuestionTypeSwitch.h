#pragma once
// The question-type switch picQModeHolder: a grey knob (lblQModeSwitch) sliding on a track
// (shpSwitchSocket) over two labels, lblQMode0 "TF" and lblQMode1 "MC". The knob covers one label;
// the one left in view names the item's type and clicking it switches to the other type. The knob
// can also be dragged (released, it snaps to the nearer end) or clicked, which switches too; by Tab
// and Space, or a screen reader's toggle, it switches as a click does. Geometry and snapping:
// ChoiceTools.h.

#include "ChoiceTools.h"

#include <QWidget>
#include <array>

class ControlAccess;
class QFrame;
class QLabel;

class QuestionTypeSwitch : public QWidget {
    Q_OBJECT
public:
    explicit QuestionTypeSwitch(QWidget* parent = nullptr);

    // Whether the knob rests on True/False (its left edge at 44).
    bool TrueFalse() const { return m_trueFalse; }
    // Puts the knob at the type without a signal: selecting an item, clearing the question.
    void SetTrueFalse(bool trueFalse);

signals:
    // The user changed the type by a click on the label in view or by dragging the knob across.
    // The window then runs SwitchQuestionType on the question field and gives it the focus.
    void TypeChanged(bool trueFalse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KnobEvent(QEvent* event);
    void PutKnob(double left);
    void Choose(bool trueFalse);

    QFrame* m_socket = nullptr;
    QLabel* m_knob = nullptr;
    std::array<QLabel*, 2> m_labels{};
    KnobDrag m_drag;
    bool m_pressed = false;
    bool m_knobMoved = false; // between press and release: a drag, not a click
    bool m_trueFalse = false;
    ControlAccess* m_access = nullptr;
};
