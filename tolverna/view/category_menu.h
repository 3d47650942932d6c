// The dialogs that choose, define and change categories.
#pragma once

#include "lib/input/key_code.h"
#include "tolverna/book/book.h"

namespace zelto::tolverna {

enum class ModoCategorie {
    Lista,
    Multipla,
    MultiplaConNuova, // a category can be defined on the way
    ListaDelleScelte,
    Singola,
    MultiplaConFuori, // as MultiplaConNuova; "Fuori categorìe" has the flag after the last category
    SingolaConFuori,
};

struct RichiestaCategorie {
    ModoCategorie modo = ModoCategorie::Lista;
    std::uint32_t maschera = 0;
    Condizione condizione = Condizione::NonRichiesta; // with any other, the user can change it
    bool esceConTab = false;
};

// After Esc or a list, the mask and the condition are those given.
struct EsitoCategorie {
    Tasto tasto;
    std::uint32_t maschera = 0;
    int quante = 0;
    Condizione condizione = Condizione::NonRichiesta;
};

EsitoCategorie SceltaCategorie(Categorie& categorie, const RichiestaCategorie& richiesta);

// Only shows the categories of a mask.
void MostraCategorie(Categorie categorie, std::uint32_t maschera);

// True when a category was added.
bool DefinisciCategoria(Categorie& categorie);

// Changes the descriptions of a category that the user chooses, or deletes it.
void GestioneCategorie(Rubrica& rubrica);

} // namespace zelto::tolverna
