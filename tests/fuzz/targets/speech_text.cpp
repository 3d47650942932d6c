// A text on its way to the voice: marked items, dates, times, numbers, paths and spelling.
#include "lib/files/spoken_paths.h"
#include "lib/frame/settings.h"
#include "lib/speech/number_words.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"
#include "lib/text/strings.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    // Made on the first try only and kept for the rest, since nothing below writes to it.
    [[maybe_unused]] static const test::Machine& namesOfCharacters = FreshMachine();
    // The settings are global, so the format is chosen anew on each try.
    config.formatoCifre = input.Number(0, 4);
    const std::string text = input.Rest();

    // A braced list needs one type, so only functions of the same signature can stand here; the
    // others are called one by one below. Their results are dropped.
    for (const auto prepare : {PreparaTesto, CompitaStringa, OraParlata, NumeroParlato, CifreRaggruppate,
                               SeparaCifre, NomeFileParlato, DescriviArchivio, DettaglioFile})
        prepare(text);
    DataParlata(text);
    PercorsoParlato("in", text);
    PreparaTesto(NomeMarcato(text));
    PreparaTesto(NumeroFormattato(Valore(text)));
    NumeroInLettere(Valore(text));
    Ordinale(Arrotonda(Valore(text)), FormaOrdinale::FemminileConArticolo);
    // Taking marks out can shorten a text but never lengthen it.
    Require(LunghezzaSenzaMarcatori(text) <= Lunghezza(text));
}

Seeds Examples()
{
    // The first character is used up by Number; the text begins after it.
    return {"1≡file ≡31/12/1999 ≡10:05 ≡-1.234,5≡ ≡≡C:\\DOC\\A1.TXT≡ ≡≡≡0612345≡"_it, "21234567.5e3",
            "012-31-1999"};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
