#pragma once
// What our text style can take from HTML's colours and CSS.

#include "TextStyle.h"

#include <QString>
#include <optional>

// "#rgb", "#rrggbb", "rgb(r, g, b)" or a basic colour name, as our colour code.
std::optional<ColorCode> ParseCssColor(QString value);

// Applies the color, font-weight, font-style and text-decoration of a style attribute.
void ApplyCss(const QString& css, TextStyle& style);
