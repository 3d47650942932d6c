// What happens while an entry or a disc plays: the status line and the keys.
#pragma once

#include "players/suonatore/player.h"

namespace zelto::suonatore {

enum class Seguito { ProssimoBrano, FineElenco };

// Returns when the entry has ended or was left, with the one to be played next as the current entry.
Seguito CicloRiproduzione(Esecuzione& esecuzione, Riproduttore& riproduttore);

// Returns on Esc, which stops the disc, and on X, which lets it play.
void CicloRiproduzioneCd(Esecuzione& esecuzione, Riproduttore& riproduttore);

} // namespace zelto::suonatore
