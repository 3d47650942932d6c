/*
 * Shows the categories as a menu, for choosing one or several or just for reading, and lets the
 * user define, change and delete them. A request becomes a Menu, and Risultato turns the menu's
 * answer back into a mask in which the lowest bit stands for category 1. Categories are numbered
 * from 1, so bit positions and item numbers differ by one throughout. A new category can be
 * defined without leaving the menu, in which case the items and marks on show have to be brought
 * up to date together.
 */
#include "tolverna/view/category_menu.h"

#include "lib/field/field.h"
#include "lib/libasm/bits.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "tolverna/book/archive.h"

#include <bit>

namespace zelto::tolverna {
namespace {

using enum ModoCategorie;

// FunzioniDelMenu offers these same keys by their codes, so a change here must be made there too.
constexpr CodiceTasto tastoNuova = CodiceTasto::F5;
constexpr CodiceTasto tastoTutteOUna = CodiceTasto::F8;
constexpr CodiceTasto tastoNessuna = CodiceTasto::F9;

bool ConNuova(ModoCategorie modo)
{
    return modo == MultiplaConNuova || modo == MultiplaConFuori;
}

ModoMenu ModoDelMenu(ModoCategorie modo)
{
    if (modo == Lista)
        return ModoMenu::Lista;
    if (modo == ListaDelleScelte)
        return ModoMenu::ListaDelleScelte;
    // The modes not named in this function allow several marks.
    return modo == Singola || modo == SingolaConFuori ? ModoMenu::Scelta : ModoMenu::Multipla;
}

FunzioniLocali FunzioniDelMenu(const RichiestaCategorie& richiesta)
{
    std::vector<FunzioneLocale> voci;
    if (ConNuova(richiesta.modo))
        voci.emplace_back(CodiceTasto::F5, "Definizione nuova categorìa"_it);
    // Conditions on how categories combine make sense only where several can be marked, and only
    // if the caller asked for one.
    if (ModoDelMenu(richiesta.modo) == ModoMenu::Multipla &&
        richiesta.condizione != Condizione::NonRichiesta) {
        voci.emplace_back(
            CodiceTasto::F8,
            richiesta.condizione == Condizione::Tutte
                ? "Condizione: OR␂Condizione di appartenenza ad almèno una, delle categorìe selezionàte"_it
                : "Condizione: AND␂Condizione di appartenenza, contemporànea, a tutte le categorìe "
                  "selezionàte"_it);
        voci.emplace_back(
            CodiceTasto::F9,
            "Condizione: NOT␂Condizione di non appartenenza, a nessuna delle categorìe selezionàte"_it);
    }
    return {voci};
}

std::vector<VoceMenu> VociDelMenu(const Categorie& categorie, ModoCategorie modo)
{
    std::vector<VoceMenu> voci(categorie.righe.begin(), categorie.righe.begin() + categorie.Numero());
    // The extra item comes after the last category, so the numbers of the real categories still
    // match their bits.
    if (modo == MultiplaConFuori || modo == SingolaConFuori)
        voci.push_back("Fuori categorìe␂L'operazione non rientra in nessuna delle categorìe definite"_it);
    return voci;
}

Menu MenuCategorie(const Categorie& categorie, const RichiestaCategorie& richiesta)
{
    Menu menu{.titolo = "categorìe "_it + DenominazioneArchivio("del"),
              .voci = VociDelMenu(categorie, richiesta.modo),
              .modo = ModoDelMenu(richiesta.modo),
              .funzioniLocali = FunzioniDelMenu(richiesta),
              .esceConTab = richiesta.esceConTab};

    const int numeroVoci = static_cast<int>(menu.voci.size());
    if (menu.modo == ModoMenu::Multipla || menu.modo == ModoMenu::ListaDelleScelte)
        menu.marche =
            MarcheMenu::DaTesto(BitInStringa(richiesta.maschera, std::min(numeroVoci, massimoCategorie)));
    // The cursor starts on the lowest category of the mask: 12 has bits 2 and 3 set, so it starts
    // on item 3. With an empty mask, the single choice that has the extra item starts on that one.
    if (richiesta.maschera != 0 && richiesta.modo != Lista)
        menu.scelta = std::countr_zero(richiesta.maschera) + 1;
    else if (richiesta.modo == SingolaConFuori)
        menu.scelta = numeroVoci;
    return menu;
}

EsitoCategorie Risultato(const RichiestaCategorie& richiesta, const EsitoMenu& scelto)
{
    EsitoCategorie esito{
        .tasto = scelto.tasto, .maschera = richiesta.maschera, .condizione = richiesta.condizione};
    // Cancelling, or closing a menu meant only for reading, gives back the mask and the condition
    // of the request unchanged.
    if (scelto.tasto.Annullato() || richiesta.modo == Lista || richiesta.modo == ListaDelleScelte)
        return esito;
    if (ModoDelMenu(richiesta.modo) == ModoMenu::Scelta)
        return {scelto.tasto, AccendiBit(0, scelto.scelta), 1, richiesta.condizione};

    esito.maschera = StringaInBit(scelto.marche.Testo());
    if (scelto.tasto == tastoTutteOUna || scelto.tasto == tastoNessuna) {
        const Condizione altra =
            richiesta.condizione == Condizione::Tutte ? Condizione::AlmenoUna : Condizione::Tutte;
        esito.condizione = scelto.tasto == tastoNessuna ? Condizione::Nessuna : altra;
        // The two condition keys also confirm the choice, so the caller sees Enter and finds the
        // difference only in the condition.
        esito.tasto = {CodiceTasto::Invio};
        // With nothing marked, a condition key applies to the item under the cursor. Plain Enter
        // has no such fallback and can return an empty mask.
        if (esito.maschera == 0)
            esito.maschera = AccendiBit(0, scelto.scelta);
    }
    // Counted last, so that a category taken from the cursor is included.
    esito.quante = std::popcount(esito.maschera);
    return esito;
}

EsitoCampo ChiediDescrizione(std::string_view etichetta, const std::string& valore)
{
    return EditaCampo({.descrittore = {.etichetta = std::string(etichetta)},
                       .valore = valore,
                       .opzione = OpzioneCampo::InModulo});
}

bool TornaIndietro(const Tasto& tasto)
{
    return tasto == CodiceTasto::Sopra || tasto == CodiceTasto::PaginaSopra;
}

// Says so when a category other than the one being changed has that short description.
bool GiaDefinita(const Categorie& categorie, std::string_view sintetica, int tranne = 0)
{
    // Numbers start from 1, so the default of 0 leaves no category out of the comparison. Capitals
    // do not count: "Lavoro" and "LAVORO" are the same.
    for (int numero = 1; numero <= categorie.Numero(); ++numero) {
        if (numero != tranne &&
            Minuscole(DescrizioneSintetica(categorie.Riga(numero))) == Minuscole(sintetica)) {
            MessaggioErrore("Categorìa già definita."_it);
            return true;
        }
    }
    return false;
}

} // namespace

EsitoCategorie SceltaCategorie(Categorie& categorie, const RichiestaCategorie& richiesta)
{
    // With no categories, the modes that can define one offer to do so before any menu opens. A
    // refusal or a definition not completed is returned as if the user had pressed Esc in the
    // menu.
    if (ConNuova(richiesta.modo) && categorie.Numero() == 0 &&
        !(PoniDomanda({.testo = "Non esistono categorìe. Definìrne una?"_it, .conEsc = true}).Si() &&
          DefinisciCategoria(categorie)))
        return Risultato(richiesta, {.tasto = {CodiceTasto::Esc}});

    // The menu is built once and kept between rounds, so that defining a category does not lose
    // the marks already placed.
    for (Menu menu = MenuCategorie(categorie, richiesta);;) {
        const EsitoMenu scelto = SceltaMenu(menu);
        if (!ConNuova(richiesta.modo) || scelto.tasto != tastoNuova)
            return Risultato(richiesta, scelto);

        menu.scelta = scelto.scelta;
        menu.marche = scelto.marche;
        if (DefinisciCategoria(categorie)) {
            // The new category takes the number after the last one. With three categories and the
            // extra item in fourth place, the new one becomes item 4 and the extra item moves to
            // 5, so a mark is inserted at 4 to keep the later one with its own item.
            menu.scelta = categorie.Numero();
            menu.voci = VociDelMenu(categorie, richiesta.modo);
            menu.marche.Inserisci(menu.scelta, Marca::Libera);
        }
    }
}

// Works on a copy, since SceltaCategorie asks for categories it may change. This mode cannot
// define new ones, and the answer is ignored.
void MostraCategorie(Categorie categorie, std::uint32_t maschera)
{
    SceltaCategorie(categorie, {.modo = ListaDelleScelte, .maschera = maschera});
}

bool DefinisciCategoria(Categorie& categorie)
{
    if (categorie.Numero() == massimoCategorie) {
        SegnaleErrore();
        FinestraParlata("Sono già state definite 32 categorìe. Non è possìbile definirne altre."_it);
        return false;
    }

    EsitoCampo sintetica;
    EsitoCampo dettagliata;
    // Going back from the detailed description asks for the short one again, with both texts kept
    // as typed. An empty or already used short description gives up the definition.
    do {
        sintetica = ChiediDescrizione("Nuova categorìa, descrizione sintètica"_it, sintetica.valore);
        if (sintetica.tasto.Annullato() || sintetica.valore.empty() ||
            GiaDefinita(categorie, sintetica.valore))
            return false;
        dettagliata = ChiediDescrizione("Nuova categorìa, descriziòne dettagliàta"_it, dettagliata.valore);
    } while (TornaIndietro(dettagliata.tasto));
    // The category is added only here, after both answers, so giving up earlier leaves the
    // categories untouched.
    return !dettagliata.tasto.Annullato() &&
           AggiungiCategoria(categorie, sintetica.valore, dettagliata.valore);
}

void GestioneCategorie(Rubrica& rubrica)
{
    // A reference into the book, so a rewritten category changes the book itself.
    Categorie& categorie = rubrica.categorie;
    const EsitoCategorie scelta = SceltaCategorie(categorie, {.modo = Singola});
    if (scelta.tasto.Annullato())
        return;

    // Turns the mask of a single choice back into a number: 4 has two zero bits below its only
    // one, so it gives category 3.
    const int numero = std::countr_zero(scelta.maschera) + 1;
    const std::string vecchia = DescrizioneSintetica(categorie.Riga(numero));
    EsitoCampo sintetica{.valore = vecchia};
    EsitoCampo dettagliata{.valore = DescrizioneDettagliata(categorie.Riga(numero))};
    for (;;) {
        sintetica = ChiediDescrizione("Descriziòne sintètica"_it, sintetica.valore);
        if (sintetica.tasto.Annullato())
            return;
        // Emptying the short description is the way to ask for deletion. If the user does not
        // confirm, the old description is put back and asked for again.
        if (sintetica.valore.empty()) {
            if (PoniDomanda({.testo = "Vuoi cancellare la categorìa: "_it + vecchia, .conEsc = true}).Si())
                break;
            sintetica.valore = vecchia;
        } else if (!GiaDefinita(categorie, sintetica.valore, numero)) {
            dettagliata = ChiediDescrizione("Descriziòne dettagliàta"_it, dettagliata.valore);
            if (TornaIndietro(dettagliata.tasto))
                continue;
            // A cancelled answer or a successful rewrite ends the work, while a rewrite that does
            // not succeed returns to the short description.
            if (dettagliata.tasto.Annullato() ||
                RiscriviCategoria(categorie, numero, RigaCategoria(sintetica.valore, dettagliata.valore)))
                return;
        }
    }
    // Reached only through the confirmed deletion, as the other ways out of the loop return
    // directly.
    if (CancellaCategoria(rubrica, numero))
        Parla("Categorìa cancellata."_it);
}

} // namespace zelto::tolverna
