#pragma once
// The shared helpers that act on widgets.

#include <QPixmap>
#include <QString>

class QAbstractItemView;
class QLabel;
class QWidget;

// Gives the box the focus when asked, then selects its whole text. Works on line edits and
// text edits; anything else, or a box that cannot take the focus, is left alone.
void SelectAllText(QWidget& textBox, bool takeFocus);

// Clears the selection of a multi-selection list in one step.
void DeselectAllListItems(QAbstractItemView& list);

// Cuts a strip of `margin` pixels off every side of the control (hides a button's border).
void ClipToInset(QWidget& control, int margin);

// True when the system provides the font under that name (compared without regard to case).
bool FontInstalled(const QString& fontName);

// A picture of the program's resources (scalable ones are drawn at the size asked for), for the
// screen's pixel ratio so that it stays sharp on dense screens.
QPixmap Picture(const QString& path, int size, qreal devicePixelRatio);
// Gives the image the picture unless it already shows it.
void ShowPicture(QLabel& image, const QString& path, int size);
