#include "players/suonatore/status_line.h"

#include "players/suonatore/console.h"

namespace zelto::suonatore {

void RigaStato::Scrivi(std::string_view testo, Lampeggio lampeggio) const
{
    constexpr std::uint8_t bitLampeggio = 0x80;
    if (silenzioso_)
        return;

    // A long name is cut, or the line would move down each time that it is written.
    const int colonne = platform::CurrentScreenSize().columns;
    std::string riga(testo);
    riga.resize(colonne - 1, ' ');
    PosizionaCursore(riga_);
    Stampa(riga + '\r');

    for (platform::Cell& cella : platform::Page().subspan(riga_ * colonne, 2))
        cella.attribute =
            lampeggio == Lampeggio::Acceso ? cella.attribute | bitLampeggio : cella.attribute & ~bitLampeggio;
}

} // namespace zelto::suonatore
