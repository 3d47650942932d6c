#include "farmoldi/browser/disk_menu.h"

#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/disk/drives.h"
#include "farmoldi/disk/volume.h"
#include "lib/files/paths.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

// An item begins with its drive letter.
std::vector<VoceMenu> VociDeiDischi()
{
    const auto dischetto = [](char unita, std::string_view primaDellaLettera) {
        return unita + "␂Dischetto"_it + FormatoDischetto(TipoDischetto(unita)) +
               " inserito nell'unità disco"_it + primaDellaLettera + unita;
    };
    std::vector<VoceMenu> voci;
    if (NumeroDischetti() == 1)
        voci = {dischetto(UnitaDischetto(), ": ")};
    else
        voci = {dischetto('A', " "), dischetto('B', " ")};
    for (const char unita : DischiFissi())
        voci.push_back(unita + (DiscoRimovibile(unita) ? "␂Unità aggiuntìva"_it : "␂Disco rigido"_it));
    return voci;
}

} // namespace

std::optional<DiscoScelto> MenuDisco(std::string_view percorso, std::string_view codaTitolo,
                                     std::optional<char> nuovoDisco)
{
    ImpostaContesto("SELDISCO");
    Parla("Disco:");
    Menu menu = {
        .titolo = "scèlta del disco"_it + codaTitolo,
        .voci = VociDeiDischi(),
        .funzioniLocali = {{{CodiceTasto::F4, "Spazio occupato sul disco"},
                            {CodiceTasto::F5, "Spazio disponìbile sul disco"_it},
                            {CodiceTasto::F6, "Etichetta del disco"},
                            {CodiceTasto::F7, "cartèlla corrente del disco"_it},
                            {TastoCtrl('V'), "Controllo antivirus del disco"},
                            {TastoCarattere('\\'), "Scèlta disco, cartèlla radice"_it}}},
    };
    std::string lettere;
    for (const VoceMenu& voce : menu.voci)
        lettere += voce.testo.front();
    menu.scelta = static_cast<int>(lettere.find(UnitaDi(percorso)) + 1);
    if (nuovoDisco) {
        EtichettaDisco(*nuovoDisco); // waits for the disk that is to be replaced
        lettere += *nuovoDisco;
        menu.voci.push_back(
            "Nuovo disco in "_it + *nuovoDisco +
            "␂Dischetto che, in un secondo tempo, sarà inserito nell'unità A, in sostituzione di "
            "quello attualmente presente."_it);
    }

    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return std::nullopt;
        const char unita = CarattereA(lettere, esito.scelta);
        if (esito.tasto.Confermato())
            return DiscoScelto{.unita = unita, .nuovo = nuovoDisco && esito.scelta == Lunghezza(lettere)};
        if (esito.tasto == TastoCarattere('\\'))
            return DiscoScelto{.unita = unita, .allaRadice = true};

        if (esito.tasto == TastoCtrl('V'))
            ControlloAntivirus(unita);
        else
            ParlaSpazioDisco(unita, esito.tasto);
        menu.scelta = esito.scelta;
    }
}

} // namespace zelto::farmoldi
