// Writing the user's book, or chosen entries of it, into another folder.
#pragma once

#include "tolverna/book/book.h"

namespace zelto::tolverna {

// What becomes of a book that is already there.
enum class ModoEsportazione { Nuova, Aggiungi, Sovrascrivi };

struct Esportazione {
    std::string cartellaDestinazione;
    ModoEsportazione modo = ModoEsportazione::Nuova;
};

// Nothing when the user gives up, or has been told why the folder will not do.
std::optional<Esportazione> CartellaEsportazione(const Rubrica& rubrica);

void EsportaRubrica(const Rubrica& rubrica);

} // namespace zelto::tolverna
