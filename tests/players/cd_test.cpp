/*
 * Plays a small disc image, described by a cue sheet, through the CD player and checks both the
 * status row and the recorded sound. Each track has its own pitch, so the pitch at a given second
 * tells which track was sounding. The scripts' waits add up to the times used in the checks.
 */
#include "tests/players/player_machine.h"

#include <filesystem>

namespace zelto::test {
namespace {

using testing::ElementsAre;

// Four tracks: 20 seconds at 150 Hz, 4 at 300, 4 of data and, in a file of its own, 4 at 450.
class Cd : public PlayerTest {
protected:
    // The sheet mixes quoted and bare names, and gives track 2 an INDEX 00 at 19 seconds, though
    // it starts at INDEX 01, at 20. The data track is written as a 1050 Hz tone, so playing it by
    // mistake would be heard.
    Cd()
    {
        WriteHostFile(folder.Path() / "primo file.bin", Track(150, 20) + Track(300, 4) + Track(1050, 4));
        WriteHostFile(folder.Path() / "secondo.bin", Track(450, 4));
        WriteHostFile(sheet, "REM una prova\r\n"
                             "FILE \"primo file.bin\" BINARY\r\n"
                             "  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
                             "  TRACK 02 AUDIO\r\n    INDEX 00 00:19:00\r\n    INDEX 01 00:20:00\r\n"
                             "  TRACK 03 MODE1/2352\r\n    INDEX 01 00:24:00\r\n"
                             "FILE secondo.bin BINARY\r\n"
                             "  TRACK 04 AUDIO\r\n    INDEX 01 00:00:00\r\n");
        options = {"--cd", sheet};
    }

    // Writes hertz * seconds whole periods, so the length is exact as long as hertz divides
    // framesPerSecond; otherwise the cut-off period makes the track too short.
    static std::string Track(int hertz, int seconds)
    {
        const int period = platform::framesPerSecond / hertz;
        std::string wave;
        // Each frame is two 16-bit samples: the tone on one channel, silence on the other.
        for (int i = 0; i < period; ++i)
            wave += Little(std::lround(9000 * std::sin(2 * std::numbers::pi * i / period)), 2) + Little(0, 2);
        std::string track;
        for (int i = 0; i < hertz * seconds; ++i)
            track += wave;
        return track;
    }

    static std::string Playing(const std::string& position)
    {
        return "►  RIPRODUZIONE DEL CD IN CORSO   " + position;
    }

