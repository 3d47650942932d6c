/*
 * Compares numbers written out in Italian with tables of expected words. The cardinal cases cover
 * joined vowels, decimals, rounding and the range limit, the ordinal ones gender, article and
 * stem.
 */
#include "lib/speech/number_words.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(NumberWords, Cardinals)
{
    // 108 keeps both vowels while 180 loses one. Zeros after the comma are said, so 1.05 ends in
    // "zerocinque". Rounding comes before the sign, so -1e-12 is a plain "zero", and 1e12 is
    // already out of range.
    const std::pair<double, std::string_view> cases[] = {
        {0, "zero"},
        {-1, "meno uno"},
        {21, "ventuno"},
        {38, "trentotto"},
        {108, "centootto"},
        {111, "centoundici"},
        {118, "centodiciotto"},
        {180, "centottanta"},
        {888, "ottocentottantotto"},
        {1000, "mille"},
        {21'000, "ventunomila"},
        {1'001'001, "unmilionemilleuno"},
        {2'000'000'010, "duemiliardidieci"},
        {1e9, "unmiliardo"},
        {0.25, "zero virgola venticinque"},
        {1.05, "uno virgola zerocinque"},
        {-0.5, "meno zero virgola cinque"},
        {1.99999999999, "due"},
        {-1e-12, "zero"},
        {1e12, "Numero fuori campo"},
        {-1e300, "Numero fuori campo"},
    };
    for (const auto& [value, words] : cases)
        EXPECT_EQ(NumeroInLettere(value), words) << value;
}

TEST(NumberWords, Ordinals)
{
    using enum FormaOrdinale;
    // The article shortens to l' before a vowel. The cardinal drops its last vowel, as in undici,
    // but 23 and 26 keep theirs.
    const std::tuple<int, FormaOrdinale, std::string_view> cases[] = {
        {1, MaschileConArticolo, "il prìmo"},
        {8, MaschileConArticolo, "l'ottàvo"},
        {3, FemminileConArticolo, "la tèrza"},
        {10, Femminile, "décima"},
        {11, FemminileConArticolo, "l'undicésima"},
        {23, Maschile, "ventitreésimo"},
        {26, Maschile, "ventiseiésimo"},
        {1000, Maschile, "millésimo"},
        {2000, Maschile, "duemillésimo"},
    };
    for (const auto& [number, form, words] : cases)
        EXPECT_EQ(platform::ToUtf8(Ordinale(number, form)), words);
}

} // namespace
} // namespace zelto
