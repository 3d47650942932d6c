/*
 * Runs menus whose items come from a file on the simulated machine and checks both the answer and
 * what is left on disk. MenuDaFile reads the items, shows them and stores the choice in a line of
 * its own before the first item, so a later call opens where the earlier one ended. The remaining
 * tests cover menus opened on top of another one, the key list of a dialog, and a helper program
 * that is not installed.
 */
#include "lib/input/command_loop.h"
#include "lib/input/macro.h"
#include "lib/menu/key_lists.h"
#include "tests/lib/menu/menu_fixture.h"

namespace zelto::test {
namespace {

constexpr char path[] = "C:\\ZELTO\\MENU\\ELENCO.MNU";

class MenuFile : public MenuFixture {
protected:
    // Unlike Show in the base class, this neither fills said nor checks that the whole script was
    // used.
    EsitoMenu ShowFile(std::string_view name, std::string_view script, const Menu& menu = {})
    {
        machine.Script(script);
        return MenuDaFile(name, menu);
    }
};

TEST_F(MenuFile, GainsAChoiceLineAndRemembersTheChoice)
{
    machine.Write(path, "Uno\r\nDue\r\nTre\2terzo");
    EXPECT_EQ(ShowFile("ELENCO", "key Up Enter").voce, "Tre\2terzo");
    // Up from the first item wraps to the third, so the new first line begins with the byte 3.
    EXPECT_EQ(machine.Read(path), "␃␀\r\nUno\r\nDue\r\nTre␂terzo"_it);

    // Neither leaving with Esc nor showing the file as a plain list may replace the stored choice:
    // the next Enter still gives 3. When item 3 is marked absent, the menu opens on 1 instead.
    ShowFile("ELENCO", "key Up Esc");
    ShowFile("ELENCO", "", {.modo = ModoMenu::Lista});
    EXPECT_EQ(ShowFile(path, "key Enter").scelta, 3);
    EXPECT_EQ(ShowFile("ELENCO", "key Enter", {.marche = MarcheMenu::DaTesto("  a")}).scelta, 1);
    EXPECT_EQ(
        ShowFile("ELENCO", "key Down Tab", {.titolo = "␒Titolo"_it, .marche = MarcheMenu::DaTesto("Due")})
            .scelta,
        2);
}

TEST_F(MenuFile, MayStartWithinItsFile)
{
    machine.Write(path, "testo#Uno\r\nDue\r\n");
    // The number before ">" is the place where the menu starts, counted from 1: "testo#" fills
    // bytes 1 to 6, so 7 is the first byte of "Uno". The choice line goes in there and the text
    // before it stays untouched.
    EXPECT_EQ(ShowFile("7>ELENCO", "key Up Enter").voce, "Due");
    EXPECT_EQ(machine.Read(path), "testo#␂␀\r\nUno\r\nDue\r\n"_it);
}

TEST_F(MenuFile, IsShownWhenItIsReadOnlyAndCancelledWhenItIsMissing)
{
    // A missing file gives choice 0 despite the requested 2, and is not created.
    EXPECT_EQ(ShowFile("ELENCO", "", {.scelta = 2}).scelta, 0);
    EXPECT_FALSE(machine.Exists(path));

    machine.Write(path, "Uno\r\nDue\r\n");
    ASSERT_TRUE(platform::SetAttributes(path, {.readOnly = true}));
    EXPECT_EQ(ShowFile("ELENCO", "key Down Enter").voce, "Due");
    // The choice could not be stored, yet the menu itself worked and the file is unchanged.
    EXPECT_EQ(machine.Read(path), "Uno\r\nDue\r\n");
}

TEST_F(MenuFile, KeepsItsItemsUnderAnotherMenuFile)
{
    machine.Write(path, "Uno\r\nDue\r\n");
    EXPECT_EQ(ShowFile("ELENCO", "key Ctrl+F2 Down Enter").voce, "Due");
    EXPECT_THAT(Heard(), HasSubstr("Rallenta la voce."));
}

TEST_F(MenuFile, ServesAsTheKeysOfADialog)
{
    // The literal is split after \4 because an octal escape takes up to three digits and would
    // otherwise swallow the "10" that follows.
    machine.Write(path, "Cerca\4"
                        "105\r\nCopia\4^C\r\n");
    machine.Script("key Down Enter");
    EXPECT_EQ(MenuTasti("prova", {}, "ELENCO", MaiuscF2), TastoCtrl('C'));
    EXPECT_EQ(MenuTasti("prova", {{{F5, "Cinque"}}}, "", F2), std::nullopt);
    EXPECT_THAT(Heard(), HasSubstr("Maiùscolo, F 5:| Cinque."));

    // The item chosen here is Shift+F2, the same key that is passed as the last argument, so there
    // is no answer to give.
    machine.Script("key Enter");
    EXPECT_EQ(MenuTasti("prova", {{{F2, "Funzioni"}}}, "", MaiuscF2), std::nullopt);
}

TEST_F(MenuFile, OfTheFixedKeysIsNoAnswerOfAMacro)
{
    consegna.registrazioneMacro = true;
    machine.Script("key Ctrl+F2 Esc");
    // The list of fixed keys was closed with Esc, but that Esc must not enter the recording, which
    // stays switched on.
    EXPECT_EQ(LeggiComando(), F1);
    EXPECT_EQ(consegna.bufferMacro, "");
    EXPECT_TRUE(consegna.registrazioneMacro);
}

TEST_F(MenuFile, OnRequestIsEscWhenVuvovedCannotRun)
{
    machine.Uninstall("VUVOVED");
    EXPECT_EQ(MenuMultiplo("TASTMEN3", {.titolo = "tasti", .daScegliere = true}).tasto, Esc);
    EXPECT_FALSE(machine.Exists("C:\\TMP\\MENUMULT.TMP"));
}

} // namespace
} // namespace zelto::test
