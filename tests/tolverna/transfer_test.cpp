#include "lib/frame/codes.h"
#include "tests/support/every_write.h"
#include "tests/support/hand_over.h"
#include "tests/tolverna/book_fixture.h"

namespace zelto::tolverna {
namespace {

using namespace codice::tolverna;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const std::string source = other + "RUBRICA.DAT";
const std::string text = "C:\\NOMI.TXT";
const auto completed = HasSubstr("completàta");

TEST_F(Books, ExportThenImportGivesBackEveryEntry)
{
    Store(own, people);
    const auto entries = Entries(own);
    machine.Write(other + "RUBRCAT.PUN", "");
    EXPECT_THAT(Run(esporta, other, "key Enter").Said(), completed);
    EXPECT_EQ(test::ReadHandOver(machine).code, 202);
    EXPECT_EQ(Entries(other), entries);
    EXPECT_EQ(machine.Read(other + "RUBRCAT.DAT"), "Amici␂cari\r\nSport␂del sabato\r\nLavoro␂\r\n"_it);
    EXPECT_FALSE(machine.Exists(other + "RUBRCAT.PUN"));

    const Files exported = FilesOf(other);
    Store(own, {}, "Altro␂\r\nLavoro␂ufficio"_it);
    EXPECT_THAT(Run(importaRubrica, source, "key Enter").Said(), completed);
    EXPECT_EQ(test::ReadHandOver(machine).code, 2);
    EXPECT_EQ(Entries(own), entries);
    EXPECT_EQ(machine.Read(own + "RUBRCAT.DAT"),
              "Altro␂\r\nLavoro␂ufficio\r\nAmici␂cari\r\nSport␂del sabato\r\n"_it);
    EXPECT_EQ(machine.Read(own + "RUBRCAT.PUN"), "␁␀␀␀␉␀␀␀␙␀␀␀%␀␀␀"_it);

    const Files imported = FilesOf(own);
    Run(importaRubrica, source, "key Enter");
    EXPECT_EQ(FilesOf(own), imported);
    EXPECT_EQ(FilesOf(other), exported);
}

TEST_F(Books, ChosenNamesAreThoseHeardInTheReorderedList)
{
    Store(other, people);
    Run(0, source,
        "key Enter Shift+F5\nexpect Sono contenuti: 3\n"
        "key Down Enter Ctrl+n Home PgUp\nexpect Anna Verdi\nkey Ins Enter");
    EXPECT_THAT(Entries(own), ElementsAre("Verdi Anna|551201|via Cassia 9|Sport"));
}

TEST_F(Books, ATextIsImportedWholeOrByChoiceAndSparesABookInTheTemporaryFolder)
{
    Store("C:\\TMP\\", people);
    const Files temporary = FilesOf("C:\\TMP\\");
    machine.Write(text, "ugo rossi 0612345678\nada bo via Po 3\n");

    Run(importaTesto, text, "key Down Enter Esc");
    EXPECT_THAT(Entries(own), IsEmpty());
    Run(importaTesto, text, "key Down Enter Down Enter");
    EXPECT_THAT(Entries(own), ElementsAre("Rossi Ugo|0612345678"));
    Run(0, text, "key Down Enter Enter");
    EXPECT_THAT(Entries(own), ElementsAre("Bo Ada|via Po 3", "Rossi Ugo|0612345678"));
    EXPECT_EQ(FilesOf("C:\\TMP\\"), temporary);
}

TEST_F(Books, AClashIsSettledAsTheUserSays)
{
    const Nominativo present{{"Neri", "Mario", 0x7FFFFFFF, "dott.", 0b001, "600101"}, {"1"}, {}, "prima"};
    Store(other, {{{"Neri", "Mario", 0x80000000, "prof.", 0b010, "610202"}, {"1", "2"}, {"via"}, "poi"},
                  {{"Zeta"}}});

    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"expect più recentemènte\nkey Shift+F5\nexpect Lavoro\nkey Shift+F6\nexpect Amici\nkey Enter",
         {"Neri Mario|prof.|610202|1|2|via|poi|Lavoro", "Zeta"}},
        {"key Esc n Down Enter", {"Neri Mario|dott.|600101|1|prima|Amici", "Zeta"}},
        {"key Up Enter", {"Neri Mario|dott. prof.|600101|1|1|2|via|prima poi|Amici|Lavoro", "Zeta"}},
        {"key Esc s", {"Neri Mario|dott.|600101|1|prima|Amici"}},
        {"key Shift+Esc", {"Neri Mario|dott.|600101|1|prima|Amici"}},
    };
    for (const auto& [script, entries] : cases) {
        Store(own, {present});
        Run(importaRubrica, source, "key Enter\n" + script);
        EXPECT_EQ(Entries(own), entries) << script;
    }
}

