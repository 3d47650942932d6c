// The decoders and encoders of paragraphs: positions stay in order and within the text.
#include "lib/text/strings.h"
#include "lib/text/wordstar.h"
#include "tests/fuzz/target.h"
#include "zavaro/store/html_codec.h"
#include "zavaro/store/word_codec.h"
#include "zavaro/store/wordstar_encoder.h"

#include <algorithm>
#include <numeric>

namespace zelto::fuzz {
namespace {

using namespace zavaro;

// The draws come in a fixed order, first the numbers and then the text, and the seeds below are
// laid out to match it. The same text then goes through each codec separately.
void Attempt(Input input)
{
    const TipoTesto type = input.Choice(TipoTesto::WordDos, TipoTesto::WordWindows6);
    const Allineamento alignment = input.Choice(Allineamento::Nessuno, Allineamento::Centro);
    // Two draws of 0 to 255 are joined into one value of 16 bits, so both bytes of the attributes
    // vary.
    const auto attributes = static_cast<Attributi>(input.Number(0, 255) << 8 | input.Number(0, 255));
    const int width = input.Number(-1, 254);
    const std::string text = input.Rest();

    // Each codec gets a new list with one position for each byte and one just past the end: "ab"
    // gives 1, 2, 3. The extra entry keeps front() and back() valid for an empty text.
    const auto check = [&](const auto& codec) {
        std::vector<int> positions(text.size() + 1);
        std::iota(positions.begin(), positions.end(), 1);
        const std::string result = codec(text, positions);
        Require(std::ranges::is_sorted(positions));
        // As the list is known to be sorted here, checking its two ends bounds every position
        // between them.
        Require(positions.front() >= 1 && positions.back() <= Lunghezza(result) + 1);
    };
    for (const auto codec : {DecodificaWordstar, DecodificaWordstar2000, TogliComandiPunto, ScriviWordstar,
                             AvvolgiByteAlti, ProteggiPuntiIniziali, DaCaratteriWindows})
        check(codec);
    check([&](auto& from, auto& positions) { return LeggiHtml(from, attributes, positions).testo; });
    check([&](auto& from, auto& positions) { return ScriviHtml(from, alignment, attributes, positions); });
    check([&](auto& from, auto& positions) { return LeggiWord(from, type, width, positions); });
    check([&](auto& from, auto& positions) { return ScriviWord(from, type, positions); });

    // Writing a text and reading it back loses none of its letters.
    const std::string letters = LettersAndDigits(text);
    // A text with a control byte outside aCapo is exempt from the round trip. Only letters and
    // digits are compared, so blanks and signs may change.
    if (std::ranges::none_of(text, [](char byte) { return Codice(byte) < ' ' && !Contiene(aCapo, byte); }))
        Require(LettersAndDigits(DecodificaWordstar(ScriviWordstar(text))) == letters);
}

Seeds Examples()
{
    return {
        Seed({3, 1, 0, 0, 11}, {"␂là␂  <&\">\r\n.sì␓ a\tcapo-\r\n\r\n\f"_it}),
        Seed({},
             {"     <p align=\"right\">&egrave;&#65;<a href=\"x/y.htm\"></a><img alt=\"f\"><pre> a</pre>"}),
        Seed({}, {"     Un\xEF \x8D\n\x1B\x85\x1C\x1D\x04\x01\x1D \x7F\x60\x7F\x13x\x14y\x15\x07\r"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
