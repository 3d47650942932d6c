// What a console reports: keys going down and up, named by their place on a PC keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelto::launcher {

// The scan code of the key's place; the grey twin of a key has E0h in the high byte.
enum class KeyPlace : std::uint16_t { None = 0 };

struct KeyEvent {
    KeyPlace place = KeyPlace::None;
    bool pressed = true;
    std::optional<char> character; // what the host says it types, where that overrides the Italian layout
};

// The keys of a chord such as "Ctrl+Shift+F5", "Plus" or "è" (UTF-8), in the order in which they go down.
// A character brings the Shift or AltGr that it needs. Nothing for a name that is not a key.
std::optional<std::vector<KeyEvent>> Presses(std::string_view chord);

// The same keys going up, last first.
std::vector<KeyEvent> Releases(const std::vector<KeyEvent>& presses);

} // namespace zelto::launcher
