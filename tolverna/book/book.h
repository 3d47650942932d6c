// An address book. It is read whole, changed in memory and saved whole, so that no failure leaves half of a
// change on the disk. The routines here tell the user of their failures.
#pragma once

#include "tolverna/book/categories.h"
#include "tolverna/book/chains.h"
#include "tolverna/book/names.h"

namespace zelto::tolverna {

// What is used of RUBRICA.CFG, which another program writes.
struct ImpostazioniRubrica {
    std::string campiVisibili; // "s" for each field that is shown; empty shows them all
    std::string iniziaModem;
    OrdineNomi ordineNomi = OrdineNomi::PrimaIlCognome;
};

// Those of the user's own book, which hold for every book that is shown.
inline ImpostazioniRubrica impostazioni;

struct Rubrica {
    std::string cartellaDati;
    Nomi nomi;
    Catene catene;
    Categorie categorie;
};

// The user's own book, with its settings. It is created when missing, and converted from the older layout.
std::optional<Rubrica> ApriRubrica(const std::string& cartellaDati);

// Any book, without writing to its disk.
std::optional<Rubrica> LeggiRubrica(const std::string& cartellaDati);

// Drops what was not saved.
[[nodiscard]] bool RiapriRubrica(Rubrica& rubrica);

// Writes only if something has changed.
[[nodiscard]] bool SalvaRubrica(const Rubrica& rubrica);

// With its chains; nothing when one of them is damaged.
std::optional<Nominativo> LeggiNominativo(const Rubrica& rubrica, int numero);

// Whether every chain can be read, and no record serves two of them. New records in a book that fails this
// could pass for someone else's, and a change of one entry could change another's data.
bool RubricaIntegra(const Rubrica& rubrica);

// The name in the order that the settings ask for.
std::string NomeDi(const RecordNominativo& record);

// Takes the category out of the entries too, and saves.
[[nodiscard]] bool CancellaCategoria(Rubrica& rubrica, int numero);

} // namespace zelto::tolverna
