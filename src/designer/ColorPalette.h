#pragma once
// The colour palette's plain side: its 40 cells and their colours, the cell under a point, the
// place of the selection square, and the colour tags it writes into a field. Colours are codes
// 0x00BBGGRR (red in the low byte), the number written into "<color=N>".

#include "TextFormat.h"

#include <QRect>
#include <QtGlobal>

inline constexpr int PaletteWidth = 143;
inline constexpr int PaletteHeight = 117;
inline constexpr int PaletteColumns = 8;
inline constexpr int PaletteRows = 5;
inline constexpr int PaletteCellCount = PaletteColumns * PaletteRows;
inline constexpr int PaletteCellPitch = 17;
// Pointer heights from here down belong to the "More color" strip, not to the cells.
inline constexpr int MoreColorStripTop = 84;

// The colour of cell 1 to 40 (row by row, eight to a row).
quint32 PaletteColor(int cell);

// The cell under a point of the palette, 1 to 40. A point beside or below the grid takes the
// nearest column or row, never a cell of the next row.
int PaletteCell(int x, int y);

// Where the 14 x 14 selection square frames the cell.
QRect PaletteCellSquare(int cell);

// "<color=N>" + the selection + "</color>", the selection kept inside the tags; with nothing
// selected an empty pair with the caret between its tags.
FieldText InsertColorTag(const FieldText& field, quint32 colour);
