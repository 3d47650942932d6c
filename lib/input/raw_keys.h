// From a key as the keyboard reports it to its key code.
#pragma once

#include "lib/input/key_code.h"
#include "lib/input/keyboard.h"

namespace zelto {

inline constexpr char carattereEsc = 0x1B;

// The keys that the library makes up.
namespace tastoVirtuale {
inline constexpr TastoGrezzo ctrl{0, 0x3B};       // F1
inline constexpr TastoGrezzo ctrlMaiusc{0, 0x55}; // Shift+F2
inline constexpr TastoGrezzo alt{0, 0xFD};
inline constexpr TastoGrezzo mousePremuto{0, 0xFE};
inline constexpr TastoGrezzo mouseRilasciato{0, 0xFF};
} // namespace tastoVirtuale

struct TastiPremuti {
    bool maiusc = false;
    bool ctrl = false;
    bool alt = false;
};

// Shift is left out of the combinations with Ctrl and Alt, which is how the global commands are told apart.
Tasto TraduciTasto(TastoGrezzo tasto, TastiPremuti premuti);

// Adds Shift to such a combination.
CodiceTasto ConMaiusc(CodiceTasto codice);

} // namespace zelto
