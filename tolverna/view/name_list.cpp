/*
 * Runs the dialog on a list of names as a loop: show the menu, store where the user left it, act
 * on the key, show it again. The menu is given the number of items, not the items; LeggiVoce
 * supplies them one by one and reads each record through inVista, so that pointer has to be set
 * while the menu is open. Marks and position come back from the menu and are stored in the
 * caller's Elenco before a function works on them.
 */
#include "tolverna/view/name_list.h"

#include "lib/frame/dialog_hooks.h"
#include "lib/frame/scoped_value.h"
#include "lib/menu/menu_file.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"
#include "tolverna/devices/modem.h"
#include "tolverna/view/category_menu.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

// EseguiFunzione tests the keys of the data as one range from F5 to F9, so they have to stay next
// to each other.
constexpr CodiceTasto tastoTelefoni = CodiceTasto::F5;
constexpr CodiceTasto tastoIndirizzi = CodiceTasto::F6;
constexpr CodiceTasto tastoNascita = CodiceTasto::F7;
constexpr CodiceTasto tastoNote = CodiceTasto::F8;
constexpr CodiceTasto tastoCategorie = CodiceTasto::F9;
constexpr CodiceTasto tastoModem = CodiceTasto::F5; // among the telephones

// The same Ctrl letter turns an order on and off, so the key has two texts: funzione while another
// order is in force, ritorno while this one is.
struct TastoOrdine {
    OrdineElenco ordine;
    char lettera;
    std::string_view nelTitolo;
    std::string_view funzione;
    std::string_view ritorno = "Ordine alfabètico"_it; // the function while this order is in force
};

// Alfabetico has no row: it is reached by the key of the order in force, and MenuDellElenco names
// it when the search finds nothing.
constexpr TastoOrdine tastiOrdine[] = {
    {OrdineElenco::PerNome, 'N', "alfabètico per nome"_it,
     "Ordine per nome␂Dispòne i nominatìvi ordinati alfabeticaménte per nome, anziché per cognome"_it,
     "Ordine alfabètico per cognòme"_it},
    {OrdineElenco::Cronologico, 'O', "cronològico di immissione"_it,
     "Ordine cronològico di immissione dati␂Dispòne i nominatìvi secondo l'òrdine cronològico, con cui i "
     "relativi dati sono stati: immessi, o: modificati"_it},
    {OrdineElenco::PerNascita, 'D', "per data di nàscita"_it,
     "Ordine per data di nàscita␂Dispòne i nominatìvi secondo le date di nàscita, in òrdine crescente, dal "
     "più vecchio al più giòvane. I nominatìvi per i quali non è stata registràta la data di nàscita, non "
     "comparirànno"_it},
    {OrdineElenco::PerCompleanno, 'P', "per compleànni"_it,
     "Ordine per compleànni␂Dispòne i nominatìvi secondo le date dei compleanni, indipendentemènte "
     "dall'anno di nàscita, in òrdine crescente, dal primo gennaio al 31 dicembre. I nominatìvi per i quali "
     "non è stata registràta la data di nàscita, non comparirànno"_it},
};

struct ElencoAperto {
    const Rubrica& rubrica;
    Elenco& elenco;
    const RichiestaElenco& richiesta;
    OrdineElenco ordine = OrdineElenco::Alfabetico;
    // Given back by one menu and handed to the next; CambiaOrdine empties it when the items change
    // places.
    MisuraMenu misura;
};

// Where the hook finds the items.
const ElencoAperto* inVista = nullptr;

// In "Rossi Mario␆6" the 6 is the place of the blank between the names: what stands from 7 on,
// "Mario", goes first, then places 1 to 5, "Rossi".
VoceMenu VoceInvertita(const VoceMenu& voce)
{
    const std::string_view testo = voce.testo;
    const int stacco = ValoreNumerico(voce.seguito);
    return Tratto(testo, stacco + 1, Lunghezza(testo)) + ' ' + Tratto(testo, 1, stacco - 1);
}

FunzioniLocali FunzioniDellElenco(const ElencoAperto& aperto)
{
    const bool conCategorie = aperto.rubrica.categorie.Numero() > 0;
    std::vector<FunzioneLocale> voci{{CodiceTasto::F5, "telèfoni"_it},
                                     {CodiceTasto::F6, "indirizzi"},
                                     {CodiceTasto::F7, "data nàscita"_it},
                                     {CodiceTasto::F8, "annotazioni"}};
    if (conCategorie)
        voci.emplace_back(CodiceTasto::F9, "categorìe"_it);
    if (aperto.richiesta.modifiche != Modifiche::Nessuna)
        voci.emplace_back(CodiceTasto::F10, "Modìfica dati"_it);
    if (aperto.richiesta.modifiche == Modifiche::DatiECancellazione) {
        voci.emplace_back(Tasto{CodiceTasto::MaiuscCanc},
                          "Cancellazione nominatìvo␂Il nominatìvo puntàto, e tutti i dati che lo riguàrdano, "
                          "saranno definitivamente cancellati dalla rubrica"_it);
    }
    // This function marks several entries at once, so it is not offered when the list serves to
    // choose a single one.
    if (conCategorie && aperto.richiesta.modo != ModoMenu::Scelta) {
        voci.emplace_back(TastoCtrl('C'),
                          "Selezione per categorìe␂Aggiùnta alla seleziòne, dei nominatìvi che appartèngono "
                          "ad alcùne categorìe, da scègliere"_it);
    }
    if (aperto.elenco.Numero() > 1) {
        for (const TastoOrdine& tasto : tastiOrdine) {
            voci.emplace_back(TastoCtrl(tasto.lettera),
                              tasto.ordine == aperto.ordine ? tasto.ritorno : tasto.funzione);
        }
    }
    return {voci};
}

