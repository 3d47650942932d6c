// Reads a Keyboard dry, as a program would.
#pragma once

#include "launcher/input/keyboard.h"
#include "tests/consoles/notation.h"

namespace zelto::test {

inline std::string ReadAll(launcher::Keyboard& keyboard)
{
    std::string notes;
    while (keyboard.Pending()) {
        const auto key = keyboard.Poll();
        notes += notes.empty() ? "" : " ";
        notes += Noted(key, keyboard.CurrentModifiers(), keyboard.TakePrintScreen(), keyboard.TakePause());
    }
    return notes;
}

} // namespace zelto::test
