/*
 * Checks what lies beneath the dialogs: the bytes of records and chains, the search by name, the
 * splitting of text into entries and the naming of archives. Most tests build values in memory and
 * compare them with literal bytes or lists, so they fix the file format, and a change of layout
 * must show up here. The last two use the Books fixture to see what opening and importing leave on
 * disk. Entries, records and places in a list all count from 1, except in Sequenza, which counts
 * from 0.
 */
#include "lib/frame/chain.h"
#include "lib/frame/hand_over.h"
#include "tests/tolverna/book_fixture.h"
#include "tolverna/book/archive.h"
#include "tolverna/transfer/import.h"
#include "tolverna/transfer/text_line.h"

#include <random>

namespace zelto::tolverna {
namespace {

using testing::ElementsAre;

TEST(Records, AnEntryHasItsFieldsAtFixedOffsets)
{
    // Surname at 0, name at 30, stamp at 60, title at 64, categories at 124, date of birth at 128
    // and three chain numbers from 134: 146 bytes. Integers have their low byte first, so
    // 0x84030201 ends in 84h, which is ä in the code page.
    const RecordNominativo record{"Rossi", "Ugo", 0x84030201, "dott.", 0x80000001, "991231", 2, 3, 0x104};
    const std::string bytes = Adatta("Rossi", 30) + Adatta("Ugo", 30) + "␁␂␃ä"_it + Adatta("dott.", 60) +
                              "␁␀␀Ç991231␂␀␀␀␃␀␀␀␄␁␀␀"_it;
    EXPECT_EQ(record.Codifica(), bytes);
    EXPECT_EQ(RecordNominativo::Decodifica(bytes), record);
}

TEST(Records, ALongSingleNameReadsTheSameBothWays)
{
    // A name of more than 30 characters runs on into the name field, and byte 1 in that field's
    // last place says so. The halves are then joined without a space and never swapped.
    const RecordNominativo record{"Associazione nazionale dei cie", Adatta("chi", 29) + "␁"_it};
    EXPECT_EQ(NominativoCompleto(record), "Associazione nazionale dei ciechi");
    EXPECT_EQ(NominativoPerNome(record), "Associazione nazionale dei ciechi");
    EXPECT_EQ(NominativoCompleto({.nome = "Ugo"}), " Ugo");
}

TEST(Chains, AreCutReusedAndFreed)
{
    const std::string a25(25, 'a');
    const std::string b24(24, 'b');
    Catene chains;
    Nominativo entry{.telefoni = {a25, a25 + b24}, .indirizzi = {a25 + "c"}, .noteVoce = a25 + "n"};
    chains.ScriviCatene(entry);
    // Record 1 points to 9, just past the end, as nothing is free. A telephone or address longer
    // than 25 goes on in a record that begins with byte 1 and so has room for 24 more. Notes are
    // one text and need no such mark.
    EXPECT_EQ(chains.Contenuto(), Link("", 9) + Link(a25, 3) + Link(a25, 4) + Link("␁"_it + b24, 0) +
                                      Link(a25, 6) + Link("␁c"_it, 0) + Link(a25, 8) + Link("n", 0));
    EXPECT_EQ(chains.LeggiCatena(entry.record.catenaTelefoni), entry.telefoni);
    EXPECT_EQ(chains.LeggiNote(entry.record.catenaNote), entry.noteVoce);

    // The old record is kept because its chain numbers tell ScriviCatene which records to reuse.
    entry = {entry.record, {"1"}, {}, a25 + a25 + "z"};
    chains.ScriviCatene(entry);
    EXPECT_EQ(entry.record.catenaIndirizzi, 0);
    // The shorter telephones free 3 and 4, and the addresses free 5 and 6. The notes keep 7 and 8
    // and take 3 for their third piece, so 4 is now the first free. A freed record keeps its text
    // and gets the link -1.
    EXPECT_EQ(chains.Contenuto(), Link("", 4) + Link("1", 0) + Link("z", 0) + Link("␁"_it + b24, -1) +
                                      Link(a25, -1) + Link("␁c"_it, -1) + Link(a25, 8) + Link(a25, 3));

    entry.noteVoce.clear();
    chains.ScriviCatene(entry);
    // Free records at the end are cut off, so the file shrinks to two.
    EXPECT_EQ(chains.Contenuto(), Link("", 3) + Link("1", 0));
}

TEST(Chains, AWrongFreePointerOverwritesNothing)
{
    // Below the file, the header itself, a record in use, and two places beyond the end. In each
    // case the link -1 shows that 3 is free: "a" goes there and "b" is added as record 5.
    for (const int pointer : {-7, 0, 1, 2, 6, 1'000'000}) {
        Catene chains(Link("", pointer) + Link("uno", 0) + Link("", -1) + Link("due", 0));
        Nominativo entry{.telefoni = {"a", "b"}};
        chains.ScriviCatene(entry);
        EXPECT_EQ(chains.Contenuto(),
                  Link("", 6) + Link("uno", 0) + Link("a", 5) + Link("due", 0) + Link("b", 0))
            << pointer;
    }
}

TEST(Chains, ThatGoRoundOrLeaveTheFileAreNotRead)
{
    const Catene chains(Link("", 5) + Link("a", 3) + Link("b", 2) + Link("c", 5));
    // In turn: the header, a loop between 2 and 3, a link that leaves the file, and a start past
    // its end.
    for (const int first : {1, 2, 4, 5}) {
        EXPECT_FALSE(chains.LeggiCatena(first)) << first;
        EXPECT_FALSE(chains.LeggiNote(first)) << first;
    }
}

TEST(Chains, ThatHoldAFreeRecordAreNotRead)
{
    // The next entry written would take the records marked free and overwrite the first chain.
    const Catene chains(Link("", 3) + Link("uno", 3) + Link("due", -1) + Link("tre", -5));
    // Record 2 reaches the free record through its link, and 3 is the free record itself.
    for (const int first : {2, 3}) {
        EXPECT_FALSE(chains.LeggiCatena(first)) << first;
        EXPECT_FALSE(chains.LeggiNote(first)) << first;
    }
    // Any other pointer below 0 ends a chain.
    EXPECT_EQ(chains.LeggiCatena(4), std::vector<std::string>{"tre"});
}

TEST(Names, TheSearchFindsTheFirstOfEqualsByEachKindOfKey)
{
    Nomi names;
    // In an empty book the place for a new entry is 1.
    EXPECT_EQ(names.CercaNominativo("rossi").inserimento, 1);
    for (const auto* surname : {"Bo", "ROSSI", "Rossi", "rossi", "Zeta"})
        names.Inserisci(names.Numero() + 1, {surname, "Ugo"});

    // The three spellings of Rossi are equal to the search, at 2, 3 and 4, and it must give the
    // first, whether the key is a padded surname or a full name.
    EXPECT_EQ(names.CercaNominativo(Adatta("RoSSi", 30)).trovato, 2);
    EXPECT_EQ(names.CercaNominativo("Rossi Ugo").trovato, 2);
    // The accented letter sorts after Zeta, not beside E.
    for (const auto& [surname, place] : std::map<std::string, int>{{"A", 1}, {"C", 2}, {"S", 5}, {"È"_it, 6}})
        EXPECT_EQ(names.CercaNominativo(RecordNominativo{surname}.Chiave()).inserimento, place) << surname;
}

TEST(Names, ALongSequenceKeepsItsOrderThroughAnyInsertions)
{
    std::mt19937 random(5);
    Sequenza sequence;
    std::vector<int> plain;
    for (int value = 0; value < 7000; ++value) {
        // Every fifth value goes to the end and the others to a random place. The plain vector
        // gets the same insertions and serves as the model; the fixed seed makes a failure
        // repeatable.
        const int place = value % 5 == 0 ? value : static_cast<int>(random() % (value + 1));
        sequence.Inserisci(place, value);
        plain.insert(plain.begin() + place, value);
    }
    ASSERT_EQ(sequence.Numero(), std::ssize(plain));
    for (int place = 0; place < sequence.Numero(); ++place)
        ASSERT_EQ(sequence[place], plain[place]) << place;
}

TEST(TextLines, BecomeEntries)
{
    // The first word is the name and the next the surname, which takes along a small word such as
    // "de". "via" or a short number after the surname begins the address, so 00187 is no
    // telephone, while 06/123456 is one and keeps the word "casa" before it. A surname is cut at
    // 30 characters.
    const std::pair<std::string, Nominativo> cases[] = {
        {"mario", {{.nome = "Mario"}}},
        {"0612345678", {.telefoni = {"0612345678"}}},
        {"Mario de ROSSI via Roma 12 0612345678", {{"De Rossi", "Mario"}, {"0612345678"}, {"via Roma 12"}}},
        {"Anna e Bianchi", {{"E Bianchi", "Anna"}}},
        {"Luca 12 Verdi", {{"Luca", "12"}, {}, {"Verdi"}}},
        {"Carlo Neri casa 06/123456 00187 Roma", {{"Neri", "Carlo"}, {"casa 06/123456"}, {"00187 Roma"}}},
        {"111111 222222 radio taxi", {{" Radio Taxi"}, {"111111", "222222"}}},
        {"Al " + std::string(40, 'z'), {{"Z" + std::string(29, 'z'), "Al"}}},
    };
    for (const auto& [line, entry] : cases)
        EXPECT_EQ(NominativoDaRiga(line), entry) << line;

    // Runs of spaces shrink to one and blank lines vanish. A line may end in either character or
    // both, and byte 1Ah ends the text, so "f" is lost.
    EXPECT_THAT(RigheDelTesto(" a  b\nc\r\n  \r\nd\re␚f"_it), ElementsAre("a b", "c", "d", "e"));
}

TEST(Lists, GrowShrinkAndSort)
{
    std::vector<std::string> list{"b", "x"};
    // Setting the place just past the end adds an element, and setting an empty text removes one.
    // The sort ignores case.
    ImpostaElemento(list, 3, "C");
    ImpostaElemento(list, 4, "a");
    ImpostaElemento(list, 2, "");
    OrdinaStringhe(list);
    EXPECT_THAT(list, ElementsAre("a", "b", "C"));
}

TEST(Archives, HaveTheirOwnFilesAndArticles)
{
    const auto words = [](std::string_view program, int code) {
        // The names depend on these two globals, so both are set before the calls. For RERIDU the
        // code decides which archive is meant.
        programmaCorrente = program;
        consegna.codiceConsegna = code;
        return platform::ToUtf8(BaseFileCategorie(FileArchivio::Dati) + ' ' +
                                BaseFileCategorie(FileArchivio::Categorie) + ", " +
                                DenominazioneArchivio("Il") + ", " + DenominazioneArchivio("un nuovo"));
    };
    EXPECT_EQ(words("RUBRICA", 103), "RUBRICA RUBRCAT, La rubrìca, una nuova rubrìca");
    EXPECT_EQ(words("RERIDU", 102), "RERIDU SCADCAT, L'agènda scadènze, una nuova agènda scadènze");
    EXPECT_EQ(words("RERIDU", 103), "PROMEMO PROMCAT, Il pro memòria, un nuovo pro memòria");
    EXPECT_EQ(words("RERIDU", 104), "CONTABIL CONTCAT, La contabilità, una nuova contabilità");
}

TEST_F(Books, TheOlderLayoutGetsOneStamp)
{
    const std::string head = Adatta("Rossi", 60);
    // Title, categories and date of birth, then the chain numbers: 142 bytes with the head, 4
    // fewer than now, as the stamp is missing.
    const std::string tail = Adatta("dott.", 70) + std::string(12, '\0');
    machine.Write(own + "RUBRICA.DAT", head + tail + head + tail);
    Open();

    // 5 March of year (24 - 80) & 7Fh, at 10:20:00.
    const std::string entry = head + ScrittoreRecord().Intero<std::uint32_t>(0x90655280).Contenuto() + tail;
    // The date is the high word, 72 << 9 | 3 << 5 | 5 = 9065h, and the time the low one, 10 << 11
    // | 20 << 5 = 5280h. Opening the book is enough to rewrite the file.
    EXPECT_EQ(machine.Read(own + "RUBRICA.DAT"), entry + entry);
}

TEST_F(Books, AWholeTextGivesTheFilesThatItsLinesGiveOneByOne)
{
    std::mt19937 random(3);
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) {
        // Nine surnames in mixed case for 60 lines give many equals, while n0 to n59 keep the
        // entries distinct. The random tail makes address chains of different lengths.
        lines.push_back("n" + std::to_string(i) + ' ' + "AbC"[random() % 3] + "xYz"[random() % 3] + " via 1" +
                        std::string(random() % 60, 'v') + " 06" + std::to_string(10'000 + i) + '\n');
    }

    Rubrica whole = Open();
    Rubrica single = ApriRubrica(other).value();
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        RegistraTesto(single, line);
        // Saving and reopening makes each line start from what is on disk, as a separate import
        // would.
        ASSERT_TRUE(SalvaRubrica(single) && RiapriRubrica(single));
    }
    RegistraTesto(whole, text);
    ASSERT_TRUE(SalvaRubrica(whole));

    // This compares every byte, chain numbers and stamps included, so it also needs both books to
    // get the same stamps.
    EXPECT_EQ(FilesOf(own), FilesOf(other));
    const auto entries = Entries(own);
    EXPECT_EQ(entries.size(), lines.size());
    // Only the name before the first bar is compared, in lower case, as the book's own order
    // ignores case.
    EXPECT_TRUE(
        std::ranges::is_sorted(entries, {}, [](auto entry) { return Minuscole(PrimaDi(entry, '|')); }));
}

} // namespace
} // namespace zelto::tolverna
