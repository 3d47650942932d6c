/*
 * Tests the indexer, which cuts a file into paragraphs and records where each one starts, with its
 * line, page, notes and attributes. Cut writes a file, makes it the only loaded text, indexes it
 * and returns the pieces between neighbouring records. The text's totals stay in the global testi,
 * so checks that follow a Cut or Check see the last file indexed. The tests go through the file
 * types one after another, then long, random and real input.
 */
#include "lib/frame/start_up.h"
#include "mussardi/index/abbreviations.h"
#include "mussardi/index/anchors.h"
#include "mussardi/index/body_start.h"
#include "mussardi/index/indexer.h"
#include "tests/mussardi/desk.h"

#include <random>

namespace zelto::test {
namespace {

using namespace mussardi;
using enum TipoTesto;
using Pieces = std::vector<std::string>;

// The largest signed 16-bit value. The longer texts below are sized by it, to reach one block or
// go past it.
constexpr int block = 32'767;

class Indexer : public testing::Test {
protected:
    Indexer()
    {
        machine.Attach();
        AvviaProgramma(programma::mussardi);
    }

    // The paragraphs that the index cuts the file into.
    Pieces Cut(TipoTesto type, const std::string& bytes, const std::string& path = letter)
    {
        // Each call starts over with a fresh entry in slot 1, so no totals or reading position
        // survive from the file before.
        machine.Write(path, bytes);
        RidimensionaTesti(1);
        testi.testoCorrente = 1;
        Text() = {.nomeFile = path, .tipoTesto = type};
        EXPECT_TRUE(IndicizzaTesto());

        Pieces pieces;
        for (int number = 1; number <= Text().numeroParagrafi; ++number) {
            const int start = LeggiParagrafo(number).inizio;
            // For the last paragraph, number + 1 is the end record, whose start closes the last
            // piece.
            const int next = LeggiParagrafo(number + 1).inizio;
            // The order of the starts is checked for every file that passes through here, which is
            // what the random test relies on.
            EXPECT_TRUE(start >= 1 && start <= next && next <= Lunghezza(bytes) + 1) << start << ' ' << next;
            pieces.emplace_back(Tratto(bytes, start, next - 1));
        }
        return pieces;
    }

    // The bytes of head and tail belong to the file but must not turn up in any paragraph.
    struct Case {
        TipoTesto type;
        std::string head;
        Pieces paragraphs;
        std::string tail;
        int lines;
    };

    void Check(std::initializer_list<Case> cases)
    {
        for (const auto& [type, head, paragraphs, tail, lines] : cases) {
            std::string bytes = head;
            for (const std::string& paragraph : paragraphs)
                bytes += paragraph;
            EXPECT_EQ(Cut(type, bytes + tail), paragraphs);
            EXPECT_EQ(Text().numeroRighe, lines) << bytes;
        }
    }

    static TestoCaricato& Text() { return testi.Corrente(); }