TEST_F(Books, AnInterruptedCopySaysThatItKeptOnlyTheEntriesBefore)
{
    const Nominativo present{{"Neri", "Mario"}, {"1"}};
    const std::vector<Nominativo> entries{{{"Bianchi", "Ada"}}, {{"Neri", "Mario"}, {"2"}}, {{"Zeta"}}};
    const auto interrupted = AllOf(HasSubstr("interrótta"), HasSubstr("gli altri no"), Not(completed));

    Store(own, {present});
    Store(other, entries);
    EXPECT_THAT(Run(importaRubrica, source, "key Enter\nexpect Attenzione\nkey Esc s").Said(), interrupted);
    EXPECT_THAT(Entries(own), ElementsAre(StartsWith("Bianchi"), "Neri Mario|1"));

    Store(own, entries);
    Store(other, {present});
    EXPECT_THAT(Run(esporta, other, "key Enter Enter\nexpect Attenzione\nkey Esc s").Said(), interrupted);
    EXPECT_THAT(Entries(other), ElementsAre(StartsWith("Bianchi"), "Neri Mario|1"));
}

TEST_F(Books, ALineInheritsNothingFromAMergeAndAnInterruptionEndsTheText)
{
    Store(own, {{{"Neri", "Mario", 1}, {}, {}, "nota"}});
    machine.Write(text, "mario neri 111111\r\nugo rossi\r\nugo rossi 222222\r\nada zeta\r\n");
    Run(importaTesto, text, "key Enter\nexpect meno recentemènte\nkey Down Enter Esc s");
    EXPECT_THAT(Entries(own), ElementsAre("Neri Mario|111111|nota", "Rossi Ugo"));
}

TEST_F(Books, TheLinesBeforeAnInterruptionCanStillBeChosen)
{
    machine.Write(text, "ugo rossi\r\nugo rossi 222222\r\nada zeta\r\n");
    Run(importaTesto, text, "key Down Enter Esc s + Enter");
    EXPECT_THAT(Entries(own), ElementsAre("Rossi Ugo"));
}

TEST_F(Books, CategoriesMatchLooselyAndStopAtThirtyTwo)
{
    std::string lines = "  AMìCI ␂\r\n"_it;
    for (int i = 2; i <= 40; ++i)
        lines += (i == 33 ? "Sport" : std::to_string(i)) + "␂\r\n"_it;
    Store(own, {}, lines);
    Store(other, {people[0]});
    Run(importaRubrica, source, "key Enter");
    EXPECT_EQ(Nomi(machine.Read(own + "RUBRICA.DAT")).Leggi(1).categorie, 1U);
    EXPECT_EQ(machine.Read(own + "RUBRCAT.DAT"), lines);
}

TEST_F(Books, GivingUpTheChooserSaysAndWritesNothing)
{
    Store(own, people, "");
    const Files before = FilesOf(own);
    for (const int code : {importaRubrica, importaTesto, esporta})
        EXPECT_THAT(Run(code, "", "").Lines("say").size(), code == importaTesto ? 0 : 1);
    EXPECT_EQ(FilesOf(own), before);
}

