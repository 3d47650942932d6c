/*
 * Turns an Impiego into its single number and back, with fixed numbers for the actions that the
 * menu lacks.
 */
#include "lib/text/uses.h"

#include <cstdlib>

namespace zelto {
namespace {

constexpr int dalLettore = 100; // added to the number of the reader's own uses
constexpr int letturaATempo = 11;

int NumeroAzione(Azione azione)
{
    switch (azione) {
    case Azione::LetturaATempo:
        return letturaATempo;
    case Azione::Ricerca:
        return 200;
    case Azione::RipetiRicerca:
        return 201;
    case Azione::AltroProgramma:
        return 202;
    default:
        return static_cast<int>(azione);
    }
}

} // namespace

int Numero(Impiego impiego)
{
    return NumeroAzione(impiego.azione) + (impiego.delLettore ? dalLettore : 0);
}

Impiego ImpiegoDalNumero(int numero)
{
    // Tested before the cast, which would make 11 Anteprima.
    if (numero == letturaATempo)
        return {Azione::LetturaATempo};
    // The remainder keeps its sign, hence abs: -3 gives Editazione, and 203 gives the reader's
    // Editazione, written back as 103.
    return {.azione = static_cast<Azione>(std::abs(numero % dalLettore)), .delLettore = numero >= dalLettore};
}

} // namespace zelto
