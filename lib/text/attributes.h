// The codes that stand inside a text, and the print attributes that they switch.
#pragma once

#include <cstdint>

namespace zelto {

namespace codiceTesto {
inline constexpr char grassetto = 0x02;
inline constexpr char collegamento = 0x03;
inline constexpr char doppiaBattuta = 0x04;
inline constexpr char nota = 0x0B;
inline constexpr char sottolineato = 0x13;
inline constexpr char apice = 0x14;
inline constexpr char pedice = 0x16;
inline constexpr char corsivo = 0x19;
} // namespace codiceTesto

using Attributi = std::uint16_t;

namespace attributo {
inline constexpr Attributi grassetto = 0x0001;
inline constexpr Attributi doppiaBattuta = 0x0002;
inline constexpr Attributi sottolineato = 0x0004;
inline constexpr Attributi corsivo = 0x0008;
inline constexpr Attributi apice = 0x0010;
inline constexpr Attributi pedice = 0x0020;
inline constexpr Attributi enfasi = 0x003F; // any of the above
inline constexpr Attributi traTonde = 0x0040;
inline constexpr Attributi traQuadre = 0x0080;
inline constexpr Attributi collegamento = 0x0100;
inline constexpr Attributi preformattato = 0x8000; // inside an HTML PRE block
} // namespace attributo

// The attributes after one more byte.
Attributi AttributiZavaro(Attributi prima, char carattere);

} // namespace zelto
