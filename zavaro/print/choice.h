// The two shapes of menu that the print settings are made of.
#pragma once

#include "lib/menu/menu.h"
#include "lib/menu/table.h"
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

// Sets a value from the menu of the values, which opens on the current one unless that is absent.
// False after Esc.
template <class Scelta>
bool Scegli(Menu menu, const TabellaMenu<Scelta>& valori, Scelta& valore)
{
    menu.voci = valori.Voci();
    const int attuale = valori.Posto(valore);
    if (attuale > 0 && menu.marche.DellaVoce(attuale) != Marca::Assente)
        menu.scelta = attuale;

    const EsitoMenu esito = SceltaMenu(menu);
    const std::optional<Scelta> scelta = valori.AzioneA(esito.scelta);
    if (esito.tasto.Confermato() && scelta)
        valore = *scelta;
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
