/*
 * Checks what is done to folders, drives and disks, above all what is deleted and what must stay.
 * Some tests go through the dialogs with Run; others call the functions directly, which needs
 * Attach first, and read the messages with Said. The results are looked up on the host as well,
 * where links, permissions and sizes can be set as needed. Outside programs are stubs, whose exit
 * code the tests write to EXIT.TXT beforehand.
 */
#include "farmoldi/browser/listing.h"
#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/disk/deletion.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/disk/format.h"
#include "farmoldi/disk/volume.h"
#include "tests/farmoldi/fixture.h"

#include <filesystem>

namespace zelto::farmoldi {

namespace fs = std::filesystem;

TEST_F(Farmoldi, EmptyingAsksFirstAndFollowsNoLink)
{
    machine.Write(R"(C:\ALTRO\SALVO.TXT)", "safe");
    machine.Write(R"(C:\DOC\SUB\DENTRO.TXT)", "x");
    const fs::path folder = machine.HostPath(R"(C:\DOC)");
    test::WriteHostFile(folder / "Un nome lungo.txt", "x");
    fs::permissions(machine.HostPath(one), fs::perms::owner_read);
    fs::create_directory_symlink(machine.HostPath(R"(C:\ALTRO)"), folder / "SUB" / "link");

    // Both n and Esc must count as a refusal, so the folder is still whole when the next run
    // starts.
    Run(scegliCartella, two, "key Enter Enter Shift+F9\nexpect contiène 4\nkey n Shift+F9 Esc Enter\n");
    EXPECT_TRUE(machine.Exists(one));

    Run(scegliCartella, two,
        "key Enter Enter Shift+F9 s\nexpect Non è stato possìbile cancellare la cartèlla: C, DOC SUB\n"
        "expect una sottocartèlla\nkey Enter\n");
    // SUB and the link in it are the two entries left. The iterator does not follow links, so
    // SALVO.TXT is not counted, and the next line checks that it was spared.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
    EXPECT_EQ(machine.Read(R"(C:\ALTRO\SALVO.TXT)"), "safe");
}

TEST_F(Farmoldi, EmptyingAWholeDiskAsksTwice)
{
    // The first question is answered with s and the second with n, so one refusal is enough to
    // keep the disk.
    EXPECT_THAT(Run(scegliCartella, "",
                    "key Enter Enter Shift+F9 s\nexpect tutto il disco rigido C\nkey Enter n Enter\n"),
                HasSubstr("non sarà più in grado di funzionare"));
    EXPECT_TRUE(machine.Exists(one));
}

TEST_F(Farmoldi, EscStopsADeletionWhereItIs)
{
    // Esc arrives while the deletion is running: DUE.TXT is already gone and is not brought back,
    // and TRE.TXT is never reached.
    Attach("busy 2\nkey Esc\n");
    EXPECT_FALSE(CancellaAlbero(R"(C:\DOC)"));
    EXPECT_FALSE(machine.Exists(two));
    EXPECT_TRUE(machine.Exists(three));

    // The folder to be removed is made the current one and still holds TRE.TXT, and neither may
    // prevent its removal.
    ASSERT_TRUE(platform::SetCurrentFolder(R"(C:\DOC)"));
    EXPECT_TRUE(RimuoviCartella(R"(C:\DOC)"));
    EXPECT_FALSE(machine.Exists(R"(C:\DOC)"));
}

TEST_F(Farmoldi, TotalsGoBeyondFourBytes)
{
    // Each size fits in four bytes, but the sum, 6,000,000,000, is beyond their limit of
    // 4,294,967,295.
    for (const std::string& file : {one, two, three})
        fs::resize_file(machine.HostPath(file), 2'000'000'000);
    Run(scegliTesti, "",
        "key \\ Enter Shift+F6 PgDn\nexpect DOC\nkey Shift+F4\nexpect 6000000000\nkey Shift+Esc\n");
}

TEST_F(Farmoldi, ADriveThatIsNotReadyIsAskedForUntilEsc)
{
    // Removing the host folder behind the drive leaves a drive that exists but is not ready.
    fs::remove(machine.AddDrive('A'));
    Attach("key F2\nexpect F 5: formattazione\nkey x\nexpect Disco non pronto nell'unità: A\nkey F5\n");
    EXPECT_EQ(ControlloUnita(R"(C:\)"), StatoUnita::Regolare);
    EXPECT_EQ(ControlloUnita(R"(A:\)"), StatoUnita::Rinuncia);
    EXPECT_THAT(Said(), HasSubstr("Manca il programma: FORMAT"));
}

TEST_F(Farmoldi, FormattingSucceedsOnlyWhenItRanAndEndedWell)
{
    const std::string speaker = R"(C:\ZELTO\BRUSCAL.COM)";
    machine.Write(R"(C:\FORMAT.EXE)", "x");
    Attach();
    // FORMAT is there but BRUSCAL is not, and that alone must make the call fail.
    EXPECT_FALSE(FormattaDisco('A'));
    EXPECT_THAT(Said(), HasSubstr("per questa funziòne, non è installàto"));

    Stub("BRUSCAL");
    machine.Write(R"(C:\EXIT.TXT)", "4");
    machine.Script("key Enter Esc\n");
    EXPECT_FALSE(FormattaDisco('A'));
    EXPECT_THAT(Said(), Not(HasSubstr("completata")));
    EXPECT_FALSE(machine.Exists(speaker));

    machine.Write(R"(C:\EXIT.TXT)", "0");
    // Eight known bytes show exactly what is changed: only those at 3, 4 and 5 may differ, and the
    // one at 3 must be 2.
    machine.Write(speaker, "abcdefgh");
    EXPECT_TRUE(FormattaDisco('A', "720"));
    EXPECT_EQ(machine.Read(R"(C:\ARGS.TXT)"), "FORMAT.EXE# A: /V:\"\" /U /BACKUP /F:720 ");
    EXPECT_EQ(machine.Read(speaker).replace(3, 3, "___"), "abc___gh");
    EXPECT_EQ(machine.Read(speaker)[3], 2);
}

TEST_F(Farmoldi, TheAntivirusIsReportedByItsExitCode)
{
    Attach();
    ControlloAntivirus('C');
    EXPECT_THAT(Said(), HasSubstr("non risulta presente"));

    Stub("SCAN");
    machine.Write(R"(C:\ZELTO\DATI\PERCORSI.DAT)", "  \r\nSCAN.EXE    C:\\VIRUS\r\n");
    // Each row gives the exit code, the keys and the report. The two rows that report a virus also
    // need a key; the others must finish without one.
    const std::array<const char*, 3> cases[] = {{"0", "", "Nessun virus"},
                                                {"16", "", "non è stato eseguito"},
                                                {"102", "", "Controllo interròtto"},
                                                {"10", "key x\n", "vìrus nella memoria"},
                                                {"77", "key x\n", "è presente un vìrus!"}};
    for (const auto& [exitCode, script, report] : cases) {
        machine.Write(R"(C:\EXIT.TXT)", exitCode);
        machine.Script(script);
        ControlloAntivirus('C');
        EXPECT_THAT(Said(), HasSubstr(report)) << exitCode;
    }
}

TEST_F(Farmoldi, ConfirmingTheLabelOfAnUnlabelledDiskGivesItNone)
{
    // One script serves both calls: the first takes the bare Enter, the second the new label.
    Attach("key Enter\n" + Typing("DIARIO"));
    EXPECT_TRUE(ModificaEtichetta('C'));
    EXPECT_EQ(EtichettaDisco('C'), "Nessuna etichetta");
    EXPECT_TRUE(ModificaEtichetta('C'));
    EXPECT_EQ(EtichettaDisco('C'), "DIARIO");
}

} // namespace zelto::farmoldi
