/*
 * Removes files, the contents of folders and folders themselves. File removals go through Ritenta,
 * so a disk fault opens a dialog before it counts as a failure; an empty optional then means that
 * the user gave up, which is kept apart from a DosError all the way up. A single file may lead to
 * a question and an immediate message. The tree walk asks nothing about protected files: Svuota
 * and TogliCartella call each other, gather what stays in one shared list, and CancellaAlbero
 * tells it in one message at the end.
 */
#include "farmoldi/disk/deletion.h"

#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/nouns.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/input/long_job.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

#include <tuple>

namespace zelto::farmoldi {

namespace {

// Not found counts as success, so removing a name that is already absent gives no message.
bool Sparito(DosError errore)
{
    return errore == DosError::None || errore == DosError::FileNotFound || errore == DosError::PathNotFound;
}

// What does away with the contents of a file.
using Rimozione = Status (*)(std::string_view percorso);

std::optional<DosError> Rimuovi(std::string_view percorso, Rimozione rimozione)
{
    return Ritenta(percorso, [&] { return rimozione(percorso); });
}

// A file that stays keeps its protection.
std::optional<DosError> RimuoviProtetto(std::string_view percorso, Rimozione rimozione)
{
    // Only giving up on the disk ends here. After another error the removal is tried all the same,
    // and its own result is the one reported.
    if (ImpostaAttributi(percorso, {}).Error() == DosError::Critical)
        return std::nullopt;
    // An empty optional also differs from None, so the protection is put back when the user gives
    // up as well as when the removal fails.
    const auto errore = Rimuovi(percorso, rimozione);
    // The mark goes back as far as it can; the caller tells why the removal failed.
    if (errore != DosError::None)
        std::ignore = platform::SetAttributes(percorso, {.readOnly = true});
    return errore;
}

bool RimuoviChiedendo(std::string_view percorso, Rimozione rimozione)
{
    auto errore = Rimuovi(percorso, rimozione);
    // Access can be denied for other reasons too, so the question is put only when the file really
    // carries the read-only mark; otherwise the error goes straight to the message below.
    if (errore == DosError::AccessDenied && AttributiFile(percorso).readOnly) {
        SegnaleErrore();
        const std::string domanda = "Il " + FileCitato(percorso) + ", è protetto. Cancellàrlo ugualménte?"_it;
        // A refusal is the user's own choice and gives false without an error message.
        if (!PoniDomanda({.testo = domanda, .conEsc = true}).Si())
            return false;
        errore = RimuoviProtetto(percorso, rimozione);
    }
    // An empty optional gives no message here, as the user has already been through the disk
    // dialog, but the result is still false.
    if (errore && !Sparito(*errore))
        MessaggioErrore(MotivoNonCancellato(percorso));
    return errore && Sparito(*errore);
}

// Asked before each entry is touched. F1 says what is going on and the work continues; Esc is the
// one key that gives true, and every level of the walk then returns false.
bool ChiestaInterruzione()
{
    const auto tasto = ComandoDuranteLavoro("Esc: interruzione cancellazione");
    if (tasto == CodiceTasto::F1)
        Parla("Cancellazione in corso");
    if (tasto != CodiceTasto::Esc)
        return false;
    MessaggioErrore("Cancellazione interrotta");
    return true;
}

// These three give false when the user stops the work, and add to rimasti what would not go.
bool Svuota(std::string_view cartella, std::vector<std::string>& rimasti);

bool TogliFile(const std::string& percorso, bool protetto, std::vector<std::string>& rimasti)
{
    // The attribute found by the search picks the removal, so a protected file goes without a
    // question.
    const auto errore = (protetto ? RimuoviProtetto : Rimuovi)(percorso, platform::DeleteFile);
    if (errore && !Sparito(*errore))
        rimasti.push_back("il " + FileCitato(percorso));
    // A file that stays still gives true, so the walk goes on to the next one. False comes only
    // from giving up on the disk.
    return errore.has_value();
}

bool TogliCartella(const std::string& cartella, std::vector<std::string>& rimasti)
{
    // The length of the list tells whether this folder was emptied. If it was 2 before and is 3
    // after, something inside stayed: the folder cannot go either, and it is not listed as a
    // second failure.
    const std::size_t rimastiPrima = rimasti.size();
    if (!Svuota(cartella, rimasti))
        return false;
    if (rimasti.size() == rimastiPrima && !EliminaCartellaVuota(cartella))
        rimasti.push_back("la cartèlla: "_it + PercorsoParlato({}, cartella));
    return true;
}

bool Svuota(std::string_view cartella, std::vector<std::string>& rimasti)
{
    const auto voci = platform::Search(ConBarra(cartella) + "*.*", {.hidden = true, .folders = true});
    // A folder that cannot be searched counts as one leftover and gives true, so its neighbours
    // are still dealt with. The longer list also keeps TogliCartella from trying to remove it.
    if (!voci) {
        rimasti.push_back("il contenuto " + PercorsoParlato("di", cartella));
        return true;
    }
    for (const platform::FolderEntry& voce : *voci) {
        if (ChiestaInterruzione())
            return false;
        const std::string percorso = UnisciPercorso(cartella, voce.name);
        if (!(voce.attributes.folder ? TogliCartella(percorso, rimasti)
                                     : TogliFile(percorso, voce.attributes.readOnly, rimasti)))
            return false;
    }
    return true;
}

} // namespace

bool cancellafile(std::string_view percorso)
{
    return RimuoviChiedendo(percorso, platform::DeleteFile);
}

bool LiberaNome(std::string_view percorso)
{
    if (platform::IsNameReusable(percorso))
        return cancellafile(percorso);
    // The lambda must capture nothing, because it is converted to the plain function pointer
    // Rimozione. A protected file leads to the same question as in cancellafile.
    return RimuoviChiedendo(percorso, [](std::string_view file) { return platform::ReplaceFile(file, {}); });
}

// Giving up leaves Ritenta's optional empty; it becomes Critical here, the value RimuoviProtetto
// looks for.
Status ImpostaAttributi(std::string_view percorso, platform::Attributes attributi)
{
    return Ritenta(percorso, [&] { return platform::SetAttributes(percorso, attributi); })
        .value_or(DosError::Critical);
}

bool CancellaAlbero(std::string_view cartella)
{
    // An empty name is refused before any search is made, without a message.
    if (cartella.empty())
        return false;

    std::vector<std::string> rimasti;
    // After an interruption finito is false, but the leftovers gathered up to then are still told.
    const bool finito = Svuota(cartella, rimasti);
    if (!rimasti.empty()) {
        // The message names the first leftover only. The count is added from two on and includes
        // the named one: with three leftovers it says 3.
        const std::string quanti =
            rimasti.size() > 1 ? " Elementi non cancellati:" + NumeroConSegno(std::ssize(rimasti)) + '.' : "";
        MessaggioErrore("Non è stato possìbile cancellare "_it + rimasti.front() + '.' + quanti);
    }
    return finito && rimasti.empty();
}

Status EliminaCartellaVuota(std::string_view cartella)
{
    const char unita = UnitaDi(cartella);
    // A folder that cannot be left cannot be removed either, and the removal says so.
    if (platform::IsSamePlace(cartella, Radice(unita) + CartellaCorrente(unita)))
        std::ignore = platform::SetCurrentFolder(CartellaSuperiore(cartella));
    return platform::RemoveFolder(cartella);
}

Status RimuoviCartella(std::string_view cartella)
{
    // The outcome of deleting the files is not looked at here; the status returned is that of
    // removing the folder.
    CancellaFileModello(UnisciPercorso(cartella, "*.*"));
    return EliminaCartellaVuota(cartella);
}

} // namespace zelto::farmoldi
