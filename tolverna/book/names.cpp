/*
 * Keeps the records in one string, in order of arrival, while posti_ holds their offsets in name
 * order. Every access by number goes through posti_, and Contenuto writes the records out in that
 * order. A caller asks CercaNominativo first, and gives its inserimento to Inserisci, which does
 * not check the order itself.
 */
#include "tolverna/book/names.h"

#include "lib/files/record.h"

namespace zelto::tolverna {
namespace {

constexpr int dimensione = RecordNominativo::dimensione;
constexpr int larghezzaNomi = 2 * larghezzaNome;

} // namespace

Nomi::Nomi(std::string contenuto) : record_(std::move(contenuto))
{
    // Bytes after the last whole record get no number: of 300 bytes, 292 make two records, and
    // Contenuto leaves out the other 8.
    for (int posto = 0; posto + dimensione <= Lunghezza(record_); posto += dimensione)
        posti_.Inserisci(Numero(), posto);
}

std::string Nomi::Contenuto() const
{
    std::string contenuto;
    contenuto.reserve(record_.size());
    for (int numero = 1; numero <= Numero(); ++numero)
        contenuto += Byte(numero);
    return contenuto;
}

RecordNominativo Nomi::Leggi(int numero) const
{
    return RecordNominativo::Decodifica(Byte(numero));
}

void Nomi::Scrivi(int numero, const RecordNominativo& record)
{
    // The new bytes are as long as the old, so no other offset changes.
    record_.replace(posti_[numero - 1], dimensione, record.Codifica());
}

void Nomi::Inserisci(int numero, const RecordNominativo& record)
{
    // The offset is the length before the record is added, so this line must come first.
    posti_.Inserisci(numero - 1, Lunghezza(record_));
    record_ += record.Codifica();
}

// The probes are fixed, because they decide where a name goes in a book that is not quite in order.
EsitoRicerca Nomi::CercaNominativo(std::string_view chiave) const
{
    if (Numero() == 0)
        return {.inserimento = 1};

    const std::string cercata = Minuscole(chiave);
    int medio = 0;
    // The search ends when the middle repeats. With three records and a key after them all, it
    // probes 2, then 3, then gets 3 again, and the key goes to 4.
    for (int basso = 1, alto = Numero() + 1; medio != (basso + alto) / 2;) {
        medio = (basso + alto) / 2;
        const int confronto = Confronta(cercata, medio);
        if (confronto == 0) {
            // Several entries may bear the name; the first of them is wanted.
            while (medio > 1 && Confronta(cercata, medio - 1) == 0)
                --medio;
            return {.trovato = medio};
        }
        (confronto > 0 ? basso : alto) = medio;
    }
    return {.inserimento = medio == 1 && Confronta(cercata, 1) < 0 ? 1 : medio + 1};
}

std::string_view Nomi::Byte(int numero) const
{
    return std::string_view(record_).substr(posti_[numero - 1], dimensione);
}

int Nomi::Confronta(std::string_view chiave, int numero) const
{
    const std::string_view nomi = Byte(numero).substr(0, larghezzaNomi);
    // Keys of 30 or 60 characters are compared with the padded bytes, so 30 match on the surname
    // alone.
    if (Lunghezza(chiave) != larghezzaNome && Lunghezza(chiave) != larghezzaNomi)
        return chiave.compare(Minuscole(RiduciSpazi(nomi)));

    for (std::size_t i = 0; i < chiave.size(); ++i) {
        if (const int differenza = Codice(chiave[i]) - Codice(Minuscola(nomi[i])); differenza != 0)
            return differenza;
    }
    return 0;
}

std::optional<std::string> ConvertiNomi(std::string_view contenuto, std::uint32_t dataOra)
{
    constexpr int dimensioneVecchia = dimensione - sizeof(dataOra);
    if (contenuto.size() % dimensioneVecchia != 0)
        return std::nullopt;

    const std::string marcaTempo = ScrittoreRecord().Intero<std::uint32_t>(dataOra).Contenuto();
    std::string convertito;
    // The old records are 146 - 4 = 142 bytes long; the stamp goes in after the 60 of the names.
    for (; !contenuto.empty(); contenuto.remove_prefix(dimensioneVecchia))
        convertito += std::string(contenuto.substr(0, dimensioneVecchia)).insert(larghezzaNomi, marcaTempo);
    return convertito;
}

} // namespace zelto::tolverna
