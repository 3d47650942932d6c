/*
 * Answers questions about files and folders by name and wraps the handling of open files. Size,
 * time stamp and existence all rest on PrimaVoce, which accepts a plain name or a pattern;
 * CreaPercorso in turn asks EsisteCartella before it makes a folder. Errors travel back as a
 * Result or Status, except where the answer is a plain yes, no or kind.
 */
#include "lib/libasm/disk.h"

#include "lib/text/strings.h"

namespace zelto {
namespace {

using platform::FolderEntry;

Result<FolderEntry> PrimaVoce(std::string_view modello, platform::SearchFor cercate)
{
    // A plain name needs no listing of its folder, and may be a long one.
    if (modello.find_first_of("*?") == std::string_view::npos) {
        auto voce = platform::Find(modello);
        // Find is not told what is wanted, so a folder must be turned away here.
        if (voce && voce->attributes.folder && !cercate.folders)
            return DosError::FileNotFound;
        return voce;
    }
    const auto voci = platform::Search(modello, cercate);
    if (!voci)
        return voci.Error();
    // A search without matches succeeds with an empty list, and front() needs an entry.
    if (voci->empty())
        return DosError::FileNotFound;
    return voci->front();
}

} // namespace

Result<File> ApriHandle(std::string_view nome, OpenMode modo)
{
    return File::Open(nome, modo);
}

void ChiudiHandle(File& file)
{
    file = File();
}

int LunghezzaHandle(const File& file)
{
    return file.IsOpen() ? file.Size() : 0;
}

Result<std::string> LeggiPosizione(const File& file, int posizione, int quanti)
{
    auto letti = file.Read(posizione, quanti);
    // A short read is passed on as it is; asking for 0 bytes may rightly bring nothing.
    if (letti && letti->empty() && quanti > 0)
        return DosError::ReadFault;
    return letti;
}

Status TroncaFile(File& file, int lunghezza)
{
    return file.Resize(lunghezza);
}

Result<int> DimensioneFile(std::string_view nome)
{
    const auto voce = PrimaVoce(nome, {.hidden = true});
    if (!voce)
        return voce.Error();
    return voce->size;
}

Result<platform::FileStamp> MarcaTempoFile(std::string_view nome)
{
    const auto voce = PrimaVoce(nome, {.hidden = true});
    if (!voce)
        return voce.Error();
    return voce->stamp;
}

bool FileNonVuoto(std::string_view nome)
{
    // Any error counts as size 0, hence as false.
    return DimensioneFile(nome).ValueOr(0) > 0;
}

Esistenza EsisteCartella(std::string_view percorso)
{
    // A root is answered without asking the drive, and must keep its backslash, which is cut off
    // below.
    if (percorso == "\\" || (percorso.size() == 3 && percorso.ends_with(":\\")))
        return Esistenza::Cartella;
    if (percorso.ends_with('\\'))
        percorso.remove_suffix(1);

    const auto voce = PrimaVoce(percorso, {.folders = true});
    if (!voce)
        return Esistenza::Assente;
    return voce->attributes.folder ? Esistenza::Cartella : Esistenza::File;
}

Status CreaPercorso(std::string_view percorso)
{
    std::string cartella;
    for (const std::string& nome : Dividi(percorso, '\\')) {
        cartella += nome;
        // For C:\A\B the drive is skipped, then C:\A and C:\A\B are checked in turn. A failure
        // stops the loop, but folders already made stay.
        if (!nome.empty() && !nome.ends_with(':') && EsisteCartella(cartella) != Esistenza::Cartella) {
            if (const Status creata = platform::MakeFolder(cartella); !creata)
                return creata;
        }
        cartella += '\\';
    }
    return {};
}

void InstallaErroreCritico()
{
    platform::TakeCriticalError();
}

std::optional<platform::CriticalError> LeggiErroreCritico()
{
    return platform::TakeCriticalError();
}

} // namespace zelto
