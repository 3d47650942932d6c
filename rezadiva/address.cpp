/*
 * Recognises a street inside an address and builds the new text from it. StradarioUtile opens the
 * directory and must succeed before anything is looked up. RiconosciStrada then tries the words of
 * the address, last to first, as the start of a street's name. The position found, or a nearby
 * one, goes into the shared stradaCorrente before ElencoStrade runs, and is read back afterwards
 * because the user may have chosen another.
 */
#include "rezadiva/address.h"

#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "rezadiva/street_list.h"
#include "rezadiva/words.h"

#include <algorithm>

namespace zelto::rezadiva {
namespace {

using Parole = std::span<const std::string>;

// "via" is also the type of "Via della Scala".
bool TipoAdatto(const RecordStrada& strada, std::string_view tipo)
{
    // The space added after tipo keeps "viale" from passing for "via".
    const std::string suo = Minuscole(Rifila(strada.tipo));
    return suo == tipo || (suo.starts_with(tipo + ' ') && ParolaArticolo(suo.substr(tipo.size() + 1)));
}

// An initial or an abbreviation stands for any word that begins so.
bool ParolaAdatta(std::string_view scritta, std::string_view parola)
{
    // Both "g." and "g" fit "giuseppe", but "giu" without the full stop does not.
    if (scritta.ends_with('.'))
        return parola.starts_with(PrimaDi(scritta, '.'));
    return scritta.size() == 1 ? parola.starts_with(scritta) : parola == scritta;
}

bool CompletanoIlNome(Parole scritte, const RecordStrada& strada)
{
    const std::vector<std::string> parole = ParoleDelNome(strada.nome);
    // The first word is left out because StradaDa has matched it already: "g." completes
    // "garibaldi giuseppe". subspan(1) needs at least one word, hence the test on parole before
    // it.
    return !scritte.empty() && !parole.empty() &&
           std::ranges::equal(scritte, Parole(parole).subspan(1), ParolaAdatta);
}

// One word of the address, tried as the first word of a street's name.
struct Ipotesi {
    std::string_view tipo;
    std::string_view parola;
    Parole prima;
    Parole dopo;

    bool Omonima(int posizione) const
    {
        const RecordStrada strada = LeggiStrada(posizione);
        return PrimaParola(Rifila(strada.nome)) == parola && TipoAdatto(strada, tipo);
    }

    // Among the longer names that stand from the insertion point on.
    int StradaDa(int inserimento) const
    {
        // The index is sorted by name, so names with the same first word stand together and the
        // first different one ends the search. Past the last street LeggiStrada gives a blank
        // record, which ends it too.
        for (int posizione = inserimento;; ++posizione) {
            const RecordStrada strada = LeggiStrada(posizione);
            if (!Minuscole(Rifila(strada.nome)).starts_with(parola + ' '))
                return 0;
            if (!TipoAdatto(strada, tipo))
                continue;

            // A word on its own is refused if a neighbour is a namesake: with the insertion point
            // at 40 and a match at 41, entries 39 and 42 are compared.
            if (prima.empty() && dopo.empty())
                return Omonima(inserimento - 1) || Omonima(posizione + 1) ? 0 : posizione;
            if (CompletanoIlNome(prima, strada) || CompletanoIlNome(dopo, strada))
                return posizione;
        }
    }
};

struct Riconoscimento {
    int trovata = 0;
    int vicina = 0; // where to open the list when nothing was found

    bool Prova(const Ipotesi& ipotesi)
    {
        const auto [trovato, inserimento] = CercaStrada(ipotesi.parola, ipotesi.tipo);
        trovata = trovato != 0 ? trovato : ipotesi.StradaDa(inserimento);
        if (vicina == 0)
            vicina = inserimento;
        return trovata != 0;
    }
};

Riconoscimento RiconosciStrada(std::string_view indirizzo)
{
    const StradaScritta scritta = ScomponiStrada(indirizzo, Scritto::Indirizzo);
    const Parole parole = scritta.parole;
    Riconoscimento esito;
    // With three words i runs 2, 1, 0; with none, both results stay 0.
    for (std::size_t i = parole.size(); i-- > 0;) {
        Ipotesi ipotesi{scritta.tipo, parole[i], parole.first(i), parole.subspan(i + 1)};
        if (esito.Prova(ipotesi))
            break;
        ipotesi.parola = ParolaEstesa(parole[i]);
        if (ipotesi.parola != parole[i] && esito.Prova(ipotesi))
            break;
    }
    return esito;
}

bool StradarioUtile()
{
    if (!ApriRezadivao())
        return false;
    if (NumeroStrade() == 0)
        MessaggioErrore("Lo stradàrio è vuòto."_it);
    return NumeroStrade() > 0;
}

bool CercaNelloStradario()
{
    const Domanda domanda{.testo = "Strada non identificàta. Vuoi cercàrla nello stradàrio?"_it,
                          .conEsc = true};
    return PoniDomanda(domanda).Si() && ElencoStrade();
}

} // namespace

std::string CompletaIndirizzo(std::string_view indirizzo)
{
    if (!StradarioUtile())
        return std::string(indirizzo);

    const auto [trovata, vicina] = RiconosciStrada(indirizzo);
    stradaCorrente = trovata != 0 ? trovata : vicina;
    if (trovata == 0 && !CercaNelloStradario())
        return std::string(indirizzo);

    const std::string inizio = RifilaDestra(indirizzo);
    // "Via Po 3" gains " - " before the postal code, "Via Po 3 -" just a space.
    return inizio + (inizio.ends_with('-') ? " " : " - ") +
           Adatta(LeggiStrada(stradaCorrente).cap, larghezzaCap) + " Roma";
}

std::string InserisciStrada(std::string_view indirizzo, int posizione)
{
    if (posizione < 1 || posizione > Lunghezza(indirizzo) || !StradarioUtile())
        return std::string(indirizzo);

    const auto [trovata, vicina] = RiconosciStrada(indirizzo);
    stradaCorrente = trovata != 0 ? trovata : vicina;
    // The list opens even when the street was recognised, so the user confirms or changes it.
    if (!ElencoStrade())
        return std::string(indirizzo);

    // Positions count from 1: for 4, substr(0, 3) and substr(4) keep everything but the fourth
    // character.
    return Rifila(indirizzo.substr(0, posizione - 1) + ' ' + TipoENome(LeggiStrada(stradaCorrente)) + ' ' +
                  indirizzo.substr(posizione));
}

} // namespace zelto::rezadiva