Menu MenuDellElenco(const ElencoAperto& aperto, bool taci)
{
    const auto* tasto = std::ranges::find(tastiOrdine, aperto.ordine, &TastoOrdine::ordine);
    const std::string_view ordine = tasto == std::end(tastiOrdine) ? "alfabètico"_it : tasto->nelTitolo;
    // Without a suffix the blank after "rubrica" would stand before the comma, so it is trimmed
    // off first.
    return {.titolo =
                RifilaDestra("nominatìvi rubrica "_it + aperto.richiesta.suffisso) + ", òrdine "_it + ordine,
            .numeroVoci = aperto.elenco.Numero(),
            .scelta = aperto.elenco.posizione,
            .marche = aperto.elenco.marche,
            .modo = aperto.richiesta.modo,
            .tipo = aperto.ordine == OrdineElenco::PerNome ? listaPerNome : listaPerCognome,
            .funzioniLocali = FunzioniDellElenco(aperto),
            .misura = aperto.misura,
            .taciPrimaVoce = taci};
}

// The list comes back in silence after the data of an entry, so those that are missing are said to be.
void Manca(std::string_view avviso)
{
    FinestraParlata(avviso, Tono::Avviso);
}

void MostraTelefoni(const Nominativo& nominativo)
{
    if (nominativo.telefoni.empty())
        return Manca("Telèfono non registrato"_it);
    const EsitoMenu esito = SceltaMenu({.titolo = "telèfoni di: "_it + NomeDi(nominativo.record),
                                        .voci = {nominativo.telefoni.begin(), nominativo.telefoni.end()},
                                        .modo = ModoMenu::Lista,
                                        .tipo = TipoLista::Cifre,
                                        .funzioniLocali = {{{CodiceTasto::F5, "Chiamàta con mòdem"_it}}}});
    if (esito.tasto == tastoModem)
        ChiamataModem(esito.voce.testo);
}

void MostraIndirizzi(const Nominativo& nominativo)
{
    if (nominativo.indirizzi.empty())
        return Manca("Indirizzo non registrato");
    SceltaMenu({.titolo = "indirizzi di: " + NomeDi(nominativo.record),
                .voci = {nominativo.indirizzi.begin(), nominativo.indirizzi.end()},
                .modo = ModoMenu::Lista});
}

void MostraNascita(const RecordNominativo& record)
{
    const std::string nascita = DataParlata(record.dataNascita, FormaAnno::Intera);
    if (nascita.empty())
        return Manca("Data nàscita non registrata"_it);
    FinestraParlata(nascita);
}

void MostraDato(const Rubrica& rubrica, const Nominativo& nominativo, CodiceTasto tasto)
{
    const RecordNominativo& record = nominativo.record;
    switch (tasto) {
    case tastoTelefoni:
        return MostraTelefoni(nominativo);
    case tastoIndirizzi:
        return MostraIndirizzi(nominativo);
    case tastoNascita:
        return MostraNascita(record);
    case tastoNote:
        return nominativo.noteVoce.empty() ? Manca("Annotazioni non registrate")
                                           : ParlaSubito(nominativo.noteVoce);
    default:
        return CategorieDi(rubrica.categorie, record.categorie).empty()
                   ? Manca("Categorìe non registrate"_it)
                   : MostraCategorie(rubrica.categorie, record.categorie);
    }
}

// Adds to the selection and never takes a mark away, so it can be repeated with other categories.
void SelezionaPerCategorie(const Rubrica& rubrica, Elenco& elenco)
{
    Parla("Selezione per categorìe."_it);
    // SceltaCategorie wants categories that it may change, while the book is read-only here, so it
    // gets a copy.
    Categorie categorie = rubrica.categorie;
    const EsitoCategorie scelte =
        SceltaCategorie(categorie, {.modo = ModoCategorie::Multipla, .condizione = Condizione::AlmenoUna});
    if (scelte.tasto.Annullato())
        return;

    bool inseriti = false;
    for (int posto = 1; posto <= elenco.Numero(); ++posto) {
        // Entries marked Assente are hidden by an order by birth. Selecting one would overwrite
        // that mark and bring it back into view.
        if (elenco.marche.DellaVoce(posto) != Marca::Assente &&
            InCategoria(scelte.maschera, rubrica.nomi.Leggi(elenco.RecordA(posto)).categorie,
                        scelte.condizione)) {
            elenco.marche.Imposta(posto, Marca::Scelta);
            // Set also for an entry that was selected before, so the message comes only when no
            // visible entry matches.
            inseriti = true;
        }
    }
    if (!inseriti)
        Parla("Nessun nominatìvo inserito."_it);
}

