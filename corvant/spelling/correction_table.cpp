/*
 * Finds likely alternatives in one string of fixed-size records: a character's record is reached
 * directly from its code, a pair's by binary search among the records after those.
 */
#include "corvant/spelling/correction_table.h"

#include "lib/text/strings.h"

namespace zelto::corvant {
namespace {

constexpr int primaCoppia = 225;

} // namespace

std::string TabellaCorrezioni::CercaCarattere(char carattere) const
{
    // For 'a', code 97, this gives 97 - 32 + 1, record 66.
    return Rifila(Record(Codice(carattere) - ' ' + 1).alternative);
}

std::string TabellaCorrezioni::CercaCoppia(std::string_view coppia) const
{
    // A scanner confuses shapes, and a capital has a shape of its own.
    const std::string chiave = tipo_ == TipoTabella::Scanner ? std::string(coppia) : Minuscole(coppia);
    int primo = primaCoppia;
    // With fewer than 225 whole records the range is empty, and no pair is found.
    int ultimo = Lunghezza(contenuto_) / RecordAlternative::dimensione;
    while (primo <= ultimo) {
        const int medio = (primo + ultimo) / 2;
        const RecordAlternative record = Record(medio);
        if (record.chiave == chiave)
            return Rifila(record.alternative);
        if (record.chiave < chiave)
            primo = medio + 1;
        else
            ultimo = medio - 1;
    }
    return {};
}

// Empty outside the file.
RecordAlternative TabellaCorrezioni::Record(int numero) const
{
    // Records count from 1: number 2 ends at byte 54 and starts at 28.
    const int fine = numero * RecordAlternative::dimensione;
    const std::string_view byte =
        Tratto(contenuto_, fine - RecordAlternative::dimensione + 1, fine - Lunghezza(aCapo));
    return {Tratto(byte, 1, 2), Tratto(byte, 3, Lunghezza(byte))};
}

} // namespace zelto::corvant
