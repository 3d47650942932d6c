/*
 * Rewrites dates, times, numbers and runs of digits so that they are spoken well. The digit
 * functions work in layers: CifreRaggruppate finds each run, Raggruppa cuts it into the sizes that
 * MisureDeiGruppi works out, and SeparaCifre may split a group further. The grouping follows
 * config.formatoCifre, read again for each run, so a changed setting takes effect at once.
 * NumeroParlato shares this path for long decimals.
 */
#include "lib/speech/spoken_values.h"

#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/libasm/dates.h"
#include "lib/text/strings.h"
#include "platform/clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelto {
namespace {

constexpr std::string_view cifre = "0123456789";

// Where an odd run of digits, read in pairs, puts the three that do not pair up.
enum class Terzetto { UltimoUnito = 2, UltimoSciolto, PrimoUnoEDue, PrimoUnito, PrimoSciolto };

// The fields of the setting formatoCifre.
struct FormatoCifre {
    // The low four bits hold the group size, the next three the Terzetto and the top one the flag:
    // 0xB2 means pairs, UltimoSciolto and separation.
    int gruppo = config.formatoCifre & 0x0F; // 0 is the whole run
    Terzetto terzetto = static_cast<Terzetto>((config.formatoCifre & 0x70) >> 4);
    bool separaSeiESette = (config.formatoCifre & 0x80) != 0;
};

// The sizes of the groups that differ from the rest, at the two ends of a run.
struct Estremi {
    std::vector<int> testa;
    std::vector<int> coda;
};

Estremi EstremiDispari(Terzetto terzetto)
{
    switch (terzetto) {
    case Terzetto::UltimoUnito:
        return {.coda = {3}};
    case Terzetto::UltimoSciolto:
        return {.coda = {1, 1, 1}};
    case Terzetto::PrimoUnoEDue:
        return {.testa = {1, 2}};
    case Terzetto::PrimoUnito:
        return {.testa = {3}};
    case Terzetto::PrimoSciolto:
        return {.testa = {1, 1, 1}};
    }
    // Setting values that are no enumerator end here, and the run is cut into plain pairs with one
    // digit left over.
    return {};
}

// The last group may find fewer digits than its size.
std::vector<int> MisureDeiGruppi(int quante, const FormatoCifre& formato)
{
    if (formato.gruppo == 0)
        return {quante};

    // Seven digits in pairs with UltimoUnito: the tail takes 3, the other 4 give two pairs, and
    // the sizes are 2, 2, 3. Each set of ends adds up to 3, which the subtraction below relies on.
    const bool dispari = formato.gruppo == 2 && quante > 2 && quante % 2 == 1;
    auto [misure, coda] = dispari ? EstremiDispari(formato.terzetto) : Estremi{};
    if (!misure.empty() || !coda.empty())
        quante -= 3;
    // Rounds up: seven digits in threes give 3, 3, 3, and the last group finds only one digit.
    misure.insert(misure.end(), (quante + formato.gruppo - 1) / formato.gruppo, formato.gruppo);
    misure.insert(misure.end(), coda.begin(), coda.end());
    return misure;
}

std::string Raggruppa(std::string_view serie)
{
    const FormatoCifre formato;
    std::string gruppi;
    for (const int misura : MisureDeiGruppi(Lunghezza(serie), formato)) {
        const std::string_view gruppo = serie.substr(0, misura);
        serie.remove_prefix(gruppo.size());
        // A last group shorter than its size is left unsplit.
        gruppi += formato.separaSeiESette && Lunghezza(gruppo) == misura ? SeparaCifre(gruppo) : gruppo;
        if (!serie.empty())
            gruppi += ';';
    }
    return gruppi;
}

// What sets a run of digits apart from the text before it.
std::string_view Stacco(std::string_view prima)
{
    if (prima.empty())
        return {};
    // "tel" gets ": " before the digits, while "tel:" needs only a blank.
    return Contiene(":.,;", prima.back()) ? " " : ": ";
}

double ASeiDecimali(double valore)
{
    constexpr double scala = 1e6;
    constexpr double limiteEsatto = 9e9; // beyond it a double holds no sixth decimal, and scaling adds noise
    // Removes binary noise: 0.1 + 0.2 comes out as 0.3.
    return std::abs(valore) < limiteEsatto ? std::floor(valore * scala + 0.5) / scala : valore;
}

std::string InDecimale(double valore)
{
    std::array<char, 400> testo{}; // the largest double has 309 digits
    // Without a precision, to_chars writes the shortest digits that read back as the same value;
    // it adds no terminator, so ptr marks the end.
    return {testo.begin(), std::to_chars(testo.begin(), testo.end(), valore, std::chars_format::fixed).ptr};
}

} // namespace

