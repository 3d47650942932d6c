// A menu file, as every kind of menu and list.
#include "lib/menu/menu_file.h"

#include "platform/code_page.h"
#include "tests/fuzz/scratch.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    const Menu menu{.titolo = "prova",
                    .modo = input.Choice(ModoMenu::Scelta, ModoMenu::MultiplaLibera),
                    .tipo = input.Choice(TipoLista::Semplice, TipoLista::NomiFile)};
    test::Machine& machine = FreshMachine(input.Part());
    CopiaLista({"uno", input.Part()});
    machine.Write("C:\\ZELTO\\MENU\\PROVA.MNU", input.Rest());

    const std::vector<VoceMenu> items = VociDelMenu("PROVA");
    const EsitoMenu result = MenuDaFile("PROVA", menu);
    // Neither of these lets the user choose: they come back confirmed with the choice they were given.
    const bool chooses = menu.modo != ModoMenu::Nessuno && menu.modo != ModoMenu::ListaDelleScelte;
    if (result.tasto.Confermato() && chooses)
        Require(result.scelta >= 1 && result.scelta <= std::ssize(items));
}

Seeds Examples()
{
    const std::string file = "␂␀\r\nUno␁altro␂spiegazione␃OP0␄215\r\nDue: ƒ2,␅4\r\n3-Tre␄^B␆x\r\n"_it;
    return {Seed({0, 0}, {Keys({"Down", "F1", "Right", "a", "Enter"}), "due", file}),
            Seed({1, 10}, {Keys({"Ins", "End", "KpPlus", "2", "Enter"}), "", file})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