TEST_F(Books, ADamagedSourceGivesNoEntryThatItCannotRead)
{
    Store(other, people);
    std::string chains = machine.Read(other + "RUBRICA1.DAT");
    machine.Write(other + "RUBRICA1.DAT", chains.replace(7 * 29, 29, Link("0633333333", 8)));
    const Files damaged = FilesOf(other);
    EXPECT_THAT(Run(importaRubrica, source, "key Enter").Said(),
                AllOf(HasSubstr("Neri Mario"), Not(completed)));
    EXPECT_THAT(Entries(own), ElementsAre(StartsWith("Bianchi")));
    EXPECT_EQ(FilesOf(other), damaged);

    const Files before = FilesOf(own);
    machine.Remove(other + "RUBRICA1.DAT");
    EXPECT_THAT(Run(importaRubrica, source, "").Said(), HasSubstr("danneggiàta"));
    EXPECT_FALSE(machine.Exists(other + "RUBRICA1.DAT"));

    machine.Write(source, "corto");
    EXPECT_THAT(Run(importaRubrica, source, "").Said(), HasSubstr("non sono contenùti dati per la rubrìca"));
    EXPECT_THAT(Run(importaRubrica, text, "").Said(), HasSubstr("scèlta percòrso non corrètta"));
    EXPECT_THAT(Run(importaRubrica, "C:\\NO\\RUBRICA.DAT", "").Said(), HasSubstr("Percorso non esistente"));
    EXPECT_EQ(FilesOf(own), before);
}

TEST_F(Books, ADamagedOwnBookStaysUntouchedAndReplacesNoCopy)
{
    Store(other, people, "");
    const Files copy = FilesOf(other);
    machine.Write(text, "ugo rossi 0612345678");

    Store(own, people, "");
    machine.Write(own + "RUBRICA1.DAT", Link("", 2));
    Files before = FilesOf(own);
    EXPECT_THAT(Run(importaTesto, text, "").Said(), HasSubstr("danneggiàta"));
    EXPECT_THAT(Run(esporta, other, "key Down Enter Enter").Said(), HasSubstr("danneggiàta"));
    EXPECT_THAT(Run(esporta, other, "key Down Enter Down Enter Enter").Said(), Not(completed));
    EXPECT_EQ(FilesOf(own), before);
    EXPECT_EQ(FilesOf(other), copy);

    machine.Write(own + "RUBRICA.DAT", before["RUBRICA.DAT"] += 'x');
    EXPECT_THAT(Run(0, "", "").Said(), HasSubstr("danneggiàta"));
    EXPECT_EQ(FilesOf(own), before);
}

TEST_F(Books, ARecordThatServesTwoChainsMakesTheBookDamaged)
{
    // Writing either chain would change the other's data, and emptying one would free records still in use.
    machine.Write(text, "ugo rossi 0612345678");
    for (const auto& [entry, with] : {std::pair{3, 1}, {1, 1}}) {
        Store(own, people, "");
        Nomi names(machine.Read(own + "RUBRICA.DAT"));
        RecordNominativo record = names.Leggi(entry);
        record.catenaNote = names.Leggi(with).catenaIndirizzi;
        names.Scrivi(entry, record);
        machine.Write(own + "RUBRICA.DAT", names.Contenuto());

        const Files before = FilesOf(own);
        EXPECT_THAT(Run(importaTesto, text, "").Said(), HasSubstr("danneggiàta")) << entry;
        EXPECT_EQ(FilesOf(own), before) << entry;
    }
}

TEST_F(Books, TheExportRefusesItsOwnFolderAndAForeignFile)
{
    Store(own, people, "");
    const Files before = FilesOf(own);
    machine.Write("C:\\SCELTA", "E:\\");
    const auto transcript = machine.Run({.program = "TOLVERNA",
                                         .code = esporta,
                                         .argument = own,
                                         .options = {"--drive", "E=" + machine.HostPath(own).string()}});
    EXPECT_THAT(transcript.Said(), HasSubstr("su se stessa"));
    EXPECT_EQ(FilesOf(own), before);

    machine.Write(source, std::string(100, 'x'));
    EXPECT_THAT(Run(esporta, other, "").Said(),
                HasSubstr("non sembra idònea a ricévere i dati di questa rubrìca"));
    EXPECT_THAT(Run(esporta, "C:\\NO", "").Said(), HasSubstr("Percorso non esistente"));
}

