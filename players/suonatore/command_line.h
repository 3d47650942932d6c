// SUONATORE's arguments: switches, the word CD, and names of files.
#pragma once

#include "players/suonatore/run.h"

namespace zelto::suonatore {

// Fills in the options and the play list, and tells which player they ask for. Nothing when the run has to
// end, after the usage text or a message.
std::optional<TipoRiproduttore> LeggiRigaDiComando(Esecuzione& esecuzione,
                                                   std::vector<std::string> argomenti);

} // namespace zelto::suonatore
