/*
 * Exercises the helpers that copy, move, delete, shift and describe files, on two drives of a test
 * machine. A check usually covers both the returned status and the bytes left on disk, since a
 * failed operation must leave source and destination as they were. Each test calls Start itself,
 * because the faults to simulate have to be known when the machine is attached.
 */
#include "lib/files/file_helpers.h"
#include "lib/files/file_type.h"
#include "lib/frame/start_up.h"
#include "lib/text/strings.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Files : public testing::Test {
protected:
    void Start(const std::string& faults = {})
    {
        machine.AddDrive('A');
        // Each digit equals its own offset, so a shifted or copied range can be read straight from
        // the result.
        machine.Write("C:\\UNO.TXT", "0123456789");
        machine.Write("A:\\DUE.TXT", "vecchio");
        machine.Attach({.faults = faults});
        AvviaProgramma("PROVA");
    }

    // The result is dereferenced without a check, so the path must name a file that can be opened
    // for update.
    static File Open(std::string_view path) { return std::move(*ApriFileDos(path, OpenMode::Update)); }

    Machine machine;
};

TEST_F(Files, CopiesReplacingAppendingOrOnlyWhenNew)
{
    Start();
    // DOS keeps seconds in steps of two, so an even number survives being stored and read back.
    const platform::FileStamp stamp = platform::ToStamp({1999, 12, 31, 23, 59, 58});
    // At 200,000 bytes the file is larger than a 16-bit size can express.
    const std::string large(200'000, 'x');
    machine.Write("C:\\GRANDE.TXT", large);
    ASSERT_TRUE(Open("C:\\GRANDE.TXT").SetStamp(stamp));

    EXPECT_EQ(CopiaFile("C:\\UNO.TXT", "A:\\DUE.TXT", Destinazione::Nuova), EsitoFile::GiaPresente);
    // The range is a position counted from 1 and a length: position 3 holds the digit 2, so "23"
    // is appended.
    EXPECT_EQ(CopiaFile("C:\\UNO.TXT", "A:\\DUE.TXT", Destinazione::Accoda, {3, 2}), EsitoFile::Fatto);
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "vecchio23");
    EXPECT_EQ(CopiaFile("C:\\GRANDE.TXT", "A:\\DUE.TXT"), EsitoFile::Fatto);
    // A plain truth test keeps a failure from printing both long strings.
    EXPECT_TRUE(machine.Read("A:\\DUE.TXT") == large);
    EXPECT_EQ(DataOraFile("A:\\DUE.TXT")->dataOra, stamp);
}

TEST_F(Files, ACopyThatCannotBeMadeLeavesTheDestinationAlone)
{
    Start();
    EXPECT_EQ(CopiaFile("C:\\MANCA.TXT", "A:\\DUE.TXT"), EsitoFile::ErroreSorgente);
    // Both spellings name the same file. Copying it onto itself has to be refused before the
    // destination is emptied.
    EXPECT_EQ(CopiaFile("a:due.txt", "A:\\DUE.TXT"), EsitoFile::ErroreDestinazione);
    // From position 5 only six bytes are left, not 20. The shortage must be noticed before
    // anything is written, in either mode.
    for (const auto modo : {Destinazione::Sostituisci, Destinazione::Accoda})
        EXPECT_EQ(CopiaFile("C:\\UNO.TXT", "A:\\DUE.TXT", modo, {5, 20}), EsitoFile::ErroreSorgente);
    ASSERT_TRUE(platform::SetAttributes("A:\\DUE.TXT", {.readOnly = true}));
    EXPECT_EQ(CopiaFile("C:\\UNO.TXT", "A:\\DUE.TXT"), EsitoFile::AccessoNegato);
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "vecchio");
}

TEST_F(Files, AWriteProtectedDiskHasAStatusOfItsOwn)
{
    Start();
    using std::filesystem::perms;
    // Taking the write permission from the host folder plays the part of the protected disk. This
    // has no effect for root, whom permissions do not hold back.
    std::filesystem::permissions(machine.HostPath("A:\\"), perms::owner_read | perms::owner_exec);
    for (const auto modo : {Destinazione::Sostituisci, Destinazione::Accoda})
        EXPECT_EQ(CopiaFile("C:\\UNO.TXT", "A:\\DUE.TXT", modo), EsitoFile::DiscoProtetto);
    // The permissions go back before the contents are compared, so that the drive is usable again
    // whatever the result.
    std::filesystem::permissions(machine.HostPath("A:\\"), perms::owner_all);
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "vecchio");
}

