/*
 * Shows a list of settings again and again, rebuilding it each time so that the items tell their
 * present values.
 */
#include "zavaro/print/choice.h"

#include "lib/speech/voice.h"

namespace zelto::zavaro {

void MenuImpostazioni(std::string_view titolo, const std::function<std::vector<Impostazione>()>& elenco)
{
    for (int proposta = 1;;) {
        const std::vector<Impostazione> impostazioni = elenco();
        Menu menu{.titolo = std::string(titolo), .scelta = proposta};
        for (const Impostazione& impostazione : impostazioni)
            menu.voci.push_back(impostazione.voce);
        menu.voci.push_back(VoceRitorno());
        // Steps over places that are not offered; the return item at the end has a text and stops
        // the search.
        while (menu.voci[menu.scelta - 1].Vuota())
            ++menu.scelta;

        Tono1();
        const EsitoMenu esito = SceltaMenu(menu);
        if (!esito.tasto.Confermato() || esito.scelta > std::ssize(impostazioni))
            return;
        // A change moves on to the next item, at most to the return item; a setting given up is
        // proposed again.
        proposta = impostazioni[esito.scelta - 1].cambia() ? esito.scelta + 1 : esito.scelta;
    }
}

} // namespace zelto::zavaro
