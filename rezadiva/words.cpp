/*
 * Recognises the words of an address and cuts a typed text into a street type and the words of its
 * name. ScomponiStrada takes words one at a time from ProssimaParola, which shortens the text as
 * it goes, and sorts them by what has come before. Known words are looked up in lower case, in
 * lists whose entries stand between bars.
 */
#include "rezadiva/words.h"

#include "lib/field/word_commands.h"
#include "lib/text/strings.h"

#include <utility>

namespace zelto::rezadiva {
namespace {

constexpr std::size_t massimoParole = 6;
constexpr std::string_view separatori = " ,;-/.";

struct Abbreviazioni {
    std::string_view tipo;
    std::string_view forme;
};

// Each list must begin and end with a bar, or its outer forms would not be found. Full words need
// no entry: NormalizzaTipo capitalises what it does not find.
constexpr Abbreviazioni abbreviazioni[] = {
    {"via", "|v|v.|"},
    {"piazza", "|p|p.|pza|pzza|p.za|p.zza|"},
    {"viale", "|vle|v.le|"},
    {"piazzale", "|ple|p.le|"},
    {"corso", "|c|c.|cso|c.so|"},
    {"circonvallazione", "|c.ne|circ.|circ.ne|circonv.|circonv.ne|"},
    {"lungotevere", "|lre|l.re|"},
    {"ponte", "|pte|p.te|"},
};

bool InElenco(std::string_view elenco, std::string_view parola)
{
    // The bars make it a match of whole entries: "p." is not found inside "p.za". An empty word
    // looks for "||", which is in none of the lists.
    return Contiene(elenco, '|' + Minuscole(parola) + '|');
}

// Takes the next word off the text. A full stop ends a word and stays with it, unless it may be the one
// inside a type such as "p.zza"; in a search an apostrophe does the same.
std::string_view ProssimaParola(std::string_view& testo, Scritto scritto, bool cercaTipo)
{
    const auto apostrofo = [&](char carattere) { return carattere == '\'' && scritto == Scritto::Ricerca; };
    while (!testo.empty() && (Contiene(separatori, testo.front()) || apostrofo(testo.front())))
        testo.remove_prefix(1);

    std::size_t lunghezza = 0;
    for (const char carattere : testo) {
        if (carattere != '.' && Contiene(separatori, carattere))
            break;
        ++lunghezza;
        // While the type is still sought, "p." is itself a type word, so the stop is passed over
        // and "p.zza" stays whole; once "via" is taken, "c.colombo" gives "c." and then "colombo".
        if (apostrofo(carattere) ||
            (carattere == '.' && !(cercaTipo && ParolaTipoStrada(testo.substr(0, lunghezza)))))
            break;
    }

    const std::string_view parola = testo.substr(0, lunghezza);
    testo.remove_prefix(lunghezza);
    return parola;
}

} // namespace

bool ParolaTipoStrada(std::string_view parola)
{
    return InElenco(
        "|via|v.|piazza|p.|p.za|pza|p.zza|viale|v.le|vle|piazzale|p.le|ple|vicolo|c.|corso|c.so|c.ne|"
        "circ.|circ.ne|circonv.|circonv.ne|circonvallazione|l.|largo|l.re|lungotevere|p.te|ponte|parco|",
        parola);
}

bool ParolaArticolo(std::string_view parola)
{
    return InElenco("|di|del|dello|della|dell'|dei|degli|delle|", parola);
}

std::string NormalizzaTipo(std::string_view parola)
{
    const std::string scritta = Minuscole(Rifila(parola));
    for (const auto& [tipo, forme] : abbreviazioni) {
        if (InElenco(forme, scritta))
            return InizialiMaiuscole(tipo);
    }
    return InizialiMaiuscole(scritta);
}

std::string PrimaParola(std::string_view testo)
{
    return Minuscole(PrimaDi(testo, ' '));
}

std::vector<std::string> ParoleDelNome(std::string_view nome)
{
    std::vector<std::string> parole;
    for (auto inizio = nome.find_first_not_of(separatori);
         inizio < nome.size() && parole.size() < massimoParole;) {
        // At the last word this can be npos: substr then stops at the end of the name, and the
        // next search gives npos, which ends the loop.
        const auto fine = nome.find_first_of(separatori, inizio);
        parole.push_back(Minuscole(nome.substr(inizio, fine - inizio)));
        inizio = nome.find_first_not_of(separatori, fine);
    }
    return parole;
}

StradaScritta ScomponiStrada(std::string_view testo, Scritto scritto)
{
    StradaScritta strada;
    bool dopoIlTipo = false;
    while (strada.parole.size() < massimoParole) {
        const std::string parola = Minuscole(ProssimaParola(testo, scritto, strada.tipo.empty()));
        if (parola.empty())
            break;

        // An article joins the type only straight after it: "p.zza di spagna" gives "piazza di"
        // and "spagna".
        if (std::exchange(dopoIlTipo, false) && ParolaArticolo(parola)) {
            strada.tipo += ' ' + parola;
        } else if (strada.tipo.empty() && ParolaTipoStrada(parola)) {
            strada.tipo = Minuscole(NormalizzaTipo(parola));
            dopoIlTipo = true;
        } else if (scritto == Scritto::Ricerca || !strada.tipo.empty()) {
            // In an address, words before the type are passed over: "Rossi, via Appia 12" gives
            // "via" and "appia", and 12 ends the name.
            if (ValoreNumerico(parola) != 0)
                break;
            strada.parole.push_back(parola);
        }
    }
    return strada;
}

std::string_view ParolaEstesa(std::string_view parola)
{
    return parola == "s" || parola == "s." ? "san" : parola;
}

} // namespace zelto::rezadiva
