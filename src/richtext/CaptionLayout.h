#pragma once
// Lays a marked-up caption out on a surface, line by line from the top-left corner: words wrap
// before they reach the right edge, never inside, and text below the bottom is simply cut off.

#include "TextStyle.h"

#include <QString>

class DrawingSurface;

// Clears the surface, draws the caption from the base style and returns its plain text.
// With `wordWrap` off every text piece is drawn in one run after the previous one.
QString RenderCaption(DrawingSurface& surface, const QString& caption, const TextStyle& baseStyle,
                      bool wordWrap);
