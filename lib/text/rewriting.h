// A text being rewritten from left to right, and the positions that must follow it. Positions count from 1
// and 0 is not set; one whose byte is dropped goes to the next byte that stays.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

class Riscrittura {
public:
    explicit Riscrittura(std::span<int> posizioni);

    // These bytes stand for the input's byte at that offset.
    void Scrivi(std::size_t origine, std::string_view byte);
    void Scrivi(std::size_t origine, char byte) { Scrivi(origine, {&byte, 1}); }

    // These bytes are the input's own, from that offset on.
    void Copia(std::size_t origine, std::string_view byte);

    // These bytes stand for none of the input's.
    void Aggiungi(std::string_view byte) { testo_ += byte; }
    void AggiungiSpazi(std::size_t quanti) { testo_.append(quanti, ' '); }

    // Whether there was one.
    bool TogliSpazioFinale();

    // Changes a byte that was already written.
    char& operator[](std::size_t posto) { return testo_[posto]; }

    std::string_view Testo() const { return testo_; }
    std::string Concludi();

private:
    void Raggiungi(int posizione);

    std::span<int> posizioni_;
    std::vector<int> ordine_; // of those not reached yet, the nearest last
    std::string testo_;
};

} // namespace zelto
