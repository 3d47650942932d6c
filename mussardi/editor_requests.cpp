/*
 * Carries out what is asked for around an editing session: a text to merge, a save before leaving,
 * notes to add, and the return from the editor. The request arrives in the shared consegna, and
 * the work is done on the current text of testi. Each entry point then passes control on with a
 * code or another program, so files, index and state have to be settled before that last call.
 */
#include "mussardi/editor_requests.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/frame/scoped_value.h"
#include "lib/speech/speak.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/hand_overs.h"
#include "mussardi/index/indexer.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/backups.h"
#include "mussardi/save/saving.h"

namespace zelto::mussardi {
namespace {

using namespace codice::mussardi;

std::string FileRichiestaUnione()
{
    return FileTemporaneo("MERGEVA0.TMP");
}

// The slot to merge into, and a number that is only handed back.
std::vector<int> PrendiRichiestaUnione()
{
    constexpr int nessunoSlot = -1;
    constexpr int numeroPredefinito = 3;
    auto file = LettoreRighe::DaFile(FileRichiestaUnione());
    // Removed as soon as it is read, so that a later call does not find the same request again.
    CancellaFileModello(FileRichiestaUnione());
    // With nothing to read, the answer is -1 and 3, so the caller can still use front and back.
    return file.Finito() ? std::vector{nessunoSlot, numeroPredefinito} : file.Numeri(2);
}

bool RiprendiTesto(TestoCaricato& testo, bool annullata)
{
    // A cancelled edit with a backup is settled by the restore alone. Otherwise a text file left
    // empty or missing loses its index of entries.
    if (annullata && FileNonVuoto(FileCopiaTesto(testi.testoCorrente)))
        return RipristinaTesto(testi.testoCorrente);
    if (!FileNonVuoto(testo.nomeFile) && testo.statoIndiceVoci != StatoIndiceVoci::Nessuno) {
        // One that stays is no longer named: the state below says there is none.
        std::ignore = platform::DeleteFile(testo.fileIndice);
        testo.statoIndiceVoci = StatoIndiceVoci::Nessuno;
    }
    return true;
}

bool RiprendiVoci(const TestoCaricato& testo, bool annullata)
{
    const int slot = testi.testoCorrente;
    if (testo.statoIndiceVoci != StatoIndiceVoci::InLavorazione)
        return true;
    if (!annullata)
        return CopiaFile(testo.fileIndice, FileIndicePrivato(slot)) == EsitoFile::Fatto;
    // Having no backup of the entries counts as success; a backup that cannot be restored is a
    // failure.
    return !FileNonVuoto(FileCopiaIndice(slot)) || RipristinaVoci(slot);
}

} // namespace

bool RispostaUnione(std::string percorso)
{
    const std::vector<int> richiesta = PrendiRichiestaUnione();
    // Slot 0 is the workplace for the text to merge. This must come before testi.Corrente(), or
    // the fields below would overwrite the user's text; the old slot returns on every way out.
    const ValoreTemporaneo corrente(testi.testoCorrente, 0);
    TestoCaricato& testo = testi.Corrente();
    // The width comes from the text that receives the merge. Width, type and name are set before
    // IndicizzaTesto, which takes no arguments and works on the current text.
    testo.larghezzaRiga = testi.Slot(richiesta.front()).larghezzaRiga;
    testo.tipoTesto = RiconosciTipoFile(percorso);
    testo.nomeFile = std::move(percorso);
    if (!IndicizzaTesto())
        return false;
    zelto::ChiudiTesto();

    ScrittoreRighe risposta;
    risposta.Numeri({static_cast<int>(testo.tipoTesto), testo.larghezzaRiga, testo.numeroParagrafi,
                     richiesta.front(), richiesta.back()});
    return SalvaDati(FileTemporaneo("MERGEVAR.TMP"), risposta.Contenuto());
}

void ServiRichiestaUnione()
{
    const std::string percorso = consegna.argomentoConsegna;
    // Without a usable file the request is withdrawn and the reader resumes.
    if (percorso.empty() || !FileNonVuoto(percorso)) {
        CancellaFileModello(FileRichiestaUnione());
        consegna.codiceConsegna = riprendi;
        TornaAlLettore();
    } else if (RispostaUnione(percorso)) {
        ChiamaProgramma(programma::rovado);
    } else {
        Rispondi(nuoviTesti);
    }
    // Stays last, since earlier it would overwrite the riprendi set for the return to the reader.
    consegna.codiceConsegna = menuUso;
}

void SalvaEFinisci()
{
    // A failed save has been told, and the edits stay pending.
    std::ignore = SalvaTesto(testi.testoCorrente, ModoSalvataggio::Salva);
    // The request's code is replaced by the answer: salvaPoiLeggi becomes riprendiLettura,
    // anything else rifaiIndice.
    consegna.codiceConsegna = consegna.codiceConsegna == salvaPoiLeggi ? riprendiLettura : rifaiIndice;
    if (!SalvaVariabili())
        AvvisoErroreGenerico();
    FineProgramma();
}

void AggiungiNote()
{
    const int annotato = testi.testoCorrente;
    if (!AggiungiTesto(consegna.argomentoConsegna, "Note, di: "))
        Rispondi(nuoviTesti);
    // Makes the annotated text current again, whichever one AggiungiTesto leaves selected.
    testi.testoCorrente = annotato;
    RispondiConLista(aggiungiNote);
}

void RitornoDallEditore()
{
    const bool annullata = consegna.codiceConsegna == editazioneAnnullata;
    TestoCaricato& testo = testi.Corrente();
    const bool testoRipreso = RiprendiTesto(testo, annullata);
    // RiprendiVoci stands first so that it runs even if the text could not be restored; one
    // message covers both failures.
    if (!RiprendiVoci(testo, annullata) || !testoRipreso)
        AvvisoErroreGenerico();
    // Follows the restoring of the files and precedes the use of numeroParagrafi: a confirmed edit
    // that leaves 40 paragraphs sets modifichePendenti to 41.
    if (!RifaiIndice())
        Rispondi(nuoviTesti);

    // Edits that could not be taken back stay pending, or their backup would count as stale.
    testo.modifichePendenti = annullata && testoRipreso ? 0 : testo.numeroParagrafi + 1;
    if (annullata)
        testo.statoIndiceVoci = StatoDelleVoci(testo);
    // The old reading position and block belong to the text as it was before, so reading restarts
    // at 1 and the block is removed.
    testo.posizioneLettura = 1;
    Parla("Inizio testo");
    TogliBlocco(testi.testoCorrente);
    RispondiConLista(riprendi);
}

} // namespace zelto::mussardi
