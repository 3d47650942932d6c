// RUBRICA.DAT, held in memory: the records of the entries in name order, numbered from 1.
#pragma once

#include "tolverna/book/entry.h"
#include "tolverna/book/sequence.h"

#include <optional>

namespace zelto::tolverna {

struct EsitoRicerca {
    int trovato = 0;     // the first of that name
    int inserimento = 0; // where it would stand, when it is not found
};

class Nomi {
public:
    Nomi() = default;
    explicit Nomi(std::string contenuto);

    std::string Contenuto() const;
    int Numero() const { return posti_.Numero(); }

    RecordNominativo Leggi(int numero) const;
    void Scrivi(int numero, const RecordNominativo& record);
    void Inserisci(int numero, const RecordNominativo& record);

    // The key is a padded surname, both padded names, or else both names with one blank between them.
    EsitoRicerca CercaNominativo(std::string_view chiave) const;

private:
    std::string_view Byte(int numero) const;
    int Confronta(std::string_view chiave, int numero) const;

    // Records stay where they arrived, so that an insertion moves only their offsets.
    std::string record_;
    Sequenza posti_;
};

// From the older layout, which has no stamp. Nothing unless it is made of whole records of that layout.
std::optional<std::string> ConvertiNomi(std::string_view contenuto, std::uint32_t dataOra);

} // namespace zelto::tolverna
