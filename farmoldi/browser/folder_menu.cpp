#include "farmoldi/browser/folder_menu.h"

#include "farmoldi/browser/file_menu.h"
#include "farmoldi/browser/folder_chores.h"
#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/disk/drives.h"
#include "farmoldi/disk/volume.h"
#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/hand_over.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

enum class Seguito { StessoMenu, Rileggi, Abbandona, Restituisci };

Seguito Vai(Navigazione& navigazione, std::string cartella)
{
    navigazione.VaiA(std::move(cartella));
    return Seguito::Rileggi;
}

Seguito ScegliSottocartella(Navigazione& navigazione)
{
    Elenco& elenco = navigazione.elenco;
    if (elenco.cartelle.size() == 1)
        return Vai(navigazione, PercorsoCompleto(elenco.cartella, elenco.cartelle.front().nome));

    const std::string titolo =
        ParolaSottocartella(elenco.cartella, true) + ' ' + PercorsoParlato("di", elenco.cartella) + '.';
    const auto scelta =
        MenuFile(elenco, {.titolo = titolo, .modo = SceltaTra::Cartelle}, navigazione.ordinamento).cartella;
    return scelta ? Vai(navigazione, *scelta) : Seguito::StessoMenu;
}

Seguito EseguiVoce(Navigazione& navigazione)
{
    const std::string& cartella = navigazione.cartella;
    switch (navigazione.azione) {
    case AzioneCartella::Sottocartelle:
        return ScegliSottocartella(navigazione);
    case AzioneCartella::CreaCartella:
        return Vai(navigazione, NuovaCartella(cartella));
    case AzioneCartella::Rinomina:
        return Vai(navigazione, RinominaCartella(cartella));
    case AzioneCartella::Radice:
        return Vai(navigazione, Radice(cartella.front()));
    case AzioneCartella::Superiore:
        return Vai(navigazione, CartellaSuperiore(cartella));
    case AzioneCartella::Etichetta:
        return ModificaEtichetta(cartella.front()) ? Seguito::StessoMenu : Seguito::Abbandona;
    default:
        return Seguito::Restituisci;
    }
}

Seguito EseguiTasto(Navigazione& navigazione, const Tasto& tasto)
{
    const std::string& cartella = navigazione.cartella;
    const char unita = cartella.front();
    if (tasto.Annullato() || (tasto == TastoCtrl('R') && DentroUnCompresso(cartella)))
        return Seguito::Abbandona;
    if (tasto == TastoCarattere('.') || tasto == TastoCtrl('R'))
        return Vai(navigazione, Radice(unita));
    if (tasto == CodiceTasto::F9) {
        // The question must tell what the folder holds now, not what it held when the menu opened.
        const auto attuale = LeggiCartella(cartella);
        return attuale ? Vai(navigazione, SvuotaCartella(*attuale)) : Seguito::Abbandona;
    }

    if (tasto == TastoCtrl('V'))
        ControlloAntivirus(unita);
    else if (tasto == CodiceTasto::F8)
        DuplicaDisco(cartella);
    else
        ParlaSpazioDisco(unita, tasto);
    if (!DiscoCambiato(unita))
        return Seguito::StessoMenu;
    return Vai(navigazione, EsisteCartella(cartella) == Esistenza::Cartella ? cartella : Radice(unita));
}

} // namespace

void Navigazione::VaiA(std::string altra)
{
    if (altra != cartella)
        azione = AzioneCartella::Nessuna;
    cartella = std::move(altra);
}

bool EntraNellaCartella(Navigazione& navigazione)
{
    if (consegna.uscitaTotale || ControlloUnita(navigazione.cartella) == StatoUnita::Rinuncia)
        return false;
    DiscoCambiato(navigazione.cartella.front());
    auto elenco = LeggiCartella(navigazione.cartella, navigazione.genere);
    if (!elenco)
        return false;
    navigazione.elenco = std::move(*elenco);
    Parla(AnnuncioCartella(navigazione.elenco));
    return true;
}

AzioneCartella MenuCartella(Navigazione& navigazione)
{
    Seguito seguito = Seguito::Rileggi;
    while (seguito == Seguito::StessoMenu ||
           (seguito == Seguito::Rileggi && EntraNellaCartella(navigazione))) {
        Menu menu = VociCartella(navigazione.elenco, navigazione.multipla);
        menu.scelta = PostoCartella(navigazione.azione);
        const EsitoMenu esito = SceltaMenu(menu);
        navigazione.azione = AzioneAlPosto(esito.scelta);
        seguito = esito.tasto.Confermato() ? EseguiVoce(navigazione) : EseguiTasto(navigazione, esito.tasto);
    }
    return seguito == Seguito::Restituisci ? navigazione.azione : AzioneCartella::Nessuna;
}

} // namespace zelto::farmoldi
