/*
 * Checks the list of texts through the bytes it leaves on disk: its records, the index files
 * beside it, the group files and the record of loaded texts. Some tests attach to the machine and
 * call the list code directly, while others start a whole run with a scripted set of keys. Either
 * way the files are written first, since the test compares what a run makes of them. A loaded text
 * refers to its list entry by record number, counted from 1, with 0 for none, so several tests
 * check that this number and the entry still agree.
 */
#include "farmoldi/lists/list.h"
#include "farmoldi/lists/titles.h"
#include "tests/farmoldi/fixture.h"

#include <filesystem>

namespace zelto::farmoldi {

namespace fs = std::filesystem;

const std::string order = R"(C:\ZELTO\DATI\TESTLIST.IND)";
const std::string maintenance = "key m Enter\n";
// The path has 84 characters: 2 for the drive, 8 times 9 for the folders and 10 for the file name.
const std::string longPath =
    R"(C:\CARTELLA\CARTELLA\CARTELLA\CARTELLA\CARTELLA\CARTELLA\CARTELLA\CARTELLA\LUNGO.TXT)";

// Builds the bytes of an index file, where each record number takes two bytes, low byte first. The
// high byte is fixed at zero, so this serves small numbers only: 3 and 1 give 03 00 01 00.
static std::string Index(std::initializer_list<char> numbers)
{
    std::string bytes;
    for (const char number : numbers)
        bytes += {number, '\0'};
    return bytes;
}

TEST_F(Farmoldi, ConvertsOnlyTheOlderLayout)
{
    const std::string whole = CodificaRecord({Listed("Uno", one), Listed("Due", two)});
    // A record takes 183 bytes, and the older layout lacks the last 6. Taking 177 bytes from
    // offsets 0 and 183 therefore gives the same two entries in the older form, which opening must
    // rewrite as the newer one.
    machine.Write(textList, whole.substr(0, 177) + whole.substr(183, 177));
    Attach();
    EXPECT_EQ(ApriLista(textList)->size(), 2U);
    EXPECT_EQ(machine.Read(textList), whole);

    // Four stray bytes make 370, which is a multiple of neither 183 nor 177. The list must be read
    // as two whole records and the tail ignored, not converted.
    machine.Write(textList, whole + "torn");
    EXPECT_EQ(CodificaRecord(*ApriLista(textList)), whole);
}

TEST_F(Farmoldi, OpeningMendsTheIndexesAndFreeSlotsAreReused)
{
    machine.Write(textList,
                  CodificaRecord({Listed("beta", one), {}, Listed("Gamma", two), Listed("Alfa", three)}));
    // Of these numbers only the first 3 is usable: 9 lies past the last record, 2 is an empty
    // slot, the second 3 is a duplicate and 0 is no record. Records 1 and 4 are missing and get
    // appended, which gives 3, 1, 4.
    machine.Write(order, Index({3, 9, 2, 3, 0}));
    Attach();
    Lista list = Lista::ApriListaIndice(Genere::Testi);
    EXPECT_EQ(machine.Read(order), Index({3, 1, 4}));
    // Titles are sorted without regard to case, so beta comes between Alfa and Gamma.
    EXPECT_EQ(machine.Read(R"(C:\ZELTO\DATI\TESTNOMI.IND)"), Index({4, 1, 3}));
    EXPECT_EQ(machine.Read(R"(C:\ZELTO\DATI\TESTFILE.IND)"), Index({3, 4, 1}));
    EXPECT_EQ(list.CercaIndice(Indice::Titoli, "BETA"), 1);

    list.TogliVoce(4);
    // Slot 2 was empty from the start and slot 4 has just been freed; the lower one is taken. In
    // the user's order the new entry still goes last, after 3 and 1.
    EXPECT_EQ(list.ScriviNuovaVoce(Listed("Delta", three)), 2);
    ASSERT_TRUE(list.ChiudiLista());
    EXPECT_THAT(PathsIn(textList), ElementsAre(one, three, two));
    EXPECT_EQ(machine.Read(order), Index({3, 1, 2}));
}

// Records 1, 2 and 4 share a path that sorts after that of record 3. From 1, 2, 3, 4 a pass with
// gap 2 swaps 1 and 3, giving 3, 2, 1, 4, and gap 1 then changes nothing. A stable sort would give
// 3, 1, 2, 4 instead, so replacing the algorithm would change existing index files.
TEST_F(Farmoldi, EqualKeysKeepTheOrderOfTheShellSort)
{
    machine.Write(textList,
                  CodificaRecord({Listed("a", one), Listed("b", one), Listed("c", two), Listed("d", one)}));
    machine.Write(order, Index({4, 3, 2, 1}));
    Attach();
    EXPECT_EQ(Lista::ApriListaIndice(Genere::Testi).CercaIndice(Indice::Percorsi, one), 1);
    EXPECT_EQ(machine.Read(R"(C:\ZELTO\DATI\TESTFILE.IND)"), Index({3, 2, 1, 4}));
}

TEST_F(Farmoldi, AnIndexFileIsNeverADocument)
{
    machine.Write(R"(C:\DOC\UNO.IND)", "x");
    Attach();
    // UNO.IND is already taken by a file, so the name falls back to IN1. A document without an
    // extension simply gets IND added.
    EXPECT_EQ(NomeIndiceLibero(one), "IN1");
    EXPECT_EQ(LeggiRecordLista({.percorso = R"(C:\DOC\NUDO)", .tipo = TipoTesto::Ascii}, 1).fileIndice,
              R"(C:\DOC\NUDO.IND)");
}

TEST_F(Farmoldi, AListedTextIsResumedWhereItWasLeftUnderItsNewName)
{
    WriteLoaded({Loaded(one)});
    Run(testoInLista, one, Typing("Diario"));
    EXPECT_EQ(ReadLoaded().Slot(1).recordLista, 1);
    EXPECT_EQ(ReadLoaded().Slot(1).titoloTesto, "Diario");

    // The loaded text still carries record 1 but now has another path, as after saving under a new
    // name. The entry must take over both path and position while keeping its title. The position,
    // 70,000, does not fit in 16 bits.
    WriteLoaded({Loaded(two, 1, 70'000)});
    Run(dopoTesti, "", "key l Enter Enter\n");
    const TestoCaricato text = ReadLoaded().Slot(1);
    EXPECT_EQ(std::tie(text.nomeFile, text.titoloTesto, text.posizioneLettura),
              std::tuple(two, "Diario", 70'000));

    Run(scegliTesti, "", "key r Enter\n");
    EXPECT_THAT(transcript.Lines("run").back(), testing::StartsWith("MUSSARDI 307"));
}

TEST_F(Farmoldi, TheRecentListIsARingOfThirty)
{
    std::vector<TestoCaricato> texts;
    for (int i = 1; i <= 29; ++i)
        texts.push_back(Loaded(R"(C:\T)" + std::to_string(i)));
    // The repeated path is entered once and the long one not at all, so these add two entries to
    // the 29. The first fills the thirtieth place and the second wraps round to the oldest.
    texts.insert(texts.end(), {Loaded(one), Loaded(one), Loaded(longPath), Loaded(two)});
    WriteLoaded(texts);

    Run(dopoTesti, "", "key t Enter Space Up Space Enter\n");
    // One record precedes the thirty of the ring. At its offset 150 it holds the record number of
    // the newest entry, here 2, which is element 1 when counting from zero.
    EXPECT_EQ(PathsIn(recentList).size(), 31U);
    EXPECT_EQ(PathsIn(recentList)[1], two);
    EXPECT_EQ(machine.Read(recentList).substr(150, 2), Index({2}));
    EXPECT_THAT(LoadedPaths(), ElementsAre(one, two));
}

TEST_F(Farmoldi, AGroupLoadsItsMembersAndNeverTakesTheirPaths)
{
    WriteLoaded({Loaded(one), Loaded(two), Loaded(three)});
    // After the asterisk comes one mark for each loaded text, so "s s" takes the first and third
    // and leaves out the second.
    Run(testoInLista, "*s s", Typing("Coppia"));
    Run(scegliTesti, "", "key l Enter Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(one, three));

    // Both texts now carry the record number of the group. On leaving, their positions may be
    // kept, but the entry's path must stay that of the group file and not become that of a member.
    WriteLoaded({Loaded(one, 1, 2), Loaded(three, 1)});
    // The title differs from the existing Coppia only in case, and is refused for that reason.
    Run(testoInLista, "*ss", Typing("coppia") + "expect è già assegnàto\n" + Typing("Altra"));
    Run(dopoTesti, "", "key l Enter Enter\n");
    EXPECT_EQ(ReadLoaded().Slot(1).posizioneLettura, 2);
    EXPECT_THAT(PathsIn(textList), ElementsAre(groupFile, R"(C:\ZELTO\DATI\~1.GRP)"));

    Run(scegliTesti, "", maintenance + "key Enter\n" + Directly(two) + Typing("Coppia") + "key s Esc Esc\n");
    EXPECT_THAT(PathsIn(groupFile), ElementsAre(one, three, two));
}

TEST_F(Farmoldi, DeletingAGroupDeletesNoDocument)
{
    machine.Write(groupFile, CodificaRecord({Listed("Due", two)}));
    // Guasto is marked as a group but points at an ordinary text. Deleting its entry must leave
    // that file alone, whereas the real group file goes with its entry. Once the last entry is
    // gone, the list and its order file go too.
    machine.Write(textList, CodificaRecord({Listed("Guasto", one, tipoGruppo),
                                            Listed("Gruppo", groupFile, tipoGruppo)}));
    const std::string deleteFirst = "key 2 Enter Enter c Enter\n";
    Run(scegliTesti, "",
        maintenance + deleteFirst + deleteFirst + "expect completamente cancellata\nkey Esc Esc\n");
    EXPECT_TRUE(machine.Exists(one) && machine.Exists(two));
    EXPECT_FALSE(machine.Exists(groupFile) || machine.Exists(textList) || machine.Exists(order));
}

TEST_F(Farmoldi, AStaleRecordNumberOverwritesNothing)
{
    const std::string list = CodificaRecord({{}, Listed("Uno", one), Listed("Due", two)});
    machine.Write(textList, list);
    // Record 1 is an empty slot and record 9 lies past the end of a list of three. Neither may be
    // filled from the loaded text.
    WriteLoaded({Loaded(three, 1), Loaded(three, 9)});
    Run(dopoTesti, "", "key Esc\n");
    EXPECT_EQ(machine.Read(textList), list);

    WriteLoaded({Loaded(one, 2), Loaded(two, 3)});
    const auto written = fs::last_write_time(machine.HostPath(loadedList));
    // This deletes record 2, so the text that refers to it drops to 0. Record 3 keeps its number,
    // because deletion does not renumber the entries that follow.
    Run(scegliTesti, "", maintenance + "key 2 Enter Enter c Enter Esc Esc\n");
    EXPECT_EQ(ReadLoaded().Slot(1).recordLista, 0);
    EXPECT_EQ(ReadLoaded().Slot(2).recordLista, 3);
    // DOS file times count in steps of two seconds, so a time that was kept may differ by less
    // than that.
    EXPECT_LT(std::chrono::abs(written - fs::last_write_time(machine.HostPath(loadedList))),
              std::chrono::seconds(2));
}

TEST_F(Farmoldi, EntriesAreMovedRetitledAndPointedElsewhere)
{
    machine.Write(textList, CodificaRecord({Listed("Uno", one), Listed("Due", two)}));
    const std::string first = "key 2 Enter Enter\n";
    // The first entry is moved down, which makes Due the first. Its title may not become uno, nor
    // its path that of Uno, since the other entry holds both; Zeta and the third path are free.
    Run(scegliTesti, "",
        maintenance + first + "key s Enter Enter\n" + first + "key Enter\n" + Typing("uno") +
            "expect è già assegnàto\n" + Typing("Zeta") + first + "key a Enter\n" + Directly(one) +
            "expect risùlta già presénte\n" + first + "key a Enter\n" + Directly(three) +
            "key Esc Enter\nexpect Zeta\nkey Space Shift+F5 Up\nexpect Uno\nkey Enter\n");
    EXPECT_EQ(machine.Read(order), Index({2, 1}));
    EXPECT_THAT(LoadedPaths(), ElementsAre(three));
}

TEST_F(Farmoldi, TheAutomaticCheckKeepsEntriesOfAbsentDisks)
{
    // Drive A stays but has no disk in it, so nothing can be said about its file and the entry is
    // kept. Drive C can be read, so the missing file there costs its entry.
    fs::remove(machine.AddDrive('A'));
    machine.Write(textList, CodificaRecord({Listed("Fuori", R"(A:\X.TXT)"), Listed("Uno", one),
                                            Listed("Perso", R"(C:\NO\X)")}));
    Run(scegliTesti, "", maintenance + "key c Enter\nexpect cancellata una voce\nkey Esc Esc\n");
    EXPECT_THAT(PathsIn(textList), ElementsAre(R"(A:\X.TXT)", one));
}

TEST_F(Farmoldi, AListThatCannotBeWrittenStaysWholeAndSaysSo)
{
    const std::string list = CodificaRecord({Listed("Uno", one)});
    machine.Write(textList, list);
    WriteLoaded({Loaded(two)});
    EXPECT_THAT(Run(testoInLista, two, Typing("Due"), "full=1,path=VAZOV"),
                HasSubstr("Non è stato possìbile scrìvere"));
    EXPECT_EQ(machine.Read(textList), list);
    // The entry never reached the disk, so the loaded text must not refer to a record.
    EXPECT_EQ(ReadLoaded().Slot(1).recordLista, 0);
}

TEST_F(Farmoldi, ALongPathLoadsButIsNotListed)
{
    machine.Write(longPath, "x");
    // The first 80 characters end in LUNGO, just before the extension. An entry cut there must not
    // be taken for the longer path.
    machine.Write(textList, CodificaRecord({Listed("Tronco", longPath.substr(0, 80))}));
    Run(testiIndicati, longPath, "");
    EXPECT_THAT(LoadedPaths(), ElementsAre(longPath));
    EXPECT_THAT(Run(testoInLista, longPath, ""), HasSubstr("percorso troppo lungo"));
}

TEST_F(Farmoldi, ABeginnerHearsTheProposedTitleWhole)
{
    machine.Configure({.assistance = 1});
    EXPECT_THAT(Run(testoInLista, one, "key Enter Enter\n"),
                HasSubstr("Domànda: Vuoi porre come tìtolo: UNO.TXT?"));
    EXPECT_THAT(PathsIn(textList), ElementsAre(one));
}

TEST_F(Farmoldi, AnAutomaticTextSkipsNamesInUse)
{
    // TXT0 is taken on disk and TXT1 only in the list, where its file does not exist. Both count
    // as in use, so the new text becomes number 2.
    machine.Write(R"(C:\ZELTO\DATI\TXT0.TXT)", "x");
    machine.Write(textList, CodificaRecord({Listed("Vuoto", R"(C:\ZELTO\DATI\TXT1.TXT)")}));
    // A refusal just before must not leave the title field refusing too.
    Run(scegliTesti, "", Directly(R"(\NO)") + "key n n Enter Enter\nexpect Testo 2\nkey Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(R"(C:\ZELTO\DATI\TXT2.TXT)"));
}

TEST_F(Farmoldi, ReturnChosenByAMacroLeavesTheListMaintenance)
{
    // The macro answers the maintenance menu with its fourth item.
    machine.Write(R"(C:\ZELTO\DATI\MACRO.DAT)", "4␁\r\n"_it);
    EXPECT_THAT(Run(scegliTesti, "", maintenance + "key Ctrl+Shift+F3\nkey Esc\n"),
                HasSubstr("Esecuziòne macro Lista testi."));
}

} // namespace zelto::farmoldi
