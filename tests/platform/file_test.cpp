/*
 * Checks how files are opened, written, replaced and mapped through DOS paths, and which DOS error
 * each refusal gives. Tests prepare and inspect the floppy by host names while the calls under
 * test use A: paths, so both views have to agree. A replacement goes through Begin, writes to
 * Contents() and Commit, and the old file must stay whole until that last step. Injected faults
 * sit in shared device state and stay in force until the next Inject.
 */
#include "platform/file.h"
#include "platform/host/names.h"
#include "tests/platform/disk_fixture.h"

#include <csignal>

#include <sys/resource.h>

namespace zelto::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Files = test::DiskFixture;

TEST_F(Files, EachModeTreatsAnExistingFileItsOwnWay)
{
    const FileStamp old = ToStamp({1999, 12, 31, 23, 59, 59});
    Put("lista.dat", "abcdef");
    ASSERT_TRUE(File::Open("A:LISTA.DAT", OpenMode::Update)->SetStamp(old));

    auto file = File::Open("A:LISTA.DAT", OpenMode::UpdateOrCreate);
    // DOS stamps count seconds in twos, so 59 comes back as 58.
    EXPECT_EQ(FromStamp(file->Stamp()), (DateTime{1999, 12, 31, 23, 59, 58}));
    EXPECT_TRUE(file->Append("gh"));
    EXPECT_TRUE(file->Write(1, "X"));
    EXPECT_TRUE(file->Resize(7));
    // "abcdef" grows to "abcdefgh", becomes "aXcdefgh" and is cut to the seven bytes "aXcdefg".
    // Reading from offset 1 stops at the end of the file, however much is asked for.
    EXPECT_EQ(*file->Read(1, 100), "Xcdefg");
    EXPECT_EQ(*file->Read(50, 1), "");

    EXPECT_EQ(File::Open("A:LISTA.DAT", OpenMode::Read)->Append("x").Error(), DosError::AccessDenied);
    EXPECT_EQ(File().Append("x").Error(), DosError::InvalidHandle);
    EXPECT_EQ(File::Open("A:LISTA.DAT", OpenMode::Create)->Size(), 0);
    EXPECT_TRUE(File::Open("a:perché.txt"_it, OpenMode::UpdateOrCreate));
    // The existing file keeps its host spelling, while a newly created one is stored in capitals.
    EXPECT_THAT(HostNames(), ElementsAre("PERCHÉ.TXT", "lista.dat"));
}

TEST_F(Files, AreDatedByTheMachinesClock)
{
    SetLocalTime({2001, 7, 2, 3, 4, 6});
    ASSERT_TRUE(ReplaceFile("A:X", "x"));
    EXPECT_EQ(FromStamp(Find("A:X")->stamp), (DateTime{2001, 7, 2, 3, 4, 6}));
    // DOS dates start in 1980, so an earlier one comes back as the default DateTime.
    EXPECT_EQ(FromStamp(ToStamp({1970, 6, 6})), DateTime{});
}

