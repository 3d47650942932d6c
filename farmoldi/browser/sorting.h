// Sorting the entries of a list.
#pragma once

#include "farmoldi/browser/listing.h"

namespace zelto::farmoldi {

enum class Ordinamento { Nome, Lunghezza, DataOra, Estensione, Attributi, NomeNelPercorso };

// Ascending, and by name among equals: names are unique in a list, so the name decides as the whole entry
// would. The marks follow their entries.
// False when the user stops it, which leaves both as they were.
bool OrdinaLista(Ordinamento ordinamento, Voci& voci, MarcheMenu& marche);

} // namespace zelto::farmoldi
