// KEYLOG shows a test picture and appends what it reads from keyboard and mouse to C:\KEYS.LOG.
// F9 changes to 40 columns by 50 rows, and F10 ends it.

#include "platform/code_page.h"
#include "platform/file.h"
#include "platform/screen.h"
#include "platform/wait.h"
#include "tests/consoles/notation.h"

namespace {

using namespace zelto;
using namespace zelto::platform;

constexpr Key f9{0, 0x43};
constexpr Key f10{0, 0x44};

void ShowPicture(ScreenSize size)
{
    SetScreenSize(size);
    Print("\r\n┌─ perché ─┐\r\n"_it);
    const std::span<Cell> cells = Page();
    // The 256 codes fill eight rows of 32 cells, narrow enough for 40 columns too, starting at row
    // 4 counted from 0. Code 65 lands in row 6, column 1, with attribute 0x1A, which is 0x10 + 2 +
    // 8.
    for (int code = 0; code < 256; ++code)
        cells[(4 + code / 32) * size.columns + code % 32] = {static_cast<char>(code),
                                                             static_cast<std::uint8_t>(0x10 + code / 32 + 8)};
    cells.front() = {' ', 0x47};
    cells.back() = {"▄"_car, 0x1E};
}

} // namespace

int main()
{
    ShowPicture({});
    auto log = File::Open("C:\\KEYS.LOG", OpenMode::Create);
    // False when the log could not be opened as well as when an append fails; either ends the loop
    // in main with status 1.
    const auto note = [&](const std::string& text) { return log && log->Append(text + ' '); };

    MouseState mouse;
    for (bool written = note("ready"); written;) {
        Wait();
        // A change of the buttons takes up the whole turn, so a key waiting at that moment is
        // polled in a later one.
        if (const MouseState now = PollMouse(); now.pressed != mouse.pressed) {
            mouse = now;
            written = note((now.pressed ? "down:" : "up:") + std::to_string(now.row) + ',' +
                           std::to_string(now.column));
            continue;
        }
        const auto key = PollKey();
        // F10 leaves before it is noted, while F9 is noted once the new picture is up.
        if (key == f10)
            return 0;
        if (key == f9)
            ShowPicture({.columns = 40, .rows = 50});
        written = note(test::Noted(key, CurrentModifiers(), TakePrintScreen(), TakePause()));
    }
    return 1;
}
