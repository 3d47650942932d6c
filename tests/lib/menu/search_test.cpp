/*
 * Checks how a typed letter or number finds an item. The first test calls CercaVoce directly on
 * lists that differ in order, absent items and type; the others type into a running menu. The
 * search starts after the current item and wraps round, and what happens without a match depends
 * on whether the list is sorted.
 */
#include "lib/menu/search.h"
#include "tests/lib/menu/menu_fixture.h"

namespace zelto::test {
namespace {

using Search = MenuFixture;

// Makes one item for each character, of the type used by the character table.
std::vector<VoceMenu> Characters(std::string_view characters)
{
    std::vector<VoceMenu> items;
    for (const char character : characters)
        items.push_back(VoceMenu::DaTesto(std::string(1, character), TipoLista::Caratteri));
    return items;
}

TEST_F(Search, FindsItemsByTheirFirstLetters)
{
    struct Case {
        std::vector<VoceMenu> items;
        bool sorted;
        const char* marks;
        const char* key;
        std::vector<int> stops; // from the first of them on
        TipoLista kind = TipoLista::Semplice;
    };
    const std::vector<VoceMenu> sorted{"Aa", "Ba", "Bb", "Bc", "Da", "Ea"};
    // In a sorted list a missing letter leads to the next greater item: c goes to "Da", item 5, or
    // to 6 when 5 is absent. Past the end it leads to the last usable item, so z stops at 5 when 6
    // is absent. An unsorted list stays where it is. Accents and the leading ≡ are ignored, the
    // character table tells a from A, and numbered text is found by its number or by the word
    // behind it.
    const Case cases[] = {
        {sorted, true, "", "b", {2, 3, 4, 2}},
        {sorted, true, " a", "b", {6, 3, 4, 3}},
        {sorted, true, "", "bc", {1, 4, 4}},
        {sorted, true, "", "c", {1, 5, 5}},
        {sorted, true, "    a", "c", {1, 6}},
        {sorted, true, "     a", "z", {1, 5}},
        {sorted, true, "aaa", "!", {6, 4}},
        {{"Pera", "èrba"_it, "≡Excel"_it, "Elce", "è"_it}, false, "   a", "e", {1, 2, 3, 2}},
        {{"Pera", "Uva"}, false, "", "z", {2, 2}},
        {Characters("aA+"), false, "", "A", {3, 2, 2}, TipoLista::Caratteri},
        {{"1 - Zeta", "2 - Alfa", "3 - Beta"}, true, "", "z", {2, 1}, TipoLista::TestoNumerato},
        {{"1 - Zeta", "2 - Alfa", "3 - Beta"}, true, "", "3", {1, 3}, TipoLista::TestoNumerato},
        // The fields after the text count: its last character is not the last of all, or holds the "-".
        {{"Pera", "Città"_it, "Città␂in Italia"_it}, false, "", "citta", {1, 3, 3}},
        {{"Alfa␂1 - Zeta"_it, "Beta"}, false, "", "z", {2, 1}, TipoLista::TestoNumerato},
    };
    for (const Case& each : cases) {
        const MarcheMenu marks = MarcheMenu::DaTesto(each.marks);
        const ElencoVoci list{each.items, static_cast<int>(each.items.size()), marks, each.sorted, each.kind};
        // Every stop is the starting point for the next search: {2, 3, 4, 2} runs three searches
        // and returns to the first match.
        for (std::size_t i = 1; i < each.stops.size(); ++i)
            EXPECT_EQ(CercaVoce(each.key, list, each.stops[i - 1]), each.stops[i]) << &each - cases;
    }
}

TEST_F(Search, ComposesTheNumberOfAnItem)
{
    const Menu menu{.voci = std::vector<VoceMenu>(250, "Voce"), .scelta = 7};
    // A number takes effect when no further digit could fit: 30 at once, since 300 exceeds 250,
    // but 25 after a wait, since 250 was still possible. 251, 0 and a number broken off by Down
    // leave item 7. Space and F1 do not interrupt the input.
    const std::pair<const char*, int> cases[] = {
        {"key 2 5\nwait 2", 25},
        {"key 2 5 0", 250},
        {"key 3 0", 30},
        {"key 2 5 1", 7},
        {"key 2 Down", 7},
        {"key 0\nwait 2", 7},
        {"key 1 Space F1 2 3", 123},
    };
    for (const auto& [script, choice] : cases)
        EXPECT_EQ(Show(menu, script + std::string("\nkey Enter")).scelta, choice) << script;
    // Refers to the last case, where F1 was pressed after the digit 1.
    EXPECT_THAT(said, HasSubstr("da: 1, a: 250.|Cifre composte finora: 1"));
}

TEST_F(Search, TakesTheMarksKeysInTheCharacterTable)
{
    const Menu menu{.voci = Characters("a+ "), .modo = ModoMenu::Multipla, .tipo = TipoLista::Caratteri};
    // The keypad plus finds the character "+" here; as the select-all key it would have given
    // "sss".
    EXPECT_EQ(Show(menu, "key KpPlus Enter").marche.Testo(), " s ");
}

} // namespace
} // namespace zelto::test
