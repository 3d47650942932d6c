// A document of any type, formatted or converted: the new index must fit the new file.
#include "tests/fuzz/texts.h"
#include "zavaro/jobs/conversion.h"
#include "zavaro/jobs/format_zone.h"
#include "zavaro/store/rewrite.h"

namespace zelto::fuzz {
namespace {

using namespace zavaro;

enum class Job { Format, Convert, FromWindows };

void Attempt(Input input)
{
    const Job job = input.Choice(Job::Format, Job::FromWindows);
    // The type is drawn even for jobs that don't use it, so the later draws mean the same for each
    // job.
    const TipoTesto type = input.Choice(TipoTesto::Ascii, TipoTesto::Html);
    const int options = input.Number(0, 15) << 8 | input.Number(0, 255);
    // LoadText goes on drawing from the same input, after the choices above. A text without
    // paragraphs gives the jobs nothing to work on.
    if (!LoadText(FreshMachine(), input) || testi.Corrente().numeroParagrafi == 0)
        return;

    if (job == Job::Format)
        Require(FormattaZona(ZonaTesto(Zona::Testo), options));
    else if (job == Job::Convert)
        Require(ConvertiTesto(type) && RegistraTesto());
    else
        ConvertiAnsi();
    // The text is opened again because RequireSoundIndex measures the index against the size of
    // the open file.
    Require(static_cast<bool>(ApriTesto()));
    RequireSoundIndex();
}

Seeds Examples()
{
    // The four numbers are the job, the type and the two halves of the options; TextSeeds adds
    // those that LoadText draws.
    Seeds seeds = TextSeeds({0, 0, 1, 0x77});
    for (const std::string& seed : TextSeeds({1, 8, 0, 0}))
        seeds.push_back(seed);
    return seeds;
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
