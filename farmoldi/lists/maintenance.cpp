/*
 * Runs the maintenance menu of one list and carries out the chosen job. ManutenzioneLista opens
 * the Lista on each turn and passes it to the function for the job, which changes it in memory and
 * then closes it, and closing is what reaches the disk. ModificaVoce first asks for an entry and
 * then for an operation on it. Menu positions are turned into record numbers through
 * VociLista::record before the list is changed, because positions shift and numbers do not.
 */
#include "farmoldi/lists/maintenance.h"

#include "farmoldi/browser/chooser.h"
#include "farmoldi/disk/drives.h"
#include "farmoldi/lists/list_menu.h"
#include "farmoldi/lists/titles.h"
#include "lib/files/file_messages.h"
#include "lib/files/paths.h"
#include "lib/libasm/disk.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <tuple>

namespace zelto::farmoldi {

namespace {

enum class Manutenzione { Aggiunta, Modifica, Controllo, Ritorno };
enum class Operazione { Titolo, Associa, Sposta, Cancella };

std::string DellaLista(const Lista& lista)
{
    return "lista " + Plurale(lista.DelGenere(), "dei");
}

void Associa(Lista& lista, int numero)
{
    const auto percorso = SceltaFile({.partenza = lista[numero].percorso, .genere = Genere::Testi});
    if (!percorso || !PercorsoRegistrabile(*percorso))
        return;
    // A path may stand in the list only once. The search does not leave out the entry being
    // changed, so choosing the file that it already has ends here too.
    if (const int presente = lista.CercaIndice(Indice::Percorsi, *percorso); presente != 0) {
        MessaggioErrore("Il " + FileCitato(*percorso) + ", risùlta già presénte nella "_it +
                        DellaLista(lista) + ", in corrispondènza alla voce: "_it + lista[presente].titolo +
                        '.');
        return;
    }
    // Riassegna and not Riscrivi: it notes the number, so that on closing a loaded text that still
    // names this record is cut off from it. Otherwise that text would later write its own data
    // over the new file's entry.
    lista.Riassegna(numero, NuovoRecord(lista[numero].titolo, *percorso));
    std::ignore = lista.ChiudiLista(); // a failure has been told, and the file keeps the list as it was
}

// The items come by value because the title and the marks are changed for the second menu. They
// must be in chronological order, as CostruisciVociLista gives them by default, since that is the
// order being rearranged.
void Sposta(Lista& lista, VociLista voci)
{
    const int numero = voci.record[voci.menu.scelta - 1];
    Parla("Scègli il posto da assegnàre alla voce: "_it + lista[numero].titolo);
    voci.menu.titolo = "Posto da assegnàre alla voce: "_it + lista[numero].titolo;
    voci.menu.marche.Imposta(voci.menu.scelta, Marca::Assente);
    const EsitoMenu esito = SceltaMenu(voci.menu);
    if (!esito.tasto.Confermato())
        return;
    // The entry ends up at the position that the other one had before the move. In the order 5, 3,
    // 8, 2, moving 5 to the place of 8 gives 3, 8, 5, 2, and moving 2 to the place of 3 gives 5,
    // 2, 3, 8.
    lista.Sposta(numero, voci.record[esito.scelta - 1]);
    std::ignore = lista.ChiudiLista(); // a failure has been told, and the file keeps the list as it was
}

void Cancella(Lista& lista, int numero)
{
    lista.TogliVoce(numero);
    // Announced only once the disk has taken the change; if closing fails, the user has already
    // been told of that instead.
    if (lista.ChiudiLista() && lista.Vuota())
        Parla("La " + DellaLista(lista) + " è stata completamente cancellata."_it);
}

std::optional<Operazione> ChiediOperazione(const Lista& lista, const RecordLista& record)
{
    const std::string& titolo = record.titolo;
    const TabellaMenu<Operazione> operazioni{
        {"Modificàre tìtolo␂Modìfica del tìtolo, che compàre nella "_it + DellaLista(lista) + ": " + titolo,
         Operazione::Titolo},
        {"Associàre ad altro ≡file␂Associaziòne del tìtolo: "_it + titolo +
             ", ad un altro ≡file di testo, anziché al ≡file: ≡≡"_it + record.percorso,
         Operazione::Associa},
        {"Spostàre␂Portàre la voce: "_it + titolo + ", ad occupàre un altro posto nella "_it +
             DellaLista(lista),
         Operazione::Sposta},
        {"Cancellàre␂Eliminaziòne, dalla "_it + DellaLista(lista) + ", del tìtolo: "_it + titolo +
             ". Il ≡file di testo associàto, comùnque, non sarà cancellàto"_it,
         Operazione::Cancella},
    };
    Menu menu = {
        .titolo = "scèlta operazione da effettuàre sulla voce della lista "_it + Plurale(lista.DelGenere()) +
                  ": " + titolo,
        .voci = operazioni.Voci(),
    };
    // The path of a group is that of the file that holds its members, so it cannot be exchanged
    // for a text.
    if (record.Gruppo())
        menu.marche.Imposta(operazioni.Posto(Operazione::Associa), Marca::Assente);
    // A single entry has no other place to go to.
    if (lista.InOrdine(Indice::Cronologico).size() == 1)
        menu.marche.Imposta(operazioni.Posto(Operazione::Sposta), Marca::Assente);
    const EsitoMenu esito = SceltaMenu(menu);
    return esito.tasto.Confermato() ? operazioni.AzioneA(esito.scelta) : std::nullopt;
}

void ModificaVoce(Lista& lista)
{
    VociLista voci = CostruisciVociLista(lista);
    voci.menu.titolo = "voce della lista " + Plurale(lista.DelGenere()) + " da modificare o cancellare";
    std::optional<Operazione> operazione;
    int numero = 0;
    // Leaving the menu of operations comes back to the choice of the entry; leaving the choice of
    // the entry gives up altogether.
    while (!operazione) {
        const EsitoMenu esito = SceltaMenu(voci.menu);
        if (!esito.tasto.Confermato())
            return;
        // Kept for two uses: the menu reopens on the same entry, and Sposta reads from here which
        // entry is to be moved.
        voci.menu.scelta = esito.scelta;
        numero = voci.record[esito.scelta - 1];
        operazione = ChiediOperazione(lista, lista[numero]);
    }

    if (operazione == Operazione::Titolo)
        std::ignore = ImmettiTitolo(lista, numero); // a failure has been told
    else if (operazione == Operazione::Associa)
        Associa(lista, numero);
    else if (operazione == Operazione::Sposta)
        Sposta(lista, voci);
    else
        Cancella(lista, numero);
}

// Of a file on a disk that is not in its drive, nothing is known.
bool MancaDavvero(const std::string& percorso)
{
    const Result<int> dimensione = DimensioneFile(percorso);
    // A file that exists but is empty counts as missing.
    if (dimensione)
        return *dimensione == 0;
    // Any other error leaves the entry in the list. The drive is asked last, so it is tried only
    // when its answer decides.
    return (dimensione.Error() == DosError::FileNotFound || dimensione.Error() == DosError::PathNotFound) &&
           DiscoPronto(UnitaDi(percorso));
}

std::string EsitoControllo(std::ptrdiff_t tolte, std::ptrdiff_t totale)
{
    // The order of the tests matters: one entry removed out of one must get the singular wording
    // before the test for all of them. Thus 1 of 1 is the only entry, 1 of 5 is one entry, 5 of 5
    // is all, and 3 of 5 gives the number.
    if (tolte == 0)
        return "La lista è regolare."_it;
    if (tolte == 1)
        return totale == 1 ? "È stata cancellata l'ùnica voce della lista."_it
                           : "È stata cancellata una voce dalla lista."_it;
    if (tolte == totale)
        return "Sono state cancellate tutte le voci della lista.";
    return "Sono state cancellate" + NumeroConSegno(tolte) + " voci dalla lista.";
}

void ControlloAutomatico(Lista& lista)
{
    // A copy, because TogliVoce erases from the very vector that InOrdine refers to. The numbers
    // in it stay good during the loop, since removing a record never renumbers the others, and its
    // size remains the total for the report.
    const std::vector<int> numeri = lista.InOrdine(Indice::Cronologico);
    std::ptrdiff_t tolte = 0;
    for (const int numero : numeri) {
        if (MancaDavvero(lista[numero].percorso)) {
            lista.TogliVoce(numero);
            ++tolte;
        }
    }
    if (lista.ChiudiLista())
        MessaggioErrore("Controllo effettuàto. "_it + EsitoControllo(tolte, std::ssize(numeri)));
}

TabellaMenu<Manutenzione> VociManutenzione(Genere genere)
{
    return {
        {"Aggiunta voce", Manutenzione::Aggiunta},
        {"Modifica o cancellazione voci", Manutenzione::Modifica},
        {"Controllo automatico lista␂Verifica l'effettìva esistenza "_it + Plurale(genere, "dei") +
             " corrispondenti alle voci della lista; le voci cui corrispondono " + Plurale(genere) +
             " non esistenti vengono tolte dalla lista",
         Manutenzione::Controllo},
        {VoceConTasto("Ritorno", {CodiceTasto::Esc}), Manutenzione::Ritorno},
    };
}

Menu MenuManutenzione(const Lista& lista, const TabellaMenu<Manutenzione>& voci)
{
    Menu menu = {
        .titolo = "manutenzione " + DellaLista(lista),
        .voci = voci.Voci(),
        .funzioniLocali = {{{CodiceTasto::F5,
                             "Ricostruzione indici␂Da usare in caso di malfunzionamento"_it}}},
    };
    // In an empty list there is nothing to change or to check, so of the jobs only adding remains.
    if (lista.Vuota()) {
        for (const Manutenzione voce : {Manutenzione::Modifica, Manutenzione::Controllo})
            menu.marche.Imposta(voci.Posto(voce), Marca::Assente);
    }
    return menu;
}

} // namespace

void ManutenzioneLista(Genere genere)
{
    const TabellaMenu<Manutenzione> voci = VociManutenzione(genere);
    // The choice outlives the list of each turn, so the menu comes back on the item last used.
    for (int scelta = 0;;) {
        // Opened afresh each time, so that a change that could not be written is forgotten.
        Lista lista = Lista::ApriListaIndice(genere);
        Menu menu = MenuManutenzione(lista, voci);
        menu.scelta = scelta;
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return;

        scelta = esito.scelta;
        const auto voce = voci.AzioneA(scelta);
        // Tested before the item, because F5 concerns the whole list wherever the cursor stands.
        if (esito.tasto == CodiceTasto::F5) {
            lista.RicostruisciIndici();
            if (lista.ChiudiLista())
                Parla("Ricostruzione ìndici eseguita."_it);
        } else if (voce == Manutenzione::Modifica) {
            ModificaVoce(lista);
        } else if (voce == Manutenzione::Controllo) {
            ControlloAutomatico(lista);
        } else if (voce == Manutenzione::Ritorno) { // chosen by a macro, which does not turn it into Esc
            return;
        } else if (const auto percorso = SceltaFile({.genere = genere})) {
            // Only adding is left at this point, the other items having been dealt with above. If
            // no file is chosen, the menu simply comes back.
            std::ignore = NuovaVoce(lista, *percorso); // a failure has been told
        }
    }
}

} // namespace zelto::farmoldi
