/*
 * Reads a word from left to right as a chain of number elements and accepts it when the chain uses
 * it up to the last letter: "duemilatrecento" is "due", "mila", "tre", "cento". What has been read
 * so far helps decide which element may follow, so each step hands both halves of the word to
 * LunghezzaElemento. An ordinal is cut before "esim" and its stem is made a cardinal again, which
 * then goes through the same chain. The result is a class; the number's value is not worked out.
 */
#include "corvant/lexicon/numerals.h"

#include "corvant/lexicon/forms.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::corvant {
namespace {

// One piece of a number, and whether its surroundings allow it. A piece that is not allowed is
// passed over as if it were not in the list.
struct Elemento {
    std::string_view testo;
    bool ammesso = true;
};

// The length of the first element with which the text begins, or 0.
std::size_t PrimoElemento(std::string_view testo, std::initializer_list<Elemento> elementi)
{
    // The first match wins, not the longest, so an element that begins another must stand after it
    // in its list.
    const auto* trovato = std::ranges::find_if(elementi, [&](const Elemento& elemento) {
        return elemento.ammesso && testo.starts_with(elemento.testo);
    });
    return trovato == elementi.end() ? 0 : trovato->testo.size();
}

// A ten drops its last vowel before "uno" and "otto", and only there.
std::size_t LunghezzaDecina(std::string_view testo, std::size_t radice, char vocale)
{
    const auto unoOppureOtto = [](std::string_view resto) {
        return PrimoElemento(resto, {{"uno"}, {"otto"}});
    };
    const std::string_view resto = testo.substr(radice);
    // With the vowel kept, "ventidue" gives 5 and leaves "due" to the next step, but "ventiuno"
    // gives 0 and is refused.
    if (resto.starts_with(vocale))
        return unoOppureOtto(resto.substr(1)) == 0 ? radice + 1 : 0;
    // Without the vowel, "uno" or "otto" is read in the same step: "ventuno" gives 4 + 3 = 7, and
    // "ventdue" gives 0.
    const std::size_t unita = unoOppureOtto(resto);
    return unita == 0 ? 0 : radice + unita;
}

// The tens are tried first, or "trenta" would be read as "tre" and stop at "nta"; likewise
// "tredici" stands before "tre". After "cento" an "o" may be shared, so "centotto" is "cento" and
// "tto". "un" counts only before "mili", or it would cut "undici" short.
std::size_t LunghezzaElemento(std::string_view prima, std::string_view testo)
{
    const bool dopoCento = prima.ends_with("cento");
    const bool dopoUn = prima.ends_with("un");

    if (const std::size_t radice = PrimoElemento(testo, {{"vent"}}))
        return LunghezzaDecina(testo, radice, 'i');
    if (const std::size_t radice = PrimoElemento(testo, {{"trent"},
                                                         {"quarant"},
                                                         {"cinquant"},
                                                         {"sessant"},
                                                         {"settant"},
                                                         {"ottant"},
                                                         {"novant"},
                                                         {"ttant", dopoCento}}))
        return LunghezzaDecina(testo, radice, 'a');

    // clang-format off
    return PrimoElemento(testo, {
        {"uno"}, {"un", testo.starts_with("unmili")}, {"due"}, {"tredici"}, {"tre"}, {"quattro"}, {"cinque"},
        {"sei"}, {"sette"}, {"otto"}, {"tto", dopoCento}, {"nove"}, {"dieci"}, {"undici"}, {"dodici"},
        {"quattordici"}, {"quindici"}, {"sedici"}, {"diciassette"}, {"diciotto"}, {"diciannove"}, {"cento"},
        {"mille", prima.empty()}, {"mila", prima.size() >= 3 && !prima.starts_with("uno")},
        {"milioni"}, {"milione", dopoUn}, {"miliardi"}, {"miliardo", dopoUn}});
    // clang-format on
}

bool Cardinale(std::string_view parola)
{
    return RiconosciNumero(parola) == Classe::Numero;
}

// From what stands before "esim".
bool RadiceDiOrdinale(std::string_view radice)
{
    // "tre" keeps its vowel before the ending, so "ventitresimo" is refused and "ventitreesimo"
    // goes on to the next test. The stem of "ventiquattresimo" also ends in "tr", but has lost an
    // "o" as others do.
    if (radice.ends_with("tr") && !radice.ends_with("attr"))
        return false;
    if (radice.ends_with("tre"))
        return Cardinale(radice);
    // "duemill" must become "duemila", and "mill" must become "mille".
    if (radice.ends_with("ill"))
        return Cardinale(radice.substr(0, radice.size() - 1) + 'a') || Cardinale(radice + 'e');
    // The vowel that the ending took away is tried in turn: "cent" needs "o", "undic" needs "i",
    // "trent" needs "a".
    return std::ranges::any_of(std::string_view("eoia"),
                               [&](char vocale) { return Cardinale(radice + vocale); });
}

} // namespace

Classe RiconosciNumero(std::string_view parola, int posizione)
{
    // Every element begins with one of these, and most words that are asked about begin with none.
    constexpr std::string_view iniziali = "cdmnoqstuv";
    // Positions count from 1. One past the end is cut to the word's length, and the loop's first
    // test then refuses it, as it does an empty word.
    std::size_t letti = std::min<std::size_t>(posizione - 1, parola.size());
    do {
        if (letti == parola.size() || !Contiene(iniziali, parola[letti]))
            return Classe::Sconosciuta;
        const std::size_t lunghezza = LunghezzaElemento(parola.substr(0, letti), parola.substr(letti));
        if (lunghezza == 0)
            return Classe::Sconosciuta;
        letti += lunghezza;
    } while (letti < parola.size());
    return Classe::Numero;
}

Classe RiconosciNumerale(std::string_view parola)
{
    // "ventesimo" and "centesimo" have 9 letters. For a word under 5 letters the cut below is
    // negative, so this length must be tested before the cut is used.
    constexpr int lunghezzaMinima = 9;
    const int finale = Lunghezza(parola) - Lunghezza("esimo");

    // The first ten ordinals have words of their own.
    const bool ordinale = Lunghezza(parola) >= lunghezzaMinima && parola.substr(finale).starts_with("esim") &&
                          PrimoElemento(parola, {{"quattre"}, {"cinques"}, {"settesi"}, {"diecesi"}}) == 0 &&
                          RadiceDiOrdinale(parola.substr(0, finale));
    if (!ordinale)
        return RiconosciNumero(parola);
    return ScegliForma(parola.substr(finale), {{"esimo", Classe::AggettivoMaschile},
                                               {"esimi", Classe::AggettivoMaschilePlurale},
                                               {"esima", Classe::AggettivoFemminile},
                                               {"esime", Classe::AggettivoFemminilePlurale}});
}

} // namespace zelto::corvant
