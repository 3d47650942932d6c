// Binary records, field by field: integers of an explicit width, low byte first, and blank-padded texts.
//
//     ScrittoreRecord().Testo(nome, 30).Intero<std::int16_t>(pagine).Contenuto()
#pragma once

#include "lib/text/strings.h"

#include <concepts>
#include <vector>

namespace zelto {

class ScrittoreRecord {
public:
    template <std::integral Larghezza>
    ScrittoreRecord& Intero(std::int64_t valore)
    {
        for (std::size_t i = 0; i < sizeof(Larghezza); ++i)
            contenuto_ += static_cast<char>(valore >> (8 * i));
        return *this;
    }

    ScrittoreRecord& Testo(std::string_view testo, int larghezza)
    {
        contenuto_ += Adatta(testo, larghezza);
        return *this;
    }

    std::string Contenuto() const { return contenuto_; }

private:
    std::string contenuto_;
};

// Bytes that a short record lacks read as zero.
class LettoreRecord {
public:
    explicit LettoreRecord(std::string_view record) : resto_(record) {}

    template <std::integral Larghezza>
    Larghezza Intero()
    {
        std::uint64_t valore = 0;
        const std::string_view byte = Byte(sizeof(Larghezza));
        for (std::size_t i = 0; i < byte.size(); ++i)
            valore |= static_cast<std::uint64_t>(Codice(byte[i])) << (8 * i);
        return static_cast<Larghezza>(valore);
    }

    // Without its padding.
    std::string Testo(int larghezza) { return RifilaDestra(Byte(larghezza)); }

    std::string_view Byte(std::size_t quanti)
    {
        const std::string_view presi = resto_.substr(0, quanti);
        resto_.remove_prefix(presi.size());
        return presi;
    }

private:
    std::string_view resto_;
};

// A table that is nothing but integers of one width, as index files are.
template <std::integral Larghezza>
std::string CodificaInteri(const std::vector<int>& numeri)
{
    ScrittoreRecord tabella;
    for (const int numero : numeri)
        tabella.Intero<Larghezza>(numero);
    return tabella.Contenuto();
}

// Stray bytes after the last whole integer are ignored.
template <std::integral Larghezza>
std::vector<int> DecodificaInteri(std::string_view byte)
{
    LettoreRecord tabella(byte);
    std::vector<int> numeri(byte.size() / sizeof(Larghezza));
    for (int& numero : numeri)
        numero = tabella.Intero<Larghezza>();
    return numeri;
}

} // namespace zelto