std::string DataParlata(std::string_view data, FormaAnno forma)
{
    const std::optional<Data> parti = ScomponiData(data);
    // An unreadable date, or one with day 0, gives an empty string.
    if (!parti || parti->giorno == 0)
        return {};

    // The year is shortened only if its century is the clock's: during 2025, 2024 gives 24 but
    // 1999 stays whole.
    const bool breve = forma == FormaAnno::Breve && parti->anno / 100 == platform::LocalTime().year / 100;
    const std::string giorno = parti->giorno == 1 ? "primo" : std::to_string(parti->giorno);
    return giorno + ' ' + NomeMese(parti->mese) + NumeroConSegno(breve ? parti->anno % 100 : parti->anno);
}

std::string OraParlata(std::string_view ora)
{
    if (ora.empty())
        return {};

    const auto [ore, minuti] = ScomponiOra(ora);
    // Full hours leave out the minutes: 10 and 5 give "10, e 5", 10 and 0 just "10".
    return std::to_string(ore) + (minuti == 0 ? "" : ", e " + std::to_string(minuti));
}

std::string NomeMese(int mese)
{
    static constexpr std::array mesi{"gennàio"_it,   "febbràio"_it, "màrzo"_it,    "aprìle"_it,
                                     "màggio"_it,    "giùgno"_it,   "lùglio"_it,   "agòsto"_it,
                                     "settèmbre"_it, "ottòbre"_it,  "novèmbre"_it, "dicèmbre"_it};
    if (mese < 1 || mese > std::ssize(mesi))
        return {};
    return mesi[mese - 1];
}

std::string NumeroParlato(std::string_view numero)
{
    std::string parlato;
    if (numero.starts_with('-')) {
        parlato = "meno ";
        numero.remove_prefix(1);
    }
    // A point takes precedence; the comma counts as the separator only if there is no point.
    const char virgola = Contiene(numero, '.') ? '.' : ',';
    if (!Contiene(numero, virgola))
        return parlato + numero;

    const std::string_view intero = PrimaDi(numero, virgola);
    const std::string_view decimali = Dopo(numero, virgola);
    // ",5" becomes "zero virgola 5".
    parlato += (intero.empty() ? "zero" : intero) + " virgola ";
    return decimali.size() > 3 ? parlato + CifreRaggruppate(decimali) : parlato + decimali;
}

std::string NumeroFormattato(double valore)
{
    const double arrotondato = ASeiDecimali(valore);
    // The sign is left out here, so it cannot upset the count of digits below.
    const std::string decimale = InDecimale(std::abs(arrotondato));

    std::string numero(PrimaDi(decimale, '.'));
    // Works from the right, so inserted points do not shift later places: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (int posto = Lunghezza(numero) - 3; posto > 0; posto -= 3)
        numero.insert(posto, ".");
    if (Contiene(decimale, '.'))
        numero += ',' + Dopo(decimale, '.');
    // The sign is taken after rounding, so -0.0000001 shows no minus.
    return marcatore + (arrotondato < 0 ? '-' + numero : numero) + marcatore;
}

std::string CifreRaggruppate(std::string_view testo)
{
    std::string parlato;
    for (auto inizio = testo.find_first_of(cifre); inizio != testo.npos;
         inizio = testo.find_first_of(cifre)) {
        // When the run reaches the end of the text, the search gives npos and min turns it into
        // the size.
        const std::size_t fine = std::min(testo.find_first_not_of(cifre, inizio), testo.size());
        parlato = RifilaDestra(parlato + testo.substr(0, inizio));
        parlato += Stacco(parlato) + Raggruppa(testo.substr(inizio, fine - inizio));
        testo.remove_prefix(fine);
        // A single character left over, such as a closing bracket, follows the digits without a
        // full stop.
        if (testo.size() > 1)
            parlato += '.';
    }
    return parlato + testo;
}

// Run together with the next digit, "sei" and "sette" are easily taken for each other.
std::string SeparaCifre(std::string_view gruppo)
{
    std::string separato;
    for (const char cifra : gruppo) {
        // Added only when another digit follows: "675" gives "6;7;5", and a final 6 gets nothing.
        if (separato.ends_with('6') || separato.ends_with('7'))
            separato += ';';
        separato += cifra;
    }
    return separato;
}

} // namespace zelto