// Works on a copy, so that an order that can show nothing leaves the list, its marks and the order
// in force as they were.
void CambiaOrdine(ElencoAperto& aperto, OrdineElenco voluto)
{
    // Asking for the order in force goes back to the alphabetical one: with PerNascita on, Ctrl+D
    // gives Alfabetico.
    const OrdineElenco ordine = voluto == aperto.ordine ? OrdineElenco::Alfabetico : voluto;
    Elenco ordinato = aperto.elenco;
    Riordina(ordinato, aperto.rubrica, aperto.ordine, ordine);

    // A list with nothing to show would close, and lose the selection.
    if (UltimaVisibile(ordinato.Numero(), ordinato.marche) == 0) {
        Manca("Nessuna data di nàscita registrata"_it);
        return;
    }
    aperto.elenco = std::move(ordinato);
    aperto.ordine = ordine;
    aperto.misura = {};
}

// True when the key asked for data of the current entry.
bool EseguiFunzione(ElencoAperto& aperto, const Tasto& tasto)
{
    if (tasto.codice >= tastoTelefoni && tasto.codice <= tastoCategorie) {
        // The caller has just set nominativoCorrente to the entry on which the menu was left. If
        // it cannot be read nothing is shown, and the key still counts as handled.
        if (const auto nominativo = LeggiNominativo(aperto.rubrica, nominativoCorrente))
            MostraDato(aperto.rubrica, *nominativo, tasto.codice);
        return true;
    }
    if (tasto == TastoCtrl('C'))
        SelezionaPerCategorie(aperto.rubrica, aperto.elenco);
    for (const TastoOrdine& ordine : tastiOrdine) {
        if (tasto == TastoCtrl(ordine.lettera))
            CambiaOrdine(aperto, ordine.ordine);
    }
    return false;
}

} // namespace

VoceMenu LeggiVoce(std::span<const VoceMenu> voci, int indice, TipoLista tipo)
{
    if (tipo == listaInvertita)
        return VoceInvertita(agganciDialoghi.VoceDaFile(indice, tipo));
    // Other kinds belong to the library. Its function has the same name, and only the qualified
    // call is sure to reach it.
    if (tipo != listaPerCognome && tipo != listaPerNome)
        return zelto::LeggiVoce(voci, indice, tipo);
    // With no list open, or a position outside 1 to Numero, the item is empty; RecordA tests
    // nothing itself.
    if (inVista == nullptr || indice < 1 || indice > inVista->elenco.Numero())
        return {};

    const RecordNominativo record = inVista->rubrica.nomi.Leggi(inVista->elenco.RecordA(indice));
    return (tipo == listaPerNome ? NominativoPerNome(record) : NominativoCompleto(record)) + "␂"_it +
           record.qualifica;
}

Tasto ElencoNominativi(const Rubrica& rubrica, Elenco& elenco, const RichiestaElenco& richiesta)
{
    ElencoAperto aperto{rubrica, elenco, richiesta};
    // Puts the former pointer back on every way out, so the hook is not left with one to this
    // local object.
    const ValoreTemporaneo<const ElencoAperto*> vista(inVista, &aperto);

    const auto corrente = std::ranges::find(elenco.indiceElenco, nominativoCorrente);
    // Zero stands for no current entry. OrdinaNominativi then matches no position and the new
    // order opens on its first entry, while a 1 here would follow the entry that was first before.
    elenco.posizione = corrente == elenco.indiceElenco.end()
                           ? 0
                           : static_cast<int>(corrente - elenco.indiceElenco.begin()) + 1;
    // An empty list is left out because CambiaOrdine would find nothing visible and speak of
    // missing birth dates.
    if (impostazioni.ordineNomi == OrdineNomi::PrimaIlNome && elenco.Numero() > 0)
        CambiaOrdine(aperto, OrdineElenco::PerNome);
    elenco.posizione = std::max(elenco.posizione, 1);

    for (bool taci = false;;) {
        const EsitoMenu esito = SceltaMenu(MenuDellElenco(aperto, taci));
        if (esito.scelta == 0) {
            MessaggioErrore("Non ci sono nominatìvi da scègliere."_it);
            return esito.tasto;
        }

        // Stored before the key is looked at, so that the caller finds the new position and marks
        // also when the list ends here.
        elenco.posizione = esito.scelta;
        elenco.marche = esito.marche;
        aperto.misura = esito.misura;
        if (elenco.Numero() > 0)
            nominativoCorrente = elenco.RecordA(elenco.posizione);

        const Tasto& tasto = esito.tasto;
        if (tasto == tastoModificaDati || tasto == tastoCancellazione || tasto.Confermato() ||
            TastoMovimento(tasto.codice))
            return tasto;
        taci = EseguiFunzione(aperto, tasto);
    }
}

} // namespace zelto::tolverna