TEST_F(Files, AFullDiskIsToldAndLosesNothing)
{
    // The fault applies to files whose path contains DUE and makes the disk count as full when
    // they are written.
    Start("full=1,path=DUE");
    EXPECT_FALSE(SpostaFile("C:\\UNO.TXT", "A:\\DUE.TXT"));
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("Il disco: A è completaménte pieno."));
    File file = Open("A:\\DUE.TXT");
    // Moving the bytes up by three would lengthen the file. As there is no room for that, the
    // shift must fail with the old contents whole.
    EXPECT_FALSE(traslafile(file, 1, 3));
    EXPECT_EQ(machine.Read("C:\\UNO.TXT"), "0123456789");
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "vecchio");
}

TEST_F(Files, MovesAndDeletes)
{
    Start();
    EXPECT_TRUE(SpostaFile("C:\\UNO.TXT", "A:\\TRE.TXT"));
    EXPECT_FALSE(machine.Exists("C:\\UNO.TXT"));
    // A move refuses a destination that exists; replacing one takes SostituisciFile.
    EXPECT_FALSE(SpostaFile("A:\\TRE.TXT", "A:\\DUE.TXT"));
    EXPECT_TRUE(SostituisciFile("A:\\TRE.TXT", "A:\\DUE.TXT"));
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "0123456789");

    machine.Write("C:\\X.BAK", "radice");
    machine.Write("C:\\DOC\\X.BAK", "cartella");
    ASSERT_TRUE(platform::SetCurrentFolder("C:\\DOC"));
    // A pattern without a folder applies to the current one, so the file of the same name in the
    // root must survive.
    CancellaFileModello("*.BAK");
    EXPECT_TRUE(machine.Exists("C:\\X.BAK"));
    EXPECT_FALSE(machine.Exists("C:\\DOC\\X.BAK"));
}

TEST_F(Files, ShiftsRangesAndRecords)
{
    Start();
    // The file is written afresh for each shift, so no case depends on the one before.
    const auto after = [&](const auto& shift) {
        machine.Write("C:\\UNO.TXT", "0123456789");
        File file = Open("C:\\UNO.TXT");
        EXPECT_TRUE(shift(file));
        return machine.Read("C:\\UNO.TXT");
    };
    // Position 5 is the digit 4: "456789" moves three places on, the gap keeps its old bytes and
    // the file grows to 13.
    EXPECT_EQ(after([](File& file) { return traslafile(file, 5, 3); }), "0123456456789");
    // Five places back from position 2 would lie before the start of the file. The bytes that
    // would land there are dropped, "56789" arrives at the front, and the file is not shortened.
    EXPECT_EQ(after([](File& file) { return traslafile(file, 2, -5); }), "5678956789");
    // Records 2 and 3, of two bytes each, are "2345"; one record back they cover "0123".
    EXPECT_EQ(after([](File& file) { return TraslaRecord(file, {2, 3, 2}, -1); }), "2345456789");
    // Record 6 would start right at the end of the ten bytes, so there is nothing to move, and
    // that is a success.
    EXPECT_EQ(after([](File& file) { return TraslaRecord(file, {6, finoAllaFine, 2}, 1); }), "0123456789");
    // Positions count from 1, and only CR LF ends a line: A is at 1, the empty line at 4 and B at
    // 6, while C after a bare line feed starts none.
    EXPECT_THAT(cercarighe1("A\r\n\r\nB\nC\r\n", 1), ElementsAre(1, 4, 6));
}

TEST_F(Files, EndsAPageOnlyOnce)
{
    Start();
    EXPECT_TRUE(AggiungiSaltoPagina("A:\\DUE.TXT"));
    // The second call finds the form feed already at the end; it succeeds without adding another.
    EXPECT_TRUE(AggiungiSaltoPagina("A:\\DUE.TXT"));
    EXPECT_EQ(machine.Read("A:\\DUE.TXT"), "vecchio\f");
}

