/*
 * Checks searching, finding sentence bounds and changing case in plain text buffers. Positions
 * count from 1, and a Limiti includes both its ends, so a match can be handed straight to Tratto.
 * The searches take a pattern, option bits, a start, a limit and a direction, and give no value
 * when nothing fits.
 */
#include "lib/libasm/text_search.h"
#include "lib/text/strings.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

using namespace opzioneRicerca;

TEST(TextSearch, OptionsDecideWhatMatches)
{
    struct Case {
        std::string_view text;
        std::string_view pattern;
        int options;
        std::optional<Limiti> found;
    };
    // Without options, case and accents are ignored, and one blank matches a whole run of blanks
    // and line breaks, but not a comma. The option maiuscole makes case count and accenti makes
    // accents count. With salti other words may lie between those sought, and saltiNellaRiga keeps
    // such gaps within one line. That is why the last "uno" case starts at 6 and not at 1.
    const std::vector<Case> cases = {
        {"PERCHÉ no"_it, "perche", 0, Limiti{1, 6}},
        {"PERCHÉ perché"_it, "perche", maiuscole, Limiti{8, 13}},
        {"PERCHÉ"_it, "PERCHE", maiuscole, Limiti{1, 6}},
        {"perché PERCHE"_it, "perche", accenti, Limiti{8, 13}},
        {"a \r\n b", "a b", 0, Limiti{1, 6}},
        {"a  b a b", "a b", spaziEsatti, Limiti{6, 8}},
        {"a,  b", "a b", 0, {}},
        {"a,  b", "a b", ogniSeparatore, Limiti{1, 5}},
        {"ab", "a b", 0, {}},
        {"uno e\r\ndue o tre", "uno due tre", salti, Limiti{1, 16}},
        {"uno e\r\ndue", "uno due", salti | saltiNellaRiga, {}},
        {"uno\r\nuno e due", "uno due", salti | saltiNellaRiga, Limiti{6, 14}},
        {"abc", "", 0, {}},
        {"abc", "cd", 0, {}},
    };
    for (const Case& each : cases) {
        const Ricerca search{
            .modello = each.pattern, .opzioni = each.options, .limite = Lunghezza(each.text)};
        EXPECT_EQ(CercaNelBuffer(each.text, search), each.found) << each.pattern << " in " << each.text;
    }
}

TEST(TextSearch, AMatchStaysBetweenThePositionAndTheLimit)
{
    const auto find = [](int position, int limit, Direzione direction) {
        return CercaNelBuffer("ab ab ab ab", {"ab", 0, position, limit, direction});
    };
    // The pairs lie at 1-2, 4-5, 7-8 and 10-11. The start position itself is excluded: forward
    // from 1 finds 4-5, and backward from 8 passes over 7-8.
    EXPECT_EQ(find(1, 99, Direzione::Avanti), (Limiti{4, 5}));
    // A match must fit whole: 4-5 runs past limit 4, just as below it begins before limit 5.
    EXPECT_EQ(find(1, 4, Direzione::Avanti), std::nullopt);
    EXPECT_EQ(find(9, 1, Direzione::Indietro), (Limiti{7, 8}));
    EXPECT_EQ(find(8, 1, Direzione::Indietro), (Limiti{4, 5}));
    EXPECT_EQ(find(8, 5, Direzione::Indietro), std::nullopt);
}

TEST(TextSearch, ASentenceTakesItsClosingSigns)
{
    const std::string_view text = "Uno. Due, tre?!\r\nQuattro\r\nfine";
    const auto around = [&](int position, Unita unit = Unita::Periodo) {
        const Limiti bounds = LimitiFrase(text, unit, {1, Lunghezza(text)}, position);
        return Tratto(text, bounds.inizio, bounds.fine);
    };
    EXPECT_EQ(around(4), "Uno.");
    EXPECT_EQ(around(11), " Due, tre?!");
    // For a Frase the comma is a boundary as well.
    EXPECT_EQ(around(11, Unita::Frase), " tre?!");
    // Position 17 is the line feed after "?!" and still belongs to the sentence before it,
    // although the sentence found from 18 begins with that same break.
    EXPECT_EQ(around(17), " Due, tre?!");
    EXPECT_EQ(around(18), "\r\nQuattro\r\nfine");
}

TEST(TextSearch, TransformationsKnowItalianAccents)
{
    using enum Trasformazione;
    struct Case {
        Trasformazione mode;
        std::string_view text;
        std::string_view result;
    };
    // In capitals, an accent on a last vowel becomes an apostrophe and one inside a word is
    // dropped, while ç and ü are kept. Going back, COMO' regains its accent, but PO' is a
    // shortened word and keeps the apostrophe. Minuscolo also leaves a capital after a full stop.
    for (const Case& each : std::vector<Case>{
             {Maiuscolo, "perché pàgina è, garçon über rôle"_it, "PERCHE' PAGINA E', GARÇON ÜBER ROLE"_it},
             {Minuscolo, "PERCHE' L'ORA E' LA', GARÇON ø. POI"_it, "perché l'ora è là, garçon ø. Poi"_it},
             {Minuscolo, "PO' UN PO' DI COMO'", "po' un po' di comò"_it},
             {InizialeMaiuscola, " ciao TU. e' vero! (\"si\") NO"_it, " Ciao tu. E' vero! (\"Si\") no"},
             {InizialeMaiuscola, "è UN'ORA"_it, "E' un'ora"},
             {SiglaConPunti, "A.BC 1", "A.B.C. 1."},
             {SenzaPunti, "S.p.A.", "SpA"},
         })
        EXPECT_EQ(TrasformaTestoBuffer(each.text, each.mode), each.result);
}

} // namespace
} // namespace zelto
