/*
 * Turns the text of a chord into the key presses that type it, and a key event back into text.
 * Presses cuts the chord at its joints and takes each piece as a named key or else as one
 * character, for which the layout finds the place and the Shift or AltGr. NameOf reads the same
 * table of names the other way.
 */
#include "launcher/input/key_event.h"

#include "launcher/input/layout.h"
#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace zelto::launcher {

namespace {

// Names must match exactly, case included. Of Ctrl, Shift and Win only the left keys are here, so
// NameOf gives the right Ctrl as E01Dh.
constexpr auto keyNames = std::to_array<std::pair<std::string_view, KeyPlace>>({
    {"Enter", KeyPlace::Enter},
    {"Esc", KeyPlace::Esc},
    {"Tab", KeyPlace::Tab},
    {"Space", KeyPlace::Space},
    {"Backspace", KeyPlace::Backspace},
    {"Ins", KeyPlace::Insert},
    {"Del", KeyPlace::Delete},
    {"Home", KeyPlace::Home},
    {"End", KeyPlace::End},
    {"PgUp", KeyPlace::PageUp},
    {"PgDn", KeyPlace::PageDown},
    {"Up", KeyPlace::Up},
    {"Down", KeyPlace::Down},
    {"Left", KeyPlace::Left},
    {"Right", KeyPlace::Right},
    {"PrintScreen", KeyPlace::PrintScreen},
    {"Pause", KeyPlace::Pause},
    {"CapsLock", KeyPlace::CapsLock},
    {"NumLock", KeyPlace::NumLock},
    {"ScrollLock", KeyPlace::ScrollLock},
    {"Ctrl", KeyPlace::LeftCtrl},
    {"Alt", KeyPlace::Alt},
    {"AltGr", KeyPlace::AltGr},
    {"Shift", KeyPlace::LeftShift},
    {"Win", KeyPlace::LeftWindows},
    {"KpPlus", KeyPlace::KeypadPlus},
    {"KpMinus", KeyPlace::KeypadMinus},
    {"KpStar", KeyPlace::KeypadStar},
    {"KpSlash", KeyPlace::KeypadSlash},
});

std::optional<KeyPlace> NamedKey(std::string_view name)
{
    for (const auto& [known, place] : keyNames) {
        if (name == known)
            return place;
    }
    for (int number = 1; number <= functionKeyCount; ++number) {
        if (name == "F" + std::to_string(number))
            return FunctionKey(number);
    }
    return std::nullopt;
}

std::optional<char> NamedCharacter(std::string_view name)
{
    if (name == "Plus")
        return '+';
    // TakeCharacter cuts what it reads from `name`, so a rest means more than one character: "F13"
    // leaves "13" and is no key.
    const auto character = platform::ToByte(platform::TakeCharacter(name));
    return name.empty() ? character : std::nullopt;
}

bool Holds(const std::vector<KeyEvent>& presses, KeyPlace place)
{
    return std::ranges::find(presses, place, &KeyEvent::place) != presses.end();
}

void AddCharacter(std::vector<KeyEvent>& presses, char character)
{
    const auto [place, held] = FingeringOf(character);
    if (place == KeyPlace::None) {
        presses.push_back({.character = character});
        return;
    }
    // Ctrl+S presses Ctrl and 0x1F without Shift, but Ctrl+? presses Ctrl, Shift and 0x0C. Only
    // keys named earlier in the chord count as held.
    const bool onlyNamesKey = character >= 'A' && character <= 'Z' &&
                              (Holds(presses, KeyPlace::LeftCtrl) || Holds(presses, KeyPlace::Alt) ||
                               Holds(presses, KeyPlace::AltGr));
    if (held != KeyPlace::None && !onlyNamesKey && !Holds(presses, held))
        presses.push_back({held});
    presses.push_back({place});
}

} // namespace

std::optional<std::vector<KeyEvent>> Presses(std::string_view chord)
{
    std::vector<KeyEvent> presses;
    while (!chord.empty()) {
        // A + where a name begins is that character, not a joint.
        const std::string_view name = chord.substr(0, chord.find('+', 1));
        if (const auto place = NamedKey(name))
            presses.push_back({*place});
        else if (const auto character = NamedCharacter(name))
            AddCharacter(presses, *character);
        else
            break;

        // A chord must end with a name. After "Ctrl" in "Ctrl+" nothing is left, so the loop ends
        // without a result; in "Ctrl++" a "+" is left, which is a name.
        if (name.size() == chord.size())
            return presses;
        chord.remove_prefix(name.size() + 1);
    }
    return std::nullopt;
}

std::string NameOf(const KeyEvent& event)
{
    // The table goes first because the keypad's +, -, * and / type characters of the main block
    // too, and would lose their own names.
    for (const auto& [name, place] : keyNames) {
        if (event.place == place)
            return std::string(name);
    }
    for (int number = 1; number <= functionKeyCount; ++number) {
        if (event.place == FunctionKey(number))
            return "F" + std::to_string(number);
    }
    const auto key = BiosKey({.place = event.place}, {});
    const char character = event.character.value_or(key ? static_cast<char>(key->character) : '\0');
    // Compared as unsigned, since a byte above 7Fh, such as that of è, may be negative as a char.
    // Keypad7 alone has character 0 and becomes 0047h.
    if (static_cast<unsigned char>(character) > ' ')
        return platform::ToUtf8(std::string(1, character));
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "%04Xh", static_cast<unsigned>(event.place));
    return code.data();
}

std::vector<KeyEvent> Releases(const std::vector<KeyEvent>& presses)
{
    std::vector<KeyEvent> releases(presses.rbegin(), presses.rend());
    for (KeyEvent& release : releases)
        release.pressed = false;
    return releases;
}

} // namespace zelto::launcher
