// Where the screen is shown and the keys come from.
#pragma once

#include "launcher/input/key_event.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

#include <memory>
#include <span>
#include <variant>

namespace zelto::launcher {

struct Picture {
    platform::ScreenSize size;
    std::span<const platform::Cell> cells;
    platform::Cursor cursor;
    bool mouseVisible = false;
};

// The user asks to end the run: the window's close button, or the console's emergency key.
struct QuitRequest {};

using ConsoleEvent = std::variant<KeyEvent, platform::MouseState, QuitRequest>;

class Console {
public:
    virtual ~Console() = default;

    // Cheap when nothing has changed, and never waits for the display.
    virtual void Show(const Picture& picture) = 0;

    // Readable while TakeEvents has something to do.
    virtual int Descriptor() const = 0;
    virtual std::vector<ConsoleEvent> TakeEvents() = 0;

    // Whether some keys have to be typed as substitutes.h says.
    virtual bool NeedsSubstitutes() const { return false; }
};

// Both throw std::runtime_error, in Italian, when they cannot open.
std::unique_ptr<Console> OpenWindow();
std::unique_ptr<Console> OpenTerminal();

} // namespace zelto::launcher
