/*
 * Keeps the search options as menu marks and turns them into the numbers and bits that a search
 * request holds. The constructor reads the marks and the kind of edge back from the file, Scegli
 * lets the user change them and saves them once confirmed, and the getters derive their values
 * from the marks through Bit. The table of items ties it together, since an option's position
 * there is also the position of its mark.
 */
#include "mussardi/search_options.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/libasm/text_search.h"
#include "lib/menu/menu.h"
#include "lib/menu/table.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {
namespace {

std::string FileOpzioni()
{
    return FileDati("RICERCA.CFG");
}

} // namespace

TabellaMenu<OpzioniRicerca::Opzione> OpzioniRicerca::Opzioni()
{
    // With text 2 of 3 current, 2 + 1 == 3, so a single text follows and the item speaks of it in
    // the singular.
    const bool unoSolo = testi.testoCorrente + 1 == testi.NumeroTesti();
    return {
        {"Ricerca anche "_it +
             (unoSolo ? "nel successivo testo caricato" : "in tutti i successivi testi caricati"),
         Opzione::Prosegui},
        {"Solo paròle intère"_it, Opzione::ParoleIntere},
        {"Rilevanza maiùscole e minùscole"_it, Opzione::Maiuscole},
        {"Rilevanza vocàli accentàte"_it, Opzione::Accenti},
        {"Ignòra ségni non alfanumèrici"_it, Opzione::IgnoraSegni},
        {"Parole vicìne"_it, Opzione::Vicine},
        {"Solo in estremità␂La chiave di ricerca dovrà trovarsi all'inizio, o alla fine, di una parte di "
         "testo a scèlta tra: parola, riga, frase, perìodo, paràgrafo"_it,
         Opzione::Estremita},
    };
}

OpzioniRicerca::OpzioniRicerca(bool perSostituire) : perSostituire_(perSostituire)
{
    auto file = LettoreRighe::DaFile(FileOpzioni());
    marche_ = MarcheMenu::DaTesto(file.Riga());
    marche_.Adatta(Opzioni().Numero());
    // Read in the order in which Salva writes: the line of marks, then the number.
    estremita_ = file.Numero();
}

bool OpzioniRicerca::Scegli()
{
    Menu menu{.titolo = "Opziòni di ricerca"_it,
              .voci = Opzioni().Voci(),
              .marche = MarcheOfferte(),
              .modo = ModoMenu::MultiplaLibera};
    do {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return false;
        // The marks go into the next round, so Esc at the kind of edge brings this menu back as
        // the user had just set it.
        menu.marche = esito.marche;
    } while (menu.marche.DellaVoce(Posto(Opzione::Estremita)) == Marca::Scelta && !ScegliEstremita());
    Salva(menu.marche);
    return true;
}

int OpzioniRicerca::Prosegue() const
{
    return Bit(Opzione::Prosegui, 1);
}

int OpzioniRicerca::BitParole() const
{
    constexpr int soloIntere = 0x01;
    constexpr int soloInEstremita = 0x02;
    return Bit(Opzione::ParoleIntere, soloIntere) | Bit(Opzione::Estremita, soloInEstremita);
}

int OpzioniRicerca::BitConfronto() const
{
    return Bit(Opzione::Maiuscole, opzioneRicerca::maiuscole) |
           Bit(Opzione::Accenti, opzioneRicerca::accenti) |
           Bit(Opzione::IgnoraSegni, opzioneRicerca::ogniSeparatore) |
           Bit(Opzione::Vicine, opzioneRicerca::salti);
}

bool OpzioniRicerca::Offerta(Opzione opzione) const
{
    if (opzione == Opzione::Prosegui)
        return testi.testoCorrente < testi.NumeroTesti();
    return opzione != Opzione::Vicine || !perSostituire_;
}

// An option that cannot be turned off just now is not in force.
int OpzioniRicerca::Bit(Opzione opzione, int valore) const
{
    // When replacing, a Vicine mark left by an earlier search gives 0 here, because Offerta
    // refuses the option.
    return Offerta(opzione) && marche_.DellaVoce(Posto(opzione)) == Marca::Scelta ? valore : 0;
}

MarcheMenu OpzioniRicerca::MarcheOfferte() const
{
    MarcheMenu marche = marche_;
    const TabellaMenu<Opzione> opzioni = Opzioni();
    for (int voce = 1; voce <= opzioni.Numero(); ++voce) {
        // Done on a copy: marche_ keeps the user's earlier choice for when the option is on offer
        // again.
        if (!Offerta(*opzioni.AzioneA(voce)))
            marche.Imposta(voce, Marca::Assente);
    }
    return marche;
}

bool OpzioniRicerca::ScegliEstremita()
{
    Menu menu{.titolo = "Tipo di estremità per la ricérca"_it, .scelta = estremita_};
    // Two items for each unit, start before end, so "Frase", the third unit, takes positions 5 and
    // 6.
    for (const Literal unita : {"Paròla"_it, "Riga"_it, "Frase"_it, "Perìodo"_it, "Paràgrafo"_it}) {
        menu.voci.push_back(unita + ", inìzio"_it);
        menu.voci.push_back(unita + ", fine");
    }
    Parla("Scègli il tipo di estremità:"_it);
    const EsitoMenu esito = SceltaMenu(menu);
    estremita_ = esito.scelta;
    return !esito.tasto.Annullato();
}

void OpzioniRicerca::Salva(const MarcheMenu& scelte)
{
    const int numero = Opzioni().Numero();
    for (int voce = 1; voce <= numero; ++voce) {
        // An item that was absent from the menu says nothing about the user's wishes, so its
        // stored mark is left alone.
        if (scelte.DellaVoce(voce) != Marca::Assente)
            marche_.Imposta(voce, scelte.DellaVoce(voce));
    }
    SalvaDati(FileOpzioni(), ScrittoreRighe().Riga(marche_.Testo()).Numero(estremita_).Contenuto());
}

} // namespace zelto::mussardi
