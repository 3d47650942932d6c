#include "lib/text/attributes.h"

namespace zelto {

Attributi AttributiZavaro(Attributi prima, char carattere)
{
    // clang-format off
    switch (carattere) {
    case codiceTesto::grassetto:     return prima ^ attributo::grassetto;
    case codiceTesto::doppiaBattuta: return prima ^ attributo::doppiaBattuta;
    case codiceTesto::sottolineato:  return prima ^ attributo::sottolineato;
    case codiceTesto::corsivo:       return prima ^ attributo::corsivo;
    case codiceTesto::apice:         return prima ^ attributo::apice;
    case codiceTesto::pedice:        return prima ^ attributo::pedice;
    case codiceTesto::collegamento:  return prima ^ attributo::collegamento;
    case '(':                        return prima | attributo::traTonde;
    case ')':                        return prima & ~attributo::traTonde;
    case '[':                        return prima | attributo::traQuadre;
    case ']':                        return prima & ~attributo::traQuadre;
    default:                         return prima;
    }
    // clang-format on
}

} // namespace zelto
