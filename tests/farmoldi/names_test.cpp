/*
 * Checks the smaller parts that the program's screens are built on: name patterns, path splitting,
 * field checks, folder listings, sorting, progress messages and the batch file that runs an
 * outside command. Pure conversions are called directly. The tests that touch files, speech or
 * keys first prepare the machine and then attach to it, and read back what was said. Tables of
 * cases keep each input beside its expected result, and the typed text is printed when one fails.
 */
#include "farmoldi/after_exit.h"
#include "farmoldi/browser/listing.h"
#include "farmoldi/browser/sorting.h"
#include "farmoldi/disk/drives.h"
#include "farmoldi/long_job.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/scoped_value.h"
#include "tests/farmoldi/fixture.h"

namespace zelto::farmoldi {

TEST(FarmoldiNames, PatternsMatchByColumns)
{
    // A pattern is spread over twelve columns: eight for the name, one for the dot and three for
    // the extension. A star fills the rest of its part with question marks, and a missing
    // extension becomes three blanks.
    EXPECT_EQ(NormalizzaJolly(" lett* "), "LETT????.   ");
    const std::tuple<const char*, const char*, bool> cases[] = {{"LETTERA.TXT", "*.T*", true},
                                                                {"LETTERA  TXT", "l?tt*.txt", true},
                                                                {"LETTERA.DOC", "*.T*", false},
                                                                {"LETTERA.TXT", "LETT*", false},
                                                                {"LETT", "LETT*", true}};
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(ConfrontaJolly(name, NormalizzaJolly(pattern)), matches) << name << ' ' << pattern;
    // Question marks take the letter in the same column of the name: LE from LETTERE, then BIS as
    // written.
    EXPECT_EQ(ApplicaJolly("??BIS", "LETTERE"), "LEBIS");
    EXPECT_EQ(ApplicaJolly("*.OLD", "LETTERE"), "LETTERE.OLD");
}

TEST(FarmoldiNames, SmallConversions)
{
    EXPECT_EQ(Plurale(Genere::Archivi, "dei"), "degli archivi");
    EXPECT_EQ(Singolare(Genere::Archivi, "Il"), "L'archivio");
    // The dot in the folder A.B must not be taken for the start of an extension.
    EXPECT_EQ(CambiaEstensione(R"(C:\A.B\NOME)", "IND"), R"(C:\A.B\NOME.IND)");
    // DOS packs the time as 23 * 2048 + 59 * 32 + 58 / 2 = BF7D and the date as 19 * 512 + 12 * 32
    // + 31 = 279F, the year counting from 1980. Both are stored low byte first, with the time in
    // front.
    EXPECT_EQ(ImpaccaDataOra("31/12/99", "23:59:58"), "\x7D\xBF\x9F\x27");
    EXPECT_EQ(FormatoDischetto('2'), " da 5 pollici e un quarto,");
    EXPECT_EQ(FormatoDischetto('A'), "");
}

TEST_F(Farmoldi, SplitsPathsAgainstTheCurrentFolder)
{
    machine.AddDrive('D');
    Attach();
    ASSERT_TRUE(platform::SetCurrentFolder(R"(C:\DOC)"));
    // A path without a drive is resolved against the start folder if one is given, otherwise
    // against the current folder. A drive without a backslash means the current folder of that
    // drive, so C:A ignores the start folder on D. What follows the last backslash is the name,
    // which may be empty.
    const std::array<const char*, 4> cases[] = {
        {"", "", R"(C:\DOC)", ""},
        {R"(\A.TXT)", "", R"(C:\)", "A.TXT"},
        {R"(c:sub\A)", "", R"(C:\DOC\SUB)", "A"},
        {R"(D:\X\Y\)", "", R"(D:\X\Y)", ""},
        {R"(SUB\A)", R"(D:\X)", R"(D:\X\SUB)", "A"},
        {"C:A", R"(D:\X)", R"(C:\DOC)", "A"},
    };
    for (const auto& [path, start, folder, name] : cases) {
        EXPECT_EQ(DividiSpecifica(path, start).cartella, folder) << path;
        EXPECT_EQ(DividiSpecifica(path, start).nome, name) << path;
    }
}

TEST_F(Farmoldi, ExplainsWhatIsWrongWithAName)
{
    Attach();
    // J in the type admits wildcards, but only in the last part of a path: the folder A* is
    // refused even so.
    const std::array<const char*, 3> cases[] = {
        {"LETTERA.TXT", "F", ""},
        {R"(C:\UNO\DUE)", "D", ""},
        {"A*.?", "FJ", ""},
        {R"(C:\DOC\*.TXT)", "PJ", ""},
        {"A.B.C", "F", "più di un punto"},
        {"LUNGHISSIMO", "F", "otto caratteri"},
        {R"(C:\A.TEXT)", "D", "della cartèlla non può superare i tre"},
        {"", "F", "Immettere il nome"},
        {"A*", "F", "non è ammesso"},
        {"A;B", "FJ", "non è ammesso"},
        {R"(C:\A*\B)", "PJ", "nome di una cartèlla"},
        {R"(C:\UNO:)", "D", "fuori posto"},
    };
    for (const auto& [typed, type, complaint] : cases) {
        std::string value = typed;
        int position = 5;
        const bool valid = *complaint == '\0';
        EXPECT_EQ(ValidaCampo(value, type, position), valid) << typed;
        // A refusal moves the cursor back to 1, while a valid value leaves it at 5. An empty
        // complaint matches whatever was said, so the valid rows are really tested by the result
        // and the position.
        EXPECT_EQ(position, valid ? 5 : 1) << typed;
        EXPECT_THAT(Said(), HasSubstr(complaint)) << typed;
    }

    machine.Script("key n s\n");
    std::string name = "A B TXT";
    EXPECT_TRUE(ControlloNome(name, tipoNome::file));
    EXPECT_EQ(name, "AB.TXT");
}

TEST_F(Farmoldi, FiltersByWholeExtensions)
{
    // ROOM.E must stay among the texts, as its E is only a part of a longer extension such as EXE.
    // The kinds also overlap: GO.BAT is both text and program, DATI.DBF both text and archive,
    // while GO.COM is a program only.
    for (const char* name : {"ROOM.E", "GO.COM", "GO.BAT", "NUDO", "DATI.DBF"})
        machine.Write(R"(C:\F\)" + std::string(name), "x");
    Attach();
    const auto names = [](Genere kind) {
        return ElencoSelezionati(*LeggiCartella(R"(C:\F)", kind), MarcheMenu(5, Marca::Scelta));
    };
    EXPECT_EQ(names(Genere::Testi), R"(C:\F\DATI.DBF;C:\F\GO.BAT;C:\F\NUDO;C:\F\ROOM.E;)");
    EXPECT_EQ(names(Genere::Programmi), R"(C:\F\GO.BAT;C:\F\GO.COM;)");
    EXPECT_EQ(names(Genere::Archivi), R"(C:\F\DATI.DBF;)");
}

TEST_F(Farmoldi, TheListInViewIsFetchedAsNamesInColumnsWithTheirDetails)
{
    machine.Write(R"(C:\F\LETTERA.TXT)", "12345");
    machine.Write(R"(C:\F\NUDO)", "x");
    Attach();
    const Elenco elenco = *LeggiCartella(R"(C:\F)");
    // The view is a span into elenco.file, so elenco has to be declared first and outlive it.
    // Items are then fetched by number, counted from 1.
    const ValoreTemporaneo vista(vociInVista, std::span<const VoceCartella>(elenco.file));

    const VoceMenu lettera = CampiVoce({}, 1, TipoLista::ConDettagli);
    EXPECT_EQ(lettera.testo, "LETTERA  TXT");
    EXPECT_THAT(platform::ToUtf8(DettaglioFile(lettera.descrizione)), testing::StartsWith("≡5≡ ≡byte, "));
    EXPECT_EQ(CampiVoce({}, 2, TipoLista::ConDettagli).testo, "NUDO");
    EXPECT_EQ(CampiVoce({}, 3, TipoLista::ConDettagli), VoceDiTipo({}, TipoLista::ConDettagli))
        << "outside the list an item is empty, without details";
}

TEST_F(Farmoldi, SortsLongListsWithTheirMarksAndStopsAtEsc)
{
    Voci entries;
    // The sizes fall from 1500 to 0 and the division makes neighbours share one: entries 1 and 2
    // both have 1499. Ties must then be settled by name.
    for (int i = 0; i < 3000; ++i)
        entries.push_back(
            {.nome = NomeIncolonnato(std::to_string(10'000 + i)), .dimensione = (3000 - i) / 2});
    const Voci unsorted = entries;
    MarcheMenu marks = MarcheMenu::DaTesto("s");

    Attach("busy 2\nkey Esc\n");
    EXPECT_FALSE(OrdinaLista(Ordinamento::Lunghezza, entries, marks));
    // A sort that is stopped has to leave the entries in their old order, not half sorted.
    EXPECT_TRUE(std::ranges::equal(entries, unsorted, {}, &VoceCartella::nome, &VoceCartella::nome));

    EXPECT_TRUE(OrdinaLista(Ordinamento::Lunghezza, entries, marks));
    EXPECT_TRUE(std::ranges::is_sorted(
        entries, {}, [](const VoceCartella& entry) { return std::pair(entry.dimensione, entry.nome); }));
    // The mark was on the first entry, the only one of size 1500. It has to travel with that entry
    // to its new place at the end.
    EXPECT_EQ(entries.at(marks.Prima(Marca::Scelta) - 1).nome, unsorted.front().nome);
}

TEST_F(Farmoldi, ProgressAnswersKeysAndStopsAtEsc)
{
    // F9 is answered with the percentage and the work goes on; Esc makes the next call return
    // false, which tells the caller to stop.
    Attach("busy 1\nkey F9\nbusy 1\nkey Esc\n");
    const AvanzamentoLettura progress("Copia");
    EXPECT_TRUE(progress.Mostra(40));
    EXPECT_FALSE(progress.Mostra(50));
    EXPECT_THAT(Said(), HasSubstr("40 per cènto"));
}

TEST_F(Farmoldi, TheBatchRunsACommandFromItsFolderAndComesBack)
{
    machine.Write(R"(C:\ZELTO\AUSILI.BAT)", "x");
    // The program name takes twelve columns and the folder follows, so the blanks count. The first
    // line is empty and must be passed over.
    machine.Write(R"(C:\ZELTO\DATI\PERCORSI.DAT)", "  \r\nRUN.COM     D:\\VOCE\r\n");
    Attach();
    EXPECT_EQ(
        LottoDopoZelt(R"( C:\DOC\GO /X )", Ausilio::Run),
        "@ ECHO OFF\r\nCALL C:\\ZELTO\\AUSILI.BAT\r\nC:\r\nCD C:\\DOC\r\nCALL C:\\DOC\\GO /X\r\nPAUSE\r\n"
        "D:\r\nCD \\VOCE\r\nCALL END\r\nC:\r\nCD \\\r\nSET ZELTOPROG=FARMOLDI\r\n");
}

} // namespace zelto::farmoldi
