// From what a host tells of its keyboard, which may be little, to the key events of a PC.
//
// A plain terminal reports no modifier key and no release, and any host misses some while the user is in
// another window; so the modifiers and locks that come with each key are trusted over what was seen before.
#pragma once

#include "launcher/console/console.h"

#include <set>

namespace zelto::launcher {

struct Held {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const Held&) const = default;
};

constexpr Held operator|(Held left, Held right)
{
    return {left.shift || right.shift, left.ctrl || right.ctrl, left.alt || right.alt};
}

struct Locks {
    bool caps = false;
    bool numbers = false;

    bool operator==(const Locks&) const = default;
};

enum class Motion { Press, Repeat, Release };

struct Stroke {
    KeyPlace place = KeyPlace::None;
    std::optional<char> character;
    Held held;
    Motion motion = Motion::Press;
    std::optional<Locks> locks;

    bool operator==(const Stroke&) const = default;
};

// Shift, Ctrl, Alt or AltGr.
bool IsModifier(KeyPlace place);

// Where the Italian keyboard has that character; None if nowhere.
KeyPlace PlaceOf(char32_t character);

class HostKeyboard {
public:
    // Ctrl+Alt+End, the emergency key of every console, gives a QuitRequest.
    void Report(const Stroke& stroke, std::vector<ConsoleEvent>& events);

    // Taps the lock keys whose state differs from the host's.
    void MatchLocks(Locks locks, std::vector<ConsoleEvent>& events);

private:
    std::vector<KeyPlace> MatchHeld(Held held, std::vector<ConsoleEvent>& events);
    void Press(const Stroke& stroke, std::vector<ConsoleEvent>& events);
    void Release(KeyPlace place, std::vector<ConsoleEvent>& events);

    std::set<KeyPlace> down_;
    Locks locks_;
};

} // namespace zelto::launcher
