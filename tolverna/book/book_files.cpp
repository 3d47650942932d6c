/*
 * Locates, reads and replaces the three data files of a book as one set. The state of a save is
 * read from which provisional files exist, not from memory. Sostituisci is the common path of
 * SalvaInsieme and CopiaInsieme: it settles an earlier save, has the provisional files written,
 * then lets CompletaSalvataggio rename or delete them.
 */
#include "tolverna/book/book_files.h"

#include "lib/files/file_helpers.h"
#include "lib/text/strings.h"
#include "tolverna/book/archive.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

// The renaming follows this order too. A provisional file is valid only while that of the names
// exists, so renaming the names first would make CompletaSalvataggio delete the new chains and
// categories.
constexpr std::array inOrdineDiScrittura{FileRubrica::Catene, FileRubrica::Categorie, FileRubrica::Nomi};

std::string Base(FileRubrica file)
{
    if (file == FileRubrica::Categorie)
        return BaseFileCategorie(FileArchivio::Categorie);
    return file == FileRubrica::Nomi ? "RUBRICA" : "RUBRICA1";
}

std::string Definitivo(std::string_view cartella, FileRubrica file)
{
    return cartella + Base(file) + ".DAT";
}

std::string Provvisorio(std::string_view cartella, FileRubrica file)
{
    return cartella + Base(file) + ".$N$";
}

bool InSospeso(std::string_view cartella, FileRubrica file)
{
    return platform::Find(Provvisorio(cartella, file)) &&
           platform::Find(Provvisorio(cartella, FileRubrica::Nomi));
}

// The writer leaves a file out by writing nothing.
bool Sostituisci(std::string_view cartella, const auto& scrivi)
{
    const auto prepara = [&](FileRubrica file) {
        const std::string provvisorio = Provvisorio(cartella, file);
        const bool protetto = AttributiFile(Definitivo(cartella, file)).readOnly;
        if (protetto && file == FileRubrica::Nomi)
            return false;
        // A read-only chain or category file stops the save only if a new version of it was
        // written; one that is left out may stay protected.
        return scrivi(file, provvisorio) && !(protetto && platform::Find(provvisorio));
    };

    // Provisional names from an earlier save must be gone first, or new chains written beside them
    // would already pass as valid.
    if (!CompletaSalvataggio(cartella))
        return false;
    const bool pronti = std::ranges::all_of(inOrdineDiScrittura, prepara);
    // This runs even after a failed preparation, to delete the leftovers; pronti then keeps the
    // result false.
    return CompletaSalvataggio(cartella) && pronti;
}

} // namespace

std::string PercorsoDi(std::string_view cartella, FileRubrica file)
{
    return InSospeso(cartella, file) ? Provvisorio(cartella, file) : Definitivo(cartella, file);
}

Result<std::string> ContenutoDi(std::string_view cartella, FileRubrica file)
{
    auto contenuto = platform::ReadFile(PercorsoDi(cartella, file));
    if (contenuto.Error() == DosError::FileNotFound)
        return std::string();
    return contenuto;
}

bool CompletaSalvataggio(std::string_view cartella)
{
    // Stopping at the first failure leaves the provisional names in place during a pending save,
    // so a later call can resume it.
    return std::ranges::all_of(inOrdineDiScrittura, [&](FileRubrica file) {
        const std::string provvisorio = Provvisorio(cartella, file);
        if (InSospeso(cartella, file))
            return static_cast<bool>(platform::RenameOver(provvisorio, Definitivo(cartella, file)));
        return !platform::Find(provvisorio) || platform::DeleteFile(provvisorio);
    });
}

bool SalvaInsieme(std::string_view cartella, const NuoviFile& nuovi)
{
    return Sostituisci(cartella, [&](FileRubrica file, std::string_view percorso) {
        if (file == FileRubrica::Nomi)
            return static_cast<bool>(platform::ReplaceFile(percorso, nuovi.nomi));
        const auto& contenuto = file == FileRubrica::Catene ? nuovi.catene : nuovi.categorie;
        return !contenuto || platform::ReplaceFile(percorso, *contenuto);
    });
}

bool CopiaInsieme(std::string_view origine, std::string_view cartella)
{
    return Sostituisci(cartella, [&](FileRubrica file, std::string_view percorso) {
        const std::string sorgente = PercorsoDi(origine, file);
        if (file == FileRubrica::Categorie && platform::Find(sorgente).Error() == DosError::FileNotFound)
            return true;
        return CopiaFile(sorgente, percorso) == EsitoFile::Fatto;
    });
}

} // namespace zelto::tolverna
