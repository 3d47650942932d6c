/*
 * Finds where the unit around a 1-based position begins and ends, both ends included. LimitiUnita
 * chooses the search; words, lines and links grow a run of bytes outwards from the position with
 * Attorno. When reading backwards, the text is first cut after the position. The clamps that
 * follow the switch then keep the part on the side being read, using the position and direction
 * that the search may have changed.
 */
#include "lib/text/units.h"

#include "lib/libasm/text_search.h"
#include "lib/text/attributes.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

bool DentroParola(char carattere)
{
    // Besides blanks, a backslash and the byte FFh end a word, so "a\b" holds two.
    return !Bianco(carattere) && carattere != '\\' && carattere != '\xFF';
}

bool DentroRiga(char carattere)
{
    return !Contiene("\r\n\f", carattere);
}

bool DentroCollegamento(char carattere)
{
    return carattere != codiceTesto::collegamento;
}

// The run of such bytes that ends just before the position, joined to the one that starts at it.
Limiti Attorno(std::string_view testo, int posizione, bool (*dentro)(char))
{
    // Starts as an empty run, with the end one before the start. In "ab cd" at 3, the blank stops
    // the right side but "ab" is still joined from the left, giving 1 to 2.
    Limiti limiti{posizione, posizione - 1};
    while (limiti.inizio > 1 && dentro(CarattereA(testo, limiti.inizio - 1)))
        --limiti.inizio;
    while (limiti.fine < Lunghezza(testo) && dentro(CarattereA(testo, limiti.fine + 1)))
        ++limiti.fine;
    return limiti;
}

Limiti LimitiParola(std::string_view testo, int posizione, Direzione direzione, Margini margini)
{
    // Moves off the blanks first: forwards to the byte after them, backwards to the one before.
    // Backwards needs the + 1 because Attorno's left side looks at the byte before its argument:
    // "ab" and two blanks, at 4, give 2.
    if (direzione == Direzione::Avanti)
        posizione = Attorno(testo, posizione, Bianco).fine + 1;
    else if (direzione == Direzione::Indietro)
        posizione = Attorno(testo, std::min(posizione, Lunghezza(testo)) + 1, Bianco).inizio - 1;

    Limiti limiti = Attorno(testo, posizione, DentroParola);
    if (margini == Margini::Prima || margini == Margini::Entrambi)
        limiti.inizio = Attorno(testo, limiti.inizio, Bianco).inizio;
    if (margini == Margini::Dopo || margini == Margini::Entrambi)
        limiti.fine = Attorno(testo, limiti.fine + 1, Bianco).fine;
    return limiti;
}

UnitaTrovata TrovaRiga(std::string_view testo, int posizione, Direzione direzione)
{
    // A form feed is a line by itself. Ferma keeps the clamps in LimitiUnita from emptying it when
    // reading backwards.
    if (CarattereA(testo, posizione) == '\f')
        return {{posizione, posizione}, posizione, Direzione::Ferma, true};
    // From the LF, the run to the left would stop at once at the CR. In "ab\r\ncd", position 4
    // becomes 3 and the line is 1 to 2.
    if (ACapoIn(testo, posizione - 1))
        --posizione;

    const Limiti limiti = Attorno(testo, posizione, DentroRiga);
    const bool piena =
        Tratto(testo, limiti.inizio, limiti.fine).find_first_not_of(' ') != std::string_view::npos;
    return {limiti, posizione, direzione, piena};
}

} // namespace

bool ACapoIn(std::string_view testo, int posizione)
{
    return Tratto(testo, posizione, posizione + 1) == aCapo;
}

UnitaTrovata LimitiUnita(std::string_view testo, int posizione, Unita unita, Direzione direzione,
                         Margini margini)
{
    UnitaTrovata trovata{.posizione = posizione, .direzione = direzione};
    // The limits stay 0 and 0, which TestoUnita takes as nothing found.
    if (testo.empty())
        return trovata;

    // The cut keeps the byte at the position, so that TrovaRiga can still recognise the LF of a CR
    // LF there.
    const std::string_view visibile = direzione == Direzione::Indietro ? Tratto(testo, 1, posizione) : testo;
    Limiti& limiti = trovata.limiti;
    switch (unita) {
    case Unita::Nessuna:
        limiti = {posizione, 0};
        break;
    case Unita::FinoAllaFine:
        limiti = {posizione, Lunghezza(visibile)};
        break;
    case Unita::Carattere:
        limiti.inizio =
            posizione == Lunghezza(testo) && ACapoIn(testo, posizione - 1) ? posizione - 1 : posizione;
        limiti.fine = limiti.inizio;
        break;
    case Unita::Parola:
        limiti = LimitiParola(visibile, posizione, direzione, margini);
        break;
    case Unita::Riga:
        trovata = TrovaRiga(visibile, posizione, direzione);
        break;
    case Unita::Frase:
    case Unita::Periodo:
        limiti = LimitiFrase(
            testo, unita, {direzione == Direzione::Avanti ? posizione : 1, Lunghezza(visibile)}, posizione);
        break;
    case Unita::Tutto:
        limiti = {1, Lunghezza(visibile)};
        break;
    case Unita::Collegamento:
        limiti = Attorno(visibile, posizione, DentroCollegamento);
        break;
    }

    // In "parola" at 3, backwards gives 1 to 2 and forwards 3 to 6.
    if (trovata.direzione == Direzione::Indietro && margini == Margini::Nessuno)
        limiti.fine = std::min(limiti.fine, trovata.posizione - 1);
    if (trovata.direzione == Direzione::Avanti)
        limiti.inizio = std::max(limiti.inizio, trovata.posizione);
    // A position of 0 would leave a start of 0: up to the end of five bytes, 0 to 5 becomes 1 to
    // 5.
    if (limiti.inizio == 0 && limiti.fine > 0)
        limiti.inizio = 1;
    return trovata;
}

std::string EstraiDaBuffer(std::string_view testo, int posizione, int quanti)
{
    return std::string(Tratto(testo, posizione, posizione + quanti - 1));
}

} // namespace zelto
