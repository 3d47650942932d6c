/*
 * Holds a default hook body that runs another program to correct a text, and the table search for
 * pronunciation hooks.
 */
#include "lib/frame/hooks.h"

#include "lib/frame/chain.h"

#include <algorithm>

namespace zelto {

std::string CorreggiConCorvant(std::string_view testo)
{
    return EseguiProgramma(programma::corvant, codice::corvant::correggiTesto, testo).risultatoConsegna;
}

std::string CercaPronuncia(std::string_view parola, std::initializer_list<Pronuncia> tabella)
{
    // Exact match, case included; of two equal words the first wins.
    const auto* trovata = std::ranges::find(tabella, parola, &Pronuncia::parola);
    return trovata == tabella.end() ? std::string() : std::string(trovata->suono);
}

} // namespace zelto
