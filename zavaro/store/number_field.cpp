/*
 * Asks for a number over and over until the objection function accepts it or the user cancels.
 */
#include "zavaro/store/number_field.h"

#include "lib/frame/dialog_hooks.h"
#include "lib/screen/messages.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::zavaro {

std::string MaggioreDiZero(double valore)
{
    // Judges the rounded value, so a fraction that rounds to 0 is refused too.
    return Arrotonda(valore) > 0 ? "" : "Errore: immettere un numero maggiore di zero.";
}

std::optional<double> ChiediNumero(const CampoNumerico& richiesta, const Obiezione& obiezione)
{
    const Campo campo{.descrittore = {richiesta.cifre, tipoCampo::numero, std::string(richiesta.etichetta)},
                      .valore = richiesta.proposta,
                      .storico = std::string(richiesta.storico)};
    for (;;) {
        EsitoCampo esito = agganciDialoghi.ChiediCampo(campo);
        if (esito.tasto.Annullato())
            return std::nullopt;
        // A decimal comma is accepted as well as a point.
        std::ranges::replace(esito.valore, ',', '.');
        const double valore = Valore(esito.valore);
        const std::string errore = obiezione ? obiezione(valore) : std::string();
        if (errore.empty())
            return valore;
        // The next round starts again from the original proposal, not from the refused input.
        MessaggioErrore(errore);
    }
}

} // namespace zelto::zavaro
