// What the menu of a folder says and offers, given what the folder holds.
#pragma once

#include "farmoldi/browser/listing.h"
#include "lib/menu/menu.h"

#include <string>

namespace zelto::farmoldi {

enum class AzioneCartella {
    Nessuna,
    Conferma,
    Sottocartelle,
    UnicoFile,
    IndicaNome,
    MenuCompleto,
    PerEstensione,
    Tutti,
    CreaFile,
    Ricerca,
    CreaCartella,
    Rinomina,
    Radice,
    Superiore,
    Etichetta,
    RicercaParola,
};

// The places of the menu are fixed, whatever a folder offers. Nessuna is at none, and no action at 0.
int PostoCartella(AzioneCartella azione);
AzioneCartella AzioneAlPosto(int posto);

// Where the user is, and what is there when there are no files to choose.
std::string AnnuncioCartella(const Elenco& elenco);

// The list's filter tells what is being chosen.
Menu VociCartella(const Elenco& elenco, bool multipla);

// "cartella" in the root, "sottocartella" below it.
std::string ParolaSottocartella(std::string_view cartella, bool plurale);

} // namespace zelto::farmoldi
