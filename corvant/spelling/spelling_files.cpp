#include "corvant/spelling/spelling_files.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/folders.h"
#include "lib/text/strings.h"

namespace zelto::corvant {
namespace {

std::optional<FileOrtografia> aperti;

TabellaCorrezioni CaricaTabella(TipoTabella tipo)
{
    constexpr std::array<std::string_view, 3> nomi{"CORRTAST.DAT", "CORRSCAN.DAT", "CORBRAIL.DAT"};
    if (tipo == TipoTabella::Nessuna)
        return {tipo, {}};
    return {tipo, platform::ReadFile(cartellaBase + nomi[static_cast<int>(tipo)]).ValueOr({})};
}

platform::Mapping Mappa(std::string_view percorso)
{
    const auto file = platform::File::Open(percorso, platform::OpenMode::Read);
    return file ? file->Map().ValueOr({}) : platform::Mapping();
}

// A drive without them gets suggestions all the same, chosen by the slip alone.
FrequenzeParole CaricaFrequenze(std::string_view percorso)
{
    const platform::Mapping mappa = Mappa(percorso);
    return {mappa.bytes, mappa.owner};
}

} // namespace

FileOrtografia& ApriFileOrtografia(TipoTabella tabella, std::string_view nomeIgnora)
{
    if (!aperti) {
        aperti = {.dizionario = CaricaParole(FileDizionario()),
                  .tabella = CaricaTabella(tabella),
                  .nomeIgnora = std::string(nomeIgnora),
                  .ignorate = CaricaParole(nomeIgnora),
                  .correzioni = CorrezioniPersonali(FileDati("CORREZ.DAT")),
                  .frequenze = CaricaFrequenze(cartellaBase + "FREQUENZ.DAT")};
    }
    return *aperti;
}

void ChiudiFileOrtografia()
{
    aperti.reset();
}

std::string FileDizionario()
{
    return cartellaBase + "PAROLE.DAT";
}

// A field starts the checker for every word typed, and one word needs only a few pages of the dictionary.
FileParole CaricaParole(std::string_view percorso)
{
    const platform::Mapping mappa = Mappa(percorso);
    return {mappa.bytes, mappa.owner};
}

void InserisciParole(std::string_view percorso, std::span<const RecordParola> nuove)
{
    // A file that is there but cannot be read must not be taken for an empty one.
    const Result<std::string> letto = platform::ReadFile(percorso);
    FileParole parole(letto.ValueOr({}));
    for (const RecordParola& record : nuove)
        parole.Inserisci(record);
    if ((!letto && letto.Error() != DosError::FileNotFound) ||
        !platform::ReplaceFile(percorso, parole.Contenuto()))
        AvvisoNonScritto(percorso);
}

} // namespace zelto::corvant