TEST_F(Files, CreatesAPathUnlessAFileIsInTheWay)
{
    Start();
    EXPECT_TRUE(CreaPercorso("A:\\X\\Y\\"));
    EXPECT_TRUE(CreaPercorso("A:\\X\\Y"));
    EXPECT_EQ(EsisteCartella("A:\\X\\Y\\"), Esistenza::Cartella);
    EXPECT_FALSE(CreaPercorso("A:\\DUE.TXT"));
    // A pattern gives the size of the file it matches, here the seven bytes of "vecchio". Below, a
    // folder asked for as a file is reported as a missing file, and a missing folder on the way as
    // a missing path.
    EXPECT_EQ(DimensioneFile("A:\\*.TXT").ValueOr(0), 7);
    EXPECT_EQ(DimensioneFile("A:\\X").Error(), DosError::FileNotFound);
    EXPECT_EQ(DimensioneFile("A:\\Z\\DUE.TXT").Error(), DosError::PathNotFound);
}

TEST_F(Files, RecognisesDocuments)
{
    Start();
    using enum TipoTesto;
    // The extension settles .htm and .DBF even for an empty file, and it tells Write from Word
    // where the first bytes agree. Contents need a minimum length: "<html>short" is still plain
    // text. Four tabs in a row are tolerated, five are not. Letters with the high bit set, E5 for
    // e and EF for o, point to Wordstar, yet ordinary Italian accents must not.
    const std::vector<std::tuple<std::string, std::string, TipoTesto>> cases = {
        {"X.htm", "", Html},
        {"X.DBF", "", Database},
        {"X.TXT", "<html>short", Ascii},
        {"X.TXT", "<Html>long enough", Html},
        {"X.WRI", "\x31\xBE long enough", Write},
        {"X.DOC", "\x31\xBE long enough", WordDos},
        {"X.DOC", "\xD0\xCF long enough", WordWindows6},
        {"X.TXT", "  \x7F WS2000\xFF text", Wordstar2000},
        {"X.TXT", "PK\x03\x04 long enough", NonLeggibile},
        {"X.TXT", "PK is only text", Ascii},
        {"X.TXT", "a\t\t\t\tlong enough", Ascii},
        {"X.TXT", "a\t\t\t\t\tlong enough", NonLeggibile},
        {"X.TXT", "one line \x8D\nand more\r\n", Wordstar},
        {"X.TXT", "on\xE5 tw\xEF three four", Wordstar},
        {"X.TXT", "perché così può più"_it, Ascii},
    };
    for (const auto& [name, bytes, type] : cases) {
        machine.Write("A:\\" + name, bytes);
        EXPECT_EQ(RiconosciTipoFile("A:\\" + name), type) << name << ' ' << bytes;
    }
}

TEST_F(Files, SpeaksPathsAndDetails)
{
    Start();
    EXPECT_EQ(NomeFileParlato("D:\\DOC\\LETTERA.TXT"), "D, DOC, LETTERA,TXT");
    // The second name is in the form of a directory entry, padded with blanks and without a point.
    EXPECT_EQ(NomeFileParlato("NOTE   BAK"), "NOTE,BAK");
    // For the root of a disk the preposition merges with the article, and a capital at its start
    // is kept: "in" gives "nel disco", "Da" gives "Dal disco".
    EXPECT_EQ(PercorsoParlato("in", "A:\\"), "nel disco: A");
    EXPECT_EQ(PercorsoParlato("Da", "A:\\"), "Dal disco: A");
    EXPECT_EQ(PercorsoParlato("", "D:\\"), "D, radice");
    EXPECT_EQ(PercorsoParlato("in", "D:\\DOC\\A.B"), "in: D, DOC A punto B");
    // The angle brackets enclose the archive, which is spoken with its drive as D:X.ZIP; what
    // follows them is the folder inside it.
    EXPECT_EQ(PercorsoParlato("con", "D<:X.ZIP>DOC\\"),
              "con il ≡file comprèsso: ≡≡D:X.ZIP≡, cartèlla: DOC"_it);

    const auto detail = [](const platform::FolderEntry& entry) {
        return platform::ToUtf8(DettaglioFile(CodificaDettaglio(entry)));
    };
    // Thousands are separated by a point and the seconds are left out. The entry below shows the
    // first of the month said as "primo", and a folder described without a size.
    EXPECT_EQ(detail({.stamp = platform::ToStamp({1999, 12, 31, 23, 59, 58}), .size = 70'000}),
              "≡70.000≡ ≡byte, 31 dicèmbre 1999, Ore: 23, e 59");
    EXPECT_THAT(detail({.attributes = {.folder = true}, .stamp = platform::ToStamp({2024, 3, 1, 9})}),
                testing::StartsWith("primo màrzo 24, Ore:"));
}

} // namespace
} // namespace zelto::test
