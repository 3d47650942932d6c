#include "mussardi/index/abbreviations.h"

#include "lib/frame/folders.h"
#include "platform/file.h"

namespace zelto::mussardi {

std::string LeggiAbbreviazioni()
{
    return platform::ReadFile(cartellaBase + "ABBREVIA.DAT").ValueOr({});
}

bool CercaAbbreviazione(std::string_view parola, std::string_view abbreviazioni)
{
    constexpr std::size_t lunghezzaRecord = 20;

    std::size_t primo = 0;
    std::size_t oltre = abbreviazioni.size() / lunghezzaRecord;
    while (primo < oltre) {
        const std::size_t medio = (primo + oltre) / 2;
        const int ordine = abbreviazioni.compare(medio * lunghezzaRecord, lunghezzaAbbreviazione, parola);
        if (ordine == 0)
            return true;
        if (ordine < 0)
            primo = medio + 1;
        else
            oltre = medio;
    }
    return false;
}

} // namespace zelto::mussardi
