// The steps of a script, and their reading.
#pragma once

#include "launcher/input/key_event.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

#include <string>
#include <vector>

namespace zelto::launcher {

struct Step {
    enum class Kind { Key, Release, Click, Wait, During, Busy, Expect, Screen };

    Kind kind = Kind::Key;
    int line = 0;
    std::string text; // UTF-8: the name of the key, or what is to be said
    std::vector<KeyEvent> events;
    platform::MouseState click;
    platform::Seconds duration{};
    int glances = 0;

    bool IsInput() const { return kind == Kind::Key || kind == Kind::Release || kind == Kind::Click; }
    bool IsTrigger() const { return kind == Kind::During || kind == Kind::Busy; }
    bool IsCheck() const { return kind == Kind::Expect || kind == Kind::Screen; }
};

// Each key and each character typed is a step of its own. Throws WrongUse.
std::vector<Step> ParseScript(std::string_view script);

} // namespace zelto::launcher
