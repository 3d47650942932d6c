// Any text under the reading keys.
#include "lib/speech/text_reader.h"

#include "lib/speech/unit_reader.h"
#include "tests/fuzz/scratch.h"

#include <algorithm>

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    const int options = input.Number(0, 31);
    const Unita unit = input.Choice(Unita::FinoAllaFine, Unita::Collegamento);
    const Dettaglio detail = input.Choice(Dettaglio::Nessuno, Dettaglio::Alfabeto);
    // The keys are a part of their own, taken before Rest() gives what remains to the text.
    FreshMachine(input.Part());
    const std::string text = input.Rest();

    // An empty text gives the limits 1 and 0, a range with nothing in it.
    LeggiUnita({.testo = text, .limiti = {1, Lunghezza(text)}, .posizione = 1},
               {.opzioni = options, .dettaglio = detail});

    Lettore reader{.testo = text, .opzioni = options, .posizione = 1, .unita = unit};
    // Four calls at most, so the input can't keep the reader going without end.
    for (int call = 0; call < 4 && LeggiTesto(reader) != EsitoLettura::Esc; ++call) {
        Require(reader.posizione >= 0);
        // The order matters when Ultimo() is 0: a position of 9 becomes 0 by min and then 1 by
        // max.
        reader.posizione = std::max(std::min(reader.posizione, reader.Ultimo()), 1);
        // The drawn unit serves the first call only; later calls go on from the position reached.
        reader.unita = Unita::Nessuna;
    }
}

Seeds Examples()
{
    return {Seed({31, 2, 1}, {Keys({"Right", "Down", "Ctrl+Right", "End", "Up", "Enter"}),
                              "␂Uno␂ (due) [3,5]␋nota␋.\r\n\r\n␃Vai␃ là!\f≡10:05"_it})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
