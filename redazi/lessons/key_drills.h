// The exercises of the keyboard lessons that take more than one key, or do something with it.
// Each gives the key that ended it.
#pragma once

#include "lib/input/key_code.h"

namespace zelto::redazi {

Tasto ProvaLeFile();
Tasto ProvaEsc();
Tasto ProvaTastiFunzionali();
Tasto ProvaF1();
Tasto ProvaF2();
Tasto TrovaGruppoDiSei();
Tasto TrovaGruppoDelleFrecce();
Tasto ProvaLeFrecce();
Tasto ProvaStatoBlocchi();
Tasto UsaTastiDiStato();

} // namespace zelto::redazi
