/*
 * Keeps the corrections as one string of 43-byte records, laid out alike in memory and on disk.
 * The constructor loads it and decides whether the file may be written. Lookup and storing find a
 * record by the same offset, and storing then rewrites the whole file.
 */
#include "corvant/spelling/personal_corrections.h"

#include "lib/files/file_helpers.h"
#include "lib/files/paths.h"
#include "lib/files/record.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

namespace zelto::corvant {
namespace {

bool MettiDaParte(std::string_view percorso)
{
    constexpr int ultimaCopia = 999;
    for (int numero = 1; numero <= ultimaCopia; ++numero) {
        const std::string copia = CambiaEstensione(percorso, TreCifre(numero));
        if (EsisteCartella(copia) != Esistenza::Assente)
            continue;
        if (!platform::Rename(percorso, copia))
            break;
        MessaggioErrore("L'elènco delle correziòni personàli era danneggiàto. Ne resta una còpia in: "_it +
                        NomeMarcato(copia));
        return true;
    }
    // No number was free or the rename failed: the damaged file stays in place, and the caller
    // must not write over it.
    return false;
}

} // namespace

bool RecordCorrezione::Memorizzabile() const
{
    return Lunghezza(errata) <= larghezzaParola && Lunghezza(correzione) <= larghezzaParola;
}

std::string RecordCorrezione::Codifica() const
{
    return ScrittoreRecord()
               .Testo(errata, larghezzaParola)
               .Testo(correzione, larghezzaParola)
               .Testo(automatica ? "S" : "", 1)
               .Contenuto() +
           aCapo;
}

RecordCorrezione RecordCorrezione::Decodifica(std::string_view byte)
{
    LettoreRecord record(byte);
    // Braces evaluate from left to right, so the three reads take the fields in their stored
    // order.
    return {record.Testo(larghezzaParola), record.Testo(larghezzaParola), record.Testo(1) == "S"};
}

CorrezioniPersonali::CorrezioniPersonali(std::string percorso) : percorso_(std::move(percorso))
{
    const Result<std::string> letto = platform::ReadFile(percorso_);
    // A missing file can be created later; after another read error, writing would replace
    // corrections that were never loaded.
    if (!letto)
        scrivibile_ = letto.Error() == DosError::FileNotFound;
    else if (letto->size() % RecordCorrezione::dimensione != 0)
        scrivibile_ = MettiDaParte(percorso_);
    else
        contenuto_ = *letto;
}

std::optional<RecordCorrezione> CorrezioniPersonali::Cerca(std::string_view parola) const
{
    const std::string_view resto = std::string_view(contenuto_).substr(Scostamento(parola));
    return resto.empty() ? std::nullopt : std::optional(RecordCorrezione::Decodifica(resto));
}

void CorrezioniPersonali::Memorizza(const RecordCorrezione& record)
{
    // For a new word the offset is the end, where replace appends. The list in memory changes even
    // when the file cannot.
    contenuto_.replace(Scostamento(record.errata), RecordCorrezione::dimensione, record.Codifica());
    if (!scrivibile_ || !platform::ReplaceFile(percorso_, contenuto_))
        AvvisoNonScritto(percorso_);
}

std::size_t CorrezioniPersonali::Scostamento(std::string_view parola) const
{
    const std::string errata = Minuscole(parola);
    std::string_view resto = contenuto_;
    while (!resto.empty() && RecordCorrezione::Decodifica(resto).errata != errata)
        resto.remove_prefix(RecordCorrezione::dimensione);
    // A word in the third record gives 86, an unknown one the full size.
    return contenuto_.size() - resto.size();
}

} // namespace zelto::corvant
