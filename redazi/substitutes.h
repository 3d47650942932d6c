// In a plain terminal the course asks for keys that cannot arrive, and a beginner has no way to read what
// stands for them: so it is said, when each is needed.
#pragma once

#include "platform/code_page.h"
#include "redazi/keys.h"

namespace zelto::redazi {

// Where Ctrl and the letters that follow Ctrl+K lie, for someone who does not know the keyboard yet.
inline constexpr std::string_view doveSonoISostituti =
    "Còntrol è nell'àngolo in basso a sinistra. Nella terza fila dal basso, il secondo tasto è la a, e il nono "
    "è la cappa. La ci è il quinto della fila sotto."_it;

// Whether this console can never report the key: a plain terminal lacks the lone taps, the lock keys and a
// few more, and sends Esc, Enter and Backspace bare whatever Shift or Ctrl adds.
bool MancaIlTasto(const Pressione& pressione);

// How a prompt names a key: by the name given, or, where the console cannot report the key at all, by the
// keys that stand for it, in its place.
std::string TastiDaPremere(const Pressione& pressione, std::string_view nome);

// Empty on any other console, and for a key that every terminal has.
std::string ComeSostituire(const Pressione& pressione);

// Says that, if there is anything to say.
void SuggerisciSostituto(const Pressione& pressione);

// The same for letters typed with Ctrl and Alt held.
void SuggerisciSequenza();

} // namespace zelto::redazi
