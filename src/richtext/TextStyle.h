#pragma once
// The richtext folder owns the inline markup (bold, italic, underline, colour, "<>" breaks) and the
// program's own controls that show it. Its _core part (this header, the parser, the caption layout,
// the progress-bar placement) needs Qt Core only and never includes a widget header.

#include <QtGlobal>

// Colours travel as 0x00BBGGRR (red in the low byte); a value with the top bit set names a system
// colour by its index in the low bits (0x8000000F is the button face).
using ColorCode = qint32;

inline constexpr ColorCode SystemColorFlag = qint32(0x80000000);
inline constexpr ColorCode SystemHighlightColor = SystemColorFlag | 13;
inline constexpr ColorCode SystemButtonFaceColor = SystemColorFlag | 15;

// True for 0 to 16777215 and for the system colours the platform knows. Any other value cannot be
// drawn: a tag or a property write that carries one leaves the colour as it was.
bool IsColorCode(qint64 value);

struct TextStyle {
    ColorCode ForeColor = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TextStyle&) const = default;
};
