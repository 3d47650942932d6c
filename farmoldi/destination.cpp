/*
 * Finds the file to import from or to save to, asking until the answer can be used or the user
 * gives up. A save has two layers: the inner one settles the folder, creating it if the user
 * agrees, and the outer one compares the file with the original and settles what becomes of
 * existing content. The outcome is the returned path, plus a secondary code in consegna when the
 * caller is to do the replacing itself.
 */
#include "farmoldi/destination.h"

#include "farmoldi/browser/chooser.h"
#include "farmoldi/disk/deletion.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/paths.h"
#include "farmoldi/task.h"
#include "lib/files/file_messages.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/menu/menu.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

// A protected file or disk needs the dialogs of a deletion.
bool Sovrascrivi(const std::string& percorso, bool ciPensaIlChiamante)
{
    // Opening for update tests whether the file can be written. Only then is the replacement left
    // to the caller: the file keeps its content and codiceSecondario tells that it must be
    // replaced. In the other cases LiberaNome deals with it now.
    if (!ciPensaIlChiamante || !File::Open(percorso, OpenMode::Update))
        return LiberaNome(percorso);
    consegna.codiceSecondario = codice::farmoldi::daSostituire;
    return true;
}

// False when another file is to be chosen.
bool UsaFileEsistente(const std::string& percorso, bool ciPensaIlChiamante)
{
    enum class Voce { Accodare, Sovrascrivere, AltroFile };
    const TabellaMenu<Voce> voci{
        {"Aggiùngere in coda␂Il testo viene aggiunto al ≡file già esistente"_it, Voce::Accodare},
        {"Sovrascrìvere␂L'attuàle contenuto del ≡file viene perduto e sostituito con il testo"_it,
         Voce::Sovrascrivere},
        {VoceConTasto("Scègliere un altro ≡file␂Per non alterare il contenuto del ≡file: "_it +
                          DividiPercorso(percorso).nome +
                          ", si scèglie un altro nome di ≡file su cui salvare il testo"_it,
                      {CodiceTasto::Esc}),
         Voce::AltroFile},
    };
    Parla("Il " + FileCitato(percorso) + ", è già esistènte."_it);
    const EsitoMenu esito =
        SceltaMenu({.titolo = FileCitato(percorso) + ", già esistènte"_it, .voci = voci.Voci()});
    const auto voce = voci.AzioneA(esito.scelta);
    // Confirmation is tested first because Sovrascrivi can free the name at once, and must not run
    // after Esc. Appending changes nothing here: the file stays and no code is set. An overwriting
    // that does not succeed counts as wanting another file.
    return esito.tasto.Confermato() &&
           (voce == Voce::Accodare ||
            (voce == Voce::Sovrascrivere && Sovrascrivi(percorso, ciPensaIlChiamante)));
}

// An empty file has nothing to lose, so its name is freed without asking; one with content goes to
// the menu. A missing file in an existing folder is ready as it is, and other errors are reported
// and refused.
bool PreparaSalvataggio(const std::string& percorso, bool ciPensaIlChiamante)
{
    const Result<int> dimensione = DimensioneFile(percorso);
    if (dimensione)
        return *dimensione == 0 ? LiberaNome(percorso) : UsaFileEsistente(percorso, ciPensaIlChiamante);
    if (dimensione.Error() == DosError::FileNotFound)
        return true;
    MessaggioErrore("È stato indicato un percorso inesistente."_it);
    return false;
}

} // namespace

std::optional<std::string> SceltaFileDaImportare(const std::string& partenza)
{
    for (;;) {
        Parla("Scègliere il ≡file da importare."_it);
        auto scelto = SceltaFile({.partenza = partenza, .modo = ModoScelta::MenuConSeriale});
        if (!scelto)
            return std::nullopt;

        // Refuses a missing folder, a missing file and an empty one, each with its own message,
        // and asks again. A path whose size fails for another reason is returned unchanged.
        const Result<int> dimensione = DimensioneFile(*scelto);
        if (dimensione.Error() == DosError::PathNotFound)
            MessaggioErrore(LaCartella(DividiPercorso(*scelto).cartella) + ", non esìste."_it);
        else if (dimensione.Error() == DosError::FileNotFound)
            MessaggioErrore("Il " + FileCitato(*scelto) + ", non esìste."_it);
        else if (dimensione && *dimensione == 0)
            MessaggioErrore("Il " + FileCitato(*scelto) + ", è vuòto."_it);
        else
            return scelto;
    }
}

// The genre follows from the code with which the program was called. Cancelling returns nothing; a
// path whose folder is missing is accepted only once the folder has been created.
std::optional<std::string> SceltaDestinazione(std::string partenza, const std::string& daConservare)
{
    const bool delBlocco = consegna.codiceConsegna == codice::farmoldi::destinazioneBlocco;
    const Genere genere = IncaricoDelCodice(consegna.codiceConsegna).tipoScelta;
    Tono1();
    for (;;) {
        Parla("Scègliere il ≡file"_it + (delBlocco ? " di destinazione del blocco." : "."));
        auto scelto = SceltaFile({.partenza = partenza, .genere = genere, .daConservare = daConservare});
        if (!scelto || DimensioneFile(*scelto).Error() != DosError::PathNotFound)
            return scelto;

        const std::string cartella = DividiSpecifica(*scelto).cartella;
        const Domanda domanda = {.testo = LaCartella(cartella) + ", non esiste. Deve essere creata?",
                                 .predefinita = Risposta::No,
                                 .conEsc = true};
        if (PoniDomanda(domanda).Si() && CreaCartella(cartella))
            return scelto;
        // After a refusal or a failed creation the next choice starts from the path just given, so
        // a small slip in it can be corrected.
        partenza = *scelto;
    }
}

std::optional<std::string> SceltaSalvataggio(const std::string& origine)
{
    // Read at the start, because Sovrascrivi may later put its own code in the same field.
    const bool ciPensaIlChiamante = consegna.codiceSecondario == codice::farmoldi::sostituzioneDelChiamante;
    // Held open, so that it is known again even if the user renames its folder on the way.
    const auto originale = File::Open(origine, OpenMode::Read);
    // The first choice starts from the original, later ones from the last path refused by
    // PreparaSalvataggio.
    for (auto scelto = SceltaDestinazione(origine, origine); scelto;
         scelto = SceltaDestinazione(*scelto, origine)) {
        const auto file = File::Open(*scelto, OpenMode::Read);
        // This must come before PreparaSalvataggio, which could free the name and with it the text
        // being saved. Comparing the open files catches the original reached by another path; if
        // either cannot be opened, only the spelling of the path decides. The original path is
        // returned, not the new spelling.
        if (*scelto == origine || (originale && file && file->IsSameFile(*originale)))
            return origine;
        if (PreparaSalvataggio(*scelto, ciPensaIlChiamante))
            return scelto;
    }
    return std::nullopt;
}

} // namespace zelto::farmoldi
