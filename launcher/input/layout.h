// The Italian PC keyboard: what each key gives a program, and which key types each character.
#pragma once

#include "launcher/input/key_event.h"
#include "platform/keyboard.h"

namespace zelto::launcher {

// The character and scan code of a key; nothing for a combination that a PC ignores.
std::optional<platform::Key> BiosKey(const KeyEvent& event, platform::Modifiers modifiers);

// The sign that a key types together with AltGr, if it has one.
std::optional<platform::Key> AltGrSign(const KeyEvent& event);

struct Fingering {
    KeyPlace place = KeyPlace::None;
    KeyPlace held = KeyPlace::None; // the Shift or AltGr that goes with it
};

// How a character is typed on the main block; the place is None if it is not there.
Fingering FingeringOf(char character);

} // namespace zelto::launcher
