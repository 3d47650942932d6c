// Numbers in the bytes of a sound file. Whatever lies beyond the bytes reads as zero.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelto::suonatore {

// Part of a file too long to be loaded: fewer bytes than asked at its end, or when they cannot be read.
using LeggiByte = std::function<std::string(std::int64_t inizio, int quanti)>;

constexpr int Byte(std::string_view dati, std::size_t posizione)
{
    return posizione < dati.size() ? static_cast<unsigned char>(dati[posizione]) : 0;
}

constexpr std::int64_t LittleEndian(std::string_view dati, std::size_t posizione, int larghezza)
{
    std::int64_t valore = 0;
    for (int i = larghezza - 1; i >= 0; --i)
        valore = valore << 8 | Byte(dati, posizione + i);
    return valore;
}

constexpr std::int64_t BigEndian(std::string_view dati, std::size_t posizione, int larghezza)
{
    std::int64_t valore = 0;
    for (int i = 0; i < larghezza; ++i)
        valore = valore << 8 | Byte(dati, posizione + i);
    return valore;
}

} // namespace zelto::suonatore
