#include "corvant/lexicon/lookup.h"

#include "corvant/lexicon/endings.h"
#include "corvant/lexicon/numerals.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <array>

namespace zelto::corvant {
namespace {

constexpr std::string_view prefissoIterativo = "ri";
constexpr std::size_t lunghezzaMinimaIterativo = 5;
constexpr int radiceMinimaIterativo = 4;

bool NumeroInCifre(std::string_view parola)
{
    if (!Cifra(parola.front()) && parola.front() != '-')
        return false;
    if (parola.ends_with('%'))
        parola.remove_suffix(1);
    return parola.find_first_not_of("0123456789.,-+/*=") == std::string_view::npos;
}

enum class Lettura { Qualsiasi, Comune, Verbale, NonVerbale };

struct Ricerca {
    const FileParole& dizionario;
    std::string_view parola;
    bool conPunto = false;
    Lettura lettura = Lettura::Qualsiasi;
    int radiceMinima = 1;
};

bool Ammessa(Classe classe, Lettura lettura)
{
    switch (lettura) {
    case Lettura::Qualsiasi:
        return true;
    case Lettura::Comune:
        return classe != Classe::ProprioMaschile && classe != Classe::ProprioFemminile;
    case Lettura::Verbale:
        return Verbale(classe);
    case Lettura::NonVerbale:
        return !Verbale(classe);
    }
    return false;
}

// An expression of several words that was written as one.
Classe Locuzione(const Ricerca& ricerca, int record, std::string_view radice)
{
    const FileParole& dizionario = ricerca.dizionario;
    const std::string inizio = radice + ' ';
    for (++record; record < dizionario.Tutti().fine && dizionario.Radice(record).starts_with(inizio);
         ++record) {
        const std::string unita = TogliSpazi(dizionario.Radice(record));
        if (unita.size() > radice.size() && ricerca.parola.starts_with(unita))
            return AnalizzaParola(dizionario, inizio + ricerca.parola.substr(radice.size()));
    }
    return Classe::Sconosciuta;
}

// Nothing when the stem is of no use and the search goes on.
std::optional<Classe> ProvaRadice(const Ricerca& ricerca, int record, int lunghezza)
{
    const std::string_view radice = ricerca.parola.substr(0, lunghezza);
    const std::string_view desinenza = ricerca.parola.substr(lunghezza);
    const Paradigma paradigma = ricerca.dizionario.ParadigmaDi(record);
    if (paradigma == Paradigma::MaiIntera && desinenza.empty())
        return Classe::Sconosciuta;
    if ((paradigma == Paradigma::Abbreviazione && !ricerca.conPunto) || lunghezza < ricerca.radiceMinima)
        return std::nullopt;
    // No paradigm's ending reaches this length, its pronouns included ("oniamoglielo" has 12 letters), nor
    // holds anything but letters; only what follows the first word of an expression may. A word that is none,
    // as most that a suggestion asks about, would else be tried against every stem that begins it.
    constexpr std::size_t desinenzaMassima = 16;
    const auto lettera = [](char carattere) { return LetteraAscii(carattere) || SenzaAccento(carattere); };
    if (paradigma != Paradigma::InizioLocuzione &&
        (desinenza.size() > desinenzaMassima || !std::ranges::all_of(desinenza, lettera)))
        return std::nullopt;

    const Classe classe = paradigma == Paradigma::InizioLocuzione && !desinenza.empty()
                              ? Locuzione(ricerca, record, radice)
                              : ClasseDellaForma(radice, paradigma, desinenza);
    if (classe == Classe::Sconosciuta || !Ammessa(classe, ricerca.lettura))
        return std::nullopt;
    return classe;
}

// Narrows the records letter by letter, then tries the stems that it met on the way: the longest first, and
// of one stem the last record first.
std::optional<Classe> CercaRadice(const Ricerca& ricerca, Intervallo candidati, int lunghezza = 1)
{
    if (lunghezza > std::min(Lunghezza(ricerca.parola), RecordParola::larghezzaRadice))
        return std::nullopt;
    candidati = ricerca.dizionario.Restringi(candidati, lunghezza - 1, ricerca.parola[lunghezza - 1]);
    if (candidati.Vuoto())
        return std::nullopt;

    std::optional<Classe> classe = CercaRadice(ricerca, candidati, lunghezza + 1);
    if (classe)
        return classe;
    const Intervallo radici = ricerca.dizionario.RadiciIntere(candidati, lunghezza);
    for (int record = radici.fine - 1; !classe && record >= radici.primo; --record)
        classe = ProvaRadice(ricerca, record, lunghezza);
    return classe;
}

Classe Analizza(const FileParole& dizionario, std::string_view parola, Lettura lettura)
{
    if (parola.empty())
        return Classe::Altra;
    if (NumeroInCifre(parola))
        return parola == "1" ? Classe::Uno : Classe::Numero;

    const bool conPunto = parola.ends_with('.');
    const std::string normale = FormaNormale(parola.substr(0, parola.size() - (conPunto ? 1 : 0)));
    Ricerca ricerca{.dizionario = dizionario, .parola = normale, .conPunto = conPunto, .lettura = lettura};
    std::optional<Classe> classe = CercaRadice(ricerca, dizionario.Tutti());

    // A verb done again. What follows "ri" must be no word of another kind, and its stem not too short, or
    // "ritavolo", "risci" and "riride" would be words.
    if (!classe && normale.starts_with(prefissoIterativo) && normale.size() >= lunghezzaMinimaIterativo) {
        ricerca.parola.remove_prefix(prefissoIterativo.size());
        ricerca.lettura = Lettura::NonVerbale;
        if (!CercaRadice(ricerca, dizionario.Tutti())) {
            ricerca.lettura = Lettura::Verbale;
            ricerca.radiceMinima = radiceMinimaIterativo;
            classe = CercaRadice(ricerca, dizionario.Tutti());
        }
    }
    return classe ? *classe : RiconosciNumerale(normale);
}

} // namespace

Classe AnalizzaParola(const FileParole& dizionario, std::string_view parola)
{
    return Analizza(dizionario, parola, Lettura::Qualsiasi);
}

Classe AnalizzaScritta(const FileParole& dizionario, std::string_view parola)
{
    return Analizza(dizionario, parola, Minuscole(parola) == parola ? Lettura::Comune : Lettura::Qualsiasi);
}

bool ElisioneScorretta(const FileParole& dizionario, std::string_view elisa, std::string_view seguente)
{
    // Of the nouns in -e, -a and -i the dictionary often has the wrong gender, such as that of "automobile",
    // "abitudine" and "analisi": only a word in -o or -ore tells, since Italian has next to no feminine one.
    // "amico" reads first as a verb.
    constexpr std::array<std::string_view, 5> unoTroncato{"un'", "nessun'", "alcun'", "ciascun'", "qualcun'"};
    const std::string minuscola = Minuscole(elisa);
    if (minuscola == "qual'")
        return true;
    const std::string parola = Minuscole(seguente);
    return std::ranges::find(unoTroncato, minuscola) != unoTroncato.end() &&
           (parola.ends_with('o') || parola.ends_with("ore")) &&
           GenereClasse(Analizza(dizionario, parola, Lettura::NonVerbale)) == Genere::Maschile;
}

std::string FormaNormale(std::string_view parola)
{
    std::string normale = Minuscole(parola);
    // Caps Lock gives these on the host's keyboard.
    const std::size_t accentata = std::string_view("ÀÈÉÌÒÙ"_it).find(CarattereA(normale, Lunghezza(normale)));
    if (accentata != std::string_view::npos)
        normale.back() = "àèéìòù"_it[accentata];
    if (normale.ends_with('\'')) {
        normale.pop_back();
        if (!AccentaFinale(normale))
            normale += '\'';
    }
    return normale;
}

bool AccentaFinale(std::string& parola)
{
    const std::size_t vocale = std::string_view("aeiou").find(CarattereA(parola, Lunghezza(parola)));
    if (vocale == std::string_view::npos || Minuscole(parola) == "po" || Minuscole(parola) == "mo")
        return false;
    // Of "perche'" and its kin the accent is acute; written grave, as most do, it stays a mistake.
    parola.back() = Minuscole(parola).ends_with("che") ? "é"_car : "àèìòù"_it[vocale];
    return true;
}

} // namespace zelto::corvant
