/*
 * Settles the pending edits of a loaded text: saved in place, saved under another name, or
 * discarded by putting the backup back. SalvaTesto is the centre; it lets EseguiSalvataggio ask or
 * act according to the mode, then records the changed slot in the list and only after that removes
 * the mark of the merge. SalvaTuttiITesti repeats it over the slots, and SalvaTestoCorrente uses
 * it to bring the edits into the file while they can still be discarded. The text and its index
 * entries are settled one after the other, so one may succeed when the other fails.
 */
#include "mussardi/save/saving.h"

#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/scoped_value.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/backups.h"
#include "mussardi/save/merge.h"

#include <algorithm>
#include <utility>

namespace zelto::mussardi {
namespace {

using enum ModoSalvataggio;
using enum EsitoSalvataggio;

// Returns false in every case, so that a caller can tell the user and fail in one statement.
bool Fallito()
{
    ErroreNelTonoCorrente(
        "Attenzione. Si è verificàto un errore durante il salvataggio. Il testo non è stato "
        "salvato regolarmente"_it);
    return false;
}

EsitoDomanda ChiediSeSalvare(int slot, bool conTitolo, bool conTutti)
{
    const TestoCaricato& testo = testi.Slot(slot);
    // The current text is left out by its address. The answer for all is offered only when another
    // text has edits of its own; pending index entries alone do not count.
    const bool altriInSospeso = std::ranges::any_of(testi.slot, [&](const TestoCaricato& altro) {
        return &altro != &testo && altro.modifichePendenti != 0;
    });
    const CambiaTono tono(Tono::Normale);
    return PoniDomanda({
        .testo = "Salvàre le modìfiche "_it +
                 (testo.modifichePendenti == 0 ? "all'ìndice del testo"_it : "al testo"_it) +
                 (conTitolo || testi.NumeroTesti() > 1 ? ": " + testo.titoloTesto : ""),
        .conEsc = true,
        .conTutti = conTutti && altriInSospeso,
        .funzioniLocali = {{{CodiceTasto::F9,
                             "Salvàre con altro nome␂Il testo, con le modifiche che vi sono state fatte, "
                             "sarà salvato su un altro ≡file, da scègliere. Il ≡file originàle: ≡≡"_it +
                                 testo.nomeFile +
                                 "≡, rimarrà come era prima di aver fatto le modifiche"_it}}},
    });
}

// Entries that have no file to go to stay in their work file.
bool SalvaVoci(int slot)
{
    TestoCaricato& testo = testi.Slot(slot);
    if (testo.statoIndiceVoci != StatoIndiceVoci::InLavorazione || testo.fileIndice.empty())
        return true;
    // The entries were all removed; a file of them marked read-only keeps the last ones saved.
    if (!FileNonVuoto(FileIndicePrivato(slot)))
        std::ignore = platform::DeleteFile(testo.fileIndice);
    else if (!SostituisciFile(FileIndicePrivato(slot), testo.fileIndice))
        return Fallito();
    // Reached only when the entries are settled. After a failure the state stays InLavorazione, so
    // a later save tries them again.
    testo.statoIndiceVoci = StatoDelleVoci(testo);
    return true;
}

bool SalvaSulPosto(int slot, ModoSalvataggio modo = Salva)
{
    ControllaTestiInSospeso();
    TestoCaricato& testo = testi.Slot(slot);
    if (testo.modifichePendenti != 0) {
        if (!ApriConRiprova(testo.nomeFile))
            return false;
        if (!ScriviTestoUnito(slot, testo.nomeFile, Destinazione::Sostituisci))
            return Fallito();
        // Cleared as soon as the file is written. If SalvaVoci then fails, the next save deals
        // with the entries alone and does not merge the text twice.
        testo.modifichePendenti = 0;
        AnnotaImpronta(slot);
        // Kept, an original that no answer waits for could be taken, with a damaged list, for one that does.
        if (modo != Accantona) {
            CancellaCopiaTesto(slot);
            CancellaCopieSuperate(slot);
        }
    }
    return SalvaVoci(slot);
}

// The user chose to discard, and nothing was saved: the original waits for the disk or the folder.
bool NonRipristinato(std::string_view percorso)
{
    const std::string mancante = PercorsoMancante(percorso);
    if (mancante.empty())
        return Fallito();
    ErroreNelTonoCorrente(mancante + " Le modifiche restano in sospeso, e la domanda sarà ripetuta."_it);
    return false;
}

bool Scarta(int slot)
{
    ControllaTestiInSospeso();
    TestoCaricato& testo = testi.Slot(slot);
    // The backup is put back before anything is deleted. On failure the function leaves here with
    // the copy, the paragraph index and the pending edits still in place, so the discard can be
    // repeated.
    if (testo.modifichePendenti != 0 && !RipristinaTesto(slot))
        return NonRipristinato(testo.nomeFile);
    testo.modifichePendenti = 0;
    // The paragraph index describes the edited text, so it is dropped and has to be made again
    // from the restored file.
    testo.numeroRighe = 0;
    CancellaCopiaTesto(slot);
    CancellaFileModello(FileParagrafi(slot));
    AnnotaImpronta(slot);
    TogliBlocco(slot);

    if (testo.statoIndiceVoci != StatoIndiceVoci::Nessuno) {
        // By now the text is restored and no longer pending. If this fails, the copy of the
        // entries and their work file both remain, and a new attempt has only the entries to do.
        if (!RipristinaVoci(slot))
            return Fallito();
        testo.statoIndiceVoci = StatoDelleVoci(testo);
    }
    CancellaFileModello(FileCopiaIndice(slot));
    CancellaFileModello(FileIndicePrivato(slot));
    return true;
}

struct FileScelto {
    std::string percorso; // empty when the user gives up
    bool daSostituire = false;
};

FileScelto ScegliDestinazione(int slot, ModoSalvataggio modo)
{
    // The code is set for the child program and put back on leaving. The returned value is built
    // before that happens, so daSostituire sees the code left by the child and not the caller's.
    const ValoreTemporaneo secondario(consegna.codiceSecondario, codice::farmoldi::sostituzioneDelChiamante);
    const int modello = modo == ConAltroNomeDallOrigine ? CercaTestoCaricato().value_or(slot) : slot;
    const EsitoFiglio scelta = EseguiProgramma(programma::farmoldi, codice::farmoldi::destinazioneTesto,
                                               testi.Slot(modello).nomeFile);
    return {.percorso = scelta.eseguito ? scelta.risultatoConsegna : std::string(),
            .daSostituire = consegna.codiceSecondario == codice::farmoldi::daSostituire};
}

// Writes the new file, and gives the old one back what it held before the edits: both or neither, except
// that a file which has been overwritten stays so.
bool TrasferisciTesto(int slot, const FileScelto& scelto, int lunghezzaPrecedente)
{
    const auto& [destinazione, daSostituire] = scelto;
    const Destinazione modo = lunghezzaPrecedente > 0 ? Destinazione::Accoda : Destinazione::Sostituisci;
    if (!ScriviTestoUnito(slot, destinazione, modo))
        return false;

    TestoCaricato& testo = testi.Slot(slot);
    // RipristinaTesto gives the slot its old type, but the slot is about to pass to the new file,
    // which was written with the present one.
    const TipoTesto tipoSalvato = testo.tipoTesto;
    if (testo.modifichePendenti == 0 || RipristinaTesto(slot)) {
        testo.tipoTesto = tipoSalvato;
        return true;
    }
    if (daSostituire)
        return false;
    // The save has failed and is told; what is left of the new file is the one part not taken back.
    if (lunghezzaPrecedente == 0)
        std::ignore = platform::DeleteFile(destinazione);
    else if (auto file = ApriFileDos(destinazione, OpenMode::Update))
        std::ignore = TroncaFile(*file, lunghezzaPrecedente);
    return false;
}

bool SalvaAltrove(int slot, const FileScelto& scelto)
{
    const std::string& destinazione = scelto.percorso;
    TestoCaricato& testo = testi.Slot(slot);
    EsitoDomanda trasferisci;
    if (testo.recordLista != 0)
        trasferisci = PoniDomanda({.testo = "Il tìtolo: "_it + testo.titoloTesto +
                                            ", deve essere trasferìto al "_it + FileCitato(destinazione),
                                   .conEsc = true});
    if (trasferisci.tasto.Annullato())
        return false;

    ControllaTestiIndicizzati();
    // Zero stands for a file to be overwritten, an empty one, or one whose size cannot be had.
    // Anything above zero makes the text go after what is there.
    const int lunghezzaPrecedente = scelto.daSostituire ? 0 : DimensioneFile(destinazione).ValueOr(0);
    if (!TrasferisciTesto(slot, scelto, lunghezzaPrecedente))
        return Fallito();

    if (trasferisci.No())
        testo.recordLista = 0;
    // Compared while nomeFile is still the old one: a title that was only the spoken file name
    // follows the new file, and one given by the user stays unless the transfer is refused.
    if (trasferisci.No() || testo.titoloTesto == NomeFileParlato(testo.nomeFile))
        testo.titoloTesto = NomeFileParlato(destinazione);
    testo.nomeFile = destinazione;
    AnnotaImpronta(slot);
    AvvisaAltreCopie(slot);
    CancellaCopieSuperate(slot);
    const bool modificato = std::exchange(testo.modifichePendenti, 0) != 0;
    // The index fits the new file only if the text was copied unedited to its beginning. Edits, or
    // content before it, make the positions wrong.
    if (modificato || lunghezzaPrecedente > 0)
        testo.numeroRighe = 0;
    CancellaCopiaTesto(slot);
    return !modificato || lunghezzaPrecedente > 0 || SalvaVoci(slot);
}

bool SalvaConNome(int slot, ModoSalvataggio modo)
{
    const FileScelto scelto = ScegliDestinazione(slot, modo);
    if (scelto.percorso.empty())
        return false;
    // The same file under another spelling must be saved in place. SalvaAltrove would put the
    // backup over the old file, and so over what had just been written.
    return StessoFile(scelto.percorso, testi.Slot(slot).nomeFile) ? SalvaSulPosto(slot)
                                                                  : SalvaAltrove(slot, scelto);
}

EsitoSalvataggio EseguiSalvataggio(int slot, ModoSalvataggio modo, bool conTutti)
{
    // Without a question, or after F9, a failure counts as Abbandonato; after an answer of yes,
    // all or no, risposto turns it into NonRiuscito.
    const auto esito = [](bool riuscito) { return riuscito ? Fatto : Abbandonato; };
    if (modo == Salva || modo == Accantona)
        return esito(SalvaSulPosto(slot, modo));
    if (modo != Chiedi && modo != ChiediConTitolo)
        return esito(SalvaConNome(slot, modo));

    const EsitoDomanda domanda = ChiediSeSalvare(slot, modo == ChiediConTitolo, conTutti);
    if (domanda.tasto == CodiceTasto::F9)
        return esito(SalvaConNome(slot, ConAltroNome));
    const auto risposto = [](bool riuscito, EsitoSalvataggio fatto = Fatto) {
        return riuscito ? fatto : NonRiuscito;
    };
    switch (domanda.risposta) {
    case Risposta::Si:
        return risposto(SalvaSulPosto(slot));
    case Risposta::Tutti:
        return risposto(SalvaSulPosto(slot), FattoPerTutti);
    case Risposta::No:
        return risposto(Scarta(slot));
    default:
        return Abbandonato;
    }
}

} // namespace

EsitoSalvataggio SalvaTesto(int slot, ModoSalvataggio modo, bool conTutti)
{
    if (!DaSalvare(testi.Slot(slot)) && modo != ConAltroNome && modo != ConAltroNomeDallOrigine)
        return Fatto;

    // Even someone who is leaving everything is asked, and stays unless the edits are settled.
    const bool inUscita = std::exchange(consegna.uscitaTotale, false);
    const TestoCaricato prima = testi.Slot(slot);
    const EsitoSalvataggio esito = EseguiSalvataggio(slot, modo, conTutti);
    if (Concluso(esito))
        consegna.uscitaTotale = inUscita;

    zelto::ChiudiTesto();
    // The list is written only if the slot has changed. The mark of the merge goes after that,
    // since until then the list may still describe the edits as unmerged.
    const bool registrato = testi.Slot(slot) == prima || SalvaTesti();
    // One that stays is checked again at the next start, against the mark that it holds.
    if (registrato && modo != Accantona)
        std::ignore = platform::DeleteFile(FileUnione(slot));
    // The file of the edits has no slot in its name and serves all the texts, so it is deleted
    // only when this is the sole one loaded.
    if (Concluso(esito) && registrato && testi.NumeroTesti() == 1)
        CancellaFileModello(FileModifiche());
    return esito;
}

EsitoSalvataggio SalvaTuttiITesti(ModoSalvataggio modo)
{
    const int primo = modo == Chiedi ? testi.testoCorrente : 1;
    // With text 3 current out of 4, Chiedi gives the order 3, 1, 2, 4.
    std::vector<int> ordine{primo};
    for (int slot = 1; slot <= testi.NumeroTesti(); ++slot) {
        if (slot != primo)
            ordine.push_back(slot);
    }

    for (const int slot : ordine) {
        const EsitoSalvataggio esito = SalvaTesto(slot, modo, true);
        if (!Concluso(esito))
            return esito;
        // An answer for all turns the remaining texts to saving without a question; otherwise each
        // later question names its title.
        modo = esito == FattoPerTutti || modo == Salva ? Salva : ChiediConTitolo;
    }
    return Fatto;
}

bool SalvaTestoCorrente()
{
    ControllaTestiInSospeso();
    TestoCaricato& testo = testi.Corrente();
    // The copy has to exist before the file is changed, or the edits could no longer be discarded.
    if (!AssicuraCopia(testi.testoCorrente))
        return false;

    const bool inSospeso = testo.modifichePendenti != 0;
    const bool salvato = Concluso(SalvaTesto(testi.testoCorrente, Accantona));
    // When only the index entries failed, the text's edits are in its file all the same.
    if (salvato || (inSospeso && testo.modifichePendenti == 0)) {
        // Pending, yet with no paragraph to merge: 12 paragraphs give 13. A discard still restores
        // the backup because the value is not zero, and a later save does not merge the same edits
        // again.
        testo.modifichePendenti = testo.numeroParagrafi + 1;
        // One that stays is checked again at the next start, against the mark that it holds.
        if (SalvaTesti())
            std::ignore = platform::DeleteFile(FileUnione(testi.testoCorrente));
    }
    return salvato;
}

} // namespace zelto::mussardi
