#include "corvant/lexicon/frequencies.h"

#include "lib/text/strings.h"

#include <algorithm>
#include <charconv>

namespace zelto::corvant {

FrequenzeParole::FrequenzeParole(std::string contenuto)
{
    auto proprio = std::make_shared<const std::string>(std::move(contenuto));
    contenuto_ = *proprio;
    custode_ = std::move(proprio);
}

namespace {

int ContoDi(std::string_view record)
{
    const std::string cifre =
        Rifila(record.substr(FrequenzeParole::larghezzaParola, FrequenzeParole::larghezzaConto));
    int conto = 0;
    std::from_chars(cifre.data(), cifre.data() + cifre.size(), conto);
    return conto;
}

} // namespace

int FrequenzeParole::Massimo() const
{
    if (!massimo_) {
        massimo_ = 0;
        for (std::size_t inizio = 0; inizio + dimensione <= contenuto_.size(); inizio += dimensione)
            massimo_ = std::max(*massimo_, ContoDi(contenuto_.substr(inizio, dimensione)));
    }
    return *massimo_;
}

int FrequenzeParole::Conto(std::string_view parola) const
{
    // A suggestion asks about a thousand forms, most of them no word at all.
    if (indice_.empty()) {
        for (std::size_t inizio = 0; inizio + dimensione <= contenuto_.size(); inizio += dimensione) {
            const std::string_view forma = contenuto_.substr(inizio, larghezzaParola);
            indice_.emplace(forma.substr(0, forma.find_last_not_of(' ') + 1),
                            ContoDi(contenuto_.substr(inizio, dimensione)));
        }
    }
    const auto trovato = indice_.find(parola);
    return trovato == indice_.end() ? 0 : trovato->second;
}

std::string FrequenzeParole::Codifica(const std::map<std::string, int>& conti)
{
    constexpr int contoMassimo = 999999;
    std::string contenuto;
    for (const auto& [parola, conto] : conti) {
        if (Lunghezza(parola) <= larghezzaParola) {
            const std::string cifre = std::to_string(std::min(conto, contoMassimo));
            contenuto += Adatta(parola, larghezzaParola) + std::string(larghezzaConto - cifre.size(), ' ') +
                         cifre + aCapo;
        }
    }
    return contenuto;
}

} // namespace zelto::corvant
