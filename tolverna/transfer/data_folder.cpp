/*
 * Asks for the folder of an archive's data and decides whether it will do. FARMOLDI does the
 * asking, and what it hands back is either a file path, checked by VerificaCartellaDati, or a bare
 * folder, put into one form by Normalizza. Paths are joined by plain concatenation, so the
 * functions here count on a folder that already ends with its backslash. An empty optional means
 * that the user gave up or has heard why the path was refused.
 */
#include "tolverna/transfer/data_folder.h"

#include "lib/files/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/libasm/disk.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "tolverna/book/archive.h"
#include "tolverna/book/entry.h"

namespace zelto::tolverna {
namespace {

std::string NomeFileDati()
{
    return BaseFileCategorie(FileArchivio::Dati) + ".DAT";
}

std::string Normalizza(std::string_view cartella)
{
    return ConBarra(Maiuscole(TogliSpazi(cartella)));
}

// The second code tells the chooser which archive is meant.
std::string ChiediAFarmoldi(int richiesta)
{
    consegna.codiceSecondario = consegna.codiceConsegna;
    return EseguiProgramma(programma::farmoldi, richiesta).risultatoConsegna;
}

} // namespace

std::optional<std::string> VerificaCartellaDati(std::string_view percorso)
{
    // An empty path is a choice given up, so it ends without a message.
    if (percorso.empty())
        return std::nullopt;
    const PercorsoDiviso diviso = DividiPercorso(percorso);
    if (Maiuscole(diviso.nome) != NomeFileDati()) {
        MessaggioErrore("Erròre, scèlta percòrso non corrètta."_it);
        return std::nullopt;
    }

    const std::string cartella = Normalizza(diviso.cartella);
    if (PercorsoInesistente(cartella))
        return std::nullopt;
    // A file that is missing or cannot be measured counts as length 0 and is refused like an empty
    // one. A good file holds whole records only: three records pass, three and a half do not.
    const int lunghezza = DimensioneFile(cartella + NomeFileDati()).ValueOr(0);
    if (lunghezza > 0 && lunghezza % RecordNominativo::dimensione == 0)
        return cartella;

    SegnaleErrore();
    FinestraParlata(PercorsoParlato("In", cartella) + ", non sono contenùti dati per "_it +
                    DenominazioneArchivio("il") + '.');
    return std::nullopt;
}

std::optional<std::string> ChiediCartella()
{
    const std::string scelta = ChiediAFarmoldi(codice::farmoldi::scegliCartella);
    return scelta.empty() ? std::nullopt : std::optional(Normalizza(scelta));
}

bool PercorsoInesistente(std::string_view cartella)
{
    // Only a missing path counts. A folder that exists but has no data file gives another error
    // and so returns false, which lets a new archive be created there.
    const bool inesistente = DimensioneFile(cartella + NomeFileDati()).Error() == DosError::PathNotFound;
    if (inesistente)
        FinestraParlata("Percorso non esistente.");
    return inesistente;
}

std::optional<std::string> SceltaCartellaDati(UsoCartella uso)
{
    Parla("Scègli disco e percorso."_it);
    if (uso == UsoCartella::Consultazione)
        return VerificaCartellaDati(ChiediAFarmoldi(codice::farmoldi::scegliDatiDaImportare));

    auto cartella = ChiediCartella();
    // An archive already in the folder is only announced. The folder is returned all the same, and
    // what to do with it is up to the caller.
    if (cartella && *cartella != FileDati("") && FileNonVuoto(*cartella + NomeFileDati()))
        FinestraParlata(PercorsoParlato("In", *cartella) + ", esiste già "_it + DenominazioneArchivio("un") +
                        '.');
    return cartella;
}

std::vector<VoceMenu> MenuCartellaDati()
{
    const std::string sceltaDi = "␂Scèlta di un disco, e di una "_it + ParolaCartella(false);
    const std::string nuovo = DenominazioneArchivio("un nuovo");
    return {"5: Scèlta "_it + DenominazioneArchivio("del") + " da consultare" + sceltaDi +
                ", dove sono archiviati alcuni dati di " + DenominazioneArchivio() +
                ", che si vògliono consultare o gestìre"_it,
            "6: Creazione di " + nuovo + sceltaDi + ", dove creare " + nuovo +
                " senza dati, in cui successivaménte sarà possìbile imméttere dei dati"_it};
}

} // namespace zelto::tolverna
