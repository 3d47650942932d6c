/*
 * Supplies sample documents, loads one as the current text and checks the index made from it.
 * LoadText writes the bytes to the machine, settles their type and has them indexed;
 * RequireSoundIndex then reads that index back. The two share no argument but meet in the globals
 * testi and aperto, so a text must be loaded and open before the check. TextSeeds lays out the
 * samples in the order in which LoadText draws.
 */
#include "tests/fuzz/texts.h"

#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "mussardi/index/indexer.h"

namespace zelto::fuzz {

std::map<TipoTesto, std::string> SampleTexts()
{
    using enum TipoTesto;
    const std::string word = "Perch\xE8 no\x13il\x14qui\x15, disse il dott. Neri.\r\fUna\x07riga\r\nFine\r";
    const std::string wordstar =
        ".RM 40\r\nUn\xEF du\xE5 \x8D\n\x02tr\x1B\x85\x1C\x02 \x1F\xA0qui.\r\n\r\nFine\x1A";
    // The leading bytes and their filling put the text at a fixed distance from the start: 128
    // bytes for Wordstar6 and WordDos, 384 for WordWindows2 and 74 for WordWindows6.
    return {
        {Ascii, "Il sig. Rossi (di Roma) co-\r\nmincia.\r\n\r\n  Poi ␂va␂\tvia.␋nota␋\r\n\f---\r\nFine"_it},
        {Wordstar, wordstar},
        {Wordstar6, "\x1D\x7D" + std::string(126, ' ') + wordstar},
        {Wordstar2000, "  \x7F WS2000\xFF\x7F\x60\x7FUno due\x7F\x61\x7F\r\ntre.\r\n\r\n\x7F\x01\x7Fqui"},
        {WordDos, "\x31\xBE" + std::string(126, ' ') + word},
        {WordWindows2, "\xDB\xA5" + std::string(382, ' ') + word},
        {WordWindows6, "\xD0\xCF\x01\x01" + std::string(70, 'b') + word},
        {Html, "<HTML><HEAD><TITLE>Citt&agrave;</TITLE></HEAD><BODY><H1 ALIGN=\"center\">Uno</H1>"
               "<P>Il <B>due</B> &#232; <A HREF=\"x.htm#q\">l&agrave;</A>.<BR><A NAME=\"q\"><!-- no -->"
               "<PRE> a\r\n b</PRE><UL><LI><IMG ALT=\"foto\"></UL><TD>a</TD></BODY></HTML>"},
    };
}

bool LoadText(test::Machine& machine, Input& input)
{
    // The draws follow the order of the members: type, reading position, width. The numbers 0, 5
    // and 21 in TextSeeds are for these three.
    TestoCaricato testo{.nomeFile = "C:\\TESTI\\PROVA.TXT",
                        .tipoTesto = input.Choice(TipoTesto::Sconosciuto, TipoTesto::Html),
                        .posizioneLettura = input.Number(0, 255),
                        .larghezzaRiga = input.Number(maiACapo, 254)};
    machine.Write(testo.nomeFile, input.Rest());
    // Recognition reads the file by name, so it has to be written first.
    if (testo.tipoTesto == TipoTesto::Sconosciuto)
        testo.tipoTesto = RiconosciTipoFile(testo.nomeFile);

    // The current text is numbered from 1, so the list must be empty on entry for 1 to mean this
    // slot.
    testi.slot.push_back(testo);
    testi.testoCorrente = 1;
    // Indexing must succeed even for a type that can't be indexed; only the return value tells the
    // caller to stop there.
    Require(mussardi::IndicizzaTesto());
    return mussardi::Indicizzabile(testi.Corrente().tipoTesto);
}

Seeds TextSeeds(std::initializer_list<int> choices)
{
    Seeds seeds;
    // The caller's choices go first, because a target draws them before it calls LoadText.
    for (const auto& [type, text] : SampleTexts())
        seeds.push_back(Seed(choices, {}) + Seed({0, 5, 21}, {text}));
    return seeds;
}

void RequireSoundIndex()
{
    const int paragraphs = testi.Corrente().numeroParagrafi;
    for (int number = 1; number <= paragraphs; ++number) {
        const RecordParagrafo record = LeggiParagrafo(number);
        // For the last paragraph this is the closing record, so its end is checked as well. With
        // no paragraphs nothing is read.
        const RecordParagrafo next = LeggiParagrafo(number + 1);
        // In an index just built or rewritten the two positions are still equal.
        Require(record.inizio >= 1 && record.posizioneTesto == record.inizio);
        Require(next.inizio >= record.inizio && next.riga >= record.riga && next.pagina >= record.pagina);
        Require(next.inizio <= aperto.canaleTesto.Size() + 1);
    }
}

} // namespace zelto::fuzz
