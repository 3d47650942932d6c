/*
 * Checks the table that pairs menu labels with actions: Posto gives the place of an action for
 * opening the menu, and AzioneA turns the chosen place back into an action. Places count from 1,
 * as in the menu.
 */
#include "lib/menu/table.h"
#include "tests/lib/menu/menu_fixture.h"

namespace zelto::test {
namespace {

using MenuTables = MenuFixture;

enum class Azione { Apri, Salva, Stampa, Esci };

// A place that is not offered keeps the positions of the items behind it.
TEST_F(MenuTables, TurnTheChosenItemBackIntoItsAction)
{
    TabellaMenu<Azione> azioni{{"Apri", Azione::Apri}, {"", Azione::Salva}, {"Stampa", Azione::Stampa}};
    azioni.Aggiungi("Esci", Azione::Esci);
    ASSERT_EQ(azioni.Voci(), (std::vector<VoceMenu>{"Apri", "", "Stampa", "Esci"}));

    // Opens on "Stampa" at place 3, and Down leads to place 4.
    const EsitoMenu esito =
        Show({.voci = azioni.Voci(), .scelta = azioni.Posto(Azione::Stampa)}, "key Down Enter");
    EXPECT_EQ(said, "Stampa.|Esci.");
    EXPECT_EQ(azioni.AzioneA(esito.scelta), Azione::Esci);

    EXPECT_EQ(azioni.Posto(Azione::Salva), 2);
    EXPECT_EQ(azioni.AzioneA(1), Azione::Apri);
    for (const int fuori : {0, -1, 5})
        EXPECT_EQ(azioni.AzioneA(fuori), std::nullopt) << fuori;
    // An action that is not in the table has place 0, which a menu takes as its first usable item.
    EXPECT_EQ(TabellaMenu<Azione>({{"Apri", Azione::Apri}}).Posto(Azione::Esci), 0);
}

} // namespace
} // namespace zelto::test
