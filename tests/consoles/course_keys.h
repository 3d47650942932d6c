// Every key that the course asks for, beyond plain letters and digits, and how it is produced on each
// console.
#pragma once

#include "launcher/input/key_event.h"
#include "tests/consoles/reading.h"

#include <array>

namespace zelto::test {

struct CourseKey {
    std::string_view name;     // in a script
    std::string_view terminal; // the bytes of a plain one; \013 is Ctrl+K
    std::string_view window;   // for xdotool; numbers are X key codes
};

// clang-format off
inline constexpr auto courseKeys = std::to_array<CourseKey>({
    {"Space", " ", "space"},            {"Enter", "\r", "Return"},          {"Esc", "\033", "Escape"},
    {"Tab", "\t", "Tab"},               {"Backspace", "\177", "BackSpace"}, {"Del", "\033[3~", "119"},
    {"Home", "\033[H", "110"},          {"End", "\033[F", "115"},
    {"PgUp", "\033[5~", "112"},         {"PgDn", "\033[6~", "117"},
    {"Up", "\033[A", "Up"},             {"Down", "\033[B", "Down"},
    {"Right", "\033[C", "Right"},       {"Left", "\033[D", "Left"},
    {"F1", "\033OP", "67"},             {"F2", "\033OQ", "68"},             {"F3", "\033OR", "69"},
    {"F4", "\033OS", "70"},             {"F5", "\033[15~", "71"},           {"F6", "\033[17~", "72"},
    {"F7", "\033[18~", "73"},           {"F8", "\033[19~", "74"},           {"F9", "\033[20~", "75"},
    {"F10", "\033[21~", "76"},          {"F11", "\033[23~", "95"},          {"F12", "\033[24~", "96"},
    {"PrintScreen", "\013s", "107"},    {"Pause", "\013p", "Pause"},
    {"Shift", "\013m", "Shift_L"},      {"Ctrl", "\013c", "Control_L"},
    {"Alt", "\013a", "Alt_L"},          {"AltGr", "\013a", "108"},
    {",", ",", "59"},                   {";", ";", "50+59"},
    {"ò", "ò", "47"},                   {"@", "@", "108+47"},
    {"Ctrl+Esc", "\0132\033", "37+Escape"},
    {"Ctrl+F5", "\0132\033[15~", "37+71"},          {"Ctrl+F6", "\0132\033[17~", "37+72"},
    {"Ctrl+F7", "\0132\033[18~", "37+73"},          {"Ctrl+F9", "\0132\033[20~", "37+75"},
    {"Ctrl+Shift+F5", "\0136\033[15~", "37+50+71"}, {"Ctrl+Shift+F6", "\0136\033[17~", "37+50+72"},
    {"Shift+F5", "\0131\033[15~", "50+71"},         {"Alt+F2", "\0133\033OQ", "64+68"},
    {"Ctrl+Alt+m", "\0134m\r", "37+64+58"},
    {"Ins", "\033[2~", "118"},          {"CapsLock", "\013b", "66"},
    {"NumLock", "\013n", "77"},         {"ScrollLock", "\013l", "78"},
});
// clang-format on

// What a program reads when a script presses the key, on a keyboard that remembers its locks.
inline std::string ReadFromScript(launcher::Keyboard& keyboard, std::string_view name)
{
    const std::vector<launcher::KeyEvent> presses = launcher::Presses(name).value();
    for (const auto& events : {presses, launcher::Releases(presses)}) {
        for (const launcher::KeyEvent& event : events)
            keyboard.Feed(event);
    }
    return ReadAll(keyboard);
}

} // namespace zelto::test
