/*
 * Paints a text frame into a buffer of 32-bit dots, cell by cell. Rasterise sizes the buffer from
 * the frame, 8 by 16 dots a cell, and DrawCell fills in the glyph, its two colours, blinking and
 * the cursor.
 */
#include "launcher/console/raster.h"

namespace zelto::launcher {

namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 16;
constexpr int cursorLines = 10;

constexpr std::array<std::uint32_t, 16> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

bool CursorCovers(const platform::Cursor& cursor, int row, int column, int y)
{
    const int line = y * cursorLines / cellHeight;
    return cursor.visible && cursor.row == row && cursor.column == column && line >= cursor.firstLine &&
           line <= cursor.lastLine;
}

void DrawCell(Raster& raster, const Frame& frame, int row, int column, bool blinkedOff)
{
    const platform::Cell cell = frame.At(row, column);
    const Look look(cell);
    // A blinked-off character is drawn as a space, so its background stays and the cursor still
    // shows.
    const auto& pattern = platform::FontPattern(look.blinking && blinkedOff ? ' ' : cell.character);
    const std::uint32_t ink = palette[look.foreground];
    const std::uint32_t paper = palette[look.background];

    for (int y = 0; y < cellHeight; ++y) {
        const int bits = CursorCovers(frame.cursor, row, column, y) ? 0xFF : pattern[y];
        std::uint32_t* dots = &raster.dots[(row * cellHeight + y) * raster.width + column * cellWidth];
        // Bit 7 is the leftmost dot.
        for (int x = 0; x < cellWidth; ++x)
            dots[x] = (bits << x & 0x80) != 0 ? ink : paper;
    }
}

} // namespace

Raster Rasterise(const Frame& frame, bool blinkedOff)
{
    Raster raster{frame.size.columns * cellWidth, frame.size.rows * cellHeight};
    raster.dots.resize(raster.width * raster.height);
    for (int row = 0; row < frame.size.rows; ++row) {
        for (int column = 0; column < frame.size.columns; ++column)
            DrawCell(raster, frame, row, column, blinkedOff);
    }
    return raster;
}

} // namespace zelto::launcher
