/*
 * Drives whole menus through scripts and compares the spoken text, the returned key, choice and
 * marks, and sometimes the drawn screen. Most tests hand a Menu to Show, which returns the
 * EsitoMenu and fills said with the phrases, separated by "|". Marks are written as one character
 * for each item: "a" for absent, "s" for selected, blank for neither. The last tests also use the
 * macro buffer in consegna, where recorded answers are queued and later menus take them in the
 * same order.
 */
#include "lib/input/help_context.h"
#include "lib/speech/voice.h"
#include "tests/lib/menu/menu_fixture.h"

#include <set>

namespace zelto::test {
namespace {

using Menus = MenuFixture;

TEST_F(Menus, MoveRoundAndSkipAbsentItems)
{
    // Items 1 and 5 are marked absent and item 3 is empty, which leaves 2 and 4. Each movement
    // therefore swaps between "Uno" and "Tre", wrapping at both ends.
    const Menu menu{.voci = {"Zero", "Uno", "", "Tre", "Quattro"}, .marche = MarcheMenu::DaTesto("a   a")};
    const EsitoMenu result = Show(menu, "key Down Down Up PgUp PgDn Enter");
    EXPECT_EQ(said, "Uno.|Tre.|Uno.|Tre.|Uno.|Tre.");
    EXPECT_EQ(result.scelta, 4);
    // The result marks the empty item 3 as absent too and the chosen item 4 as selected.
    EXPECT_EQ(result.marche.Testo(), "a asa");
    EXPECT_EQ(result.voce, "Tre");
}

TEST_F(Menus, NeverOpenOnAnAbsentItem)
{
    // With " aa a" items 1 and 4 remain. A start on 2 moves forward to 4; 5 and 99 have nothing
    // usable after them and fall back to 4; 0 means the first usable item.
    for (const auto& [given, opened] : {std::pair{2, 4}, {5, 4}, {99, 4}, {0, 1}}) {
        Menu menu = Fruit();
        menu.marche = MarcheMenu::DaTesto(" aa a");
        menu.scelta = given;
        EXPECT_EQ(Show(menu, "key Enter").scelta, opened) << given;
    }
}

TEST_F(Menus, EndAtOnceWhenThereIsNothingToChoose)
{
    // An item that merely stands for Esc is no real choice, so the second menu counts as empty
    // although its second item has a label.
    for (const Menu& menu : {Menu{}, Menu{.voci = {"", "Esci␄15"_it}, .scelta = 2}}) {
        const EsitoMenu result = Show(menu, "");
        EXPECT_EQ(result.tasto, Esc);
        EXPECT_EQ(result.scelta, 0);
        EXPECT_EQ(said, "");
    }
    EXPECT_EQ(Show(Fruit(ModoMenu::Nessuno), "").tasto, Invio);
    EXPECT_EQ(Show(Fruit(), "key Shift+Esc").tasto, Esc);
    // Nothing is set up anew between these calls, so this menu runs in the state that Shift+Esc
    // left behind and gives Esc without a key.
    EXPECT_EQ(Show(Fruit(), "").tasto, Esc);
}

TEST_F(Menus, IntroduceThemselvesByTheAssistanceLevel)
{
    Menu menu{.titolo = "Frutta␂aiuto"_it, .voci = {"Pera␁matura"_it, "Mela"}};
    Show(menu, "key F1 Enter");
    // At the level in force after start-up the menu opens with the bare item; the title and count
    // are spoken on F1, and then the item again. The part after ␁, "matura", is heard at the
    // beginner level below.
    EXPECT_EQ(said, "Pera.|menù: Frutta. 2 voci.|Pera.");

    config.livelloAssistenza = LivelloAssistenza::Principiante;
    SalvaConfig();
    Show(menu, "key Enter");
    EXPECT_EQ(
        said,
        "Ti trovi in un menù intitolato: Frutta.|Contiene 2 voci. Devi scèglierne una.| 1, Pera matura.|"
        "Hai scèlto: Pera.");

    Show(Fruit(ModoMenu::Multipla), "key Space Down Enter");
    EXPECT_THAT(said, testing::EndsWith("Hai scèlto: Pera.")) << "the selected item, not the current one";

    config.livelloAssistenza = LivelloAssistenza::Intermedio;
    menu.modo = ModoMenu::Multipla;
    menu.marche = MarcheMenu::DaTesto("s");
    // With taciPrimaVoce the introduction ends at the count of selected items and "Pera" is not
    // spoken.
    menu.taciPrimaVoce = true;
    Show(menu, "key Esc");
    EXPECT_EQ(said,
              "Ti trovi in un menù a 2 voci, intitolato: Frutta.|Seleziòne estesa.|Selezionàta una voce");
}

TEST_F(Menus, GiveBackTheToneThatTheirLabelsChange)
{
    const Menu keys{.voci = {"Apri␄2"_it, "Esci␄15"_it}, .tipo = TipoLista::Tasti};
    // The key label may come from the type of the whole list or from that of a single item; the
    // tone must be restored in both cases.
    const Menu plain{.voci = {"Uno", VoceDiTipo("Due␄15"_it, TipoLista::Tasti)}};
    for (const Menu& menu : {keys, plain}) {
        Tono3();
        // The moves pass over the item with a key twice and leave the menu from it, so the tone
        // has to be given back on leaving as well.
        Show(menu, "key Down Up Down Esc");
        EXPECT_EQ(TonoAttuale(), Tono::Avviso) << menu.voci.front().testo;
    }
}

TEST_F(Menus, TakeALetterTypedDuringTheIntroduction)
{
    config.livelloAssistenza = LivelloAssistenza::Principiante;
    SalvaConfig();
    // The keys arrive while "Ti trovi" is being spoken. The letter u cuts the introduction short
    // and selects "Uva" at once, so "Pera" is not heard.
    EXPECT_EQ(Show(Fruit(), "during Ti trovi\nkey u Enter").scelta, 3);
    EXPECT_THAT(said, Not(HasSubstr("Pera")));
    // An arrow pressed at the same moment just ends the introduction and does not move: the choice
    // is still 1.
    EXPECT_EQ(Show(Fruit(), "during Ti trovi\nkey Down Enter").scelta, 1);
}

TEST_F(Menus, TellAboutTheCurrentItem)
{
    // The first item uses its further fields: ␂ starts the description, ␃ the name of its help and
    // ␄ its key.
    const Menu menu{.voci = {"Apri␂apre il testo␃MANCA␄^A"_it, "Chiudi␂lo chiude"_it}};
    const std::pair<const char*, const char*> cases[] = {
        {"key F4", "Apre il testo."},
        {"key F5", "Còntrol, A."},
        {"key F9", " 1."},
        {"key F7", "Apri.|Chiudi.|Apri."},
        {"key F10 Down", "Lettura dettagli attivata.|Apri.|Apre il testo.|Chiudi.|Lo chiude."},
        {"key Alt+F4", "Guida alla voce: Apri, non disponìbile.|Apri."},
        {"key Ins", "Seleziòne estesa non consentita."},
        {"key Shift+F2", "Funziòni locàli non disponìbili.|Apri."},
        {"key Left", "Fine"},
        {"key Ctrl+b", "Copiàto|Apri."},
    };
    for (const auto& [script, heard] : cases) {
        // The added Esc closes the menu. Details switched on with F10 do not carry over: the
        // following case opens with the label alone.
        Show(menu, script + std::string(" Esc"));
        EXPECT_EQ(said, "Apri.|" + std::string(heard)) << script;
    }
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\APPUNTI.DAT"), HasSubstr("Apri\r\n"));
}

TEST_F(Menus, KeepTheirStringListAcrossTheKeyList)
{
    CopiaLista({"pera"});
    // ƒ1 stands for the first entry of the string list, here "pera". Opening the key list with F2
    // must leave that entry intact, or the item would be read differently on the return.
    Show({.voci = {"Una ƒ1,"_it, "Altro"}}, "key F2 Esc");
    EXPECT_THAT(said, HasSubstr("Dice in quale menù ti trovi."));
    EXPECT_THAT(said, testing::EndsWith("Una pera."));
    EXPECT_FALSE(machine.Exists("C:\\TMP\\MENUMULT.TMP"));
}

TEST_F(Menus, EndOnTheKeysOfTheirItemsAndOfTheirCaller)
{
    Menu menu{.voci = {"Apri␃APRI"_it, "Salva␃SALVA␄s"_it, "Avanti␄233"_it, "Esci␄15"_it},
              .funzioniLocali = {{{CodiceTasto::F5, "Cinque"},
                                  {TastoCtrl('K'), "Cappa"},
                                  {CodiceTasto::MaiuscCanc, "Cancella"}}},
              .esceConTab = true};
    // Each case gives the script, the key reported and the item current at the end. An item with
    // its own key ends the menu as if chosen with Enter, so s gives Enter and item 2, while the
    // one standing for Esc reports Esc with choice 4. In the third case F5 and Shift+F6 leave the
    // menu open, and Shift+F5 ends it as F5. Esc in the list opened by Shift+F2 returns to the
    // menu.
    const std::tuple<const char*, Tasto, int> cases[] = {
        {"key Ctrl+Down", {Invio}, 3},
        {"key Up Enter", {Esc}, 4},
        {"key F5 Shift+F6 Shift+F5", {F5}, 1},
        {"key Down Ctrl+k", TastoCtrl('K'), 2},
        {"key Shift+Del", {MaiuscCanc}, 1},
        {"key Shift+Tab", {MaiuscTab}, 1},
        {"key Shift+F2 Enter", {F5}, 1},
        {"key Shift+F2 Down Enter", TastoCtrl('K'), 1},
        {"key Shift+F2 Esc Enter", {Invio}, 1},
        {"key Alt+F2 Enter", {Invio}, 1},
        {"key Alt+F2\nduring Cinque\nkey Shift+F5", {F5}, 1},
        {"key Alt+F2\nduring Cancella\nkey F5 Enter", {Invio}, 1},
        {"key s", {Invio}, 2},
    };
    for (const auto& [script, key, choice] : cases) {
        const EsitoMenu result = Show(menu, script);
        EXPECT_EQ(result.tasto, key) << script;
        EXPECT_EQ(result.scelta, choice) << script;
    }
    // Relies on "key s" being the last case: it chose "Salva", whose help name is SALVA.
    EXPECT_EQ(contestoAiuto, "SALVA");

    menu.funzioniLocali = {.ogniTasto = true};
    // Even with ogniTasto, F11 does not end the menu: Show requires both keys to be used, and q is
    // the one reported.
    EXPECT_EQ(Show(menu, "key F11 q").tasto, TastoCarattere('q'));
}

TEST_F(Menus, SelectManyItems)
{
    // Enter with nothing selected takes the current item, as in the first case. Shift with the
    // keypad plus selects from the current item to the end: two Downs reach item 3, giving "
    // sss". In the ninth case items 2 and 4 are selected, Ctrl+Down jumps from 4 round to 2, and
    // Del removes it. After F8 the next key is explained instead of carried out.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"key Down Enter", " s   ", ""},
        {"key Space Down Ins Ins Enter", "ss   ", "Già inserìto"},
        {"key Space Space Del Down Space Enter", " s   ", "Già disinserìto"},
        {"key KpPlus Alt+n Enter", "sssss", "Sono selezionate tutte le voci."},
        {"key Down Down Shift+KpPlus Enter", "  sss", "Selezionate 3 voci"},
        {"key Space KpStar Enter", " ssss", "Seleziòne invertita."},
        {"key KpPlus KpMinus Alt+s Enter", "s    ", "Nessuna voce selezionata."},
        {"key Space Up Space Alt+s Enter", "s   s", "Voci selezionate:|Pera.|Fico.|Fico."},
        {"key Down Space Down Down Space Ctrl+Down Del Enter", "   s ", ""},
        {"key F8 Space Esc", "", "Inverte la seleziòne."},
    };
    for (const auto& [script, marks, heard] : cases) {
        EXPECT_EQ(Show(Fruit(ModoMenu::Multipla), script).marche.Testo(), marks) << script;
        EXPECT_THAT(said, HasSubstr(heard));
    }
    // The choice is the selected item 2, not item 3 where Enter was pressed.
    EXPECT_EQ(Show(Fruit(ModoMenu::Multipla), "key Down Space Down Enter").scelta, 2);
    // MultiplaLibera accepts an empty selection, so Enter does not add the current item.
    EXPECT_EQ(Show(Fruit(ModoMenu::MultiplaLibera), "key Enter").marche.Testo(), "     ");
}

TEST_F(Menus, ReadThemselvesWhenTheyAreLists)
{
    Menu list = Fruit(ModoMenu::Lista);
    list.marche = MarcheMenu::DaTesto("s  sa");
    // A list that is read to its end without a key reports Down. The fifth item is marked absent
    // and is skipped.
    EXPECT_EQ(Show(list, "").tasto, Sotto);
    EXPECT_EQ(said, "Pera.|Mela.|Uva.|Mora.");

    // Up interrupts at "Mela" and goes back to "Pera"; the first Enter resumes reading from there
    // and the second one ends the list.
    EXPECT_EQ(Show(list, "during Mela\nkey Up Enter Enter").tasto, Invio);
    EXPECT_EQ(said, "Pera.|Mela.|Pera.|Mela.|Uva.|Mora.");

    list.leggiFinoA = 2;
    Show(list, "key Esc");
    EXPECT_EQ(said, "Pera.|Mela.");

    list.modo = ModoMenu::ListaDelleScelte;
    // Reads just the selected items 1 and 4. leggiFinoA is still 2 here, yet the fourth item is
    // read.
    EXPECT_EQ(Show(list, "").tasto, Invio);
    EXPECT_EQ(said, "Pera.|Mora.");
}

// Builds labels of equal width in rising order, from "Voce 001" on, so that their measure is
// known: 8 characters, sorted.
Menu Numbered(int count)
{
    Menu menu{.titolo = "Voci"};
    for (int i = 1; i <= count; ++i)
        menu.voci.push_back("Voce " + TreCifre(i));
    return menu;
}

TEST_F(Menus, ScrollOnTheScreen)
{
    Menu menu = Numbered(40);
    menu.modo = ModoMenu::Multipla;
    // The digits 2 and 5 move to item 25. Twenty items fit, in screen rows 3 to 22, so with 25 at
    // the bottom the first one shown is 6.
    const EsitoMenu result = Show(menu, "key 2 5 Space\nscreen\nkey Esc");
    const auto rows = last.Lines("row");
    EXPECT_EQ(rows[0], "1     Voci");
    EXPECT_EQ(rows[1], "2 ┌───────┤↑├┐");
    EXPECT_EQ(rows[2], "3 │ Voce 006 │");
    EXPECT_EQ(rows[21], "22 │■Voce 025 │");
    EXPECT_EQ(rows[22], "23 └───────┤↓├┘");
    EXPECT_EQ(result.misura.larghezza, 8);
    EXPECT_TRUE(result.misura.ordinate);
}

TEST_F(Menus, FollowTheMouse)
{
    Menu menu = Numbered(60);
    // Items start in screen row 3, so a click in row 5 hits item 3 and chooses it at once.
    EXPECT_EQ(Show(menu, "click 5 4").scelta, 3);
    // Row 23 is the lower border: a click there moves on by a page of twenty, to item 21, which
    // then stands in row 3.
    EXPECT_EQ(Show(menu, "click 23 10\nkey Enter").scelta, 21);
    EXPECT_EQ(Show(menu, "click 23 3\nclick 3 4").scelta, 21);
    EXPECT_EQ(Show(menu, "click 5 40").tasto, Esc);
    menu.modo = ModoMenu::Multipla;
    // In a multiple menu a click changes the selection without ending the menu, so Enter is still
    // needed.
    EXPECT_EQ(RifilaDestra(Show(menu, "click 3 2\nclick 5 2\nkey Enter").marche.Testo()), "s s");
}

TEST_F(Menus, FetchOnlyWhatTheyNeedWhenTheMeasureIsGiven)
{
    // Static, because the hook is a lambda without captures and could not otherwise reach the set.
    static std::set<int> fetched;
    agganciDialoghi.LeggiVoce = [](std::span<const VoceMenu>, int index, TipoLista) {
        fetched.insert(index);
        // Gives sorted labels of seven characters, matching the measure below. The letter changes
        // every 2000 items: index 24,001 gives 24,000 / 2000 = 12, the letter M, so that is the
        // first match for m.
        return VoceMenu(static_cast<char>('A' + (index - 1) / 2000) + std::to_string(100'000 + index));
    };
    const Menu menu{.numeroVoci = 50'000, .tipo = TipoLista::DelProgramma, .misura = {7, true}};
    EXPECT_EQ(Show(menu, "key m Ctrl+k Enter").scelta, 24'001);
    // Far fewer than 50,000 items may be fetched, which rules out walking through the list to find
    // the letter or the width.
    EXPECT_LT(fetched.size(), 80U);
}

TEST_F(Menus, AreRecordedAndReplayed)
{
    Menu menu = Fruit();
    menu.funzioniLocali = {{{CodiceTasto::F5, "Cinque"}}};
    consegna.registrazioneMacro = true;
    Show(menu, "key 4 Enter");
    Show(Fruit(ModoMenu::Multipla), "key Down Space Down Space Enter");
    Show(menu, "key Down Shift+F5");
    Show(menu, "key Esc");
    // Answers end with ␁ and hold the choice or the marks; a key other than Enter follows after ␂.
    // So "2␂5" is item 2 left with F5, and "0␂15" is Esc without a choice.
    ASSERT_EQ(consegna.bufferMacro, "4␁ ss  ␁2␂5␁0␂15␁"_it);

    consegna.registrazioneMacro = false;
    // Each menu takes one answer from the front of the buffer, so the menus must be shown in the
    // order in which they were recorded. No script and no speech is involved.
    EXPECT_EQ(Show(menu, "").voce, "Mora");
    EXPECT_EQ(said, "");
    EXPECT_EQ(Show(Fruit(ModoMenu::Multipla), "").marche.Testo(), " ss  ");
    EXPECT_THAT(Show(menu, ""), testing::FieldsAre(Tasto{F5}, 2, testing::_, testing::_, "Mela"));
    EXPECT_EQ(Show(menu, "").tasto, Esc);

    machine.Write("C:\\ZELTO\\DATI\\MACRO.DAT", "3\1\r\n");
    EXPECT_EQ(Show(menu, "key Ctrl+Shift+F3").scelta, 3);
}

TEST_F(Menus, RecordOnlyTheirOwnAnswers)
{
    Menu menu = Fruit();
    menu.funzioniLocali = {{{CodiceTasto::F5, "Cinque"}}};
    consegna.registrazioneMacro = true;
    Show(menu, "key Shift+F2 Enter");
    Show(Fruit(ModoMenu::Multipla), "key Space Alt+s Enter");
    Show(menu, "key Ctrl+F2 Down Enter");
    // Choosing F5 from the Shift+F2 list is stored as if Shift+F5 had been pressed. The keys used
    // inside the lists themselves leave no answers of their own.
    ASSERT_EQ(consegna.bufferMacro, "1␂5␁s    ␁2␁"_it);

    consegna.registrazioneMacro = false;
    EXPECT_EQ(Show(menu, "").tasto, F5);
    EXPECT_EQ(Show(Fruit(ModoMenu::Multipla), "").marche.Testo(), "s    ");
    EXPECT_EQ(Show(menu, "").scelta, 2);

    // Starting and stopping a recording, or playing it, from inside a menu.
    Show(menu, "key Ctrl+Shift+F4 Down Down Enter");
    // The second Ctrl+Shift+F4 stops the recording and saves it; the Esc after it is no longer
    // recorded, so the file holds the single answer 3.
    Show(menu, "key Ctrl+Shift+F4 Esc");
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\MACRO.DAT"), "3\1\r\n");
    EXPECT_EQ(Show(menu, "key Ctrl+Shift+F3").scelta, 3);
}

TEST_F(Menus, AskTheUserWhenARecordedAnswerDoesNotFit)
{
    Menu menu = Fruit();
    menu.marche = MarcheMenu::DaTesto(" a");
    // In turn: marks for a menu with a single choice, an absent item, a number past the five
    // items, nothing, a negative number and blanks.
    for (const char* answer : {"S", "2", "6", "", "-1", "   "}) {
        // The 3 behind the bad answer would fit, but it must be thrown away as well: after one
        // mismatch the rest of the recording no longer matches the questions.
        consegna.bufferMacro = answer + "␁3␁"_it;
        EXPECT_EQ(Show(menu, "key Enter").scelta, 1) << answer;
        EXPECT_EQ(consegna.bufferMacro, "");
    }
}

} // namespace
} // namespace zelto::test
