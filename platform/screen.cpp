/*
 * Keeps the text screen in the state shared with the launcher, where these functions write cells
 * and move the cursor. Print hands its characters one by one to Teletype, which works through Put
 * and LineFeed; without a launcher the text is converted and goes to standard output instead.
 * Positions that callers choose pass through MoveCursor, and Put relies on that, since it computes
 * a cell's index from the cursor without checking it.
 */
#include "platform/screen.h"

#include "platform/code_page.h"
#include "platform/link/connection.h"

#include <algorithm>
#include <cstdio>

namespace zelto::platform {

namespace {

constexpr int tabWidth = 8;

link::Video& Video()
{
    return link::SharedState().video;
}

void MoveCursor(int row, int column)
{
    link::Video& video = Video();
    video.cursor.row = std::clamp(row, 0, video.size.rows - 1);
    video.cursor.column = std::clamp(column, 0, video.size.columns - 1);
}

// Keeps the column, so a new line that starts at the left edge needs a CR as well.
void LineFeed()
{
    link::Video& video = Video();
    if (video.cursor.row < video.size.rows - 1) {
        ++video.cursor.row;
        return;
    }
    const std::span<Cell> cells = Page();
    // shift_left returns the end of the rows it moved up, so the fill blanks just the last row: 80
    // cells when there are 80 columns.
    std::fill(std::shift_left(cells.begin(), cells.end(), video.size.columns), cells.end(), Cell{});
}

void Put(char character)
{
    link::Video& video = Video();
    // The attribute of the cell stays as it was.
    Page()[video.cursor.row * video.size.columns + video.cursor.column].character = character;
    if (++video.cursor.column == video.size.columns) {
        video.cursor.column = 0;
        LineFeed();
    }
}

void Teletype(char character)
{
    Cursor& cursor = Video().cursor;
    switch (character) {
    case '\r':
        cursor.column = 0;
        break;
    case '\n':
        LineFeed();
        break;
    case '\b':
        cursor.column = std::max(cursor.column - 1, 0);
        break;
    case '\t':
        // Writes at least one blank: from column 8 it goes on to 16. From 78 in 80 columns, two
        // blanks wrap to column 0, which also ends the loop.
        do
            Put(' ');
        while (cursor.column % tabWidth != 0);
        break;
    default:
        Put(character);
    }
}

void PrintOnHost(std::string_view text)
{
    std::string utf8;
    for (const char character : text) {
        if (character == '\n' || character == '\t')
            utf8 += character;
        else if (character != '\r')
            AppendUtf8(utf8, Glyph(character));
    }
    std::fputs(utf8.c_str(), stdout);
}

} // namespace

ScreenSize CurrentScreenSize()
{
    return Video().size;
}

void SetScreenSize(ScreenSize size)
{
    // Any other value falls back to the default, so 132 by 43 becomes 80 by 25.
    size = {.columns = size.columns == 40 ? 40 : 80, .rows = size.rows == 50 ? 50 : 25};
    if (size == Video().size)
        return;

    // Set before MoveCursor, which clamps against this size.
    Video().size = size;
    for (auto& page : Video().pages)
        page.fill({});
    MoveCursor(0, 0);
}

std::span<Cell> Page(int number)
{
    return number >= 0 && number < pageCount ? Video().Page(number) : std::span<Cell>();
}

Cursor CurrentCursor()
{
    return Video().cursor;
}

void SetCursor(const Cursor& cursor)
{
    // Copies visibility and shape too; the position is then clamped into the page.
    Video().cursor = cursor;
    MoveCursor(cursor.row, cursor.column);
}

void ClearScreen()
{
    std::ranges::fill(Page(), Cell{});
    MoveCursor(0, 0);
}

void Print(std::string_view text)
{
    if (link::LauncherPresent())
        std::ranges::for_each(text, Teletype);
    else
        PrintOnHost(text);
}

} // namespace zelto::platform
