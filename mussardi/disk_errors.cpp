/*
 * Opens a text's file for updating and explains failures by voice and on screen.
 * MessaggioErroreDos parts the faults of the drive, which go to MessaggioErroreCritico, from the
 * other errors, worded by Spiegazione. Its answer drives the loop in ApriConRiprova: true means
 * that the user wants another attempt, which can happen just when the drive is not ready.
 */
#include "mussardi/disk_errors.h"

#include "lib/files/blocks.h"
#include "lib/files/file_messages.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {
namespace {

constexpr Literal erroreGenerico = "Attenzione. Si è verificato un errore."_it;

std::string Spiegazione(std::string_view percorso, DosError errore)
{
    switch (errore) {
    case DosError::PathNotFound:
        return MotivoCartellaAssente(percorso);
    // A write-protected drive that refuses access does not get this far, because
    // MessaggioErroreDos has already sent it to the other message.
    case DosError::AccessDenied:
    case DosError::SharingViolation:
        return "Il " + FileCitato(percorso) +
               ", è già in uso da un altro utènte. Potrà èssere letto, ma non modificàto."_it;
    case DosError::FileTooLarge:
        return "Il " + FileCitato(percorso) + ", è tròppo grànde per èssere apèrto."_it;
    case DosError::FolderFull:
    case DosError::NetworkPathNotFound:
    case DosError::NetworkNameNotFound:
    case DosError::NetworkAccessDenied:
        // The first character of the path is taken as the drive letter, so the path has to begin
        // with one.
        return MotivoDelDisco(errore, CarattereA(percorso, 1));
    default:
        return erroreGenerico;
    }
}

bool MessaggioErroreCritico(std::string_view percorso, const std::optional<platform::CriticalError>& critico)
{
    using enum platform::CriticalCode;

    // The one fault that the user can mend on the spot, by inserting the disk: Esc gives up,
    // another key tries again. Without a critical record the general message below is used.
    if (critico && critico->code == NotReady) {
        const std::string richiesta =
            "Manca il" + DiscoDi(percorso) + ". " + RichiestaDisco(percorso) + " Esc, per rinunciare.";
        return !FinestraParlata(richiesta, Tono::Normale, ModoFinestra::AttendeTasto).Annullato();
    }
    const bool protetto = critico && critico->code == WriteProtected;
    FinestraParlata(protetto ? "Il" + DiscoDi(percorso) + ", è protetto."_it
                             : "Errore nel" + DiscoDi(percorso) + '.',
                    Tono::Normale);
    return false;
}

} // namespace

Result<File> ApriConRiprova(std::string_view percorso)
{
    for (;;) {
        auto file = ApriFileDos(percorso, OpenMode::UpdateOrCreate);
        // Leaves with the open file, or with the last error once no retry is wanted. The caller
        // need not report that error again.
        if (file || !MessaggioErroreDos(percorso, file.Error()))
            return file;
    }
}

bool ProvaApertura()
{
    const auto file = ApriConRiprova(testi.Corrente().nomeFile);
    // Access denied still passes, as the text may be readable, though the user has heard the
    // message by then. A sharing violation does not pass.
    return file || file.Error() == DosError::AccessDenied;
}

bool MessaggioErroreDos(std::string_view percorso, DosError errore)
{
    SegnaleErrore();
    // A protected drive refuses an update as it does a read-only file, but the critical record knows.
    const auto critico = LeggiErroreCritico();
    // The record matters for AccessDenied, which is explained as a file in use unless the drive
    // proves to be protected.
    const bool protetto = critico && critico->code == platform::CriticalCode::WriteProtected;
    if (errore == DosError::Critical || (errore == DosError::AccessDenied && protetto))
        return MessaggioErroreCritico(percorso, critico);
    FinestraParlata(Spiegazione(percorso, errore), Tono::Normale);
    // The user is told but not asked, so ApriConRiprova stops after this.
    return false;
}

std::string DiscoDi(std::string_view percorso)
{
    return " disco nell'unità: "_it + CarattereA(percorso, 1);
}

std::string RichiestaDisco(std::string_view percorso)
{
    return "Inserire il disco contenente il " + FileCitato(percorso) + ", poi prèmere un tasto."_it;
}

void AvvisoErroreGenerico()
{
    MessaggioErrore(erroreGenerico);
}

void ErroreNelTonoCorrente(std::string_view testo)
{
    SegnaleErrore();
    FinestraParlata(testo);
}

} // namespace zelto::mussardi
