// Finding words, lines, sentences and matches in a text: their bounds never leave it.
#include "lib/libasm/text_search.h"
#include "lib/text/layout.h"
#include "lib/text/units.h"
#include "tests/fuzz/target.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    const Unita unit = input.Choice(Unita::FinoAllaFine, Unita::Collegamento);
    const Direzione direction = input.Choice(Direzione::Indietro, Direzione::Avanti);
    const Margini margins = input.Choice(Margini::Prima, Margini::Entrambi);
    const Trasformazione change = input.Choice(Trasformazione::Maiuscolo, Trasformazione::SenzaPunti);
    const int options = input.Number(0, 63);
    // Members in braces are initialised from left to right, so the width is drawn before the flag,
    // as the seeds expect.
    const Impaginazione layout{.larghezza = input.Number(0, 80), .saltoPagina = input.Flag()};
    const int chosen = input.Number(0, 255);
    const std::string pattern = input.Part();
    const std::string text = input.Rest();
    const int length = Lunghezza(text);
    // Positions run from 0 to length + 1, one step outside the text at either end: with a length
    // of 3, a chosen 9 gives 4. The + 2 also keeps the divisor above zero for an empty text.
    const int position = chosen % (length + 2);

    const Limiti bounds = LimitiUnita(text, position, unit, direction, margins).limiti;
    // A position outside the text must be survived, but its bounds are not judged.
    if (position >= 1 && position <= length)
        Require(bounds.inizio >= 0 && bounds.inizio <= length + 1 && bounds.fine <= length);

    const bool backwards = direction == Direzione::Indietro;
    // The limit is the end towards which the search goes: 1 backwards, the length otherwise. Any
    // direction but Indietro is searched as Avanti.
    const auto match = CercaNelBuffer(text, {.modello = pattern,
                                             .opzioni = options,
                                             .posizione = position,
                                             .limite = backwards ? 1 : length,
                                             .direzione = backwards ? direction : Direzione::Avanti});
    // Finding nothing is allowed, but a match must hold at least one character.
    Require(!match || (match->inizio >= 1 && match->inizio <= match->fine && match->fine <= length));

    // Nothing is required of these four results; the calls only have to get through the same text.
    RigaColonna(text, position, layout);
    ContaRighe(text, layout);
    FineFrase(text);
    TrasformaTestoBuffer(text, change);
}

Seeds Examples()
{
    const std::string text = "L'on. Rossi, 3.5 volte: «sì»!  ␃Vai␃ là...\r\n\r\n\fFine"_it;
    // Eight numbers for the eight draws, then the pattern and the text.
    return {Seed({2, 2, 3, 3, 0x13, 9, 1, 8}, {"rossi volte", text}),
            Seed({5, 0, 1, 1, 8, 0, 0, 30}, {"si vai", text})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
