/*
 * Wraps the menu and the yes-or-no question so that Esc comes back as an empty optional, and cuts
 * and compares word endings.
 */
#include "corvant/editor/interview.h"

#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::corvant {

std::optional<int> Scegli(std::string titolo, std::vector<VoceMenu> voci, int scelta)
{
    const EsitoMenu esito =
        SceltaMenu({.titolo = std::move(titolo), .voci = std::move(voci), .scelta = scelta});
    return esito.tasto.Annullato() ? std::nullopt : std::optional(esito.scelta);
}

std::optional<bool> Conferma(std::string domanda)
{
    const EsitoDomanda esito = PoniDomanda({.testo = std::move(domanda), .conEsc = true});
    return esito.tasto.Annullato() ? std::nullopt : std::optional(esito.Si());
}

std::string Tronca(std::string_view parola, int quante)
{
    // Positions count from 1, so "lenta" without 1 letter is the first four, "lent".
    return std::string(Tratto(parola, 1, Lunghezza(parola) - quante));
}

bool FinisceIn(std::string_view parola, std::initializer_list<std::string_view> finali)
{
    return std::ranges::any_of(finali, [&](std::string_view finale) { return parola.ends_with(finale); });
}

bool TemaIn(std::string_view parola, std::initializer_list<std::string_view> finali)
{
    // "laghi" and "laghe" both come to "lagh", which ends in "gh"; the last letter itself is not
    // looked at.
    return FinisceIn(Tronca(parola, 1), finali);
}

} // namespace zelto::corvant
