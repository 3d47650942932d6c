/*
 * Keeps the state that the scans share: the record being prepared, the records not yet taken, and
 * the line and column counts. A scan moves the prepared record along as it reads, and ScriviRecord
 * encodes it once a paragraph is known to start there. Concludi comes after the last block, and
 * its end record still has to be taken with Raccogli.
 */
#include "mussardi/index/scan.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zelto::mussardi {

Scansione::Scansione(int inizio, int larghezza)
    : record_{.inizio = inizio, .riga = 1, .pagina = 1}, larghezza_(larghezza), daMisurare_(larghezza == 0)
{
}

Totali Scansione::Concludi(int fineFile)
{
    constexpr int massimo = std::numeric_limits<std::int16_t>::max();

    const int righe = ChiudiConti();
    // Without lines there is no paragraph either, and the end record takes number 1, over any that
    // was written.
    if (righe == 0)
        paragrafi_ = 0;
    record_.inizio = fine_.value_or(fineFile);
    record_.riga = righe + 1;
    ScriviRecord(paragrafi_ + 1);
    return {.righe = righe,
            .paragrafi = paragrafi_,
            .pagine = righe == 0 ? 0 : std::min(record_.pagina, massimo),
            .larghezza = std::min(larghezza_, massimo)};
}

Raccolto Scansione::Raccogli()
{
    // Numbering goes on where it stopped: after records 1 to 3 the next stretch starts at 4.
    const int prossimo = raccolto_.primoRecord + Lunghezza(raccolto_.record) / RecordParagrafo::dimensione;
    return std::exchange(raccolto_, {.primoRecord = prossimo});
}

void Scansione::ScriviRecord(int numero)
{
    record_.posizioneTesto = record_.inizio;
    raccolto_.primoRecord = std::min(raccolto_.primoRecord, numero);
    // Drops that record and the later ones before writing: with 4 to 6 held, number 5 keeps 4
    // alone. A number already taken lowers primoRecord, so that the next stretch overwrites it.
    raccolto_.record.resize((numero - raccolto_.primoRecord) * RecordParagrafo::dimensione);
    raccolto_.record += record_.Codifica();
}

void Scansione::TerminaIn(int posizione)
{
    fine_ = posizione;
    finita_ = true;
}

void Scansione::MisuraRiga(int colonne)
{
    if (daMisurare_)
        larghezza_ = std::max(larghezza_, colonne);
}

void Scansione::VaiACapo()
{
    colonna_ = 0;
    ++record_.riga;
}

void Scansione::Avanza(int colonne)
{
    if (larghezza_ == maiACapo)
        colonna_ = 0; // all that counts is whether the line is empty
    else if (colonna_ >= larghezza_)
        VaiACapo();
    colonna_ += colonne;
}

void ScansioneARighe::IniziaRiga(int posizione)
{
    record_.inizio = posizione;
    VaiACapo();
    AggiornaRecord();
    testoVisto_ = false;
}

void ScansioneARighe::AggiornaRecord()
{
    record_.pagina = pagina_;
    record_.contaNote = note_;
    record_.attributi = attributi_;
}

int ScansioneARighe::RigheScritte(char ultimoByte)
{
    AggiornaRecord();
    return ultimoByte == '\n' ? record_.riga - 1 : record_.riga;
}

} // namespace zelto::mussardi
