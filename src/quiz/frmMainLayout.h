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

// The right-hand column, the question number, the separator and the icons.
void LayOutScreen(frmMainControls& controls, QSize client, ScreenMode mode);
// The question, the answer area and the Next button for the item on screen. Every text shows
// whole: longer texts take more room, down to the review link, and only past that do the
// question and the choices get smaller.
void LayOutItem(frmMainControls& controls, QSize client, ScreenMode mode, AnswerArea area,
                ChoiceLayout layout);
// The review tray against the bottom edge, open or closed; an open tray's page scrolls.
void LayOutTray(frmMainControls& controls, QSize client, ScreenMode mode, bool open);
// The progress line over this part of the separator's width.
void LayOutProgress(frmMainControls& controls, double fraction);
