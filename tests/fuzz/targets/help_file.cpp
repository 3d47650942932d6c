// A help file: searched, and read part by part as far as its topics.
#include "lib/frame/folders.h"
#include "platform/code_page.h"
#include "tests/fuzz/scratch.h"
#include "vuvoved/help_reader.h"
#include "vuvoved/help_search.h"

namespace zelto::fuzz {
namespace {

using namespace vuvoved;

void Attempt(Input input)
{
    // A braced list is evaluated from left to right, so the three flags match the first three
    // choices of a seed.
    const OpzioniRicerca options{input.Flag(), input.Flag(), input.Flag()};
    test::Machine& machine = FreshMachine(input.Part());
    const std::string sought = input.Part();
    const std::string help = input.Rest();
    machine.Write(FileGuida("PROVA"), help);

    // The search gets the bytes directly, while the reader opens the same text from its file, so
    // the file must be written first. The keys of the first part then drive the reader.
    ContieneTesto(help, sought, options);
    LeggiAiuto(FileGuida("PROVA"));
}

Seeds Examples()
{
    return {Seed({1, 0, 0}, {Keys({"Enter", "Enter", "Enter", "Down", "Esc"}), "citta",
                             "La città.\r\n@Seconda\tparte#␀␀\r\nAncora␃PROVA\r\nAltro␃MANCA\r\n"_it})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
