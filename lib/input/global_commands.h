// The commands that work in every dialog: help, voice, macros, the services and the main menu.
#pragma once

#include "lib/input/command_loop.h"

namespace zelto {

enum class EsitoComando {
    Estraneo, // not a command, or a refused one: the key is the dialog's
    Eseguito, // the dialog need not know
    Ripeti,   // the user has been elsewhere, and the dialog should introduce itself again
    Macro,    // playback begins
};

// Ctrl+F2's list of the keys that mean the same everywhere, which is a menu, a floor above: the program's
// start sets it.
inline void (*ElencoTastiFissi)() = [] {};

EsitoComando EseguiComandoGlobale(CodiceTasto comando, bool maiusc, Comandi ammessi);

} // namespace zelto
