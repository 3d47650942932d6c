/*
 * Opens files and reads or moves ranges of them, turning positions that count from 1 into the
 * offsets from 0 that the file calls take. The opening methods go through ApriFileDos, and
 * TraslaRecord turns record numbers into bytes for traslafile. Failures travel back in the result;
 * only too many open files is told to the user here.
 */
#include "lib/files/blocks.h"

#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "platform/process.h"

#include <algorithm>

namespace zelto {
namespace {

// Really writes the new bytes, so that a full disk shows now and not half-way through a move.
Status FaiSpazio(File& file, int lunghezza)
{
    const int attuale = file.Size();
    if (lunghezza <= attuale)
        return {};
    const Status allungato = file.Append(std::string(lunghezza - attuale, '\0'));
    // The failure goes back to the caller; zeros that cannot be cut off only lengthen the file.
    if (!allungato)
        std::ignore = TroncaFile(file, attuale);
    return allungato;
}

} // namespace

Result<File> ApriFileDos(std::string_view nome, OpenMode modo)
{
    // Takes away any record left by an earlier operation, so that one read after a failed opening
    // belongs to that opening.
    LeggiErroreCritico();
    auto file = ApriHandle(nome, modo);
    if (file.Error() == DosError::TooManyFiles) {
        SegnaleErrore();
        FinestraParlata("Attenziòne. Si è verificato un malfunzionaménto per troppi ≡file aperti. "
                        "Provare a modificare il ≡file: CONFIG SYS, aumentando il nùmero di "
                        "≡file nell'istruziòne: FILES."_it,
                        Tono::Invariato, ModoFinestra::AttendeTasto);
    }
    return file;
}

int DimensioneBlocco(int richiesta, Memoria memoria)
{
    constexpr int massimoStringa = 32'767;
    constexpr int massimoVettore = 65'485;
    constexpr double parteUsabile = 0.95;

    if (memoria == Memoria::Stringa)
        return std::min({richiesta, Arrotonda(parteUsabile * platform::freeStringMemory), massimoStringa});
    return std::min({richiesta, Arrotonda(parteUsabile * platform::freeFarMemory), massimoVettore});
}

Result<std::string> CaricaBloccoFile(std::string_view nome, int inizio, int lunghezza)
{
    const auto file = ApriFileDos(nome, OpenMode::Read);
    if (!file)
        return file.Error();
    return CaricaBloccoFile(*file, inizio, lunghezza);
}

Result<std::string> CaricaBloccoFile(const File& file, int inizio, int lunghezza)
{
    // Must come before the test for zero or less, since finoAllaFine is itself negative. In a file
    // of 100 bytes, 91 to the end makes 10; a start beyond the end gives an empty string, not an
    // error.
    if (lunghezza == finoAllaFine)
        lunghezza = LunghezzaHandle(file) - inizio + 1;
    if (lunghezza <= 0)
        return std::string();
    return LeggiPosizione(file, inizio - 1, lunghezza);
}

std::vector<int> cercarighe1(std::string_view contenuto, int inizio)
{
    std::vector<int> inizi;
    for (std::size_t posto = std::max(inizio, 1) - 1; posto < contenuto.size();) {
        inizi.push_back(static_cast<int>(posto) + 1);
        // Without the min, adding to the npos of a last line would wrap round and the loop would
        // go on. A line end that closes the contents starts no further line.
        posto = std::min(contenuto.find(aCapo, posto), contenuto.size()) + aCapo.size();
    }
    return inizi;
}

Status traslafile(File& file, int inizio, int spostamento, int lunghezza)
{
    int ultimo = file.Size();
    if (lunghezza != finoAllaFine)
        ultimo = std::min(ultimo, inizio + lunghezza - 1);
    // Moving from 1 by -10 starts at 11, which lands on 1. The end was fixed above from the
    // original start, so only the front is cut.
    inizio = std::max(inizio, 1 - spostamento); // what would land before the file is dropped
    if (inizio < 1 || inizio > ultimo || spostamento == 0)
        return {};

    // The whole range is in memory before anything is written, so source and target may overlap.
    // Bytes left behind that the target does not cover keep their old contents.
    const auto tratto = CaricaBloccoFile(file, inizio, ultimo - inizio + 1);
    if (!tratto)
        return tratto.Error();
    if (const Status spazio = FaiSpazio(file, ultimo + spostamento); !spazio)
        return spazio;
    return file.Write(inizio + spostamento - 1, *tratto);
}

Status TraslaRecord(File& file, const TrattoRecord& tratto, int quanti)
{
    const int inizio = (tratto.primo - 1) * tratto.lunghezzaRecord + 1;
    const int ultimo = tratto.ultimo == finoAllaFine ? file.Size() : tratto.ultimo * tratto.lunghezzaRecord;
    // A length of -1 would pass for finoAllaFine, so an empty range must stop here. Otherwise,
    // with records of 10 bytes, moving 3 to 5 by one shifts bytes 21 to 50 by 10.
    if (ultimo < inizio)
        return {};
    return traslafile(file, inizio, quanti * tratto.lunghezzaRecord, ultimo - inizio + 1);
}

Result<File> ApriComePossibile(std::string_view nome)
{
    auto file = ApriFileDos(nome, OpenMode::UpdateOrCreate);
    if (file.Error() == DosError::AccessDenied || file.Error() == DosError::Critical)
        return ApriFileDos(nome, OpenMode::Read);
    return file;
}

} // namespace zelto
