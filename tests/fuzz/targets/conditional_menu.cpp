// A conditional menu file, and the request that says how to show it.
#include "vuvoved/conditional_menu.h"

#include "lib/frame/folders.h"
#include "platform/code_page.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    // The order is keys, request, menu file. The menu comes last because Rest takes all that
    // remains, separators included.
    test::Machine& machine = FreshMachine(input.Part());
    machine.Write(FileTemporaneo("MENUMULT.TMP"), input.Part());
    machine.Write("C:\\ZELTO\\MENU\\PROVA.MNU", input.Rest());
    // Nothing is required of the result: a fault here can only be a sanitizer's report, an
    // exception or a hang.
    vuvoved::MenuCondizionale("PROVA");
}

Seeds Examples()
{
    const std::string file = "&0103Uno␄215\r\n  Sotto ƒ1,\r\n%0103Due\r\n|IF 2 >= 1\r\nTre\r\n  Sotto\r\n"
                             "|ELSEIF 2 = -1\r\nQuattro\r\n|ELSE\r\nCinque\r\n|END IF\r\n"_it;
    return {Seed({}, {Keys({"Enter", "Down", "Enter"}),
                      "titolo\r\n 1 10 1 2 1 \r\nparola\r\n 3 \r\n 1 \r\n5: Funzione\r\n", file})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
