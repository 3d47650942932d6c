/*
 * Reads, searches and rewrites the index of entries of the current text, a file of records of one
 * size in order of position. Changes go to a private copy: NomeFileIndice picks the file by
 * statoIndiceVoci, CopiaIndicePrivato makes the copy if it is not in use yet, and SostituisciVoci
 * replaces it whole and switches the state. Moves of text go through CambiaPosizioni, which sorts
 * again because CercaVoceIndice searches by halves. VociInRiscrittura gathers new positions in
 * memory and writes nothing itself.
 */
#include "zavaro/store/index_entries.h"

#include "lib/files/file_helpers.h"
#include "lib/files/record.h"
#include "lib/text/work_files.h"

namespace zelto::zavaro {
namespace {

constexpr int larghezzaTesto = 150;

int PostoDelRecord(int record)
{
    return (record - 1) * VoceIndice::dimensione + 1;
}

Result<std::vector<VoceIndice>> TutteLeVoci()
{
    // Without an index this is a File that is not open, which counts as 0 entries and not as an
    // error.
    const auto indice = ApriIndice();
    return indice ? LeggiVoci(*indice) : indice.Error();
}

Status CambiaPosizioni(const auto& nuovaPosizione)
{
    auto voci = TutteLeVoci();
    // Having no entries is a success, and makes no private copy.
    if (!voci || voci->empty())
        return voci.Error();
    for (VoceIndice& voce : *voci)
        voce.posizione = nuovaPosizione(voce.posizione);
    // Stable, so entries at the same position keep their order.
    std::ranges::stable_sort(*voci, {}, &VoceIndice::posizione);
    return SostituisciVoci(*voci);
}

} // namespace

std::string VoceIndice::Codifica() const
{
    // 4 bytes of position, 2 of number, 150 of text and CR LF make 158; dimensione must match,
    // since the places of records are computed from it.
    return ScrittoreRecord()
               .Intero<std::int32_t>(posizione)
               .Intero<std::int16_t>(numero)
               .Testo(testo, larghezzaTesto)
               .Contenuto() +
           aCapo;
}

VoceIndice VoceIndice::Decodifica(std::string_view byte)
{
    LettoreRecord record(byte);
    // Braces evaluate in the order written, so the reads follow the order of Codifica.
    return {.posizione = record.Intero<std::int32_t>(),
            .numero = record.Intero<std::int16_t>(),
            .testo = record.Testo(larghezzaTesto)};
}

std::string NomeFileIndice()
{
    switch (testi.Corrente().statoIndiceVoci) {
    case StatoIndiceVoci::Presente:
        return testi.Corrente().fileIndice;
    case StatoIndiceVoci::InLavorazione:
        return FileIndicePrivato(testi.testoCorrente);
    default:
        return {};
    }
}

Result<File> ApriIndice()
{
    const std::string nome = NomeFileIndice();
    if (nome.empty())
        return File();
    auto indice = ApriFileDos(nome, OpenMode::Read);
    // An index that is named but missing counts as none; other errors are passed on.
    if (indice.Error() == DosError::FileNotFound)
        return File();
    return indice;
}

Result<File> CopiaIndicePrivato()
{
    if (testi.Corrente().statoIndiceVoci != StatoIndiceVoci::InLavorazione) {
        const auto voci = TutteLeVoci();
        // This writes the private file and switches the state, so that NomeFileIndice below gives
        // the private name. The index in use until then is only read.
        if (const Status copiate = voci ? SostituisciVoci(*voci) : voci.Error(); !copiate)
            return copiate.Error();
    }
    return ApriFileDos(NomeFileIndice(), OpenMode::UpdateOrCreate);
}

int ContaVoci(const File& indice)
{
    // The division leaves out a record cut short at the end.
    return indice.IsOpen() ? indice.Size() / VoceIndice::dimensione : 0;
}

Result<std::vector<VoceIndice>> LeggiVoci(const File& indice, int prima, int quante)
{
    // With 3 entries and prima at 6 this gives -2, which the max below turns into 0.
    if (quante == finoAllaFine)
        quante = ContaVoci(indice) - prima + 1;
    const auto byte =
        CaricaBloccoFile(indice, PostoDelRecord(prima), std::max(quante, 0) * VoceIndice::dimensione);
    if (!byte)
        return byte.Error();

    std::vector<VoceIndice> voci;
    for (std::size_t posto = 0; posto < byte->size(); posto += VoceIndice::dimensione)
        voci.push_back(VoceIndice::Decodifica(std::string_view(*byte).substr(posto)));
    return voci;
}

PostoVoce CercaVoceIndice(const File& indice, int posizione)
{
    PostoVoce posto;
    // Finds the first record at or after the position: for 20 among 10, 20, 20, 30 it tries
    // records 3, 2 and 1, and gives 2. The result is one past the last record when all lie before.
    for (int oltre = ContaVoci(indice) + 1; posto.record < oltre;) {
        const int mezzo = (posto.record + oltre) / 2;
        const auto byte = CaricaBloccoFile(indice, PostoDelRecord(mezzo), VoceIndice::dimensione);
        const int trovata = VoceIndice::Decodifica(byte.ValueOr({})).posizione;
        if (trovata < posizione) {
            posto.record = mezzo + 1;
        } else {
            oltre = mezzo;
            // Set again whenever the upper end comes down, so it ends up speaking of the record
            // returned.
            posto.trovata = trovata == posizione;
        }
    }
    return posto;
}

Status ScriviVoceIndice(int record, const VoceIndice& voce)
{
    auto indice = CopiaIndicePrivato();
    return indice ? ScriviBlocco(*indice, PostoDelRecord(record), voce.Codifica()) : indice.Error();
}

Status NuovaVoceIndice(VoceIndice voce, std::optional<int> record)
{
    voce.posizione = std::max(voce.posizione, 1);
    // Without a record the entry goes to its sorted place, ahead of those at the same position,
    // and the records from there on move by one. With a record it overwrites that one.
    if (!record) {
        auto indice = CopiaIndicePrivato();
        if (!indice)
            return indice.Error();
        record = CercaVoceIndice(*indice, voce.posizione).record;
        const Status spazio =
            TraslaRecord(*indice, {.primo = *record, .lunghezzaRecord = VoceIndice::dimensione}, 1);
        if (!spazio)
            return spazio;
    }
    return ScriviVoceIndice(*record, voce);
}

std::string CodificaVoci(std::span<const VoceIndice> voci)
{
    std::string byte;
    for (const VoceIndice& voce : voci)
        byte += voce.Codifica();
    return byte;
}

Status SostituisciVoci(std::span<const VoceIndice> voci)
{
    const Status scritte = platform::ReplaceFile(FileIndicePrivato(testi.testoCorrente), CodificaVoci(voci));
    // Switched once the file is written, so a failure leaves the state as it was.
    if (scritte)
        testi.Corrente().statoIndiceVoci = StatoIndiceVoci::InLavorazione;
    return scritte;
}

Status SpostaVociIndice(int da, int spostamento, int limite)
{
    return CambiaPosizioni([&](int posizione) {
        return posizione >= da ? SpostaPosizione(posizione, spostamento, limite) : posizione;
    });
}

Status SpostaVociBlocco(int destinazione)
{
    const int inizio = testi.marcheBlocco.inizio.posizione;
    const int oltre = testi.marcheBlocco.fine.posizione + 1;
    // Nothing moves when the block is in another text, or the destination lies within it or at its
    // edges.
    if (testi.marcheBlocco.inizio.slot != testi.testoCorrente ||
        (destinazione >= inizio && destinazione <= oltre))
        return {};

    // For a block from 10 to 19 moved to 31, position 12 becomes 23 and 25 becomes 15. Moved to 5,
    // 12 becomes 7 and 6 becomes 16. Positions outside the stretch stay.
    return CambiaPosizioni([&](int posizione) {
        if (posizione >= inizio && posizione < oltre)
            return posizione + destinazione - (destinazione < inizio ? inizio : oltre);
        if (posizione >= destinazione && posizione < inizio)
            return posizione + (oltre - inizio);
        return posizione >= oltre && posizione < destinazione ? posizione - (oltre - inizio) : posizione;
    });
}

Result<VociInRiscrittura> VociInRiscrittura::Inizia()
{
    auto voci = TutteLeVoci();
    if (!voci)
        return voci.Error();
    VociInRiscrittura riscrittura;
    riscrittura.vecchie_ = std::move(*voci);
    // Starts as the old positions, so an entry that no paragraph updates keeps its own.
    for (const VoceIndice& voce : riscrittura.vecchie_)
        riscrittura.posizioni_.push_back(voce.posizione);
    return riscrittura;
}

void VociInRiscrittura::AggiornaVociIndice(const Paragrafo& paragrafo, int inizio)
{
    int record = paragrafo.primaVoce;
    for (const int posizione : std::span(paragrafo.posizioni).subspan(posto::primaVoce)) {
        // Positions count from 1 within the paragraph: 5 in one that starts at 101 gives 105.
        // Those beyond the last entry are ignored.
        if (record <= std::ssize(posizioni_))
            posizioni_[record++ - 1] = inizio + posizione - 1;
    }
}

std::vector<VoceIndice> VociInRiscrittura::RicostruisciVociIndice(int da, int spostamento) const
{
    std::vector<VoceIndice> voci = vecchie_;
    for (std::size_t i = 0; i < voci.size(); ++i)
        voci[i].posizione =
            voci[i].posizione >= da ? SpostaPosizione(voci[i].posizione, spostamento, 1) : posizioni_[i];
    return voci;
}

} // namespace zelto::zavaro
