#pragma once
// Where the quiz screen's controls stand, in pixels, for the window's size, its font and the
// display mode. Pure placement: what the controls show is the screen's business.

#include "RunView.h"

#include <QSize>
#include <qnamespace.h>

struct frmMainControls;

enum class ScreenMode { Normal, FullScreen };

inline constexpr QSize NormalWindowSize{607, 437}; // 9105 x 6555 twips
// Fixed single border, no maximise button.
inline constexpr Qt::WindowFlags NormalWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                                     Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
inline constexpr int NormalFontPoints = 9;
inline constexpr int FullScreenExtraPoints = 2;

// The right-hand column, the question, the answer areas, the Next button and the icons.
void LayOutScreen(frmMainControls& controls, QSize client, ScreenMode mode);
// Choice labels in one or two columns inside the choice area.
void LayOutChoices(frmMainControls& controls, ChoiceLayout layout, ScreenMode mode);
// The review tray against the bottom edge, open or closed.
void LayOutTray(frmMainControls& controls, QSize client, ScreenMode mode, bool open);
// The progress line over this part of the separator's width.
void LayOutProgress(frmMainControls& controls, double fraction);
