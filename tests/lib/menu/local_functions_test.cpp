/*
 * Checks that a string holding a key and a label is split into a local function and can be written
 * back, that a pressed key is translated into the key the caller is told, and that a set of
 * functions turns into menu items. The tests share one convention: a function stored under F5 is
 * pressed as Shift+F5 and reported as F5. Each test builds its own functions, so no state passes
 * between them.
 */
#include "lib/menu/local_functions.h"
#include "lib/text/strings.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using enum CodiceTasto;

TEST(LocalFunctions, AreTakenApartOnceAndWrittenBack)
{
    struct Case {
        std::string_view written;
        std::optional<Tasto> key;
        const char* text;
        std::optional<Tasto> itemKey = std::nullopt;
    };
    // What stands before the colon must be readable as a key: "Troppo: lungo" yields neither key
    // nor text. "Copia: la parola␄^C" carries its key in the ␄ field, so the colon stays in the
    // label and the key belongs to the item, not to the function.
    const Case cases[] = {
        {"5: cinque␂la spiega"_it, Tasto{F5}, "Cinque"},
        {"215:  uscita", Tasto{CtrlEsc}, "Uscita"},
        {"^B: blocco", TastoCtrl('B'), "Blocco"},
        {"*B: byte", TastoAlt('B'), "Byte"},
        {"0: riporta", TastoCarattere('0'), "Riporta"},
        {":: due punti", TastoCarattere(':'), "Due punti"},
        {"Copia: la parola␄^C"_it, std::nullopt, "Copia: la parola", TastoCtrl('C')},
        {"Troppo: lungo", std::nullopt, ""},
        {"Niente", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        const FunzioneLocale function(each.written);
        EXPECT_EQ(function.tasto, each.key) << each.written;
        EXPECT_EQ(function.voce.testo, each.text) << each.written;
        EXPECT_EQ(function.voce.tasto, each.itemKey) << each.written;
        // Reading back what Testo wrote must give an equal function, even for the empty result of
        // "Niente".
        EXPECT_EQ(FunzioneLocale(function.Testo()), function) << function.Testo();
    }
    // Writing back normalises the text: label and description gain a capital, and the description
    // a full stop.
    EXPECT_EQ(FunzioneLocale("5: cinque␂la spiega"_it).Testo(), "5: Cinque␂La spiega."_it);
    EXPECT_EQ(FunzioneLocale({F5}, " ordine"), FunzioneLocale("5: ordine"));
}

TEST(LocalFunctions, AreReachedByTheKeyWrittenAndGiveItAsTheCallerExpects)
{
    const FunzioniLocali functions{{{F5, "Cinque"},
                                    {Esc, "Esci"},
                                    {TastoCtrl('B'), "Blocco"},
                                    {TastoCarattere('A'), "Altro"},
                                    FunzioneLocale("Copia␄^C"_it)}};
    // Enter and the digit 5 pass although no function names them, while the letter B does not.
    // Ctrl+C is refused because "Copia␄^C" holds it as an item key and has no function key.
    const std::pair<Tasto, std::optional<Tasto>> cases[] = {
        {{MaiuscF5}, Tasto{F5}},
        {{F5}, std::nullopt},
        {{MaiuscF6}, std::nullopt},
        {{Esc}, Tasto{Esc}},
        {TastoCtrl('B'), TastoCtrl('B')},
        {TastoCarattere('A'), TastoCarattere('A')},
        {TastoCarattere('B'), std::nullopt},
        {TastoCarattere('5'), TastoCarattere('5')},
        {TastoCtrl('C'), std::nullopt},
        {{Invio}, Tasto{Invio}},
        {{MaiuscF2}, std::nullopt},
    };
    for (const auto& [key, reached] : cases)
        EXPECT_EQ(TastoLocale(key, functions), reached) << NomeDelTasto(key);

    // With ogniTasto set nothing need be listed: q keeps its lower case, and Shift+F7 is still
    // reported as F7.
    EXPECT_EQ(TastoLocale(TastoCarattere('q'), {.ogniTasto = true}), TastoCarattere('q'));
    EXPECT_EQ(TastoLocale({MaiuscF7}, {.ogniTasto = true}), Tasto{F7});
}

TEST(LocalFunctions, BecomeItemsChosenByTheKeyThatReachesThem)
{
    const FunzioniLocali functions{{FunzioneLocale("5: Cinque␂spiega"_it),
                                    FunzioneLocale("Lungo: nessuno"),
                                    {MaiuscCanc, "Cancella"},
                                    FunzioneLocale("Copia␄^C"_it)}};
    std::vector<std::tuple<std::string, std::string, std::optional<Tasto>>> items;
    for (const VoceMenu& item : VociDelleFunzioni(functions))
        items.emplace_back(item.testo, item.descrizione, item.tasto);
    // Four functions give three items, since "Lungo: nessuno" has no key to be reached by. F5
    // comes out as Shift+F5, the reverse of what TastoLocale does, but Shift+Del stays as it is.
    EXPECT_THAT(items, testing::ElementsAre(std::tuple("Cinque", "Spiega.", Tasto{MaiuscF5}),
                                            std::tuple("Cancella", "", Tasto{MaiuscCanc}),
                                            std::tuple("Copia", "", TastoCtrl('C'))));
}

} // namespace
} // namespace zelto::test
