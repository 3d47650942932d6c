/*
 * Provides the short wait and converts times of day between text, hours and minutes.
 */
#include "lib/frame/timing.h"

#include "lib/text/strings.h"
#include "platform/clock.h"

namespace zelto {

void Attendi(double secondi)
{
    // Zero and negative waits return at once.
    if (secondi > 0)
        platform::Sleep(platform::Seconds(secondi));
}

std::string OraCorrente()
{
    const platform::DateTime adesso = platform::LocalTime();
    return DueCifre(adesso.hour) + ':' + DueCifre(adesso.minute) + ':' + DueCifre(adesso.second);
}

int MinutoDelGiorno(Orario orario)
{
    constexpr int minutiInUnOra = 60;
    return orario.ore * minutiInUnOra + orario.minuti;
}

Orario ScomponiOra(std::string_view ora)
{
    // In "9:30" the colon is in column 2, so the minutes are columns 3 to 4; in "09:30" they are 4
    // to 5.
    const int cifre = ora.size() == 3 || CarattereA(ora, 2) == ':' ? 1 : 2;
    return {ValoreNumerico(Tratto(ora, 1, cifre)), ValoreNumerico(Tratto(ora, cifre + 2, cifre + 3))};
}

} // namespace zelto
