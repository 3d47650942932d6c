/*
 * Decides whether the path of a text can be used, and offers to create what is missing.
 * ControlloFile asks for the size of the file and lets the result choose the way: an empty file
 * and a missing one each lead to a question that settles the matter, while a missing folder goes
 * to ProcuraCartella, after which the size is asked again.
 */
#include "farmoldi/file_check.h"

#include "farmoldi/disk/deletion.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/paths.h"
#include "farmoldi/task.h"
#include "lib/files/blocks.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

// Yes is the answer offered at first; Esc counts as no.
bool ChiediSeCreare(const std::string& domanda)
{
    return PoniDomanda({.testo = domanda, .predefinita = Risposta::Si, .conEsc = true}).Si();
}

bool UsaFileVuoto(const std::string& percorso)
{
    enum class Voce { Scrivere, Cancellare };
    const TabellaMenu<Voce> voci{{"Scrìverlo da capo"_it, Voce::Scrivere}, {"Cancellarlo", Voce::Cancellare}};
    Parla("Il " + FileCitato(percorso) + ", è vuòto."_it);
    const EsitoMenu esito =
        SceltaMenu({.titolo = "≡file: ≡≡"_it + percorso + ", vuòto"_it, .voci = voci.Voci()});
    if (!esito.tasto.Confermato())
        return false;
    const auto voce = voci.AzioneA(esito.scelta);
    // A successful deletion still gives false, because there is no longer a file to load. If it
    // fails, cancellafile has already told the user or had a refusal.
    if (voce == Voce::Cancellare && cancellafile(percorso))
        Parla("Il ≡file "_it + percorso + " è stato cancellato."_it);
    return voce == Voce::Scrivere;
}

bool CreaFileMancante(const std::string& percorso)
{
    // Checked before the question, since a file cannot be created under the name of an existing
    // folder.
    if (EsisteCartella(percorso) == Esistenza::Cartella) {
        MessaggioErrore("Errore. " + PercorsoParlato({}, percorso) +
                        ", corrisponde ad una cartèlla, non ad un ≡file"_it);
        return false;
    }
    if (!ChiediSeCreare("Il " + FileCitato(percorso) + ", non esiste. Deve essere creàto?"_it))
        return false;

    // Opening in this mode is what creates the file; only the error is kept. Ritenta lets the user
    // put a disk fault right and try again.
    const auto errore = Ritenta(percorso, [&] { return ApriFileDos(percorso, OpenMode::UpdateOrCreate); });
    // An empty optional means that the user gave up in the disk dialog, so it gets no message but
    // still gives false.
    if (errore && errore != DosError::None)
        MessaggioErrore(MotivoFileNonCreato(*errore, percorso));
    return errore == DosError::None;
}

// Whether to look for the file again.
bool ProcuraCartella(const std::string& cartella)
{
    // The checks go from what no new folder could cure to what it could: a file holding the name,
    // a drive that needs attention, a folder that is there already. Only then is creation offered.
    if (EsisteCartella(cartella) == Esistenza::File) {
        SegnaleErrore();
        Parla(LaCartella(cartella) +
              ", non esiste ma esiste già un ≡file con lo stesso nome. Impossibile creare la cartèlla."_it);
        return false;
    }
    // After a change of disk the path may exist as it is, so the caller looks again instead of
    // creating anything; giving up ends the check.
    if (const StatoUnita stato = ControlloUnita(cartella); stato != StatoUnita::Regolare)
        return stato == StatoUnita::Cambiata;
    if (EsisteCartella(cartella) == Esistenza::Cartella) {
        // The drive is none, or the name is at fault: no new folder would help.
        MessaggioErrore("È stato indicato un percorso inesistente."_it);
        return false;
    }
    return ChiediSeCreare(LaCartella(cartella) + ", non esiste. Deve essere creata?") &&
           CreaCartella(cartella);
}

} // namespace

bool ControlloFile(const std::string& percorso)
{
    // Repeats only after a missing path that ProcuraCartella has seen to. For C:\A\B.TXT without
    // C:\A, the first pass creates the folder, and the second finds just the file missing and
    // offers to create that.
    for (;;) {
        const Result<int> dimensione = DimensioneFile(percorso);
        // An empty file is accepted without a question when PerLoScanner holds; otherwise the user
        // chooses what to do with it.
        if (dimensione)
            return *dimensione > 0 || PerLoScanner() || UsaFileVuoto(percorso);
        if (dimensione.Error() == DosError::FileNotFound)
            return CreaFileMancante(percorso);
        if (dimensione.Error() != DosError::PathNotFound) {
            MessaggioErrore("Il " + FileCitato(percorso) + ", non può essere letto."_it);
            return false;
        }
        if (!ProcuraCartella(DividiSpecifica(percorso).cartella))
            return false;
    }
}

} // namespace zelto::farmoldi
