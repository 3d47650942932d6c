// The two shapes of menu that the print settings are made of.
#pragma once

#include "lib/menu/menu.h"
#include "lib/text/loaded_texts.h"
#include "lib/text/strings.h"

#include <functional>

namespace zelto::zavaro {

// The last item of a menu of settings, which Esc chooses too.
inline VoceMenu VoceRitorno()
{
    return VoceConTasto("Ritòrno"_it, {CodiceTasto::Esc});
}

// A title that ends with the current text's.
inline std::string ConTitolo(std::string_view inizio)
{
    return inizio + testi.Corrente().titoloTesto;
}

// Sets an enumeration whose values follow the items, starting from prima. False after Esc.
template <class Scelta>
bool Scegli(Menu menu, Scelta& valore, Scelta prima)
{
    const int scarto = 1 - static_cast<int>(prima);
    const int attuale = static_cast<int>(valore) + scarto;
    if (attuale <= std::ssize(menu.voci) && menu.marche.DellaVoce(attuale) != Marca::Assente)
        menu.scelta = attuale;

    const EsitoMenu esito = SceltaMenu(menu);
    if (esito.tasto.Confermato())
        valore = static_cast<Scelta>(esito.scelta - scarto);
    return esito.tasto.Confermato();
}

struct Impostazione {
    VoceMenu voce;                // empty for a place that is not offered
    std::function<bool()> cambia; // false when given up
};

// Offers the settings and VoceRitorno() until the user returns, moving on after each one that is made.
// The list is asked for each time, since an item may tell its value.
void MenuImpostazioni(std::string_view titolo, const std::function<std::vector<Impostazione>()>& elenco);

} // namespace zelto::zavaro
