/*
 * Exports the user's book to another folder in two stages: first the destination and the mode are
 * settled, then the entries are chosen and written. A whole book that overwrites another is copied
 * as a set of files, while the other cases go entry by entry through a destination book held in
 * memory and saved at the end. Functions that refuse or fail have already told the user why, so
 * their callers simply return. The closing notice is given only after a regular or interrupted
 * copy.
 */
#include "tolverna/transfer/export.h"

#include "lib/files/spoken_paths.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "platform/folder.h"
#include "tolverna/book/archive.h"
#include "tolverna/book/book_files.h"
#include "tolverna/transfer/copy.h"
#include "tolverna/transfer/data_folder.h"
#include "tolverna/view/name_list.h"

namespace zelto::tolverna {
namespace {

void Rifiuta(std::string_view motivo)
{
    SegnaleErrore();
    FinestraParlata("Attenzione. " + motivo);
}

void RifiutaFileEstraneo(const std::string& cartella)
{
    Rifiuta(PercorsoParlato("in", cartella) +
            ", esiste già un ≡file denominato: ≡≡RUBRICA.DAT≡.\r"
            "La sua struttùra non sembra idònea a ricévere i dati di "_it +
            DenominazioneArchivio("questo") +
            ".\rPotrebbe quindi essere stato prodotto da un altro programma.\r"
            "Occorre scègliere un altro percorso, oppure cancellare il ≡file: ≡≡"_it +
            cartella + "RUBRICA.DAT≡."_it);
}

// Called only when the folder already holds entries, so the answer is to add or to overwrite, and
// ModoEsportazione::Nuova never comes from here. Cancelling gives up the whole export.
std::optional<Esportazione> ChiediModo(const std::string& cartella)
{
    const std::string dove = PercorsoParlato("in", cartella);
    Parla(dove + ", esiste già "_it + DenominazioneArchivio("un") + '.');
    const TabellaMenu<ModoEsportazione> modi{
        {"Aggiùngere␂I dati che si stanno esportando saranno aggiunti a quelli già presenti "_it +
             DenominazioneArchivio("nel") + " esistente " + dove,
         ModoEsportazione::Aggiungi},
        {"Sovrascrìvere␂"_it + DenominazioneArchivio("Il") + " attualmente esistente " + dove +
             ", sarà cancellata e sostituita con i dati che si stanno esportando"_it,
         ModoEsportazione::Sovrascrivi},
    };
    const EsitoMenu esito = SceltaMenu(
        {.titolo = DenominazioneArchivio() + ' ' + dove + " già esistente"_it, .voci = modi.Voci()});
    const auto modo = modi.AzioneA(esito.scelta);
    if (esito.tasto.Annullato() || !modo)
        return std::nullopt;
    return Esportazione{cartella, *modo};
}

bool CopiaIntera(const Rubrica& rubrica, const std::string& cartella)
{
    // A damaged book must not take the place of what may be its only good copy.
    if (!RubricaIntegra(rubrica))
        return false;
    const bool copiata = CopiaInsieme(rubrica.cartellaDati, cartella);
    if (!copiata)
        Rifiuta("Non è stato possibile effettuare regolarmente l'esportazione."_it);
    return copiata;
}

StatoCopia CopiaUnoAllaVolta(const Rubrica& rubrica, const Elenco& elenco, const Esportazione& esportazione)
{
    const std::string& cartella = esportazione.cartellaDestinazione;
    const bool sovrascrive = esportazione.modo == ModoEsportazione::Sovrascrivi;
    // In a folder without a book this is expected to give an empty one to fill, so new exports and
    // additions share the same path.
    auto destinazione = LeggiRubrica(cartella);
    if (!destinazione)
        return StatoCopia::Fallita;
    // Overwriting empties the destination in memory but keeps its categories, to which those of
    // the copied entries are matched by name. The files on disk stay as they were until
    // SalvaRubrica.
    if (sovrascrive)
        *destinazione = {.cartellaDati = cartella, .categorie = destinazione->categorie};
    if (!RubricaIntegra(*destinazione))
        return StatoCopia::Fallita;

    // An old book does not give way to a copy that has failed.
    const StatoCopia stato = CopiaSelezionati(rubrica, elenco, *destinazione);
    // When adding, a failed copy still goes on to the save, so the entries stored before the
    // failure are kept beside the old ones. An interrupted copy is saved in both modes.
    if ((stato == StatoCopia::Fallita && sovrascrive) || !SalvaRubrica(*destinazione))
        return StatoCopia::Fallita;
    // Happens, for example, when the user overwrites a book and confirms the list without marking
    // a name. The results of the deletions are ignored, so a file that was not there does not turn
    // the export into a failure.
    if (destinazione->nomi.Numero() == 0) {
        // An empty book saved without its files reads as empty all the same.
        std::ignore = platform::DeleteFile(PercorsoDi(cartella, FileRubrica::Nomi));
        std::ignore = platform::DeleteFile(PercorsoDi(cartella, FileRubrica::Catene));
    }
    return stato;
}

} // namespace

std::optional<Esportazione> CartellaEsportazione(const Rubrica& rubrica)
{
    Parla("Scègli disco e percorso, su cui esportàre."_it);
    const auto cartella = ChiediCartella();
    if (!cartella || PercorsoInesistente(*cartella))
        return std::nullopt;

    const std::string nomi = PercorsoDi(*cartella, FileRubrica::Nomi);
    // This has to come before the length is looked at: the book's own file has a regular length,
    // and would be offered for adding or overwriting like any other existing book.
    if (platform::IsSamePlace(nomi, PercorsoDi(rubrica.cartellaDati, FileRubrica::Nomi))) {
        Rifiuta("Non è possìbile esportàre la rubrìca su se stessa. Occorre scègliere un altro percorso."_it);
        return std::nullopt;
    }

    // A missing file counts as length 0, which passes the test on whole records and leads to a new
    // export. A length of two and a half records marks a file that is not a book, and one of
    // exactly two leads to the question in ChiediModo.
    const int lunghezza = DimensioneFile(nomi).ValueOr(0);
    if (lunghezza % RecordNominativo::dimensione != 0) {
        RifiutaFileEstraneo(*cartella);
        return std::nullopt;
    }
    return lunghezza > 0 ? ChiediModo(*cartella) : Esportazione{*cartella};
}

void EsportaRubrica(const Rubrica& rubrica)
{
    const auto esportazione = CartellaEsportazione(rubrica);
    if (!esportazione)
        return;

    Parla("Quali dati vuoi esportare:");
    const TabellaMenu<bool> intere{{"Intèra rubrica"_it, true}, {"Nominatìvi da scègliere"_it, false}};
    const EsitoMenu quali =
        SceltaMenu({.titolo = "Dati della rubrìca da esportàre"_it, .voci = intere.Voci()});
    if (quali.tasto.Annullato())
        return;

    const bool intera = intere.AzioneA(quali.scelta).value_or(false);
    // Marking every name beforehand lets a whole book go through the same entry by entry copy as a
    // chosen selection. Otherwise the names start unmarked and the user marks them in the list
    // that follows.
    Elenco elenco = ElencoCompleto(rubrica, intera ? Marca::Scelta : Marca::Libera);
    if (!intera && !ElencoNominativi(rubrica, elenco, {.suffisso = "per l'esportazione"}).Confermato())
        return;

    const std::string& cartella = esportazione->cartellaDestinazione;
    StatoCopia stato = StatoCopia::Fallita;
    // Only this pair copies the files as they are, since nothing of the old book has to survive. A
    // whole book sent to a new folder is still copied entry by entry, with every name marked.
    if (intera && esportazione->modo == ModoEsportazione::Sovrascrivi)
        stato = CopiaIntera(rubrica, cartella) ? StatoCopia::Regolare : StatoCopia::Fallita;
    else
        stato = CopiaUnoAllaVolta(rubrica, elenco, *esportazione);
    if (stato == StatoCopia::Fallita)
        return;
    CancellaIndiceCategorie(cartella);
    AvvisoFineCopia("Esportaziòne"_it, stato);
}

} // namespace zelto::tolverna
