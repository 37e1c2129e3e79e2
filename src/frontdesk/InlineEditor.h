#pragma once
// The inline editor of a title or author label: its box with the hint "Hit Enter key to confirm"
// below, laid out in the floating panel that carries them.

class QEvent;
class QWidget;

void LayOutInlineEditor(QWidget& panel, QWidget& editBox);

// What an event on the editor's box means: Enter confirms the text (and must not reach a default
// button); the focus going elsewhere in the window leaves the editor (a message box or another
// window taking it does not).
enum class InlineEditorEvent { Other, Confirm, Leave };
InlineEditorEvent ClassifyInlineEditorEvent(const QEvent& event);
