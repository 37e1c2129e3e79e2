/*
 * Maps palette cells to fixed colour codes and pixel places, and wraps a field's selection in a
 * colour tag. Cell numbers start at 1, and each function clamps them into 1 to PaletteCellCount,
 * so a number out of range lands on the first or last cell instead of reading outside the table.
 */
#include "ColorPalette.h"

#include <algorithm>
#include <array>

namespace {
// Red goes in the low byte, green in the next and blue above them, so Rgb(255, 128, 0) gives
// 0x0080FF.
constexpr quint32 Rgb(quint32 red, quint32 green, quint32 blue) {
    return red | green << 8 | blue << 16;
}

// clang-format off
constexpr std::array<quint32, PaletteCellCount> CellColours{
    Rgb(255, 255, 255), Rgb(255, 192, 192), Rgb(255, 224, 192), Rgb(255, 255, 192),
    Rgb(192, 255, 192), Rgb(192, 255, 255), Rgb(192, 192, 255), Rgb(255, 192, 255),
    Rgb(224, 224, 224), Rgb(255, 128, 128), Rgb(255, 192, 128), Rgb(255, 255, 128),
    Rgb(128, 255, 128), Rgb(128, 255, 255), Rgb(128, 128, 255), Rgb(255, 128, 255),
    Rgb(192, 192, 192), Rgb(255, 0, 0),     Rgb(255, 128, 0),   Rgb(255, 255, 0),
    Rgb(0, 255, 0),     Rgb(0, 255, 255),   Rgb(0, 0, 255),     Rgb(255, 0, 255),
    Rgb(128, 128, 128), Rgb(192, 0, 0),     Rgb(192, 64, 0),    Rgb(192, 192, 0),
    Rgb(0, 192, 0),     Rgb(0, 192, 192),   Rgb(0, 0, 192),     Rgb(192, 0, 192),
    Rgb(0, 0, 0),       Rgb(64, 0, 0),      Rgb(128, 64, 64),   Rgb(64, 64, 0),
    Rgb(0, 64, 0),      Rgb(0, 64, 64),     Rgb(0, 0, 64),      Rgb(64, 0, 64),
};
// clang-format on

constexpr int SquareSize = 14;
constexpr int SquareMargin = 5;
} // namespace

quint32 PaletteColor(int cell) {
    // A cell of 0 or below gives the first colour and one above 40 gives the last, so the index
    // always stays within the 40 entries.
    return CellColours[std::clamp(cell, 1, PaletteCellCount) - 1];
}

int PaletteCell(int x, int y) {
    // Integer division by the 17-pixel pitch picks the column, so x = 40 gives 40 / 17 + 1 = 3. A
    // point right of the grid clamps to column 8 instead of moving on to the next row. Division
    // rounds toward zero, so x from -16 to 16 all fall in column 1.
    const int column = std::clamp(x / PaletteCellPitch + 1, 1, PaletteColumns);
    const int row = std::clamp(y / PaletteCellPitch + 1, 1, PaletteRows);
    // Cells are numbered row by row: row 2, column 3 is (2 - 1) * 8 + 3 = 11.
    return (row - 1) * PaletteColumns + column;
}

QRect PaletteCellSquare(int cell) {
    const int n = std::clamp(cell, 1, PaletteCellCount) - 1;
    // The square sits 5 pixels into its 17-pixel cell. Cell 10 (n = 9) is at column 1, row 1
    // counting from 0, so its left and top are both 1 * 17 + 5 = 22.
    return {n % PaletteColumns * PaletteCellPitch + SquareMargin,
            n / PaletteColumns * PaletteCellPitch + SquareMargin, SquareSize, SquareSize};
}

FieldText InsertColorTag(const FieldText& field, quint32 colour) {
    // The colour code is written into the opening tag as a decimal number, and WrapSelection
    // places the two tags around the selection.
    return WrapSelection(field, QStringLiteral("<color=%1>").arg(colour), QStringLiteral("</color>"));
}
