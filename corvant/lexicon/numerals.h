// Numbers written as one word, which no dictionary could list: "duemilatrecentoventuno", "quarantesimi".
#pragma once

#include "corvant/lexicon/classes.h"

#include <string_view>

namespace zelto::corvant {

// Numero when the word is a cardinal from that position on.
Classe RiconosciNumero(std::string_view parola, int posizione = 1);

// An ordinal is an adjective; any other word is left to RiconosciNumero.
Classe RiconosciNumerale(std::string_view parola);

} // namespace zelto::corvant
