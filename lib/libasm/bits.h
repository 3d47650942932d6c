// Masks of 32 flags, numbered from 1, and their form as the marks of a menu.
#pragma once

#include "lib/input/key_code.h"

namespace zelto {

// "s" for a set flag, a blank for a clear one.
std::string BitInStringa(std::uint32_t maschera, int quanti);
std::uint32_t StringaInBit(std::string_view stringa);

bool BitAcceso(std::uint32_t maschera, int numero);
std::uint32_t AccendiBit(std::uint32_t maschera, int numero);

// The flag of a global command; none for any other key.
std::uint32_t BitComando(CodiceTasto comando);

int InteroSenzaSegno(std::int16_t parola);
std::int16_t ParteBassa(std::int32_t valore);

} // namespace zelto
