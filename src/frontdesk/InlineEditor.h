#pragma once
// The inline editor of a title or author label: its box with the hint "Hit Enter key to confirm"
// below, laid out in the floating panel that carries them.

class QWidget;

void LayOutInlineEditor(QWidget& panel, QWidget& editBox);
