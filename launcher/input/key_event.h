// What a console reports: keys going down and up, named by their place on a PC keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::launcher {

// The scan code of the key's place; the grey twin of a key has E0h in the high byte.
// The keys that type a character have no enumerator: layout.h finds them.
enum class KeyPlace : std::uint16_t {
    None = 0,
    Esc = 0x01,
    Backspace = 0x0E,
    Tab = 0x0F,
    Enter = 0x1C,
    LeftCtrl = 0x1D,
    LeftShift = 0x2A,
    RightShift = 0x36,
    KeypadStar = 0x37,
    Alt = 0x38,
    Space = 0x39,
    CapsLock = 0x3A,
    F1 = 0x3B, // FunctionKey gives them all
    NumLock = 0x45,
    ScrollLock = 0x46,
    Keypad7 = 0x47,
    Keypad8 = 0x48,
    Keypad9 = 0x49,
    KeypadMinus = 0x4A,
    Keypad4 = 0x4B,
    Keypad5 = 0x4C,
    Keypad6 = 0x4D,
    KeypadPlus = 0x4E,
    Keypad1 = 0x4F,
    Keypad2 = 0x50,
    Keypad3 = 0x51,
    Keypad0 = 0x52,
    KeypadPoint = 0x53,
    F11 = 0x57,
    KeypadEnter = 0xE01C,
    RightCtrl = 0xE01D,
    KeypadSlash = 0xE035,
    PrintScreen = 0xE037,
    AltGr = 0xE038,
    Pause = 0xE045,
    Home = 0xE047,
    Up = 0xE048,
    PageUp = 0xE049,
    Left = 0xE04B,
    Right = 0xE04D,
    End = 0xE04F,
    Down = 0xE050,
    PageDown = 0xE051,
    Insert = 0xE052,
    Delete = 0xE053,
    LeftWindows = 0xE05B,
    RightWindows = 0xE05C,
    Menu = 0xE05D,
};

inline constexpr int functionKeyCount = 12;

// F1 to F12, by number.
constexpr KeyPlace FunctionKey(int number)
{
    return static_cast<KeyPlace>(number <= 10 ? static_cast<int>(KeyPlace::F1) + number - 1
                                              : static_cast<int>(KeyPlace::F11) + number - 11);
}

struct KeyEvent {
    KeyPlace place = KeyPlace::None;
    bool pressed = true;
    std::optional<char> character; // what the host says it types, where that overrides the Italian layout

    bool operator==(const KeyEvent&) const = default;
};

// The keys of a chord such as "Ctrl+Shift+F5", "Plus" or "è" (UTF-8), in the order in which they go down.
// A character brings the Shift or AltGr that it needs, but a letter after Ctrl or Alt only names its key:
// Ctrl+S is Ctrl+s. Nothing for a name that is not a key.
std::optional<std::vector<KeyEvent>> Presses(std::string_view chord);

// The same keys going up, last first.
std::vector<KeyEvent> Releases(const std::vector<KeyEvent>& presses);

// What a script calls the key, in UTF-8: its name, or else the character that it types alone, or else its
// place's scan code in hexadecimal.
std::string NameOf(const KeyEvent& event);

} // namespace zelto::launcher
