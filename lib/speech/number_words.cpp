/*
 * Spells a number in Italian, as a cardinal with its decimals or as an ordinal. NumeroInLettere
 * rounds and splits the value; Intero then builds the whole part from groups of three digits, and
 * Decimali uses Intero again for the digits after the comma. Ordinale takes its stem from a table
 * up to ten, and above that from the cardinal with its ending changed.
 */
#include "lib/speech/number_words.h"

#include "lib/text/strings.h"

#include <array>
#include <cmath>

namespace zelto {
namespace {

constexpr std::array<std::string_view, 20> unita{
    "",       "uno",         "due",      "tre",       "quattro", "cinque",  "sei",         "sette",
    "otto",   "nove",        "dieci",    "undici",    "dodici",  "tredici", "quattordici", "quindici",
    "sedici", "diciassette", "diciotto", "diciannove"};

constexpr std::array<std::string_view, 10> decine{"",          "dieci",    "venti",    "trenta",  "quaranta",
                                                  "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};

constexpr std::array<std::string_view, 10> radiciOrdinali{"prìm"_it,  "secònd"_it, "tèrz"_it,   "quàrt"_it,
                                                          "quìnt"_it, "sèst"_it,   "sèttim"_it, "ottàv"_it,
                                                          "nòn"_it,   "décim"_it};

struct Ordine {
    std::int64_t valore;
    std::string_view uno;
    std::string_view molti;
};

constexpr std::array<Ordine, 4> ordini{{
    {1'000'000'000, "unmiliardo", "miliardi"},
    {1'000'000, "unmilione", "milioni"},
    {1'000, "mille", "mila"},
    {1, "uno", ""},
}};

// Below this limit the count of thousand millions stays under 1000, so Intero loses no digits to
// its % 1000.
constexpr double primoFuoriCampo = 1e12;
constexpr std::int64_t scalaDecimali = 10'000'000'000;

// "venti" and "uno" give "ventuno". Every word that comes first ends in a vowel.
std::string Elidi(std::string_view prima, std::string_view dopo)
{
    // The empty checks keep front() valid and let 20, "venti" with an empty unit, keep its last
    // vowel.
    if (!prima.empty() && !dopo.empty() && Contiene("aeiou", dopo.front()))
        prima.remove_suffix(1);
    return prima + dopo;
}

std::string FinoAMille(int numero)
{
    const int centinaia = numero / 100;
    const int resto = numero % 100;
    const std::string cento = centinaia == 0 ? "" : centinaia == 1 ? "cento" : unita[centinaia] + "cento";
    // Below 20 nothing is elided: 108 gives "centootto", but 180 gives "centottanta".
    if (resto < std::ssize(unita))
        return cento + unita[resto];
    return Elidi(cento, Elidi(decine[resto / 10], unita[resto % 10]));
}

std::string Intero(std::int64_t numero)
{
    if (numero == 0)
        return "zero";

    std::string parole;
    // 1'002'021 splits into the groups 0, 1, 2 and 21: "unmilione", "duemila", "ventuno". A group
    // of 0 adds nothing.
    for (const Ordine& ordine : ordini) {
        const auto gruppo = static_cast<int>(numero / ordine.valore % 1000);
        if (gruppo == 1)
            parole += ordine.uno;
        else if (gruppo > 1)
            parole += FinoAMille(gruppo) + ordine.molti;
    }
    return parole;
}

// The decimals come in units of 1 / scalaDecimali, and are not 0.
std::string Decimali(std::int64_t decimali)
{
    // 0.05 arrives as 500'000'000, which is below 1'000'000'000 but not below 100'000'000: one
    // "zero", then "cinque".
    std::string zeri;
    for (std::int64_t posto = scalaDecimali / 10; decimali < posto; posto /= 10)
        zeri += "zero";
    // This loop would never end on 0.
    while (decimali % 10 == 0)
        decimali /= 10;
    return zeri + Intero(decimali);
}

std::string RadiceOrdinale(int numero)
{
    if (numero >= 1 && numero <= std::ssize(radiciOrdinali))
        return std::string(radiciOrdinali[numero - 1]);

    std::string radice = NumeroInLettere(numero);
    // 23 keeps its whole word, "ventitre", while 11 loses the last vowel of "undici".
    if (!radice.ends_with("tre") && !radice.ends_with("sei"))
        radice.pop_back();
    // 2000 goes from "duemila" to "duemil" and needs a second l; 1000, cut to "mill", already has
    // it.
    if (radice.ends_with("il"))
        radice += 'l';
    return radice + "ésim"_it;
}

} // namespace

std::string NumeroInLettere(double valore)
{
    double intero = 0;
    double decimali = std::floor(std::modf(std::abs(valore), &intero) * scalaDecimali + 0.5);
    // 2.99999999999 rounds up to a full unit here and becomes 3. Without the carry, Decimali would
    // strip the zeros and say "due virgola uno".
    if (decimali == scalaDecimali) {
        ++intero;
        decimali = 0;
    }
    // NaN and infinity must leave before the casts to an integer, which are undefined for them.
    if (std::isnan(intero) || intero >= primoFuoriCampo)
        return "Numero fuori campo";

    std::string parole = Intero(static_cast<std::int64_t>(intero));
    if (decimali > 0)
        parole += " virgola " + Decimali(static_cast<std::int64_t>(decimali));
    // A negative value that rounds to nothing is "zero", without "meno".
    return valore < 0 && intero + decimali > 0 ? "meno " + parole : parole;
}

std::string Ordinale(int numero, FormaOrdinale forma)
{
    const bool femminile = forma == FormaOrdinale::Femminile || forma == FormaOrdinale::FemminileConArticolo;
    std::string ordinale = RadiceOrdinale(numero) + (femminile ? 'a' : 'o');
    if (forma == FormaOrdinale::Maschile || forma == FormaOrdinale::Femminile)
        return ordinale;
    // No number word here starts with another vowel, so 8 and 11 take "l'".
    if (Contiene("ou", ordinale.front()))
        return "l'" + ordinale;
    return (femminile ? "la " : "il ") + ordinale;
}

} // namespace zelto
