/*
 * Exercises the converters that turn HTML, Windows and WordStar bytes into the program's own text,
 * together with the helpers for layout and numbers. Most checks are tables or single calls without
 * shared state. The WordStar functions also take an array of positions counted from 1 and rewrite
 * it in place, so that a place in the source still points at the same character in the result.
 */
#include "lib/text/html.h"
#include "lib/text/layout.h"
#include "lib/text/strings.h"
#include "lib/text/windows_charset.h"
#include "lib/text/wordstar.h"

#include <gmock/gmock.h>

namespace zelto {
namespace {

using testing::ElementsAre;

// ConvertiCarattere returns the position of the last byte that it consumed, and the loop's
// increment steps past it. In "&amp;lt;" the first call ends at 5, so "lt;" is then read as plain
// text and nothing is decoded twice.
std::string DecodificaHtml(std::string_view testo)
{
    std::string risultato;
    for (int posizione = 1; posizione <= Lunghezza(testo); ++posizione) {
        const CarattereHtml letto = ConvertiCarattere(testo, posizione);
        risultato += letto.carattere;
        posizione = letto.posizione;
    }
    return platform::ToUtf8(risultato);
}

TEST(Html, EntitiesBecomeCharactersAndABareAmpersandStaysText)
{
    const std::pair<const char*, const char*> casi[] = {
        {"perch&eacute; &EGRAVE; l&#146;ora", "perché è l'ora"},
        {"citt&agrave e pi&ugrave", "città e più"},
        {"a &euro; b &#8364; c", "a * b * c"},
        {"Rossi & figli, R&S, a&", "Rossi & figli, R&S, a&"},
        {"&amp;lt;", "&lt;"},
        {"caff\xE8", "caffè"},
        {"Il\xA0labirinto, A.1.\xA0Il", "Il labirinto, A.1. Il"},
    };
    for (const auto& [html, atteso] : casi)
        EXPECT_EQ(DecodificaHtml(html), atteso);
}

TEST(Html, AnAttributeGivesOnlyItsOwnQuotedValue)
{
    // Only a quoted value counts. A name inside another value (TITLE="NAME=") or at the end of a
    // longer name (SURNAME) does not match, and a quote that never closes gives an empty result.
    const std::pair<const char*, const char*> casi[] = {
        {R"(A NAME="TOP")", "TOP"},
        {R"(A HREF="X.HTM" NAME = "DUE PAROLE")", "DUE PAROLE"},
        {"A\r\nNAME=\"TOP\"", "TOP"},
        {R"(A TITLE="NAME=" NAME="VERO")", "VERO"},
        {R"(A NAME=TOP HREF="X.HTM")", ""},
        {R"(A NAME HREF="X.HTM")", ""},
        {R"(A SURNAME="NO" NAME="APERTO)", ""},
    };
    for (const auto& [tag, atteso] : casi)
        EXPECT_EQ(AttributoTag(tag, "NAME"), atteso) << tag;
}

TEST(WindowsCharset, OneByteBecomesNoneToThree)
{
    std::string dos;
    // Byte A0 yields nothing, while BE yields the three characters "3/4".
    for (const char byte : std::string_view("\xC8 \x93s\xEC\x94\x85\xA0\xBE\x02"))
        dos += ConvertiCarattereAnsi(byte);
    EXPECT_EQ(dos, "E' \"sì\"...3/4␋"_it);
    EXPECT_EQ(ConvertiDosAnsi("␕ più 5° £ç"_it), "\xA7 pi\xF9 5\xB0 \xA3\x87");
}

TEST(Wordstar, DecodingCarriesPositionsAlong)
{
    // Position 15 is the "b", which ends up at 9. Position 10 is the hidden "x" and moves to the
    // next character kept, the line end at 7. Position 99 lies beyond the text and becomes 11, one
    // past the result's end.
    int posizioni[] = {15, 1, 5, 0, 10, 99};
    EXPECT_EQ(DecodificaWordstar("cit\xF4\x9B\x85\x1C\xA0\x1Dxy\x1D\x8D\nb\x1F\x1Dperso", posizioni),
              "città \r\nb-"_it);
    EXPECT_THAT(posizioni, ElementsAre(9, 1, 5, 0, 7, 11));
    EXPECT_EQ(DecodificaWordstar("a\x1B"), "a");
}

TEST(Wordstar, Version2000MayGrow)
{
    // The "z" moves from 11 to 9: the blank and the tag before it shrink, but each line feed grows
    // to two bytes.
    int posizione[] = {11};
    EXPECT_EQ(DecodificaWordstar2000("ab \x7F\x03xx\x7F\n\nz\x7FH\x7F\x7Fq", posizione), "ab\r\n\r\n\r\nz\f");
    EXPECT_EQ(posizione[0], 9);
}

TEST(Wordstar, DotCommandsGoWithTheirLines)
{
    // Position 19 is the "n" of "fine". The two command lines before it take 6 and 5 bytes, which
    // leaves 8.
    int posizione[] = {19};
    EXPECT_EQ(TogliComandiPunto(".LM1\r\na.b\r\n.PA\r\nfine\r\n.OP", posizione), "a.b\r\nfine\r\n");
    EXPECT_EQ(posizione[0], 8);
    EXPECT_EQ(ContaCaratteriAlti("è più"_it, 5), 8);
    EXPECT_EQ(ContaCaratteriAlti("è più"_it, 4), 7);
}

TEST(Layout, LinesEndAtLineEndsAndAtTheMargin)
{
    // The tab carries "b" from column 2 to the next stop, column 9.
    const Punto punto = RigaColonna("uno\r\na\tb", 8, {});
    EXPECT_EQ(std::pair(punto.riga, punto.colonna), std::pair(2, 9));
    // "abcde" overflows the width of 4 and counts twice. The form feed starts a new line only when
    // saltoPagina is set.
    EXPECT_EQ(ContaRighe("abcd\r\nabcde\r\nx\fy", {.larghezza = 4}), 4);
    EXPECT_EQ(ContaRighe("x\fy\n", {.saltoPagina = true}), 2);
    EXPECT_TRUE(FineFrase("Davvero?  \r\n"));
    EXPECT_FALSE(FineFrase("Uno. Due"));
    EXPECT_EQ(InserisciInBuffer("caa", 3, "s"), "casa");
}

TEST(Strings, NumbersAreReadAsFarAsTheyGo)
{
    // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), large values stop at 32767, and
    // text that does not begin with a number gives 0.
    const std::pair<const char*, int> casi[] = {{" 12 ", 12}, {"-3x", -3},      {"2.5", 2},  {"3.5", 4},
                                                {"+7: a", 7}, {"99999", 32767}, {"&H10", 0}, {"inf", 0},
                                                {".6", 1},    {"", 0}};
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(ValoreNumerico(testo), atteso) << testo;
}

} // namespace
} // namespace zelto
