/*
 * Copies, moves, deletes and saves files, and turns errors into an EsitoFile or a spoken message.
 * Both forms of CopiaFile end in CopiaTratto, the loop over blocks; by name they reach it through
 * Sostituisci, which builds a replacement and commits it last, or Accoda, which writes in place
 * and cuts back on failure. Moves between drives and CopiaDati build on CopiaFile. A full disk is
 * explained where the write fails, so a caller's own message may follow it.
 */
#include "lib/files/file_helpers.h"

#include "lib/files/file_messages.h"
#include "lib/files/paths.h"
#include "lib/frame/hooks.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

namespace zelto {
namespace {

// Explains a full disk; the other failures are the caller's to tell.
EsitoFile ScritturaFallita(DosError errore, std::string_view destinazione)
{
    const char unita = UnitaDi(destinazione);
    // The free space is looked at as well, so a full disk is explained even when the error has
    // another code.
    if (errore == DosError::DiskFull || SpazioLiberoDisco(unita) == 0) {
        MessaggioErrore("Il disco: "_it + unita +
                        " è completaménte pieno. Non è possìbile completare la copia."_it);
    }
    return EsitoFile::ErroreDestinazione;
}

// A protected drive refuses an update as it does a read-only file, but the critical record knows.
EsitoFile AperturaFallita(DosError errore, std::string_view destinazione)
{
    if (errore != DosError::AccessDenied && errore != DosError::Critical)
        return ScritturaFallita(errore, destinazione);
    // To be read before another ApriFileDos, which would take the record away. Write protection
    // gives DiscoProtetto; without it a denied access is put down to the file, and a critical
    // error to the destination.
    const auto critico = LeggiErroreCritico();
    if (critico && critico->code == platform::CriticalCode::WriteProtected)
        return EsitoFile::DiscoProtetto;
    return errore == DosError::AccessDenied ? EsitoFile::AccessoNegato : EsitoFile::ErroreDestinazione;
}

EsitoFile CopiaTratto(const File& sorgente, TrattoFile tratto, File& destinazione, int posizione,
                      std::string_view nomeDestinazione)
{
    const bool tuttoIlResto = tratto.lunghezza == finoAllaFine;
    // An empty range skips the loop and still counts as done, so replacing with it leaves an empty
    // file.
    const int totale = tuttoIlResto ? sorgente.Size() - tratto.inizio + 1 : tratto.lunghezza;
    for (int copiati = 0; copiati < totale;) {
        // The size is worked out again for each block from what is left and from the memory free
        // now. With memory to spare, 150000 bytes go as 65485, 65485 and 19030.
        const auto blocco =
            CaricaBloccoFile(sorgente, tratto.inizio + copiati, DimensioneBlocco(totale - copiati));
        if (!blocco)
            return EsitoFile::ErroreSorgente;
        if (const Status scritto = destinazione.Write(posizione + copiati - 1, *blocco); !scritto)
            return ScritturaFallita(scritto.Error(), nomeDestinazione);
        copiati += Lunghezza(*blocco);
        agganciNucleo.AvanzamentoCopia(copiati, totale);
    }
    // A copy with today's date is still a good copy.
    if (tuttoIlResto && tratto.inizio == 1 && posizione == 1)
        std::ignore = destinazione.SetStamp(sorgente.Stamp());
    return EsitoFile::Fatto;
}

EsitoFile Sostituisci(const File& sorgente, TrattoFile tratto, std::string_view destinazione)
{
    auto nuovo = platform::Replacement::Begin(destinazione);
    if (!nuovo)
        return AperturaFallita(nuovo.Error(), destinazione);
    // Leaving before Commit keeps the old destination, since the copy goes into the replacement's
    // contents and not into the file itself.
    const EsitoFile esito = CopiaTratto(sorgente, tratto, nuovo->Contents(), 1, destinazione);
    if (esito != EsitoFile::Fatto)
        return esito;
    const Status sostituito = nuovo->Commit();
    return sostituito ? EsitoFile::Fatto : ScritturaFallita(sostituito.Error(), destinazione);
}

EsitoFile Accoda(const File& sorgente, TrattoFile tratto, std::string_view destinazione)
{
    auto file = ApriFileDos(destinazione, OpenMode::Update);
    // With nothing to append to, the copy creates the file, and as it starts at position 1 a whole
    // source also passes on its date.
    if (file.Error() == DosError::FileNotFound)
        return Sostituisci(sorgente, tratto, destinazione);
    if (!file)
        return AperturaFallita(file.Error(), destinazione);

    // Taken before the first write: it gives the place of the new part and the size to return to
    // if the copy fails.
    const int lunghezza = file->Size();
    const EsitoFile esito = CopiaTratto(sorgente, tratto, *file, lunghezza + 1, destinazione);
    // The caller tells of the failure; a part already added that cannot be cut off stays at the end.
    if (esito != EsitoFile::Fatto)
        std::ignore = TroncaFile(*file, lunghezza);
    return esito;
}

} // namespace

EsitoFile CopiaFile(std::string_view sorgente, std::string_view destinazione, Destinazione modo,
                    TrattoFile tratto)
{
    // The order decides which outcome is told: an occupied destination comes before a source that
    // cannot be opened, and that before a copy onto itself. An empty destination passes and is
    // replaced.
    if (modo == Destinazione::Nuova && FileNonVuoto(destinazione))
        return EsitoFile::GiaPresente;
    const auto file = ApriFileDos(sorgente, OpenMode::Read);
    if (!file)
        return EsitoFile::ErroreSorgente;
    if (platform::IsSamePlace(sorgente, destinazione))
        return EsitoFile::ErroreDestinazione;
    if (modo == Destinazione::Accoda)
        return Accoda(*file, tratto, destinazione);
    return Sostituisci(*file, tratto, destinazione);
}

EsitoFile CopiaFile(const File& sorgente, TrattoFile tratto, File& destinazione, int posizione)
{
    if (sorgente.IsSameFile(destinazione))
        return EsitoFile::ErroreDestinazione;
    return CopiaTratto(sorgente, tratto, destinazione, posizione, destinazione.Path());
}

bool SpostaFile(std::string_view sorgente, std::string_view destinazione)
{
    // A failed rename returns false without a message, unlike a failed copy between drives.
    if (UnitaDi(sorgente) == UnitaDi(destinazione))
        return static_cast<bool>(platform::Rename(sorgente, destinazione));
    return SostituisciFile(sorgente, destinazione);
}

bool SostituisciFile(std::string_view sorgente, std::string_view destinazione)
{
    // The source is deleted only after a complete copy, so a failure leaves it where it was.
    if (CopiaFile(sorgente, destinazione) != EsitoFile::Fatto) {
        MessaggioErrore("Attenziòne. Non è stato possìbile scrìvere sul disco: "_it + UnitaDi(destinazione) +
                        ", il ≡file: ≡≡"_it + destinazione + "≡."_it);
        return false;
    }
    // An original that cannot be removed is still there beside its copy, so nothing is lost.
    std::ignore = platform::DeleteFile(sorgente);
    return true;
}

Status CancellaSeEsiste(std::string_view percorso)
{
    const Status cancellato = platform::DeleteFile(percorso);
    return cancellato.Error() == DosError::FileNotFound ? Status() : cancellato;
}

void CancellaFileModello(std::string_view modello)
{
    // The search gives bare names, so the folder is put back before each one. Hidden files are
    // included, and a search that fails deletes nothing.
    const auto [cartella, nome] = DividiPercorso(modello);
    // As far as it can: each caller weighs a file that stays.
    for (const auto& voce : platform::Search(cartella + nome, {.hidden = true}).ValueOr({}))
        std::ignore = platform::DeleteFile(cartella + voce.name);
}

Status AggiungiSaltoPagina(std::string_view nome)
{
    constexpr std::string_view saltoPagina = "\f";

    auto file = ApriFileDos(nome, OpenMode::Update);
    // For an empty file the opening succeeded, so Error() carries no failure: the result is a
    // success and no page break is added.
    if (!file || file->Size() == 0)
        return file.Error();
    // From the last position to the end is a single byte, enough to see whether the break is
    // already there and avoid a second.
    const auto ultimo = CaricaBloccoFile(*file, file->Size());
    if (!ultimo || *ultimo == saltoPagina)
        return ultimo.Error();
    return file->Append(saltoPagina);
}

platform::Attributes AttributiFile(std::string_view nome)
{
    // A file that cannot be found gives default attributes, so the result does not tell whether it
    // exists.
    return platform::Find(nome).ValueOr({}).attributes;
}

Result<LunghezzaEData> DataOraFile(std::string_view nome)
{
    const auto file = ApriFileDos(nome, OpenMode::Read);
    if (!file)
        return file.Error();
    return LunghezzaEData{file->Size(), file->Stamp()};
}

void AvvisoAttendere()
{
    Parla("Attendere,\n");
}

void AvvisoNonScritto(std::string_view nome)
{
    MessaggioErrore("Attenziòne. Non è stato possìbile scrìvere il "_it + FileCitato(nome) + '.');
}

bool SalvaDati(std::string_view percorso, std::string_view contenuto)
{
    if (platform::ReplaceFile(percorso, contenuto))
        return true;
    AvvisoNonScritto(percorso);
    return false;
}

bool CopiaDati(std::string_view sorgente, std::string_view destinazione)
{
    const bool copiato = CopiaFile(sorgente, destinazione) == EsitoFile::Fatto;
    if (!copiato)
        AvvisoNonScritto(destinazione);
    return copiato;
}

} // namespace zelto
