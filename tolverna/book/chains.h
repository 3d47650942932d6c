// RUBRICA1.DAT, held in memory: the telephones, addresses and notes of the entries, as chains of short
// records numbered from 1. Record 1 is a header, which points to the first free record.
#pragma once

#include "tolverna/book/entry.h"

#include <deque>
#include <optional>
#include <span>

namespace zelto::tolverna {

struct RecordCatena {
    static constexpr int dimensione = 29;
    static constexpr int ultimo = 0; // two values of successivo
    static constexpr int libero = -1;

    std::string testo; // with its padding
    int successivo = ultimo;
};

class Catene {
public:
    Catene() : Catene(std::string_view()) {}
    explicit Catene(std::string_view contenuto);

    std::string Contenuto() const;

    // Nothing for a chain that goes round, leaves the file or holds a free record.
    std::optional<std::vector<std::string>> LeggiCatena(int primo) const;
    std::optional<std::string> LeggiNote(int primo) const;

    // The numbers of its records, first to last, as the readers above take them.
    std::optional<std::vector<int>> Percorri(int primo) const;

    // The entry's chains, which must be readable, are reused as far as they go; its record gets the new ones.
    void ScriviCatene(Nominativo& nominativo);

private:
    int Numero() const { return static_cast<int>(record_.size()); }
    bool Libero(int numero) const;

    int Scrivi(int vecchia, std::span<const std::string> pezzi);
    int PrendiLibero();
    void CercaLibero();
    void Libera(int numero);

    std::deque<RecordCatena> record_;
    int primoLibero_ = 0;
};

} // namespace zelto::tolverna
