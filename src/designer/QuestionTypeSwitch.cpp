/*
 * Drives the question-type switch: the constructor lays the track, the two labels and the knob out
 * in the holder and routes their mouse events through eventFilter to this widget. A release on a
 * label, or a press and release on the knob, ends in Choose, which stores the type, updates the
 * accessibility state, rests the knob and signals only a real change. SetTrueFalse does the same
 * without a signal and drops any press in progress. m_pressed and m_knobMoved carry one knob
 * gesture from its press to its release.
 */
#include "QuestionTypeSwitch.h"

#include "ControlAccess.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int HolderWidth = 90;
constexpr int HolderHeight = 21;
constexpr int PartTop = 2;
constexpr int PartHeight = 17;
constexpr int LabelWidth = 18;

QLabel* MakeLabel(const QString& text, const QString& name, int left, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(left, PartTop, LabelWidth, PartHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(" Click to assign it ");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Callers use this only after checking that the event is a mouse press, move or release.
const QMouseEvent& Mouse(QEvent* event) {
    return *static_cast<QMouseEvent*>(event);
}
} // namespace

QuestionTypeSwitch::QuestionTypeSwitch(QWidget* parent) : QWidget(parent) {
    setObjectName("picQModeHolder");
    setFixedSize(HolderWidth, HolderHeight);

    m_socket = new QFrame(this);
    m_socket->setObjectName("shpSwitchSocket");
    m_socket->setGeometry(SwitchTrackLeft, PartTop, SwitchTrackWidth, PartHeight);
    m_socket->setStyleSheet(
        "QFrame#shpSwitchSocket { background: #ffffff; border: 1px solid #8c8c8c; border-radius: 3px; }");

    // The labels are created after the track and before the knob, so the knob, a later sibling, is
    // drawn over the label it rests on.
    m_labels[0] = MakeLabel("TF", "lblQMode0", SwitchLabelLeftTF, this);
    m_labels[1] = MakeLabel("MC", "lblQMode1", SwitchLabelLeftMC, this);

    m_knob = new QLabel(this);
    m_knob->setObjectName("lblQModeSwitch");
    m_knob->setToolTip(" Slide to switch between two question types ");
    m_knob->setStyleSheet("QLabel#lblQModeSwitch { background: #b4b4b4; border: 1px solid #6e6e6e; "
                          "border-radius: 3px; }");
    m_knob->resize(SwitchKnobWidth, PartHeight);
    PutKnob(KnobRestLeft(false));

    for (QLabel* part : {m_knob, m_labels[0], m_labels[1]})
        part->installEventFilter(this);
    // To screen readers and the keyboard, a button that is down for True/False.
    m_access = new ControlAccess(*this, ControlAccess::Kind::ToggleButton, "True/False question");
    connect(m_access, &ControlAccess::Pressed, this, [this] { Choose(!m_trueFalse); });
}

void QuestionTypeSwitch::SetTrueFalse(bool trueFalse) {
    m_trueFalse = trueFalse;
    m_access->SetChecked(trueFalse);
    // Forgets a gesture under way, so a later release on the knob finds m_pressed false and
    // chooses nothing.
    m_pressed = false;
    m_knobMoved = false;
    PutKnob(KnobRestLeft(trueFalse));
}

bool QuestionTypeSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_knob)
        return KnobEvent(event);
    for (int index = 0; index < 2; ++index) {
        // Only a release on a label counts; presses and other events on the labels pass through
        // untouched.
        if (watched != m_labels[index] || event->type() != QEvent::MouseButtonRelease)
            continue;
        const QMouseEvent& release = Mouse(event);
        // lblQMode1 ("MC", in view on a multiple-choice item) assigns True/False, and lblQMode0 back.
        if (release.button() == Qt::LeftButton &&
            m_labels[index]->rect().contains(release.position().toPoint()))
            Choose(index == 1);
        // A release on a label is consumed even when it is not a left click inside it, so nothing
        // else handles it.
        return true;
    }
    return false;
}

bool QuestionTypeSwitch::KnobEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (Mouse(event).button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        m_knobMoved = false;
        // Both x values are in the holder's coordinates, with the pointer mapped out of the knob,
        // so later moves are measured in the same frame as the knob's left edge.
        m_drag.Press(m_knob->mapToParent(Mouse(event).position()).x(), m_knob->x());
        return true;
    case QEvent::MouseMove:
        if (m_pressed && m_drag.Dragging()) {
            const double left = m_drag.Move(m_knob->mapToParent(Mouse(event).position()).x());
            // Once set, this stays true for the gesture: any move whose rounded left differs from
            // the knob's current left makes the gesture a drag rather than a click.
            m_knobMoved = m_knobMoved || qRound(left) != m_knob->x();
            PutKnob(left);
        }
        // Moves are consumed only while a left press on the knob is down.
        return m_pressed;
    case QEvent::MouseButtonRelease: {
        if (!m_pressed || Mouse(event).button() != Qt::LeftButton)
            return false;
        m_pressed = false;
        const bool trueFalse = m_drag.Release();
        // A click on the knob without moving it flips the type, as a click on the label does.
        Choose(m_knobMoved ? trueFalse : !m_trueFalse);
        return true;
    }
    default:
        return false;
    }
}

void QuestionTypeSwitch::PutKnob(double left) {
    m_knob->move(qRound(left), PartTop);
}

void QuestionTypeSwitch::Choose(bool trueFalse) {
    // With True/False already chosen, Choose(true) rests the knob again and emits nothing.
    const bool changed = trueFalse != m_trueFalse;
    m_trueFalse = trueFalse;
    m_access->SetChecked(trueFalse);
    PutKnob(KnobRestLeft(trueFalse));
    if (changed)
        emit TypeChanged(trueFalse);
}
