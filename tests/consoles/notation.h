// How these tests write what a program reads from the keyboard.
//
// "1E41[S]" is scan code 1Eh and character 41h, read with the left Shift held; "[CA]" is a poll that only
// changed the modifiers. R and S are the Shifts, C Ctrl, A Alt; l, n, c and i the four locks.
#pragma once

#include "platform/keyboard.h"

#include <array>
#include <cstdio>
#include <string>

namespace zelto::test {

inline std::string Noted(std::optional<platform::Key> key, platform::Modifiers modifiers, bool printScreen,
                         bool pause)
{
    std::string note = printScreen ? "PrintScreen" : pause ? "Pause" : "";
    if (key) {
        std::array<char, 5> digits{};
        std::snprintf(digits.data(), digits.size(), "%02X%02X", key->scanCode, key->character);
        note += digits.data();
    }
    std::string letters;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers.Has(static_cast<platform::Modifier>(bit)))
            letters += "RSCAlnci"[bit];
    }
    return letters.empty() && !note.empty() ? note : note + '[' + letters + ']';
}

} // namespace zelto::test
