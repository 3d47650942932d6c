// Storing entries in a book: in name order, with their categories translated, and asking the user about a
// name that is already there. Saving the book is left to the caller.
#pragma once

#include "tolverna/view/name_order.h"

namespace zelto::tolverna {

enum class StatoCopia {
    Regolare,
    Interrotta, // by the user
    Fallita,    // and the user has been told why
};

struct Copia {
    Rubrica& destinazione;
    Categorie categorieOrigine;
    std::vector<int> mappa; // for each of those, the destination's of the same name, or 0
};

// Their short descriptions as they are compared: without capitals, accents or spare blanks.
std::vector<std::string> LeggiCategorieDestinazione(const Categorie& destinazione);

StatoCopia RegistraNominativo(Copia& copia, Nominativo nominativo);
StatoCopia CopiaNominativo(Copia& copia, const Rubrica& origine, int numero);

// "Importaziòne completàta.", or what an interruption left: the job is named by its noun.
void AvvisoFineCopia(std::string_view lavoro, StatoCopia stato);

// Stops at the first entry that does not go regularly; those before it stay.
StatoCopia CopiaSelezionati(const Rubrica& origine, const Elenco& elenco, Rubrica& destinazione);

} // namespace zelto::tolverna
