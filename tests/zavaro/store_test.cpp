/*
 * Tests the store beneath the jobs: paragraphs and zones, pending edits, rewrites of the file,
 * index entries and bookmarks. Each test builds a machine and opens its text in this process,
 * which fills the shared state in testi; everything else needs that to have happened. Changes live
 * in this state and in buffers until they are saved, so some checks read memory and others read
 * the files. Messages and keys go through the machine as well.
 */
#include "lib/frame/folders.h"
#include "tests/zavaro/loaded_text.h"
#include "zavaro/jobs/format_zone.h"
#include "zavaro/store/edits.h"
#include "zavaro/store/navigation.h"
#include "zavaro/store/rewrite.h"

#include <gmock/gmock.h>

namespace zelto::zavaro {
namespace {

using test::LoadedText;
using testing::ElementsAre;
using testing::HasSubstr;

// The paragraphs are 13, 12 and 13 bytes long, so they start at 1, 14 and 26 and the text ends at
// 38. The triple blanks give a formatting job something to remove.
const test::Text three{.paragraphs = {"Uno   solo.\r\n", "Due   qui.\r\n", "Tre   fine.\r\n"}};
constexpr int second = 14; // where its paragraphs start
constexpr int third = 26;

bool Replace(int number, std::string_view text)
{
    // Works on a copy of the paragraph that reaches the store only through SalvaCorrente. The
    // number one past the last loads an empty paragraph, so replacing it appends to the text.
    Paragrafo paragraph = *CaricaParagrafo(number);
    TogliTesto(paragraph, 1, Lunghezza(paragraph.testo));
    InserisciTesto(paragraph, 1, text);
    SegnaModificato(paragraph);
    return SalvaCorrente(paragraph);
}

std::vector<int> EntryPositions()
{
    std::vector<int> positions;
    // An index that cannot be read counts as empty, so a failure shows up as missing positions.
    for (const VoceIndice& entry : LeggiVoci(*ApriIndice()).ValueOr({}))
        positions.push_back(entry.posizione);
    return positions;
}

void GiveEntries(LoadedText& machine, std::initializer_list<VoceIndice> entries)
{
    // Alters only the list in memory, so the text must be open already.
    testi.Corrente().fileIndice = "C:\\TESTI\\PROVA.IND";
    testi.Corrente().statoIndiceVoci = StatoIndiceVoci::Presente;
    machine.Write(testi.Corrente().fileIndice, CodificaVoci(entries));
}

TEST(TextStore, FindsParagraphsAndZones)
{
    LoadedText machine(three);
    machine.Open();
    // A position before the text belongs to the first paragraph and one past its end to the last.
    // 13 is still in the first, 14 is the start of the second.
    EXPECT_THAT((std::array{ParagrafoDi(0), ParagrafoDi(second - 1), ParagrafoDi(second), ParagrafoDi(999)}),
                ElementsAre(1, 1, 2, 3));
    EXPECT_EQ(CercaParagrafo(&RecordParagrafo::riga, 2), 2);

    testi.Corrente().posizioneLettura = second + 2;
    EXPECT_EQ(ZonaTesto(Zona::FinoAlCursore), (ParagrafiDellaZona{Zona::FinoAlCursore, 1, 1, 2, 3}));
    EXPECT_EQ(ZonaTesto(Zona::DalCursore), (ParagrafiDellaZona{Zona::DalCursore, 2, 3, 3}));
    // A block that reaches from 1 to the last byte is the whole text, and is reported as such.
    testi.marcheBlocco = {{1, 1}, {1, Lunghezza(three.Bytes())}};
    EXPECT_EQ(ZonaTesto(Zona::Blocco).zona, Zona::Testo);
}

TEST(TextStore, ReusesASlotInPlaceAndRefusesWhatFitsNone)
{
    LoadedText machine(three);
    machine.Open();
    // The first version takes 20 bytes of the edit file. "Corta." with its line end needs 8 and
    // goes into the same place, at 1. The third version needs 29, more than the slot has, so it
    // goes after it, at 21.
    ASSERT_TRUE(Replace(2, "Una prima stesura.\r\n"));
    EXPECT_EQ(CaricaParagrafo(2)->testo, "Una prima stesura.\r\n");

    ASSERT_TRUE(Replace(2, "Corta.\r\n"));
    EXPECT_EQ(LeggiParagrafo(2).posizioneTesto, 1);
    EXPECT_EQ(CaricaParagrafo(2)->testo, "Corta.\r\n");

    ASSERT_TRUE(Replace(2, "Una stesura ancora diversa.\r\n"));
    EXPECT_EQ(LeggiParagrafo(2).posizioneTesto, 21);

    // A text too long for a paragraph is refused before it does harm: the previous version is
    // still there in the final check.
    EXPECT_FALSE(Replace(2, std::string(70'000, 'x')));
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("troppo lungo"));
    // Indexed() and Listed() read files, so the buffered edits and the list have to be written
    // first.
    ASSERT_TRUE(Replace(4, "Coda.\r\n") && ScaricaBlocco(aperto.canaleScrittura) && SalvaTesti());
    EXPECT_EQ(machine.Indexed(), "Uno   solo.\r\nUna stesura ancora diversa.\r\nTre   fine.\r\nCoda.\r\n");
    // Four saved edits of two paragraphs count as 2.
    EXPECT_EQ(machine.Listed().modifichePendenti, 2);
    EXPECT_EQ(machine.Read(test::textPath), three.Bytes());
}

TEST(TextStore, APartialRewriteCarriesEditsMarksAndEntriesAlong)
{
    LoadedText machine(three);
    machine.Open();
    GiveEntries(machine, {{second, 7, "due"}, {second + 6, 8, "qui"}, {third + 6, 9, "fine"}});
    testi.Corrente().posizioneLettura = second + 6;
    // Both bookmarks have the same position, but the second one is in slot 2, another text, and
    // must not move with this one.
    testi.segnalibri[9].segno = {1, third + 6};
    testi.segnalibri[0].segno = {2, third + 6};
    ASSERT_TRUE(Replace(1, "Primo.\r\n"));

    const auto tidy = [](Paragrafo& paragraph) { FormattaParagrafo(paragraph, opzioneFormato::riduciSpazi); };
    // Only paragraph 2 is transformed, but the whole file is written: the pending edit of
    // paragraph 1 goes in and paragraph 3 keeps its blanks.
    ASSERT_TRUE(RiscriviTesto({.primo = 2, .ultimo = 2, .trasforma = tidy}) && SalvaTesti());

    const std::string text = machine.Read(test::textPath);
    EXPECT_EQ(text, "Primo.\r\nDue qui.\r\nTre   fine.\r\n");
    EXPECT_EQ(machine.Indexed(), text);
    // Worked out for "fine": it was at 32, the first paragraph lost 5 bytes and the second 2, so
    // it must now be at 25. The word itself is looked up in the new file, so the check does not
    // depend on that sum.
    const auto at = [&](const char* word) { return static_cast<int>(text.find(word)) + 1; };
    EXPECT_EQ(testi.Corrente().posizioneLettura, at("qui"));
    EXPECT_EQ(testi.segnalibri[9].segno.posizione, at("fine"));
    EXPECT_EQ(testi.segnalibri[0].segno.posizione, third + 6);
    EXPECT_THAT(EntryPositions(), ElementsAre(at("Due"), at("qui"), at("fine")));
    // The rewrite brings the companion file up to date with the working copy and keeps a backup of
    // the entries.
    EXPECT_EQ(machine.Read("C:\\TESTI\\PROVA.IND"), machine.Read("C:\\ZELTO\\TEMP\\INDIC1.TMP"));
    EXPECT_TRUE(machine.Exists("C:\\ZELTO\\TEMP\\INDIZELT.001"));
}

TEST(TextStore, ARewriteWithoutEntriesNeverTakesThoseThatAnEarlierOneLeftBehind)
{
    LoadedText machine(three);
    machine.Open();
    const Lavoro whole{.primo = 1, .ultimo = 3, .trasforma = [](Paragrafo&) {}};
    // Plants a well-formed entry under the name of the rewrite's working file and makes it
    // undeletable. If the rewrite went on, it could adopt this entry for a text that has none, so
    // it has to give up with the text unchanged.
    const std::string stale = FileTemporaneo("INDICE.TMP");
    const VoceIndice altrui{1, 7, "altrui"};
    machine.Write(stale, CodificaVoci({&altrui, 1}));
    ASSERT_TRUE(platform::SetAttributes(stale, {.readOnly = true}));

    EXPECT_FALSE(RiscriviTesto(whole));
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("errore"));
    EXPECT_EQ(testi.Corrente().statoIndiceVoci, StatoIndiceVoci::Nessuno);
    EXPECT_FALSE(machine.Exists("C:\\ZELTO\\TEMP\\INDIC1.TMP"));
    EXPECT_EQ(machine.Read(test::textPath), three.Bytes());

    // Once the file can be removed, the same rewrite succeeds and takes the leftover away with it.
    ASSERT_TRUE(platform::SetAttributes(stale, {}));
    EXPECT_TRUE(RiscriviTesto(whole));
    EXPECT_EQ(testi.Corrente().statoIndiceVoci, StatoIndiceVoci::Nessuno);
    EXPECT_FALSE(machine.Exists(stale));
}

TEST(TextStore, EditsAndFormatsAParagraphBeingTyped)
{
    LoadedText machine({.paragraphs = {"␂aa␂\r\nbb cc\r\n\r\n"_it}, .width = 8, .position = 7});
    machine.Open();
    Paragrafo paragraph = *CaricaParagrafo(1);
    // The marks and the line ends take up positions: the first line has 4 + 2 bytes, the second 5
    // + 2, so the starts are 1, 7 and 14. A line's length leaves out its line end, so the empty
    // third line has 0.
    EXPECT_THAT(RibasaRighe(paragraph), ElementsAre(1, 7, 14));
    EXPECT_THAT((std::array{LunghezzaRiga(paragraph, 2), LunghezzaRiga(paragraph, 3)}), ElementsAre(5, 0));
    EXPECT_EQ(StatoAttributi(paragraph, 3), attributo::grassetto);

    // The second line becomes "bb bb bb cc", 11 columns for a width of 8.
    InserisciTesto(paragraph, 7, "bb bb ");
    EXPECT_EQ(ContaOccorrenze(paragraph, "bb"), 3);
    SegnaModificato(paragraph);
    // With false the line above stays as it is and the text is refilled from the cursor's line on.
    // With true the first line is joined in: "aa bb bb" is exactly 8 columns, as its marks count
    // for none.
    FormattaCorrente(paragraph, false);
    EXPECT_THAT(paragraph.testo, testing::StartsWith("␂aa␂\r\nbb bb bb\r\ncc\r\n"_it));
    FormattaCorrente(paragraph, true);
    EXPECT_THAT(paragraph.testo, testing::StartsWith("␂aa␂ bb bb\r\nbb cc\r\n"_it));
}

TEST(IndexEntries, ChangeInAPrivateCopyAndStaySorted)
{
    LoadedText machine(three);
    machine.Open();
    // Without any entries the search still gives a place, the first, where a new one would go.
    EXPECT_EQ(CercaVoceIndice(*ApriIndice(), 5).record, 1);
    GiveEntries(machine, {{10, 0, "b"}, {30, 0, "d"}});
    const std::string companion = machine.Read("C:\\TESTI\\PROVA.IND");

    ASSERT_TRUE(NuovaVoceIndice({20, 0, "c"}) && NuovaVoceIndice({0, 0, "a"}));
    // The entry asked for at 0 is stored at 1, the first valid position.
    EXPECT_THAT(EntryPositions(), ElementsAre(1, 10, 20, 30));
    EXPECT_TRUE(CercaVoceIndice(*ApriIndice(), 20).trovata);
    // Moves the entries from 18 on by -5, but not below 18: 20 would become 15 and stops at 18, 30
    // becomes 25.
    ASSERT_TRUE(SpostaVociIndice(18, -5, 18));
    EXPECT_THAT(EntryPositions(), ElementsAre(1, 10, 18, 25));

    testi.marcheBlocco = {{1, 17}, {1, 20}};
    // Moves the block of 4 bytes, 17 to 20, to position 5. The entry at 18 was its second byte and
    // becomes 6; the one at 10 is pushed back by 4 to 14; 1 and 25 lie outside and stay.
    ASSERT_TRUE(SpostaVociBlocco(5));
    EXPECT_THAT(EntryPositions(), ElementsAre(1, 6, 14, 25));
    // All these changes went to the working copy; the companion file beside the text is as it was.
    EXPECT_EQ(machine.Read("C:\\TESTI\\PROVA.IND"), companion);

    // From the entry at 14 the first step reaches 25. The second finds nothing more, says so and
    // must not move the cursor, since one step back ends at 14 again.
    testi.Corrente().posizioneLettura = 14;
    EXPECT_TRUE(VoceVicina(Direzione::Avanti));
    EXPECT_FALSE(VoceVicina(Direzione::Avanti));
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("Ultima voce di indice."));
    EXPECT_TRUE(VoceVicina(Direzione::Indietro));
    EXPECT_EQ(testi.Corrente().posizioneLettura, 14);
}

TEST(IndexEntries, AreDefinedOnlyByTheEditorOfATextThatHasSome)
{
    LoadedText machine(three);
    machine.Open();
    EXPECT_FALSE(DefinisciIndice());
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("Indice non definito"));

