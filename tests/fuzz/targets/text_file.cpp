// A document of any type: it is recognised and indexed, and each of its paragraphs is loaded.
#include "mussardi/index/anchors.h"
#include "tests/fuzz/texts.h"
#include "zavaro/store/loading.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    if (!LoadText(FreshMachine(), input))
        return;
    RequireSoundIndex();

    zavaro::Scorrimento pass;
    for (int number = 1; number <= testi.Corrente().numeroParagrafi; ++number) {
        const auto paragraph = pass.Carica(number);
        Require(paragraph && paragraph->posizioni[zavaro::posto::cursore] <= Lunghezza(paragraph->testo) + 1);
    }
    mussardi::VaiAllAncora("q");
}

Seeds Examples()
{
    return TextSeeds();
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
