// The text screen: pages of cells that a program writes directly. Page 0 is the one shown.
// Rows and columns count from 0 here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zelto::platform {

struct Cell {
    char character = ' ';
    std::uint8_t attribute = 7; // blink, three bits of background, four of foreground

    bool operator==(const Cell&) const = default;
};

struct ScreenSize {
    int columns = 80; // 40 or 80
    int rows = 25;    // 25 or 50

    bool operator==(const ScreenSize&) const = default;
};

struct Cursor {
    int row = 0;
    int column = 0;
    bool visible = true;
    int firstLine = 8; // of the ten lines, 0 to 9, into which a cell is divided for this purpose
    int lastLine = 9;

    bool operator==(const Cursor&) const = default;
};

inline constexpr int pageCount = 32;
inline constexpr int maxPageCells = 80 * 50;

ScreenSize CurrentScreenSize();

// Clears every page and homes the cursor, unless the size is already that one.
void SetScreenSize(ScreenSize size);

// The cells of a page, row after row; empty for a page that does not exist.
std::span<Cell> Page(int number = 0);

Cursor CurrentCursor();
void SetCursor(const Cursor& cursor);

// Blanks page 0 and homes the cursor.
void ClearScreen();

// Writes at the cursor like a teletype: CR, LF, tab and backspace act, and the screen scrolls.
// Without a launcher the text goes to standard output, as UTF-8.
void Print(std::string_view text);

// The 8 x 16 pattern of a character, top row first; bit 7 is the leftmost dot.
const std::array<std::uint8_t, 16>& FontPattern(char character);

} // namespace zelto::platform
