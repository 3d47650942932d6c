/*
 * Feeds short scripts of steps to the launcher and compares the transcript, exit status and error
 * text that come back. The orders tell the probe what to say, read or print, while the script
 * supplies keys, waits and expectations. Most tests go through Probe; machine.Run serves where
 * more of the launch has to be set. A program that ends by itself passes on its own code, one left
 * waiting gives 0, a failed step gives 1 and a script that cannot be read gives 2.
 */
#include "tests/launcher/probe_machine.h"

namespace zelto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Script = ProbeMachine;

TEST_F(Script, TheTranscriptTellsAWholeRun)
{
    // The comment, the empty line and the mixed line ends leave no trace in the transcript. Each
    // typed character becomes a key of its own, so "è +" gives three, and a held Shift turns the
    // key a into a spoken A.
    const Transcript t =
        machine.Run({.program = "probe.exe",
                     .code = 151,
                     .argument = "perché",
                     .script = "# a comment\r\n\ntype è +\nexpect +\ndown Shift\nkey a\nup Shift\n"
                               "expect A\nkey Esc F1 Ctrl+x"});
    EXPECT_THAT(t.lines, ElementsAre("run PROBE 151 perché", "key è", "say è", "key Space", "say  ",
                                     "key Plus", "say +", "key Shift", "key a", "say A", "key Esc", "end 0",
                                     "unused F1", "unused Ctrl+x"));
    EXPECT_EQ(t.exitStatus, 0);
    // Status 0 is not enough for Ok: Esc ended the probe while the script still held F1 and
    // Ctrl+x.
    EXPECT_FALSE(t.Ok());
}

// A key typed while the last program has its final say comes before the steps never reached; the Ctrl
// that goes down and up with it is no key of its own.
TEST_F(Script, KeysThatNoProgramReadAreUnusedInTheOrderTyped)
{
    const Transcript t =
        Probe({"say:arrivederci", "hear-out", "exit:3"}, "during arrivederci\nkey Ctrl+x\nkey y");
    EXPECT_THAT(t.lines, ElementsAre("run PROBE 0 say:arrivederci hear-out exit:3", "say arrivederci",
                                     "key Ctrl+x", "end 3", "unused Ctrl+x", "unused y"));
    EXPECT_EQ(t.exitStatus, 3);
}

TEST_F(Script, RunningOutIsNoFailure)
{
    // The probe still reads keys when the steps are used up, so the order exit:9 is never reached
    // and the status stays 0.
    const Transcript t = Probe({"keys", "exit:9"}, "key a");
    EXPECT_EQ(t.lines.back(), "waiting");
    EXPECT_EQ(t.exitStatus, 0);
    EXPECT_TRUE(t.Ok()) << t;
}

TEST_F(Script, ChecksStillRunAfterTheLastProgram)
{
    const Transcript t = Probe({"print:città", "say:uno", "say:due", "exit:7"}, "expect no due\nscreen");
    EXPECT_TRUE(t.Ok()) << t;
    EXPECT_EQ(t.exitStatus, 7);
    const auto rows = t.Lines("row");
    // An empty row is listed as its number alone, which is why the last one is just "25".
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows.front(), "1 città");
    EXPECT_EQ(rows.back(), "25");
}

TEST_F(Script, AFailedStepGivesStatusOneAndItsLine)
{
    // The failing step stands second in each script, after a key that works.
    for (const char* script : {"key a\nexpect ciao", "key Esc\nexpect ciao", "key a\nduring ciao\nkey Esc",
                               "key a\nbusy 1\nkey Esc"}) {
        const Transcript t = Probe({"say:ciao", "keys"}, script);
        EXPECT_EQ(t.exitStatus, 1) << t;
        EXPECT_THAT(t.errors, HasSubstr("riga 2")) << t;
        EXPECT_FALSE(t.Ok());
    }
}

TEST_F(Script, AWrongLineStopsTheRunBeforeItBegins)
{
    for (const std::string line : {"press a", "key", "key Invio", "type €", "wait", "wait -1", "wait nan",
                                   "busy 0", "click 3", "click 0 1", "click 1 81", "expect", "screen 2"}) {
        const Transcript t = Probe({"say:ciao"}, "key a\n" + line);
        EXPECT_EQ(t.exitStatus, 2) << line;
        EXPECT_THAT(t.errors, HasSubstr("riga 2")) << line;
        EXPECT_THAT(t.lines,
                    testing::ElementsAre(testing::StartsWith("say ZELTO non può partire: copione, riga 2")))
            << line;
    }
}

TEST_F(Script, ARecordingFollowsTheVirtualClockToTheEndOfTheLastSound)
{
    const auto seconds = [&](std::vector<std::string> orders, const std::string& script) {
        // Sound is 44,100 frames a second of 4 bytes each. The file's header is counted too, but
        // the tolerance of 0.02 seconds is worth 3,528 bytes.
        constexpr double bytesPerSecond = 44'100 * 4;
        const Transcript t = machine.Run({.program = "PROBE",
                                          .arguments = std::move(orders),
                                          .script = script,
                                          .options = {"--record", machine.HostPath("C:\\SUONO.WAV")}});
        EXPECT_TRUE(t.Ok()) << t;
        return static_cast<double>(machine.Read("C:\\SUONO.WAV").size()) / bytesPerSecond;
    };
    // Three seconds of waiting plus a quarter for the beep; a recording cut off when the program
    // ends would come out shorter.
    EXPECT_NEAR(seconds({"keys", "beep"}, "wait 3\nkey Esc"), 3.25, 0.02);
    EXPECT_GT(seconds({"say:Arrivederci e grazie di tutto."}, ""), 1);
}

} // namespace
} // namespace zelto::test
