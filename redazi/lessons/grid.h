// Moving about an imaginary page, until each of four movement keys has been tried.
#pragma once

#include "redazi/step.h"

namespace zelto::redazi {

EsitoPasso GrigliaFrecce();

// Home, End, Page Up and Page Down; the arrows work too.
EsitoPasso GrigliaMovimentoRapido();

} // namespace zelto::redazi
