#include "lib/text/rewriting.h"

#include "lib/text/strings.h"

#include <algorithm>
#include <limits>

namespace zelto {

Riscrittura::Riscrittura(std::span<int> posizioni) : posizioni_(posizioni)
{
    for (int indice = 0; indice < std::ssize(posizioni); ++indice) {
        if (posizioni[indice] >= 1)
            ordine_.push_back(indice);
    }
    std::ranges::sort(ordine_, std::greater(), [&](int indice) { return posizioni[indice]; });
}

void Riscrittura::Scrivi(std::size_t origine, std::string_view byte)
{
    Raggiungi(static_cast<int>(origine) + 1);
    testo_ += byte;
}

void Riscrittura::Copia(std::size_t origine, std::string_view byte)
{
    const int prima = static_cast<int>(origine);
    for (; !ordine_.empty() && posizioni_[ordine_.back()] <= prima + Lunghezza(byte); ordine_.pop_back()) {
        int& posizione = posizioni_[ordine_.back()];
        posizione = Lunghezza(testo_) + std::max(posizione - prima, 1);
    }
    testo_ += byte;
}

bool Riscrittura::TogliSpazioFinale()
{
    const bool presente = testo_.ends_with(' ');
    if (presente)
        testo_.pop_back();
    return presente;
}

std::string Riscrittura::Concludi()
{
    Raggiungi(std::numeric_limits<int>::max());
    for (int& posizione : posizioni_)
        posizione = std::min(posizione, Lunghezza(testo_) + 1);
    return std::move(testo_);
}

void Riscrittura::Raggiungi(int posizione)
{
    for (; !ordine_.empty() && posizioni_[ordine_.back()] <= posizione; ordine_.pop_back())
        posizioni_[ordine_.back()] = Lunghezza(testo_) + 1;
}

} // namespace zelto
