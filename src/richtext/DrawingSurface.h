#pragma once
// What the caption layout needs of a drawing surface. Positions and widths are in pixels; a text is
// placed with its top-left corner at the point given. Measuring and drawing take the style in force,
// so bold text is measured bold.

#include "TextStyle.h"

#include <QPoint>
#include <QStringView>

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual int ClientWidth() const = 0;
    // Fills the whole surface with the background colour.
    virtual void Clear() = 0;
    virtual int TextWidth(QStringView text, const TextStyle& style) = 0;
    // The height of one line in the style's font.
    virtual int LineHeight(const TextStyle& style) = 0;
    // Draws over what is there, clearing nothing; text past an edge is cut off.
    virtual void DrawText(QPoint topLeft, QStringView text, const TextStyle& style) = 0;
};
