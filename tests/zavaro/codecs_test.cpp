/*
 * Checks the conversions between the program's own text and HTML, WordStar and Word. Inside the
 * text, control characters switch bold, underline and italics on and off or enclose a link. Most
 * tests compare exact bytes; the others write a text and read it back.
 */
#include "lib/text/strings.h"
#include "lib/text/wordstar.h"
#include "zavaro/store/html_codec.h"
#include "zavaro/store/word_codec.h"
#include "zavaro/store/wordstar_encoder.h"

#include <gmock/gmock.h>

namespace zelto::zavaro {
namespace {

using namespace std::literals;
using Pair = std::pair<std::string_view, std::string_view>;

TEST(HtmlCodec, ReadsTextAttributesAndLabels)
{
    // Repeated <b> tags give a single pair of marks. A link without words shows its file name,
    // "d/via.htm" as [via], a cell ends with a full stop, and a tag that is never closed is
    // dropped.
    for (const auto& [html, text] : {
             Pair{"<p>citt&agrave;\r\n  \xC8 <!-- <b> -->qui</P>\r\n", "città E' qui\r\n"_it},
             Pair{"<b>a<B>b</b></b><u>c</u><i>d</i>", "␂ab␂␓c␓␙d␙"_it},
             Pair{"<a href=\"x\">qui</a><a name=\"n\">no</a><a href=\"d/via.htm\"></a>", "␃qui␃no␃[via]␃"_it},
             Pair{"<img alt=\"foto\"><frame src=\"a\\menu.htm\">", "[foto]␃[menu]␃"_it},
             Pair{"<td>a<td class=\"x\">b</li>", "a. b\r\n"},
             Pair{"a<b", "a"},
         })
        EXPECT_EQ(LeggiHtml(html).testo, text) << html;

    const ParagrafoHtml read = LeggiHtml("<p align=\"Center\"><a href=\"Uno.htm\">1</a><area href=\"due\">");
    EXPECT_EQ(read.allineamento, Allineamento::Centro);
    EXPECT_THAT(read.collegamenti, testing::ElementsAre("Uno.htm", "due"));
}

TEST(HtmlCodec, WritesWhatReadsBackAsTheSameText)
{
    // A single line break inside running text becomes a blank in the same paragraph, while an
    // empty line becomes a paragraph of its own holding &nbsp;.
    for (const auto& [text, html] : {
             Pair{"␂là␂  <&\">\r\n␓sì␓\r\n"_it,
                  "<P><B>l&agrave;</B> &lt;&amp;&quot;&gt; <U>s&igrave;</U></P>\r\n"},
             Pair{"␃Èüç«␃'"_it, "<P>\xC8\xFC\xE7\xAB'</P>\r\n"},
             Pair{"a\r\n\r\nb\r\n", "<P>a</P>\r\n<P>&nbsp;</P>\r\n<P>b</P>\r\n"},
             Pair{"\r\n", "<P>&nbsp;</P>\r\n"},
         })
        EXPECT_EQ(ScriviHtml(text, Allineamento::Nessuno), html);

    // Italics are passed in as already on, so the mark in the text closes them and no <I> is
    // written.
    EXPECT_EQ(ScriviHtml("a␙"_it, Allineamento::Destra, attributo::corsivo),
              "<P ALIGN=\"RIGHT\">a</I></P>\r\n");
}

TEST(WordstarEncoder, MarksWordEndsAndSoftBreaksAndLosesNoByte)
{
    // The last letter of a word gets the high bit, a (61) becoming E1, and so do added blanks and
    // the CR of a break inside a paragraph. An accented letter is wrapped in marks, since its own
    // high bit would be mistaken for a word end.
    EXPECT_EQ(ScriviWordstar("  a   b\r\nlà c\r\n\r\n"_it), "  \xE1 \xA0\xA0"
                                                            "b\x8D\nl\x9B\x85\x1C c\r\n\r\n");

    // A blank after each byte makes each one a word of its own, the hardest case for the word-end
    // marking.
    std::string all = "\f";
    for (int byte = ' '; byte <= 0xFF; ++byte)
        all += {static_cast<char>(byte), ' '};
    EXPECT_EQ(DecodificaWordstar(ScriviWordstar(all)), all);
    EXPECT_EQ(DecodificaWordstar(AvvolgiByteAlti(all)), all);
}

TEST(WordCodec, DecodesByType)
{
    using enum TipoTesto;
    // The whole span from \x13 to \x15 is dropped, both x and y. A width of -1 leaves lines
    // unwrapped; with 8, a longer word gets a line to itself.
    EXPECT_EQ(LeggiWord("a\x13x\x14y\x15z\x07\xE0\r\r", WordWindows6, -1), "az\r\nà\r\n\r\n"_it);
    EXPECT_EQ(LeggiWord("a\x07\xE0\0resto"sv, WordWindows2, -1), "a\nà\r\n"_it);
    EXPECT_EQ(LeggiWord("\x07\x85", WordDos, -1), "␇à"_it);
    EXPECT_EQ(LeggiWord("uno due tre interminabile sei ott\r\n", Write, 8),
              "uno due\r\ntre\r\ninterminabile\r\nsei ott\r\n");
}

TEST(WordCodec, EveryTargetReadsBackWhatWasWritten)
{
    using enum TipoTesto;
    // The underline marks do not survive the trip; only the characters must.
    for (const TipoTesto type : {WordDos, Write, WordWindows2, WordWindows6})
        EXPECT_EQ(LeggiWord(ScriviWord("␓perché␓ ça «über»"_it, type), type, -1), "perché ça «über»"_it);
}

} // namespace
} // namespace zelto::zavaro
