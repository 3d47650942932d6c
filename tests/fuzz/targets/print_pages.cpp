// The print settings file, and any text laid out on the pages that it describes.
#include "lib/text/strings.h"
#include "tests/fuzz/target.h"
#include "zavaro/print/paginator.h"

namespace zelto::fuzz {
namespace {

using namespace zavaro;

void Attempt(Input input)
{
    const int width = input.Number(-1, 254);
    const bool stamped = input.Flag();
    const bool preview = input.Flag();
    const RigheLunghe longLines = input.Choice(RigheLunghe::ACapo, RigheLunghe::Tronca);

    const ImpostazioniZavaro settings = DecodificaImpostazioni(input.Part());
    const std::string saved = CodificaImpostazioni(settings);
    // The first decoding may drop or mend what it finds, so the result is not compared with the
    // input. Once saved, though, settings must come back byte for byte.
    Require(CodificaImpostazioni(DecodificaImpostazioni(saved)) == saved);

    // The width matters only for an ordinary page. Settings that allow no layout give no plan,
    // which is no fault.
    const std::optional<PianoPagina> plan =
        stamped ? PianificaBollo(settings) : PianificaPagina(settings, width);
    if (!plan)
        return;
    pcl::Intestazione(*plan);
    // The function answers with the input's choice wherever the paginator asks about long lines.
    // It refers to a local variable, which outlives the paginator.
    Impaginatore pages(*plan, preview, [&] { return longLines; });
    Require(pages.Aggiungi(input.Rest()));
    pages.Concludi();
}

Seeds Examples()
{
    const std::string text = "␂Uno␂\tdue\r\n\f␓"_it + std::string(90, 'a') + " tre\r\n";
    // The choices are width, stamp, preview and long lines: 61 gives a width of 60, and 0 gives
    // -1.
    return {Seed({61, 0, 0, 1}, {CodificaImpostazioni({.righePagina = 5,
                                                       .margineSinistro = 5,
                                                       .margineDestro = 30,
                                                       .numerazione = Numerazione::BassoCentro}),
                                 text}),
            Seed({0, 1, 1, 0}, {CodificaImpostazioni({}), text})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
