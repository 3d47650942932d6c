/*
 * Checks menus whose entries depend on numbered conditions. The first tests evaluate single
 * comparisons and pick the lines of one menu level directly; the ConditionalMenu tests run whole
 * menus from files with scripted keys, and look at both the answer and the speech.
 */
#include "lib/menu/key_lists.h"
#include "tests/vuvoved/service_fixture.h"
#include "vuvoved/conditional_file.h"

namespace zelto::test {
namespace {

TEST(Conditions, AreCompared)
{
    // The number on the left is a position counted from 1: "1=3" holds because the first condition
    // is 3. A position outside the list counts as 0, hence "9=0" holds and "-4=3" fails. A text
    // without a comparison also fails.
    const std::vector conditions{3, -1};
    for (const char* holds :
         {"1=3", "1 <> 2", "1<4", "1 > 2", "1<=3", "1=<3", "1>=3", "1 => 3", "2=-1", "0=0", "9=0"})
        EXPECT_TRUE(vuvoved::ValutaCondizione(holds, conditions)) << holds;
    for (const char* fails : {"1=2", "1<>3", "1<3", "1>3", "1<=2", "1=>4", "-4=3", "1"})
        EXPECT_FALSE(vuvoved::ValutaCondizione(fails, conditions)) << fails;
}

TEST(Conditions, ChooseTheItems)
{
    // "&0101" shows a line when condition 1 is 1, "%0101" when it is not. Such a line follows its
    // own test alone: "Sempre" stays even where the branch around it is not taken.
    const auto lines = Dividi(
        "Uno\n&0101Due\n%0101Tre\n\n| if  1=2\nA\n&9900Sempre\n|ELSEIF 2=3\n  B\n|ELSE\nC\n|END IF\nFine",
        '\n');
    const auto items = [&](std::vector<int> conditions) {
        const vuvoved::Livello level =
            vuvoved::EstraiLivello(lines, conditions, 0, std::vector<std::size_t>{0});
        EXPECT_FALSE(level.conSottovoci);
        return level.voci;
    };
    EXPECT_THAT(items({1}), ElementsAre("Uno", "Due", "Sempre", "C", "Fine"));
    // Both 1=2 and 2=3 hold here, but only the first branch that holds gives its lines, so B is
    // left out.
    EXPECT_THAT(items({2, 3}), ElementsAre("Uno", "Tre", "A", "Sempre", "Fine"));
    EXPECT_THAT(items({0, 3}), ElementsAre("Uno", "Tre", "Sempre", "B", "Fine"));
}

class ConditionalMenu : public ServiceFixture {
protected:
    RispostaMenu Request(std::string_view name, const RichiestaMenu& request, std::string_view script)
    {
        // The keys must be queued first, because MenuMultiplo returns only once it has its answer.
        machine.Script(script);
        RispostaMenu answer = MenuMultiplo(name, request);
        said = Heard();
        return answer;
    }
};

TEST_F(ConditionalMenu, DescendsIntoTheSelectedItems)
{
    // Indented lines are the entries under the line above. The requests below give no conditions,
    // so Mela is hidden and the level under Frutta and Vino together has 2 entries, Pera and
    // Rosso.
    machine.Write("C:\\ZELTO\\MENU\\CIBI.MNU",
                  "Frutta\r\n  Pera\r\n  &0101Mela\r\nPane\r\n  Rosetta\r\nVino\r\n  Rosso\3ROSSO\r\n");
    const RichiestaMenu request{.titolo = "Cibi", .daScegliere = true, .tipo = TipoLista::Semplice};

    EXPECT_EQ(Request("CIBI", request, "key Space 3 Space Enter F1 Down Enter").scelta, "Rosso\3ROSSO");
    EXPECT_THAT(said, HasSubstr("menù: Cibi; Frutta, Vino. 2 voci."));

    // "Tutto insieme" merges the levels under all three headings: Pera, Rosetta and Rosso make the
    // 3 entries.
    EXPECT_EQ(Request("CIBI", request, "key Up Enter F1 Esc").tasto, CodiceTasto::Esc);
    EXPECT_THAT(said, HasSubstr("Tutto insieme.|Pera.|menù: Cibi. 3 voci."));

    // A menu that does not exist answers like one left with Esc, and none of the three requests
    // may leave a temporary file.
    EXPECT_EQ(Request("MANCA", request, "").tasto, CodiceTasto::Esc);
    EXPECT_TRUE(std::filesystem::is_empty(machine.HostPath("C:\\TMP")));
}

TEST_F(ConditionalMenu, ListsTheKeysThatApply)
{
    CopiaLista({"lista", "lla "});
    Request("TASTMEN2", {.condizioni = {3, -1}}, "");
    EXPECT_THAT(said, HasSubstr("movimento nella lista"));
    EXPECT_THAT(said, HasSubstr("funziòni locàli"));
    EXPECT_THAT(said, Not(HasSubstr("seleziòne estesa")));
}

TEST_F(ConditionalMenu, LetsAFieldRunTheChosenFunction)
{
    // The value must end as "y" alone: nothing may remain of "abc", nor of the "x" typed between
    // the two choices.
    machine.Script("key Shift+F3 a Enter\ntype x\nkey Shift+F3 c c c c c c c Enter\ntype y\nkey Enter");
    EXPECT_EQ(EditaCampo({.descrittore = {.etichetta = "Nome"}, .valore = "abc"}).valore, "y") << Heard();
}

} // namespace
} // namespace zelto::test
