// The paragraph formatter, with any options: it moves blanks and line ends, and never a letter.
#include "zavaro/store/formatter.h"

#include "lib/text/strings.h"
#include "tests/fuzz/target.h"

#include <numeric>

namespace zelto::fuzz {
namespace {

using namespace zavaro;

void Attempt(Input input)
{
    // The initialisers run from top to bottom, so a seed's choices follow this order. The options
    // take two bytes, 1 and 0x77 giving 0x177, and the width counts from -1, so 13 gives 12.
    Formato format{.opzioni = input.Number(0, 15) << 8 | input.Number(0, 255),
                   .larghezza = input.Number(-1, 254),
                   .allineamento = input.Choice(Allineamento::Nessuno, Allineamento::Centro),
                   .rientro = input.Choice(Rientro::Nessuno, Rientro::Sporgente),
                   .caratteriRientro = input.Number(0, 99),
                   .righeVuote = input.Number(0, 9),
                   .comandiPunto = input.Flag(),
                   .inScrittura = input.Flag()};
    const std::string text = input.Rest();
    // Without a line end, find gives npos, and adding 1 wraps it to 0.
    if (format.inScrittura)
        format.daPosto = text.find('\n') + 1;

    // Positions count from 1, with one more for the end of the text. Formatta moves them along
    // with the characters.
    std::vector<int> positions(text.size() + 1);
    std::iota(positions.begin(), positions.end(), 1);
    const std::string formatted = Formatta(text, format, positions);

    Require(LettersAndDigits(formatted) == LettersAndDigits(text));
    // Stricter than the comparison above: each ASCII letter must also be found at the place its
    // moved position names.
    for (std::size_t place = 0; place < text.size(); ++place)
        Require(!LetteraAscii(text[place]) || CarattereA(formatted, positions[place]) == text[place]);
}

Seeds Examples()
{
    const std::string text =
        "  Uno  due , ( tre ) co-\r\nmincia\tqui .\r\n\r\n.PA\r\n␂interminabile␂ fine\f"_it;
    return {Seed({1, 0x77, 13, 1, 1, 2, 1, 0, 0}, {text}), Seed({14, 0x88, 9, 4, 2, 3, 2, 1, 1}, {text})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