TEST_F(Files, RefusalsKeepTheirDosNumbers)
{
    Put("DIR/FILE", "x");
    Put("PROTETTO", "x");
    fs::permissions(floppy / "PROTETTO", fs::perms::owner_read);
    Put("ENORME");
    // One byte more than a signed 32-bit size can express.
    fs::resize_file(floppy / "ENORME", 1ULL << 31);

    using enum DosError;
    using enum OpenMode;
    // A file used as a folder counts as a missing path, and a device name stays reserved even with
    // an extension.
    const std::tuple<const char*, OpenMode, DosError> cases[] = {
        {"A:MANCA", Read, FileNotFound},       {"A:MANCA", Update, FileNotFound},
        {R"(A:MANCA\X)", Read, PathNotFound},  {R"(A:DIR\FILE\X)", Create, PathNotFound},
        {R"(A:NUOVO\)", Create, PathNotFound}, {"Q:X", Read, PathNotFound},
        {"A:*.TXT", Create, PathNotFound},     {"A:.TXT", Create, PathNotFound},
        {"A:DIR", Read, AccessDenied},         {"A:PROTETTO", Update, AccessDenied},
        {"A:PROTETTO", Create, AccessDenied},  {"A:PROTETTO", Read, None},
        {"A:ENORME", Read, FileTooLarge},      {"A:prn.txt", Create, AccessDenied}};
    for (const auto& [path, mode, error] : cases)
        EXPECT_EQ(File::Open(path, mode).Error(), error) << path;

    EXPECT_EQ(ReplaceFile("A:PROTETTO", "").Error(), AccessDenied);
    // A byte at this offset would make the file 2^31 bytes long, the size refused above.
    EXPECT_EQ(File::Open(R"(A:DIR\FILE)", Update)->Write(0x7FFF'FFFF, "x").Error(), DiskFull);
    EXPECT_THAT(HostNames(), ElementsAre("DIR", "ENORME", "PROTETTO"));
    EXPECT_EQ(Get("PROTETTO"), "x");
}

TEST_F(Files, AnAppendThatDoesNotFitLeavesNoHalfRecord)
{
    Put("LISTA", "1234");
    auto file = File::Open("A:LISTA", OpenMode::Update);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // The file holds four bytes and the limit is six, so just two of the four appended bytes could
    // fit. Those two must not remain.
    const rlimit tight{6, normal.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const Status appended = file->Append("5678");
    // The limit covers the whole process, so it is lifted before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_EQ(appended.Error(), DosError::DiskFull);
    EXPECT_EQ(Get("LISTA"), "1234");
}

TEST_F(Files, AReplacementShowsNothingUntilCommitAndKeepsNameAndMode)
{
    const std::string alias = host::Alias("Lettera lunga.txt");
    const auto mode = fs::perms::owner_all | fs::perms::group_write;
    Put("Lettera lunga.txt", "prima");
    fs::permissions(floppy / "Lettera lunga.txt", mode);

    auto replacement = Replacement::Begin("A:" + alias);
    ASSERT_TRUE(replacement->Contents().Append("dopo"));
    EXPECT_THAT(Names("A:*.*"), ElementsAre(alias));
    EXPECT_EQ(Get("Lettera lunga.txt"), "prima");
    // The temporary is destroyed at the end of this statement without a Commit, and the host
    // listing below shows that it leaves nothing behind.
    EXPECT_TRUE(Replacement::Begin("A:ALTRO")); // abandoned

    ASSERT_TRUE(replacement->Commit());
    EXPECT_THAT(HostNames(), ElementsAre("Lettera lunga.txt"));
    EXPECT_EQ(Get("Lettera lunga.txt"), "dopo");
    EXPECT_EQ(fs::status(floppy / "Lettera lunga.txt").permissions(), mode);
}

TEST_F(Files, AMappingOutlivesItsFileAndAReplacementOfIt)
{
    // The File is a temporary that is gone when the lambda returns, so the mapping can't depend on
    // it.
    const auto Map = [] { return *File::Open("A:TESTO", OpenMode::Read)->Map(); };
    ASSERT_TRUE(ReplaceFile("A:TESTO", "prima"));
    const Mapping before = Map();
    ASSERT_TRUE(ReplaceFile("A:TESTO", ""));
    EXPECT_EQ(before.bytes, "prima");
    EXPECT_EQ(Map().bytes, "");
}

TEST_F(Files, AReplacementWithAFailedWriteCannotBeCommitted)
{
    Put("TESTO", "prima");
    // The last fault matters after the loop: it is still in force when the free space is read as
    // 0.
    for (const char* fault : {"write=1", "write=2", "write=3", "full=2"}) {
        Inject(fault);
        auto replacement = Replacement::Begin("A:TESTO");
        // With the results dropped, Commit alone has to report a write that failed earlier.
        static_cast<void>(replacement->Contents().Append("uno"));
        static_cast<void>(replacement->Contents().Append("due"));
        EXPECT_FALSE(replacement->Commit()) << fault;
    }
    EXPECT_EQ(Get("TESTO"), "prima");
    EXPECT_THAT(HostNames(), ElementsAre("TESTO"));
    EXPECT_EQ(SpaceOnDrive('A')->free, 0);
}

TEST_F(Files, AKillLeavesTheOldFileAndNothingInTheWay)
{
    Put("DIR/TESTO", "prima");
    Inject("kill=1");
    // The statement runs in a child process, which inherits the fault and dies of it while the
    // test goes on. The parent must then clear its own copy before it replaces the file below.
    EXPECT_EXIT(static_cast<void>(ReplaceFile(R"(A:DIR\TESTO)", "dopo")), testing::KilledBySignal(SIGKILL),
                "");
    Inject("");

    // The second host entry is what the killed replacement left. Searches hide it, and it must not
    // stop the folder from being removed.
    ASSERT_EQ(HostNames("DIR").size(), 2U);
    EXPECT_EQ(Get("DIR/TESTO"), "prima");
    EXPECT_THAT(Names(R"(A:DIR\*.*)"), ElementsAre("TESTO"));
    EXPECT_TRUE(ReplaceFile(R"(A:DIR\TESTO)", "dopo"));
    EXPECT_TRUE(DeleteFile(R"(A:DIR\TESTO)"));
    EXPECT_TRUE(RemoveFolder("A:DIR"));
}

TEST_F(Files, InjectedFaultsCountOnlyTheChosenPath)
{
    const link::Faults& faults = Inject("write=3,path=lettera");
    EXPECT_TRUE(ReplaceFile("A:LETTERA", "1"));
    EXPECT_TRUE(ReplaceFile("A:ALTRO", "2"));
    EXPECT_FALSE(faults.fired);
    // Replacing LETTERA stays below three counted writes and ALTRO doesn't match the path, so this
    // rename is the one that fails. The fault is then spent, and the same rename succeeds.
    EXPECT_EQ(Rename("A:LETTERA", "A:NUOVO").Error(), DosError::WriteFault);
    EXPECT_TRUE(faults.fired);
    EXPECT_TRUE(Rename("A:LETTERA", "A:NUOVO"));

    for (const char* wrong : {"write", "write=-1", "full=2x", "printer=100", "printer=08@x", "voice"})
        EXPECT_FALSE(link::ParseFaults(wrong)) << wrong;
}

} // namespace
} // namespace zelto::platform
