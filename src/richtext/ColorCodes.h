#pragma once
// Colour codes (see TextStyle.h) to and from Qt colours; system colours come from a palette.

#include "TextStyle.h"

#include <QColor>

class QPalette;

// An RGB code as it stands; a system colour as the palette's colour of the nearest role.
// A value that is not a colour code gives black.
QColor ToQColor(ColorCode code, const QPalette& palette);

// Always an RGB code: the colour as it is now, not the role it came from.
ColorCode ToColorCode(const QColor& colour);
