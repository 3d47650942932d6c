// The menu "Impiego del testo": what it offers for the current text.
#pragma once

#include "lib/menu/menu.h"
#include "mussardi/hand_overs.h"

namespace zelto::mussardi {

// Nothing for an item that the menu file has beyond the actions.
std::optional<Azione> AzioneDellaVoce(int voce);

// The current text's last use, as the item that stands for it.
Azione UltimaAzione();

// With conRipresa, the item that takes up the last use again is offered, and the menu opens on it.
EsitoMenu MenuImpiego(bool conRipresa);

} // namespace zelto::mussardi
