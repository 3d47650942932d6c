// What the menu of a folder says and offers, given what the folder holds.
#pragma once

#include "farmoldi/browser/listing.h"
#include "lib/menu/menu.h"

#include <string>

namespace zelto::farmoldi {

// The positions of the menu; those that have no name are never offered.
enum class AzioneCartella {
    Nessuna,
    Conferma,
    Sottocartelle,
    UnicoFile,
    IndicaNome,
    MenuCompleto,
    PerEstensione,
    Tutti,
    CreaFile = 10,
    Ricerca,
    CreaCartella,
    Rinomina = 15,
    Radice,
    Superiore,
    Etichetta = 19,
    RicercaParola,
};

// Where the user is, and what is there when there are no files to choose.
std::string AnnuncioCartella(const Elenco& elenco);

// The list's filter tells what is being chosen.
Menu VociCartella(const Elenco& elenco, bool multipla);

// "cartella" in the root, "sottocartella" below it.
std::string ParolaSottocartella(std::string_view cartella, bool plurale);

} // namespace zelto::farmoldi