    // Initialised before the constructor's body runs, which already writes to this path.
    const std::filesystem::path sheet = folder.Path() / "disco.cue";
};

// The player watches the disc for two seconds before it does anything, so every recording starts with them.
TEST_F(Cd, TrackKeysGoRoundTheDiscAndPassOverData)
{
    // Key n goes from 2 to 4, past the data, at 3.5 s, and from 4 round to 1 at 4 s; key l goes
    // from 1 back to 4 at 5 s and to 2 at 6 s.
    Play({"cd", "/t:2"},
         "wait 1.5\nscreen\nkey n\nscreen\nwait 0.5\nkey n\nscreen\nwait 1\nkey l\nscreen\nwait 1\n"
         "key l\nscreen\nwait 6\nkey Esc");
    EXPECT_THAT(Rows(":04"),
                ElementsAre(Playing("02:04   00:01"), Playing("04:04   00:00"), Playing("01:04   00:00"),
                            Playing("04:04   00:00"), Playing("02:04   00:00")));
    for (const auto& [start, hertz] : {std::pair(2.0, 300), {3.5, 450}, {4, 150}, {5, 450}, {6, 300}})
        ExpectPitch(start, start + 0.05, hertz);
    EXPECT_NEAR(heard.Between(6, 12).Trimmed().Length(), 4, 0.001) << "data must not be heard";
    EXPECT_EQ(transcript.exitStatus, 0);
}

TEST_F(Cd, PauseStopAndTheSixteenSecondJumps)
{
    // Nothing plays until p. After 1.5 s, f jumps to 17.5; a second later the disc pauses at 18.5,
    // and the second Space does not resume it. Then c resumes, r goes back to 2.5, and another r
    // stops at 0. After one more second two f jumps ask for 33, beyond the disc's 32 seconds.
    Play({"CD"},
         "key r f Space\nscreen\nkey p\nwait 1.5\nkey f\nscreen\nwait 1\nkey Space Space\nwait 1\nscreen\n"
         "key c r\nscreen\nkey r\nscreen\nwait 1\nkey f f\nwait 1\nkey s r\nscreen\nwait 1\nkey Esc");
    EXPECT_TRUE(Shows("PREMERE [P] PER SUONARE"));
    EXPECT_THAT(Rows(":04"), ElementsAre(Playing("01:04   00:17"), "■■  PAUSA   01:04   00:18",
                                         Playing("01:04   00:02"), Playing("01:04   00:00")));
    EXPECT_THAT(Rows("INTERROTTO"), ElementsAre("▬    INTERROTTO"));
    EXPECT_TRUE(heard.Between(4.5, 5.5).Silent());
    // The 4.5 seconds are 2.5 of sound, the pause of 1, and 1 more of sound.
    EXPECT_NEAR(heard.Trimmed().Length(), 4.5, 0.001) << "a jump beyond the end leaves the disc stopped";
}

TEST_F(Cd, XLeavesTheDiscPlayingForTheNextRunAndEscStopsIt)
{
    machine.Install("PROBE", StubPath("PROBE"));
    const std::string again = "run:SUONATORE,CD";
    Start({.program = "PROBE",
           .arguments = {again + ",/T:1", again, again},
           .script = "wait 1.5\nkey x\nscreen\nkey Esc\nscreen"});
    // Sound began at 2 s and x came at 3.5; the second run then watches for two seconds, so its
    // screen is taken at 5.5, with the disc at 3.5.
    EXPECT_THAT(Rows(":04"), ElementsAre(Playing("01:04   00:03")));
    EXPECT_TRUE(Shows("PREMERE [P] PER SUONARE"));
    ExpectPitch(4.6, 4.9, 150);
    EXPECT_TRUE(heard.Between(6.5, 7).Silent());
}

TEST_F(Cd, ALiveLauncherWaitsForTheDiscButAScriptDoesNot)
{
    Play({"CD", "/T:4", "/Q"}, "key x");
    EXPECT_TRUE(heard.Silent());

    Pty terminal;
    HostProcess launcher(OnTerminal(terminal, {"--cd", sheet, "SUONATORE", "CD", "/T:4"}), {"TERM=xterm"});
    ASSERT_TRUE(terminal.WaitFor("04:04"));
    terminal.Send("x");
    EXPECT_EQ(launcher.Finish(), 0);
    // All 4 seconds of the track are recorded although x was sent early.
    EXPECT_NEAR(Sound::FromRecording(recording).Trimmed().Length(), 4, 0.001);
}

TEST_F(Cd, AStartThatFailsEndsTheRun)
{
    const auto expectFailure = [&](const std::string& track, std::string_view message) {
        Play({"CD", "/T:" + track});
        EXPECT_TRUE(Shows(message)) << message << transcript;
        EXPECT_THAT(transcript.Lines("end"), ElementsAre("1")) << message;
    };
    expectFailure("5", "Numero del brano nel CD audio non valido.");
    expectFailure("3", "");

    const std::string file = "FILE secondo.bin BINARY\n";
    // In turn: no track, a track without an index, an index at the very end of the 4-second file,
    // a track number above 99, an index before its track, and a file that does not exist.
    for (const std::string& text :
         {file, file + "TRACK 1 AUDIO\n", file + "TRACK 1 AUDIO\nINDEX 1 0:4:0\n", file + "TRACK 100 AUDIO\n",
          file + "INDEX 1 0:0:0\n", std::string("FILE x BINARY\n")}) {
        WriteHostFile(sheet, text);
        expectFailure("1", "Media CD non riconosciuto.");
    }
    // A path that cannot serve as a disc at all is a drive not ready, not an unrecognised disc.
    for (const char* drive : {"/dev/null", "/non/esiste"}) {
        options = {"--cd", drive};
        expectFailure("1", "L'unità CD-ROM non è pronta.");
    }
}

} // namespace
} // namespace zelto::test
