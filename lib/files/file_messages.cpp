/*
 * Builds the sentences about files and disks and returns them without speaking them. FileCitato
 * gives the marked name that the sentences on deletion and protection share.
 */
#include "lib/files/file_messages.h"

#include "lib/files/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

namespace zelto {

// Carries no article, so that each sentence can put "il" or "Il" before it.
std::string FileCitato(std::string_view percorso)
{
    return "≡file: "_it + NomeMarcato(percorso);
}

std::string MotivoDelDisco(platform::DosError errore, char unita)
{
    using enum platform::DosError;
    switch (errore) {
    case FolderFull:
        return "La cartèlla principale del disco: "_it + unita + ", è completamente piena."_it;
    case NetworkPathNotFound:
    case NetworkNameNotFound:
        return "Il percorso di rete non esiste. Controllàre il collegamento."_it;
    case NetworkAccessDenied:
        return "Il disco: "_it + unita + ", è una unità di rete accessìbile in sola lettura."_it;
    case DiskFull:
        return "Il disco: "_it + unita + ", è completaménte pieno."_it;
    // An empty text lets the caller tell that the drive is not the reason and choose other words.
    default:
        return {};
    }
}

std::string MotivoCartellaAssente(std::string_view percorso)
{
    // Names the folder alone; the file name in percorso is left out.
    return "Il percorso: " + PercorsoParlato({}, DividiPercorso(percorso).cartella) + ", non esiste.";
}

std::string MotivoNonCancellato(std::string_view percorso)
{
    return "Non è stato possìbile cancellare il "_it + FileCitato(percorso) + '.';
}

std::string MotivoFileProtetto(std::string_view percorso)
{
    return "Attenzione. Il " + FileCitato(percorso) + ", è protetto. Non può essere modificato."_it;
}

} // namespace zelto
