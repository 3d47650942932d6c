// Finding an item of a menu from the keyboard: by its first letters, or by its number.
#pragma once

#include "lib/menu/marks.h"
#include "lib/text/accents.h"

#include <optional>

namespace zelto {

std::string ChiaveMaiuscola(std::string_view testo, bool conservaCaso);

// What a search compares. Of a numbered text it is the part after the "-", unless conNumero is set.
std::string TestoRicerca(std::span<const VoceMenu> voci, int indice, TipoLista tipo, bool conNumero = false);

struct ElencoVoci {
    std::span<const VoceMenu> voci;
    int numeroVoci = 0;
    const MarcheMenu& marche;
    bool ordinate = false;
    TipoLista tipo = TipoLista::Semplice;
};

// The next item that begins with the key, going round. When there is none, a sorted list gives the place
// where it would stand and any other the current item.
int CercaVoce(std::string_view chiave, const ElencoVoci& elenco, int corrente);

// Takes the digits that follow the first. Nothing when they are given up or name no item.
std::optional<int> ComponiNumeroVoce(int numeroVoci, char primaCifra);

} // namespace zelto
