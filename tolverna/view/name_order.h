// The entries of a book in the order of a list, with the marks that the user has put on them.
#pragma once

#include "lib/menu/marks.h"
#include "tolverna/book/book.h"

namespace zelto::tolverna {

// Positions count from 1.
struct Elenco {
    std::vector<int> indiceElenco; // the record at each position
    MarcheMenu marche;             // one for each position
    int posizione = 1;

    int Numero() const { return static_cast<int>(indiceElenco.size()); }
    int RecordA(int posto) const { return indiceElenco[posto - 1]; }

    // The records that are selected, in the list's order.
    std::vector<int> Selezionati() const;
};

// In the file's order, every entry with the same mark.
Elenco ElencoCompleto(const Rubrica& rubrica, Marca segno = Marca::Libera);

enum class OrdineElenco { Alfabetico, PerNome, Cronologico, PerNascita, PerCompleanno };

// The first six letters of the name, first name first, as one number.
int ChiaveNome(const RecordNominativo& record);

// By one key for each position. The marks and the current position follow their entries.
void OrdinaNominativi(Elenco& elenco, const std::vector<std::int64_t>& chiavi);

// An order by birth hides the entries that have no date, until the next order.
void Riordina(Elenco& elenco, const Rubrica& rubrica, OrdineElenco precedente, OrdineElenco ordine);

// Both work on the selected entries. The first tells whether the book was saved.
[[nodiscard]] bool TogliCategorie(Rubrica& rubrica, const Elenco& elenco, std::uint32_t maschera);
void ZavaroSelezionati(const Rubrica& rubrica, const Elenco& elenco);

} // namespace zelto::tolverna
