/*
 * Looks up how often a word occurs in a text of fixed-width records, and writes such a text from a
 * map. Lookups go through a bit filter and a hash table, both built on the first call to Conto;
 * the table stores record numbers, and the words stay in the text.
 */
#include "corvant/lexicon/frequencies.h"

#include "lib/text/strings.h"

#include <algorithm>
#include <charconv>

namespace zelto::corvant {

FrequenzeParole::FrequenzeParole(std::string contenuto)
{
    // The text moves to its final place before the view is taken, so the view refers to the string
    // that custode_ keeps alive.
    auto proprio = std::make_shared<const std::string>(std::move(contenuto));
    contenuto_ = *proprio;
    custode_ = std::move(proprio);
}

namespace {

// A suggestion asks about a thousand forms, so the count is read without making a string of it.
int ContoDi(std::string_view record)
{
    std::string_view cifre = record.substr(FrequenzeParole::larghezzaParola, FrequenzeParole::larghezzaConto);
    // from_chars does not skip blanks. An all-blank field becomes empty and counts as 0.
    cifre.remove_prefix(std::min(cifre.find_first_not_of(' '), cifre.size()));
    int conto = 0;
    std::from_chars(cifre.data(), cifre.data() + cifre.size(), conto);
    return conto;
}

std::uint32_t Hash(std::string_view forma)
{
    std::uint32_t hash = 2166136261U;
    // The cast keeps bytes above 127 from being sign-extended.
    for (const char carattere : forma)
        hash = (hash ^ static_cast<unsigned char>(carattere)) * 16777619U;
    return hash;
}

std::uint64_t Posto(std::uint32_t hash, std::size_t record)
{
    // The added 1 keeps a used slot from being 0, the mark of an empty one, even for record 0 with
    // hash 0.
    return (std::uint64_t{hash} << 32U) | (record + 1);
}

std::uint32_t HashDi(std::uint64_t posto)
{
    return static_cast<std::uint32_t>(posto >> 32U);
}

std::size_t RecordDi(std::uint64_t posto)
{
    return static_cast<std::size_t>(posto & 0xFFFFFFFFU) - 1;
}

// A filter of 32 KB, which stays in the cache, of about ten bits for each form of the prose.
constexpr std::uint32_t bitFiltro = 18;

std::uint32_t BitDi(std::uint32_t hash)
{
    return hash >> (32 - bitFiltro);
}

} // namespace

std::string_view FrequenzeParole::Forma(std::size_t record) const
{
    const std::string_view forma = contenuto_.substr(record * dimensione, larghezzaParola);
    // For an all-blank field npos + 1 wraps to 0, giving an empty word.
    return forma.substr(0, forma.find_last_not_of(' ') + 1);
}

int FrequenzeParole::Massimo() const
{
    if (!massimo_) {
        massimo_ = 0;
        for (std::size_t inizio = 0; inizio + dimensione <= contenuto_.size(); inizio += dimensione)
            massimo_ = std::max(*massimo_, ContoDi(contenuto_.substr(inizio, dimensione)));
    }
    return *massimo_;
}

void FrequenzeParole::Indicizza() const
{
    const std::size_t records = contenuto_.size() / dimensione;
    std::size_t posti = 2;
    // A power of two lets a mask replace the remainder, and at least half the slots stay empty, so
    // probing ends. Three records get 8 slots; none still get 2, so the index counts as built.
    while (posti < 2 * records)
        posti *= 2;
    indice_.assign(posti, 0);
    filtro_.assign((std::size_t{1} << bitFiltro) / 64, 0);
    for (std::size_t record = 0; record < records; ++record) {
        const std::string_view forma = Forma(record);
        const std::uint32_t hash = Hash(forma);
        filtro_[BitDi(hash) / 64] |= std::uint64_t{1} << (BitDi(hash) % 64);
        // Of a form written twice, the first record counts.
        std::size_t posto = hash & (posti - 1);
        while (indice_[posto] != 0 &&
               (HashDi(indice_[posto]) != hash || Forma(RecordDi(indice_[posto])) != forma))
            posto = (posto + 1) & (posti - 1);
        if (indice_[posto] == 0)
            indice_[posto] = Posto(hash, record);
    }
}

int FrequenzeParole::Conto(std::string_view parola) const
{
    if (indice_.empty())
        Indicizza();
    const std::uint32_t hash = Hash(parola);
    // A clear bit proves the word absent. A set bit may come from another word, so the table
    // decides.
    if ((filtro_[BitDi(hash) / 64] >> (BitDi(hash) % 64) & 1U) == 0)
        return 0;
    for (std::size_t posto = hash & (indice_.size() - 1); indice_[posto] != 0;
         posto = (posto + 1) & (indice_.size() - 1)) {
        const std::size_t record = RecordDi(indice_[posto]);
        if (HashDi(indice_[posto]) == hash && Forma(record) == parola)
            return ContoDi(contenuto_.substr(record * dimensione, dimensione));
    }
    return 0;
}

std::string FrequenzeParole::Codifica(const std::map<std::string, int>& conti)
{
    constexpr int contoMassimo = 999999;
    std::string contenuto;
    for (const auto& [parola, conto] : conti) {
        if (Lunghezza(parola) <= larghezzaParola) {
            // The cap keeps the count to six digits; more digits than larghezzaConto would make
            // the padding length below wrap around.
            const std::string cifre = std::to_string(std::min(conto, contoMassimo));
            contenuto += Adatta(parola, larghezzaParola) + std::string(larghezzaConto - cifre.size(), ' ') +
                         cifre + aCapo;
        }
    }
    return contenuto;
}

} // namespace zelto::corvant