    GiveEntries(machine, {{second, 0, "due"}});
    // There are entries now, but the program that edits them is not installed. The failed call
    // must leave the cursor where it was.
    testi.Corrente().posizioneLettura = third;
    EXPECT_FALSE(DefinisciIndice());
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("per questa funziòne, non è installàto"));
    EXPECT_EQ(testi.Corrente().posizioneLettura, third);
}

TEST(Bookmarks, AreDeletedAndReachedFromTheirMenu)
{
    LoadedText machine(three);
    machine.Open();
    testi.segnalibri[2] = {{1, second}, "due"};
    testi.segnalibri[5] = {{1, third}, "tre"};
    // Shifts the bookmarks of slot 1 from 26 on by 4: "tre" goes to 30, while "due" at 14 lies
    // before that point and stays.
    SpostaSegnalibri(1, third, 4, third);
    Paragrafo paragraph = *CaricaParagrafo(1);

    // Del removes the first bookmark in the menu, "due", whose slot becomes 0. The selection then
    // rests on "tre", and Enter goes there.
    machine.Script("key Del\nexpect Eliminato\nkey Enter");
    EXPECT_TRUE(VaiSegnalibro(paragraph));
    EXPECT_EQ(testi.segnalibri[2].segno.slot, 0);
    EXPECT_EQ(testi.Corrente().posizioneLettura, third + 4);
}

} // namespace
} // namespace zelto::zavaro