    Machine machine;
};

TEST_F(Indexer, PlainSentencesEndOnlyAtLineEnds)
{
    // A full stop inside a line does not cut, and an empty line stays with the paragraph before
    // it. "Sig." and "a.C." at a line end are abbreviations, so those three lines remain one
    // paragraph. A line that begins with a dash starts a new one.
    Check({
        {Ascii, "", {"Uno. Due\r\ntre!\r\n\r\n", "Quattro?\"\r\n", "Cinque"}, "", 5},
        {Ascii, "", {"Il Sig.\r\nRossi nel 5 a.C.\r\nscrisse professore.\r\n", "Fine\r\n"}, "", 4},
        {Ascii, "", {"Disse:\n", "- va bene - poi\n", "  - no\n"}, "", 3},
        {Ascii, "", {"Uno.\r", "Due.)\rtre"}, "", 3},
    });
}

TEST_F(Indexer, RecordsCarryLinePageNotesAndAttributes)
{
    Cut(Ascii, "␂Uno␋ lungo.\r\n␌Due␂ (tre␋.\r\nFine\r\n"_it);
    EXPECT_EQ(LeggiParagrafo(2), (RecordParagrafo{16, 3, 2, 1, attributo::grassetto, 16}));
    // This is the end record. It carries the final state: two notes, and the round bracket that
    // was never closed.
    EXPECT_EQ(LeggiParagrafo(4), (RecordParagrafo{35, 5, 2, 2, attributo::traTonde, 35}));
    // Control bytes take no room: "Uno lungo." has ten characters.
    EXPECT_EQ(Text().larghezzaRiga, 10);
    EXPECT_EQ(Text().numeroPagine, 2);

    // More pages and notes than a 16-bit number can hold must stop at its maximum and not wrap
    // round.
    Cut(Ascii, std::string(40'000, '\f') + std::string(40'000, codiceTesto::nota));
    EXPECT_EQ(Text().numeroPagine, 32'767);
    EXPECT_EQ(LeggiParagrafo(Text().numeroParagrafi + 1).contaNote, 32'767);
}

TEST_F(Indexer, WordstarParagraphsEndAtHardReturns)
{
    // A soft return (8D 8A) does not end a paragraph, and the 8A between 9B and 1C is a letter,
    // not a line feed. The byte 1A ends the text, except in the hidden stretch between two 1D
    // bytes.
    Check({
        {Wordstar,
         "",
         {"Un\xEF \x8D\x8A"
          "due\r\n\r\n",
          "perch\x9B\x8A\x1C no\r\n"},
         "\x1A\x1Atre\r\n",
         4},
        {Wordstar,
         "",
         {"a\x1D\r\n\x1A\x1D"
          "b\r\n",
          "c"},
         "",
         2},
        {Wordstar6, std::string(128, 'x'), {"a\r\n", "b"}, "", 2},
        {Wordstar2000,
         "",
         {"uno\x7F\x03\x7F"
          "due\r\n",
          "\x7FH..\x7Ftre"},
         "",
         3},
    });
    // Still about the last case, where the H tag starts the second page.
    EXPECT_EQ(Text().numeroPagine, 2);

    // The margins 5 and 65 are both included, which gives 65 - 5 + 1 = 61 columns. Commands are
    // recognised in capitals and in small letters.
    Cut(Wordstar, ".lm 5\r\n.RM65\r\ntesto\r\naltro\r\n");
    EXPECT_EQ(Text().larghezzaRiga, 61);
}

TEST_F(Indexer, WordTextLiesBetweenHeaderAndTables)
{
    const std::string longLine(100, 'x');
    // In the three Word formats a zero byte ends the text and what follows is left out, while in
    // Write it is part of the paragraph. For WordWindows6 the short run "-corto" is passed over
    // and the text begins with the long line.
    Check({
        {WordDos, Adatta("\x31\xBE", 128), {longLine + "\r\n", "due"}, "␀tabella"_it, 3},
        {Write, "", {"uno\r\n", "a␀b\r\n"_it, "tre"}, "", 3},
        {WordWindows2, Adatta("\xDB\xA5", 384), {"a\ab\r\n", "c"}, "␀"_it, 3},
        {WordWindows6, "\xD0\xCF-corto\1", {longLine + "\r\r", "due\r"}, "␀coda"_it, 4},
    });
}

TEST_F(Indexer, AFileThatBeliesItsTypeGetsAnother)
{
    // Without the header of its type the file is indexed as Ascii. A file that has the header but
    // only a short run of characters becomes NonLeggibile; indexing it still succeeds, with no
    // paragraphs.
    EXPECT_EQ(Cut(WordWindows2, original).size(), 3U);
    EXPECT_EQ(Text().tipoTesto, Ascii);
    EXPECT_EQ(Cut(WordWindows6, "\xD0\xCF" + std::string(64, 'x') + '\1').size(), 0U);
    EXPECT_EQ(Text().tipoTesto, NonLeggibile);
    EXPECT_EQ(Cut(NonLeggibile, original).size(), 0U);
}

TEST_F(Indexer, HtmlParagraphsStartAtBlocksAndAtLooseText)
{
    // The opening tags before the first text are left out, but later paragraphs begin at their own
    // tag. Loose text after a closed block starts a paragraph too, and a tag inside a comment does
    // not.
    Check({
        {Html,
         "<!DOCTYPE html>\n<body> <h1>",
         {"Titolo</h1>", "<p\nclass=x>uno</p>", "&egrave; <!-- <p> --->", "<BR>"},
         "</BODY><p>no",
         4},
        {Html, "", {"<pre>Uno.\n", "Due</pre>", "<li>a > b"}, "", 4},
    });
    // The second paragraph begins inside the still open pre element, the third after its end.
    EXPECT_EQ(LeggiParagrafo(2).attributi, attributo::preformattato);
    EXPECT_EQ(LeggiParagrafo(3).attributi, 0);

    // The line break and the blanks in the title shrink to one blank, and the second title is
    // ignored.
    const std::string head = "<head><title>Citt&agrave;\r\n  alta </title></head><title>no</title><body>";
    Cut(Html, head + "<a name=\"Qui\">x");
    EXPECT_EQ(Text().titoloTesto, "Città alta"_it);
    // Anchor names match whatever their case, and the reading position goes to the start of the
    // anchor's tag.
    VaiAllAncora("qUI");
    EXPECT_EQ(Text().posizioneLettura, Lunghezza(head) + 1);
    // Indexing another text must also drop the anchors of the one before.
    Cut(Html, "x");
    VaiAllAncora("qui");
    EXPECT_EQ(Text().posizioneLettura, 0);
}

TEST_F(Indexer, ABlockWithoutASentenceIsNeverWrappedAndCutUpWhenAnotherFollows)
{
    std::string lines;
    // Lines of five bytes add up to 32,765, just within one block. Three times that is cut into
    // three pieces, as no sentence end offers a better place.
    while (Lunghezza(lines) < block - 5)
        lines += "riga\n";
    EXPECT_EQ(Cut(Ascii, lines).size(), 1U);
    EXPECT_EQ(Text().larghezzaRiga, maiACapo);
    EXPECT_EQ(Cut(Ascii, "Una frase.\nriga\n").size(), 2U);
    EXPECT_EQ(Text().larghezzaRiga, 10);
    EXPECT_EQ(Cut(Ascii, lines + lines + lines).size(), 3U);
    EXPECT_EQ(Text().larghezzaRiga, maiACapo);
}

TEST_F(Indexer, AKeyAsksHowFarItHasGot)
{
    // The text is four blocks long, so a key pressed after the first one is answered with 25 per
    // cent.
    machine.Script("busy 1\nkey Space");
    Cut(Ascii, std::string(4 * block, 'x'));
    EXPECT_THAT(machine.TakeTranscript().Lines("say"), ElementsAre(HasSubstr("25 per cento")));
}

TEST_F(Indexer, SourcesAreKnownByAPieceOfTheirExtension)
{
    // A piece of a known extension is enough ("SY"), but a longer one such as "BASIC" does not
    // match, nor does a name without a dot.
    for (const auto path : {"C:\\A.BAS", "a.c", "C:\\A.SY"})
        EXPECT_TRUE(FileSorgente(path)) << path;
    for (const auto path : {"C:\\A.TXT", "C:\\A.BASIC", "C"})
        EXPECT_FALSE(FileSorgente(path)) << path;
    Cut(Ascii, original, "C:\\A.BAT");
    EXPECT_EQ(Text().larghezzaRiga, maiACapo);
}

TEST_F(Indexer, EveryShippedAbbreviationIsFound)
{
    const std::string file = LeggiAbbreviazioni();
    // Guards the loop below, which would pass without checking anything if the file were empty.
    ASSERT_GT(file.size(), 1000U);
    // Entries are 20 bytes long, and the abbreviation stands at the start of each.
    for (std::size_t at = 0; at < file.size(); at += 20)
        EXPECT_TRUE(CercaAbbreviazione(file.substr(at, lunghezzaAbbreviazione), file)) << file.substr(at, 20);
    EXPECT_FALSE(CercaAbbreviazione("casa ", file));
    EXPECT_FALSE(CercaAbbreviazione("sig  ", ""));
}

TEST_F(Indexer, RandomAndTruncatedFilesGiveAnOrderedIndex)
{
    const Pieces heads{"", "\x31\xBE", "\xDB\xA5", "\xD0\xCF" + std::string(70, 'x'), "<body>"};
    const Pieces words{"\r",  "\n",    "\r\n",   ".",    "␀"_it, "\f", "\x1B", "\x1D", "\x7F",
                       "<p>", "<pre>", "</pre>", "<!--", "-->",  "&",  "<",    ">",    "sig"};
    // The fixed seed gives the same files in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 900; ++round) {
        std::string bytes = heads[random() % heads.size()];
        // Every fiftieth round goes past the block size. Cutting to the exact size below can also
        // split a tag or a line end in the middle.
        const std::size_t size = round % 50 == 0 ? 3 * block : random() % 600;
        while (bytes.size() < size)
            bytes += random() % 2 == 0 ? words[random() % words.size()]
                                       : std::string(1, static_cast<char>(random()));
        Cut(static_cast<TipoTesto>(round % 9 + 1), bytes.substr(0, size));
    }
}

TEST_F(Indexer, RealPagesLoseNoVisibleText)
{
    const std::filesystem::path folder = "/usr/share/debian-reference";
    if (!exists(folder / "index.it.html"))
        GTEST_SKIP() << "debian-reference-it is not installed";

    // Collects the text outside the tags without its blanks, so tags and spacing that the index
    // leaves out make no difference.
    const auto visible = [](std::string_view html) {
        std::string text;
        for (; !html.empty(); html = Dopo(html, '>'))
            std::ranges::remove_copy_if(PrimaDi(html, '<'), std::back_inserter(text), Bianco);
        return text;
    };
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.path().string().ends_with(".it.html"))
            continue;
        std::string page = ReadHostFile(entry.path());
        std::string indexed;
        for (const std::string& paragraph : Cut(Html, page))
            indexed += paragraph;
        // Compared as a truth value, so a failure prints the path and not two whole pages.
        EXPECT_TRUE(visible(indexed) == visible(page.substr(page.find("<body")))) << entry.path();
        EXPECT_GT(Text().numeroParagrafi, 10) << entry.path();
    }
}

} // namespace
} // namespace zelto::test
