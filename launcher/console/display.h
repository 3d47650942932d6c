// What the window and the terminal have in common: each runs on a thread of its own, so that a slow display
// never holds up the voice or a program.
#pragma once

#include "launcher/console/console.h"

#include <algorithm>
#include <functional>

namespace zelto::launcher {

// A Picture that owns its cells.
struct Frame {
    platform::ScreenSize size;
    std::vector<platform::Cell> cells = std::vector<platform::Cell>(size.columns * size.rows);
    platform::Cursor cursor;
    bool mouseVisible = false;

    platform::Cell At(int row, int column) const { return cells[row * size.columns + column]; }

    // A button's press or release, brought to the nearest cell.
    platform::MouseState Mouse(bool pressed, int row, int column) const
    {
        return {pressed, std::clamp(row, 0, size.rows - 1), std::clamp(column, 0, size.columns - 1)};
    }
};

// The parts of a cell's attribute. In a colour, bit 0 is blue, 1 green, 2 red and 3 brightness.
struct Look {
    int foreground;
    int background;
    bool blinking;

    explicit Look(platform::Cell cell)
        : foreground(cell.attribute & 15), background(cell.attribute >> 4 & 7),
          blinking(cell.attribute >= 0x80)
    {
    }
};

// Made, used and destroyed on its thread; only Wake is called from elsewhere.
class Display {
public:
    virtual ~Display() = default;

    virtual void Draw(Frame frame) = 0;

    // Sleeps until the user does something, or until Wake.
    virtual std::vector<ConsoleEvent> Wait() = 0;
    virtual void Wake() = 0;

    virtual bool NeedsSubstitutes() const { return false; }
};

using DisplayOpener = std::function<std::unique_ptr<Display>()>;

// Starts the thread and opens the display there. Throws what the opener throws.
std::unique_ptr<Console> ConsoleOn(const DisplayOpener& open);

} // namespace zelto::launcher
