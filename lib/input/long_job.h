// Keys pressed while the program is busy, and what it says in answer.
#pragma once

#include "lib/input/command_loop.h"

namespace zelto {

// LeggiComando, if a key has already been typed.
std::optional<Tasto> ComandoPronto(Comandi comandi = Comandi::Tutti);

// The same for a long job, which calls it between its steps.
std::optional<Tasto> ComandoPremuto(Comandi comandi = Comandi::Tutti);

// ComandoPremuto, but F2 is answered here, with the line that tells what Esc does.
std::optional<Tasto> ComandoDuranteLavoro(std::string_view effettoEsc, Comandi comandi = Comandi::Tutti);

// Says "key: what it does", and leaves the tone as it was.
void SpiegaTasto(std::string_view riga);

} // namespace zelto
