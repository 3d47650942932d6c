// The program's main menu: in which way the texts, or the archives, are to be chosen.
#pragma once

#include "farmoldi/task.h"

namespace zelto::farmoldi {

// Returns only after Esc: whatever is chosen is loaded and handed on.
void MenuTipoScelta(Incarico incarico);

} // namespace zelto::farmoldi
