// The keyboard as the course sees it: six rows of keys, among them those that type nothing.
#pragma once

#include "lib/input/command_loop.h"

#include <variant>

namespace zelto::redazi {

// These two have a code only here.
inline constexpr CodiceTasto stampaSchermo{1000};
inline constexpr CodiceTasto pausa{1001};

// From the top.
inline constexpr int primaFila = 1;
inline constexpr int ultimaFila = 6;
inline constexpr int nessunaFila = 0;

// Anything that can be pressed. Either Shift is RightShift, and Ins is a lock key.
using Pressione = std::variant<Tasto, Modifier>;

Pressione ComePressione(const Tasto& tasto);

int FilaTastiera(const Pressione& pressione);
std::string NomePressione(const Pressione& pressione);

// Takes one event off the keyboard. Letting go of Shift, Ctrl or Alt is nothing.
// Print Screen and Pause are heard within an AscoltoTastiSpeciali.
std::optional<Pressione> LeggiPressione(Comandi comandi);

// Sleeps until there is an event to take.
void AttendiIngresso();

// Shift, Ctrl and Alt count when the next change follows, unless a key goes with them.
Pressione AttendiQualsiasiTasto();

// Whether it has the 102 keys that the lessons describe: the platform offers no other kind.
constexpr bool TastieraEstesa()
{
    return true;
}

} // namespace zelto::redazi