TEST_F(Books, AnExportAddsToABookOrReplacesIt)
{
    machine.Write(other + "ALTRO", "");
    Run(esporta, other, "key Enter");
    EXPECT_THAT(Run(esporta, other, "key Down Enter").Said(), HasSubstr("Non ci sono nominatìvi"));
    EXPECT_EQ(FilesOf(other).size(), 1U);

    Store(own, people);
    Store(other, {{{"Zeta"}, {"9"}}});
    Run(esporta, other, "key Down Enter Down Enter Esc");
    Run(esporta, other, "key Enter Down Enter Down Enter");
    EXPECT_THAT(Entries(other), ElementsAre("Neri Mario|0633333333|Lavoro", "Zeta|9"));
    Run(esporta, other, "key Down Enter Down Enter Up Enter");
    EXPECT_THAT(Entries(other), ElementsAre(StartsWith("Verdi")));
}

// Overwriting frees chains that the next entry takes, so new chains under old names would show.
TEST_F(Books, AFaultAtAnyWriteLeavesTheOldBookOrTheNewOne)
{
    const auto tryEveryWrite = [&](const std::string& folder, int code, const std::string& script) {
        const auto run = [&](const std::string& faults) {
            Store(own, people);
            Store(other, {{{"Bianchi", "Zoe", 0xF0000000}}, {{"Costa"}, {"5"}, {"6"}}}, "Uno␂\r\n"_it);
            const auto before = Entries(folder);
            return std::pair(before, Run(code, code == esporta ? other : source, script, faults));
        };
        const auto before = run({}).first;
        const auto after = Entries(folder);
        ASSERT_NE(before, after);

        const auto attempt = [&](const std::string& faults) {
            const test::Transcript transcript = run(faults).second;
            const bool done = testing::Value(transcript.Said(), completed);
            machine.Run({.program = "TOLVERNA", .argument = folder, .script = "key Esc"});
            EXPECT_THAT(Entries(folder), AnyOf(done ? after : before, after));
            return transcript;
        };
        EXPECT_GT(test::AtEveryWrite(attempt, {.path = "$N$"}), 3);
    };
    tryEveryWrite(own, importaRubrica, "key Enter Enter");
    tryEveryWrite(other, esporta, "key Down Enter Enter");
}

TEST(MainMenu, ImportsIntoANewBookAndExportsItThroughTheChooser)
{
    test::Machine machine;
    machine.Write("C:\\NOMI.TXT", "ugo rossi 0612345678\r\n");
    machine.AddDrive('D');
    const auto transcript = machine.Run({.program = "ZELTOMEN", .chain = "", .script = R"(
key Down Enter Down Enter Down Enter
type C:\NOMI.TXT
key Enter Enter
expect Importaziòne completàta
key PgUp Down Down Enter Down Enter
type D:\
key Enter Enter
expect Esportaziòne completàta
key PgUp Down Enter Enter Down Enter
type D:\
key Enter Shift+F5
expect un nominatìvo
expect 5 màrzo 24
key Enter
expect Importaziòne completàta
)"});
    EXPECT_TRUE(transcript.Ok()) << transcript;
    EXPECT_THAT(machine.Read("D:\\RUBRICA.DAT"), StartsWith("Rossi"));
    EXPECT_EQ(machine.Read("D:\\RUBRICA.DAT"), machine.Read("C:\\ZELTO\\RUBRICA\\RUBRICA.DAT"));
}

TEST(MainMenu, AnImportDoesNotUndoOneThatWasRunInTheMiddleOfIt)
{
    test::Machine machine;
    machine.Write("C:\\UNO.TXT", "ugo rossi\r\nugo rossi 222222\r\n");
    machine.Write("C:\\DUE.TXT", "ada bo\r\n");
    const auto transcript = machine.Run({.program = "ZELTOMEN", .chain = "", .script = R"(
key Down Enter Down Enter Down Enter
type C:\UNO.TXT
key Enter Ctrl+F11 Down Enter Down Enter Down Enter
type C:\DUE.TXT
key Enter Enter
expect Importaziòne completàta
key Esc Enter Ctrl+F11
expect Già in uso
key Enter
expect Importaziòne completàta
)"});
    EXPECT_TRUE(transcript.Ok()) << transcript;
    EXPECT_THAT(machine.Read("C:\\ZELTO\\RUBRICA\\RUBRICA.DAT"), AllOf(StartsWith("Bo"), HasSubstr("Rossi")));
}

} // namespace
} // namespace zelto::tolverna
