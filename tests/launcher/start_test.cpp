/*
 * Checks what the launcher settles before the first program runs: which program comes first, what
 * the hand-over record holds, how a root folder is filled, which environment is passed on and how
 * a wrong option is refused. Tests that use machine.Run or Probe read the transcript, while those
 * that start Command as a host process look at its status, its output and the files it leaves. The
 * last test turns this round and starts a stub with no launcher at all.
 */
#include "tests/launcher/probe_machine.h"

#include <algorithm>

namespace zelto::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Start = ProbeMachine;

constexpr std::string_view record = "C:\\ZELTO\\DATI\\VARIAB.DAT";

TEST_F(Start, TheCourseComesFirstUntilThereAreSettingsAndItsFirstStepIsPassed)
{
    const auto first = [&] { return machine.Run({}).lines.at(0); };
    EXPECT_EQ(first(), "run ZELTOMEN 0");
    // The first number in ESERC.DAT decides while the settings are usable: 1 brings up REDAZI, 12
    // brings up ZELTOMEN.
    machine.Write("C:\\ZELTO\\DATI\\ESERC.DAT", " 1 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(first(), "run REDAZI 0");
    machine.Write("C:\\ZELTO\\DATI\\ESERC.DAT", " 12 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(first(), "run ZELTOMEN 0");
    // From here on the step stays at 12, so it is the state of CONFIG.DAT alone, whether empty,
    // rewritten as text or absent, that brings REDAZI back.
    machine.Write("C:\\ZELTO\\DATI\\CONFIG.DAT", "");
    EXPECT_EQ(first(), "run REDAZI 0");
    // Rewritten as a text, say: no program could start on it.
    machine.Write("C:\\ZELTO\\DATI\\CONFIG.DAT",
                  " 2 \r\n 1 \r\n 9 \r\n 9 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n\r\n\r\n");
    EXPECT_EQ(first(), "run REDAZI 0");
    machine.Remove("C:\\ZELTO\\DATI\\CONFIG.DAT");
    EXPECT_EQ(first(), "run REDAZI 0");
}

TEST_F(Start, TheHandOverRecordIsWrittenAfresh)
{
    const auto recordAfter = [&](const std::vector<std::string>& words) {
        // Every field is filled with an old value first, so that anything the launcher fails to
        // overwrite shows up in the comparison.
        machine.Write(record, " 1 \r\n 2 \r\nOLD,\r\nold\r\nmacro\r\n 1 \r\n10:00:00\r\n 1 \r\n");
        EXPECT_EQ(HostProcess(Command(words)).Finish(), 0);
        return machine.Read(record);
    };
    // The last four fields, which held macro, 1, 10:00:00 and 1, must come out empty or zero
    // whatever the options are.
    const std::string tail = "\r\n 0 \r\n\r\n 0 \r\n";
    EXPECT_EQ(recordAfter({}), " 0 \r\n 0 \r\n\r\n\r\n" + tail);
    EXPECT_EQ(recordAfter({"redazi"}), " 0 \r\n 0 \r\n\r\n\r\n" + tail);
    EXPECT_EQ(recordAfter({"--chain", "A,B,", "PROBE"}), " 0 \r\n 0 \r\nA,B,\r\n\r\n" + tail);
    // Numbers keep a column for the sign and a blank after them, so 15 becomes " 15 " and -2
    // becomes "-2 ". Without --chain the PROBE record gets "SWAP,", where that of REDAZI has an
    // empty chain, and è is stored as the single byte 8A of the DOS code page.
    EXPECT_EQ(recordAfter({"--code", "15", "--second-code", "-2", "--argument", "è", "PROBE"}),
              " 15 \r\n-2 \r\nSWAP,\r\n\x8A\r\n" + tail);
}

TEST_F(Start, ANewRootIsFurnishedAndWhatTheUserHasIsNeverReplaced)
{
    // Neither "new" nor "root" exists yet, so the launcher has to create the parent folder as
    // well.
    const fs::path root = machine.HostPath("C:\\") / "new" / "root";
    ASSERT_EQ(HostProcess(Command({"--root", root})).Finish(), 0);
    EXPECT_TRUE(fs::is_directory(root / "TMP"));
    EXPECT_TRUE(fs::exists(root / "ZELTO/DRIVERS.TTS/TTS2.EXE"));

    fs::remove_all(root);
    // The host tells upper from lower case and DOS does not. The launcher must recognise these
    // folders and this file in their own spelling, or a second ZELTO tree would appear beside the
    // first; files still lacking go into the folder that is there.
    WriteHostFile(root / "zelto/Drivers.tts/tts2.exe", "mine");
    ASSERT_EQ(HostProcess(Command({"--root", root})).Finish(), 0);
    EXPECT_EQ(ReadHostFile(root / "zelto/Drivers.tts/tts2.exe"), "mine");
    EXPECT_FALSE(fs::exists(root / "zelto/Drivers.tts/TTS2.EXE"));
    EXPECT_FALSE(fs::exists(root / "ZELTO"));
    EXPECT_TRUE(fs::exists(root / "zelto/DATI/VARIAB.DAT"));
}

TEST_F(Start, ProgramsGetTheirOwnEnvironment)
{
    // Values planted in the host environment show whether anything leaks through: TEMP must be
    // replaced and TMP must arrive empty.
    setenv("TEMP", "/host", 1);
    setenv("TMP", "/host", 1);
    const Transcript t =
        Probe({"env:ZELTODRIVE", "env:ZELTOPATH", "env:TEMP", "env:TMP", "env:BLASTER"}, "screen");
    const auto rows = t.Lines("row");
    EXPECT_THAT(rows, IsSupersetOf({"1 ZELTODRIVE=C:", "2 ZELTOPATH=\\ZELTO", "3 TEMP=C:\\TMP", "4 TMP="}));
    EXPECT_THAT(rows.at(4), HasSubstr("BLASTER=A220"));
}

// What is printed is said too, so that a blind user hears why nothing starts.
std::string Spoken(const std::string& errors)
{
    // Drops the first word of the error, up to the blank, and the newline at the end. "x:
    // guasto\n" becomes "say ZELTO non può partire: guasto.\n".
    const std::string complaint = errors.substr(errors.find(' ') + 1);
    return "say ZELTO non può partire: " + complaint.substr(0, complaint.size() - 1) + ".\n";
}

TEST_F(Start, AWrongOptionGetsOneLineSaidAndStatusTwo)
{
    // Some of these are well formed but impossible: 2023 had no 29 February, 40000 is above 32767,
    // the greatest signed 16-bit number, and the second --root names a file. A line break in the
    // argument would spread it over two lines of the record.
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"},
        {"--root"},
        {"--root", machine.HostPath("C:\\ZELTO\\DATI\\CONFIG.DAT")},
        {"--drive", "C=/tmp"},
        {"--drive", "/tmp"},
        {"--com", "0=/dev/null"},
        {"--lpt", "1="},
        {"--clock", "2023-02-29 10:00:00"},
        {"--clock", "ieri"},
        {"--code", "40000"},
        {"--argument", "two\nlines"},
        {"--programs", "/no/such/folder"},
        {"--script", "/no/such/file"},
        {"--record", "/no/such/folder/x.wav"},
        {"--window"},
        {"NESSUNO"},
        {"../programs/PROBE"},
    };
    for (const auto& words : cases) {
        HostProcess launcher(Command(words));
        EXPECT_EQ(launcher.Finish(), 2) << words.front();
        EXPECT_EQ(std::ranges::count(launcher.Errors(), '\n'), 1) << launcher.Errors();
        EXPECT_EQ(launcher.Output(), Spoken(launcher.Errors()));
    }
}

TEST_F(Start, AFileThatCannotBeCopiedIntoTheRootIsNamedThere)
{
    // The dictionary, at some megabytes, is the one shipped file that such a limit keeps out; a build that
    // makes only the launcher and its tests has none.
    if (!fs::exists(ShippedFolder() / "ZELTO/PAROLE.DAT"))
        GTEST_SKIP() << "no dictionary in this build";
    const fs::path root = machine.HostPath("C:\\") / "new";
    // Ignoring XFSZ makes a write beyond the limit fail with an error instead of killing the
    // process, and an ignored signal stays ignored across exec. The first word of the command
    // arrives as $0 and the others as $@.
    std::vector<std::string> limited = {"sh", "-c", "trap '' XFSZ; ulimit -f 2000; exec \"$0\" \"$@\""};
    std::ranges::copy(Command({"--root", root}), std::back_inserter(limited));
    HostProcess launcher(limited);
    EXPECT_EQ(launcher.Finish(), 2);
    EXPECT_THAT(launcher.Errors(),
                HasSubstr("impossibile usare " + (root / "ZELTO/PAROLE.DAT").string() + ": "));
    EXPECT_EQ(launcher.Output(), Spoken(launcher.Errors()));
}

TEST_F(Start, WithoutALauncherAProgramCanOnlyPrintAndEnd)
{
    HostProcess guard({StubPath("PROBE"), "print:può␍␊", "env:ZELTOPATH", "exit:4"});
    EXPECT_EQ(guard.Finish(), 4);
    EXPECT_EQ(guard.Output(), "può\nZELTOPATH=\n");

    // Printing works without a launcher, but speech has nobody to go to, so the stub gives up with
    // 1 and names zelto in its error.
    HostProcess speaker({StubPath("PROBE"), "say:ciao"});
    EXPECT_EQ(speaker.Finish(), 1);
    EXPECT_THAT(speaker.Errors(), HasSubstr("zelto"));
}

} // namespace
} // namespace zelto::test
