/*
 * Converts masks of flags to menu marks and back, and finds the flag of a global command. Each
 * flag number goes through Bit, which decides what is in range.
 */
#include "lib/libasm/bits.h"

namespace zelto {
namespace {

constexpr int bitPerParola = 16;
constexpr int bitPerMaschera = 32;
constexpr char acceso = 's';

// Gives 0 outside 1 to 32, so testing such a flag is false and setting it changes nothing; a shift
// by 32 or more would be undefined.
std::uint32_t Bit(int numero)
{
    return numero >= 1 && numero <= bitPerMaschera ? 1U << (numero - 1) : 0;
}

} // namespace

std::string BitInStringa(std::uint32_t maschera, int quanti)
{
    std::string stringa;
    for (int i = 0; i < quanti; ++i) {
        // Past the end of the mask, its high word repeats.
        const int bit = i < bitPerMaschera ? i : bitPerParola + i % bitPerParola;
        stringa += BitAcceso(maschera, bit + 1) ? acceso : ' ';
    }
    return stringa;
}

std::uint32_t StringaInBit(std::string_view stringa)
{
    std::uint32_t maschera = 0;
    for (int i = 0; i < std::ssize(stringa); ++i) {
        if (stringa[i] == acceso)
            maschera = AccendiBit(maschera, i + 1);
    }
    return maschera;
}

bool BitAcceso(std::uint32_t maschera, int numero)
{
    return (maschera & Bit(numero)) != 0;
}

std::uint32_t AccendiBit(std::uint32_t maschera, int numero)
{
    return maschera | Bit(numero);
}

std::uint32_t BitComando(CodiceTasto comando)
{
    using enum CodiceTasto;
    // Ctrl commands count from CtrlInvio, Alt commands from AltInvio but moved up by the number of
    // F12.
    if (comando >= CtrlF1 && comando <= CtrlF12)
        return Bit(Numero(comando) - Numero(CtrlInvio));
    if (comando >= AltF1 && comando <= AltF12)
        return Bit(Numero(F12) + Numero(comando) - Numero(AltInvio));
    return 0;
}

// -1 becomes 65535.
int InteroSenzaSegno(std::int16_t parola)
{
    return static_cast<std::uint16_t>(parola);
}

// Keeps the low 16 bits, sign bit included: 65535 becomes -1.
std::int16_t ParteBassa(std::int32_t valore)
{
    return static_cast<std::int16_t>(valore);
}

} // namespace zelto
