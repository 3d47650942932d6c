/*
 * Shows a Lista as a menu and turns the confirmed menu into one string of paths. MenuLista builds
 * the items with CostruisciVociLista; F5 and F8 flip a flag of the view and build again, and other
 * keys end in PercorsiScelti. Items and VociLista::record run side by side, so item n, counted
 * from 1, stands for record[n - 1]. That link lets marks and the current item follow an entry when
 * the order or the filter changes.
 */
#include "farmoldi/lists/list_menu.h"

#include "farmoldi/task.h"
#include "lib/screen/messages.h"
#include "lib/text/strings.h"

#include <map>

namespace zelto::farmoldi {

namespace {

FunzioniLocali Funzioni(Genere genere, VistaLista vista)
{
    // The labels name the view that the key leads to, not the one on show.
    FunzioniLocali funzioni = {
        {{CodiceTasto::F5, vista.alfabetica ? "ordine cronologico" : "ordine alfabetico"}}};
    if (genere == Genere::Testi) {
        funzioni.voci.emplace_back(CodiceTasto::F8, vista.soloScanner
                                                        ? "elenca tutti i testi"
                                                        : "elenca solo i testi prodotti da scanner");
    }
    return funzioni;
}

} // namespace

VociLista CostruisciVociLista(const Lista& lista, VistaLista vista, const VociLista& prima)
{
    // From record number to item number in the view before. If that showed records 4, 2, 7 with
    // item 2 current, and the new order is 2, 4, 7, then record 2 is found at old item 2 and
    // becomes current as item 1.
    std::map<int, int> vocePrima;
    for (int voce = 1; voce <= std::ssize(prima.record); ++voce)
        vocePrima[prima.record[voce - 1]] = voce;

    VociLista voci;
    for (const int numero : lista.InOrdine(vista.alfabetica ? Indice::Titoli : Indice::Cronologico)) {
        const RecordLista& record = lista[numero];
        if (vista.soloScanner && !record.DaScanner())
            continue;
        const std::string descrizione =
            record.Gruppo() ? "Gruppo " + Plurale(lista.DelGenere(), "di") : "≡≡"_it + record.percorso;
        voci.menu.voci.push_back(Rifila(record.titolo) + "␂"_it + descrizione + "␆"_it +
                                 std::to_string(numero));
        voci.record.push_back(numero);

        // A record that had no item before gives 0 and starts unmarked. An entry that the filter
        // hides therefore loses its mark, even if it is shown again later.
        const int voce = vocePrima[numero];
        voci.menu.marche.Aggiungi(voce != 0 ? prima.menu.marche.DellaVoce(voce) : Marca::Libera);
        if (voce != 0 && voce == prima.menu.scelta)
            voci.menu.scelta = static_cast<int>(voci.record.size());
    }
    return voci;
}

std::optional<std::string> PercorsiScelti(std::span<const std::string> percorsi, const EsitoMenu& esito)
{
    if (!esito.tasto.Confermato())
        return std::nullopt;
    std::string scelti;
    for (int voce = 1; voce <= std::ssize(percorsi); ++voce) {
        if (esito.marche.DellaVoce(voce) == Marca::Scelta)
            scelti += (scelti.empty() ? "" : ";") + percorsi[voce - 1];
    }
    // Marks win over the current item: with items A, B, C, marks on 1 and 3 give "A;C" wherever
    // the cursor is, and no marks with the cursor on 2 give "B".
    return scelti.empty() ? percorsi[esito.scelta - 1] : scelti;
}

std::optional<std::string> MenuLista(const Lista& lista)
{
    const std::string nome = Plurale(lista.DelGenere());
    if (lista.Vuota()) {
        FinestraParlata("Lista " + nome +
                        " inesistente. Per costruirla scègliere la voce: manutenzione lista "_it + nome +
                        '.');
        return std::nullopt;
    }

    VistaLista vista = {.soloScanner = PerLoScanner()};
    VociLista voci;
    for (;;) {
        // A trial build, to fall back to the whole list before a menu without items could be
        // shown. The user is told only if the filter was asked for with F8, not if it was set for
        // the scanner.
        if (vista.soloScanner && CostruisciVociLista(lista, vista).record.empty()) {
            if (!PerLoScanner())
                FinestraParlata("Non ci sono testi prodotti da scanner, nella lista");
            vista.soloScanner = false;
        }
        voci = CostruisciVociLista(lista, vista, voci);
        voci.menu.titolo = "Lista " + nome + (vista.soloScanner ? ", prodotti da scanner" : "");
        voci.menu.modo = PerLoScanner() ? ModoMenu::Scelta : ModoMenu::Multipla;
        voci.menu.funzioniLocali = Funzioni(lista.DelGenere(), vista);

        const EsitoMenu esito = SceltaMenu(voci.menu);
        if (esito.tasto != CodiceTasto::F5 && esito.tasto != CodiceTasto::F8) {
            std::vector<std::string> percorsi;
            for (const int numero : voci.record)
                percorsi.push_back(lista[numero].percorso);
            return PercorsiScelti(percorsi, esito);
        }
        bool& commutata = esito.tasto == CodiceTasto::F5 ? vista.alfabetica : vista.soloScanner;
        commutata = !commutata;
        // Put back into voci because the next build reads it as the view before; without this the
        // user's marks and position would be lost at each switch.
        voci.menu.scelta = esito.scelta;
        voci.menu.marche = esito.marche;
    }
}

} // namespace zelto::farmoldi
