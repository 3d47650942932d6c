// The menu from which entries of the list are added, changed, moved, deleted and checked.
#pragma once

#include "farmoldi/names/nouns.h"

namespace zelto::farmoldi {

void ManutenzioneLista(Genere genere);

} // namespace zelto::farmoldi
