// What the rules of nouns and of verbs have in common.
#pragma once

#include "corvant/lexicon/classes.h"

#include <initializer_list>
#include <string_view>

namespace zelto::corvant {

struct Forma {
    std::string_view desinenza;
    Classe classe;
    bool ammessa = true;
};

constexpr Classe ScegliForma(std::string_view desinenza, std::initializer_list<Forma> forme)
{
    for (const Forma& forma : forme) {
        if (forma.ammessa && forma.desinenza == desinenza)
            return forma.classe;
    }
    return Classe::Sconosciuta;
}

// Whether the stem ends in c or g, which an h keeps hard before e and i.
constexpr bool Velare(std::string_view radice)
{
    return radice.ends_with('c') || radice.ends_with('g');
}

} // namespace zelto::corvant
