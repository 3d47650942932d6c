/*
 * Checks how print settings are stored, how a page plan is derived from them, and how the
 * paginator turns text into numbered pages. Most tests feed a tiny page through one helper and
 * compare the exact bytes, either for the preview or, with the PCL sequences, for paper. The plan
 * comes first and the paginator only follows it, so a wrong margin shows up in the planning tests.
 */
#include "lib/text/loaded_texts.h"
#include "lib/text/strings.h"
#include "zavaro/print/paginator.h"

#include <gmock/gmock.h>

namespace zelto::zavaro {
namespace {

using testing::HasSubstr;

std::string Pages(const PianoPagina& plan, std::string_view text, bool preview = true,
                  RigheLunghe longLines = RigheLunghe::Tronca)
{
    // The paginator asks the callback how to treat a line that is too long. Concludi has to come
    // before Preleva, since it completes the last page.
    Impaginatore pages(plan, preview, [=] { return longLines; });
    EXPECT_TRUE(pages.Aggiungi(text));
    pages.Concludi();
    return pages.Preleva();
}

PianoPagina SmallPage(Numerazione numbers)
{
    // Relies on the order of the enumerators, with the positions at the foot last. A number at the
    // foot adds a blank line and its own to the 3 lines of text, which makes 5; a number at the
    // top takes one of the 3.
    const bool below = numbers >= Numerazione::BassoDestra;
    return {
        .impostazioni = {.righePagina = 3, .margineDestro = 8, .numerazione = numbers, .paginaIniziale = 7},
        .larghezzaTesto = 8,
        .righeVuote = below ? 1 : 0,
        .righeFoglio = below ? 5 : 3};
}

TEST(PrintSettings, KeepTheirFileFormatAndSurviveDamage)
{
    const ImpostazioniZavaro settings{.copieZavaro = 2,
                                      .tipoCarattere = Carattere::Univers,
                                      .margineSuperiore = 8,
                                      .margineInferiore = 0.6F,
                                      .margineDestro = 70,
                                      .numerazione = Numerazione::AltoCentro,
                                      .paginaIniziale = 12};
    const std::string file = " 2  1  64  6  1  1  7  1  0 \r\n 8  .6  0  70 \r\n 2             12 \r\n";
    EXPECT_EQ(CodificaImpostazioni(settings), file);
    EXPECT_EQ(DecodificaImpostazioni(file), settings);
    // The first line alone is enough: the margins and the numbering then keep their defaults.
    EXPECT_EQ(DecodificaImpostazioni(" 3 1 64 6 1 1 1 1 0\r\n"), ImpostazioniZavaro{.copieZavaro = 3});

    // One bad value discards the whole file, even the valid 3 for the copies. The cases cover
    // missing and unknown values, zero copies, a margin that is no number and a numbering out of
    // range.
    for (const char* damaged :
         {"", "x", " 3 1 64", " 0 1 64 6 1 1 1 1 0", " 3 1 64 5 1 1 1 1 0", " 3 1 64 6 1 9 1 1 0",
          " 3 1 64 6 1 1 1 1 0 0 nan 0 0", " 3 1 64 6 1 1 1 1 0 0 0 0 0 7 1"})
        EXPECT_EQ(DecodificaImpostazioni(damaged), ImpostazioniZavaro{}) << damaged;
}

TEST(PagePlan, StartsAJobWithThePrintersSetUp)
{
    // The left margin 9 plus the text's 60 columns gives the right margin 69.
    EXPECT_EQ(
        pcl::Intestazione(*PianificaPagina({.copieZavaro = 10}, 60)),
        "␛E␛&l10X␛&l0O␛&l1H␛&l26A␛&l1C␛&l8E␛&l6D␛&l64F␛(12U␛(s0P␛(s4099T␛(s0S␛(s0B␛(s10H␛&a9L␛&a69M"_it);

    PianoPagina narrow = *PianificaPagina({.margineDestro = 45}, 45);
    // 70 columns in room for 45 do not fit at the normal pitch, so the header asks for compressed
    // print. A proportional typeface gets its own sequence and starts at column 0.
    narrow.larghezzaTesto = 70;
    EXPECT_THAT(pcl::Intestazione(narrow), HasSubstr("␛&k2S"_it));
    narrow.impostazioni.tipoCarattere = Carattere::CgTimes;
    EXPECT_THAT(pcl::Intestazione(narrow), HasSubstr("␛(s1P␛(s4101T␛(s0S␛(s0B␛&a0L"_it));
}

TEST(PagePlan, KeepsTextAndNumbersOnTheSheet)
{
    // The number goes into the top margin: the 48 asked for become a margin of 8 and four blank
    // lines under the number, so the text does not move down.
    const PianoPagina top =
        *PianificaPagina({.margineSuperiore = 48, .numerazione = Numerazione::AltoDestra}, 60);
    EXPECT_EQ(top.impostazioni.margineSuperiore, 8);
    EXPECT_EQ(top.righeVuote, 4);

    const PianoPagina letter =
        *PianificaPagina({.formatoCarta = Carta::Lettera, .numerazione = Numerazione::BassoCentro}, 60);
    EXPECT_EQ(letter.impostazioni.margineSinistro, 10);
    EXPECT_EQ(letter.impostazioni.righePagina + 1, letter.righeFoglio);

    // No plan comes back when the margins leave no room, in width here and in height below.
    // Callers have to test the result before they use it.
    EXPECT_FALSE(PianificaPagina({.margineSinistro = 78}, maiACapo));
    EXPECT_FALSE(PianificaPagina({.margineSuperiore = 300, .margineInferiore = 15}, 60));
}

TEST(Paginator, NumbersEveryPageAndNoEmptyOne)
{
    // The number takes 1 of 3 lines, so "a" and "b" fill page 7 and "c" moves to page 8. The form
    // feed after "c" then starts page 9. Right alignment puts 7 blanks before the digit, to fill 8
    // columns.
    EXPECT_EQ(Pages(SmallPage(Numerazione::AltoDestra), "a\nb\nc\fd\ne\n"),
              "       7\r\na\r\nb\r\n\f       8\r\nc\f       9\r\nd\r\ne\r\n");
    // Page 8 has only "d", so blank lines push its number down to the fifth line, where it stands
    // on a full page.
    EXPECT_EQ(Pages(SmallPage(Numerazione::BassoSinistra), "a\nb\nc\nd\fe\n"),
              "a\r\nb\r\nc\r\n\r\n7\r\n\fd\r\n\r\n\r\n\r\n8\r\n\fe\r\n\r\n\r\n\r\n9\r\n\f");

    // A break right after a page filled up, as in a text paginated for this very page.
    EXPECT_EQ(Pages(SmallPage(Numerazione::AltoSinistra), "a\nb\n\fd\n"), "7\r\na\r\nb\r\n\f8\r\nd\r\n\f");
    EXPECT_EQ(Pages(SmallPage(Numerazione::BassoSinistra), "a\nb\nc\n\fd\n"),
              "a\r\nb\r\nc\r\n\r\n7\r\n\fd\r\n\r\n\r\n\r\n8\r\n\f");
    // On paper the number of a short page stands on the sheet's last line too, whose line end ejects it.
    EXPECT_THAT(Pages(SmallPage(Numerazione::BassoSinistra), "a\fb", false),
                testing::HasSubstr("a\r\n\r\n\r\n\r\n7\r\n␛&a0L"_it));
}

TEST(Paginator, ReturnsTheCarriageOnceForEachLine)
{
    // A line feed alone gains a carriage return, and CR LF does not get a second one. A lone CR
    // stays without a line feed, because "xx" and "__" are meant to overprint.
    const PianoPagina page = *PianificaPagina({}, 60);
    EXPECT_THAT(Pages(page, "uno\n\ndue\r\nxx\r__\n", false),
                testing::EndsWith("Muno\r\n\r\ndue\r\nxx\r__\r\n\f"));
}

TEST(Paginator, CountsTheIndentOfAWrappedLine)
{
    const PianoPagina page = SmallPage(Numerazione::Nessuna);
    // The indent of 5 counts towards the 8 columns, so only 3 letters fit on each continued line:
    // "abc", then "d".
    EXPECT_EQ(Pages(page, "12345678abcd", true, RigheLunghe::ACapoConRientro),
              "12345678\r\n     abc\r\n     d\f");
    EXPECT_EQ(Pages(page, "12345678abcd", true, RigheLunghe::ACapo), "12345678\r\nabcd\f");
    // The marks take no column, so the line is exactly 8 wide, and the blanks after it do not
    // cause a wrap.
    EXPECT_EQ(Pages(page, "␂12345678␂  \r\n"_it, true, RigheLunghe::ACapo), "12345678  \r\n\f");
    EXPECT_THAT(Pages(page, "␂a␂␓b␓␋\u00A0␁"_it, false), testing::EndsWith("␛(s3Ba␛(s0B␛&d0Db␛&d@␁\f"_it));
}

TEST(Paginator, TurnsAndMirrorsStampedPaper)
{
    const PianoPagina plan =
        PianificaBollo({.modoBollo = ModoBollo::PariCapovolte, .numerazione = Numerazione::AltoSinistra});
    // Bold is still on when page 1 ends. The turned page begins with a printer reset, so the
    // set-up, the margins and bold must all be sent again.
    const std::string job = Pages(plan, "␂a\fb\fc"_it, false);
    // The margins 8 and 60 are mirrored on 80 columns: 80 - 60 = 20 and 80 - 8 = 72. No number is
    // printed on this paper, although the settings ask for one.
    EXPECT_THAT(job,
                HasSubstr("␛&a8L␛&a60M␛(s3Ba\f␛E␛&l2H␛&l2O␛&l1C␛&l48E␛&l19C␛&l25F␛(12U␛(s3B␛&a20L␛&a72M\rb\f"
                          "␛E␛&l2H␛&l0O"_it));
    EXPECT_THAT(job, testing::EndsWith("␛&a8L␛&a60M\rc\f"_it));
}

} // namespace
} // namespace zelto::zavaro
