/*
 * Checks how Formatta tidies, fills and aligns text according to option flags, width, alignment
 * and indent. Tables of short cases go through Check, which turns "|" into line breaks on both
 * sides; the last test follows positions through a formatting that moves nearly everything.
 */
#include "lib/text/strings.h"
#include "zavaro/store/formatter.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace zelto::zavaro {
namespace {

using namespace opzioneFormato;
using enum Allineamento;

// "|" stands for CR LF.
struct Case {
    std::string_view text;
    Formato format;
    std::string_view expected;
};

std::string Lines(std::string_view text)
{
    std::string lines;
    for (const char byte : text)
        lines += byte == '|' ? aCapo : std::string_view(&byte, 1);
    return lines;
}

void Check(std::initializer_list<Case> cases)
{
    for (const auto& [text, format, expected] : cases)
        EXPECT_EQ(Formatta(Lines(text), format), Lines(expected)) << text;
}

TEST(Formatter, EachOptionDoesItsOwnTidying)
{
    // A hyphen joins two lines only when it ends a word and text follows: "inter-|  rotto" becomes
    // "interrotto", but a hyphen alone, before an empty line or at the end stays. Doubled commas
    // shrink to one while "..." is kept. A width of -1 fills nothing.
    Check({
        {" a  b |c|", {}, " a  b |c|"},
        {"a   b|", {riduciSpazi}, "a b|"},
        {"  a| b|", {togliSpaziIniziali}, "a|b|"},
        {"a  |b |", {togliSpaziFinali}, "a|b|"},
        {"|a|||b|", {togliRigheVuote | unisciRighe}, "a|b|"},
        {"a|||b|", {unSoloACapo | unisciRighe}, "a|b|"},
        {"a .b,, c ...|", {accostaSegni | togliSpaziFinali}, "a. b, c...|"},
        {"inter-|  rotto e -|no-||fine-|", {unisciParole}, "interrotto e -|no-||fine-|"},
        {"uno due|tre||quattro||", {unisciRighe}, "uno due tre||quattro||"},
        {"uno\ndue\n", {unisciRighe}, "uno due|"},
        {"a\fb|\fc|", {togliSaltiPagina}, "a b|c|"},
        {"a|", {.opzioni = aggiungiRigheVuote, .righeVuote = 2}, "a|||"},
        {"uno due|tre|", {completa, 20}, "uno due tre|"},
        {"uno due|tre|", {completa, -1}, "uno due|tre|"},
        {"uno due tre|sei|", {perWord, 8}, "uno due|tre|sei|"},
    });
}

TEST(Formatter, FillsAndAlignsLines)
{
    // "a b c d" takes 7 of 9 columns, so two gaps gain a blank; the last line of a paragraph is
    // never stretched. Bold marks take no width, so "abc de" just fits in 6. A hanging indent as
    // wide as the line is ignored, since it would leave no room for words.
    Check({
        {"a b c d eeeeee f ggg h i|", {completa, 9, Giustificato}, "a  b c  d|eeeeee  f|ggg h i|"},
        {"a b c dddddd|", {completa, 6, Giustificato}, "a b  c|dddddd|"},
        {"un titolo||testo|", {completa, 20, Giustificato}, "un titolo||testo|"},
        {"a lunghissima b|", {completa, 6, Giustificato}, "a|lunghissima|b|"},
        {"abc|", {completa, 8, Destra}, "     abc|"},
        {"abc|", {completa, 8, Centro}, "  abc|"},
        {"␂abc␂ de|"_it, {completa, 6}, "␂abc␂ de|"_it},
        {"aa bb cc dd|", {completa, 7, Sinistra, Rientro::PrimaRiga, 3}, "   aa|bb cc|dd|"},
        {"aa bb cc dd|", {completa, 7, Sinistra, Rientro::Sporgente, 4}, "aa bb|    cc|    dd|"},
        {"aa bb cc|", {completa, 5, Sinistra, Rientro::Sporgente, 5}, "aa bb|cc|"},
        {"\taa|", {0, 9, Sinistra, Rientro::PrimaRiga, 2}, "   aa|"},
    });
}

TEST(Formatter, NeitherMakesNorBreaksADotCommand)
{
    // A dot in the first column makes a command. So ".PA" is not joined to its neighbours, the
    // blank before ".5 litri" survives, and "abc .5" goes past the width of 4 rather than start a
    // line with a dot.
    Check({
        {"uno|.PA|due|", {.opzioni = completa, .larghezza = 20, .comandiPunto = true}, "uno|.PA|due|"},
        {" .5 litri|", {.opzioni = completa, .larghezza = 20, .comandiPunto = true}, " .5 litri|"},
        {"abc .5 d|", {.opzioni = unisciRighe, .larghezza = 4, .comandiPunto = true}, "abc .5|d|"},
    });
}

TEST(Formatter, PositionsStayOnTheirLetters)
{
    // Joined words, moved commas, stretched gaps and an indent all shift the letters. Their
    // positions, counted from 1, are noted beforehand.
    const std::string text = Lines("  ab   c-|  de , fg|hi jk lm||no|");
    std::vector<int> positions;
    std::string letters;
    for (int position = 1; position <= Lunghezza(text); ++position) {
        if (LetteraAscii(CarattereA(text, position))) {
            positions.push_back(position);
            letters += CarattereA(text, position);
        }
    }

    // Formatta rewrites the positions in place to match its result.
    const std::string formatted =
        Formatta(text, {completa, 11, Giustificato, Rientro::PrimaRiga, 2}, positions);
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(CarattereA(formatted, positions[i]), letters[i]);
}

} // namespace
} // namespace zelto::zavaro
