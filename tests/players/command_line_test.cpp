/*
 * Runs SUONATORE with many command lines and checks the message on the screen, the exit code and
 * the file that was chosen. The sounds are tiny files written to the machine's drive C, so that
 * the tests turn on names and types and not on what is played.
 */
#include "tests/players/player_machine.h"

namespace zelto::test {
namespace {

using CommandLine = PlayerTest;
using testing::ElementsAre;

TEST_F(CommandLine, UsageAndMistakesEndTheRunWithTheirMessage)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string text;
        int exitCode = 1;
        // Set where the program stops for a key before it ends; the script must then supply one,
        // as a step left unused fails the run.
        bool waits = false;
    };
    // Track numbers 65537 and 4294967297 would turn into a valid 1 if cut to 16 or 32 bits. A bare
    // "manca" is reported as .XXX when no name matches any type, but as .VOC beside "b", because
    // B.VOC exists.
    const std::vector<Case> cases = {
        {{}, "CD [/T:nn] [/Q]|/H|/?]", 0},
        {{"/?"}, "/Q       Imposta il modo Quiet"},
        {{"a.wav", "/h", "/x"}, "|/?]"},
        {{"/qq"}, "          Commutatore /QQ ignoto."},
        {{"/t:"}, "Commutatore /T: ignoto."},
        {{"/T:1x"}, "Commutatore /T:1X ignoto."},
        {{"/Q"}, "Nessun nome di file o dispositivo di riproduzione specificato."},
        {{"manca.mid"}, "Il file MANCA.MID non è stato trovato."},
        {{"manca"}, "Il file MANCA.XXX non è stato trovato."},
        {{"manca.", "b"}, "Il file MANCA.VOC non è stato trovato."},
        {{"a.b.wav"}, "Tipo di file non riconosciuto."},
        {{"a.wav", "b.voc"}, "Riproduzione con tipo di file diverso non supportata.", 1, true},
        {{"a.wav", "b.voc", "/Q"}, "Riproduzione con tipo di file diverso"},
        {{"cd", "a.wav"}, "Riproduzione con tipo di file diverso"},
        {{"a.wav", "cd"}, "Riproduzione con tipo di file diverso"},
        {{"CD", "/T:0"}, "Numero del brano nel CD audio non valido."},
        {{"CD", "/T:254"}, "Numero del brano"},
        {{"CD", "/T:65537"}, "Numero del brano"},
        {{"CD", "/T:4294967297"}, "Numero del brano"},
        {{"CD"}, "MSCDEX.EXE non installato."},
    };
    machine.Write("C:\\A.WAV", Wav(440, 1));
    machine.Write("C:\\B.VOC", Voc(VocSound(440, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Play(c.arguments, c.waits ? "key x\nscreen" : "screen");
        EXPECT_TRUE(Shows(c.text)) << transcript;
        EXPECT_EQ(transcript.exitStatus, c.exitCode);
        // The heading must appear exactly once, whatever the outcome.
        EXPECT_EQ(Rows("SUONATORE, il").size(), 1);
    }
}

TEST_F(CommandLine, AMessageOutlastsTheTerminalConsole)
{
    Pty terminal;
    EXPECT_EQ(HostProcess(OnTerminal(terminal, {"SUONATORE", "/x"}), {"TERM=xterm"}).Finish(), 1);
    EXPECT_THAT(terminal.Received(), testing::EndsWith("Commutatore /X ignoto.\n"));
}

TEST_F(CommandLine, NamesWithoutAnExtensionTakeTheFirstTypeThatAnyHas)
{
    machine.Write("C:\\SUONI\\MUSICA.WAV", Wav(440, 1));
    for (const char* name : {"C:\\SUONI\\MUSICA.VOC", "C:\\SUONI\\ALTRA.VOC"})
        machine.Write(name, Voc(VocSound(440, 1)));

    // Both types exist here and WAV comes first. The explicit .voc pattern in the next run settles
    // the type for the bare name too. In the last, MUSICA alone has a WAV, yet that type is
    // applied to ALTRA, which is then missing.
    Play({"c:\\suoni\\musica"}, "screen");
    EXPECT_THAT(Rows("001:"), ElementsAre("►  RIPRODUZIONE IN CORSO 001:001   C:\\SUONI\\MUSICA.WAV"));
    Play({"suoni\\musica", "suoni\\a*.voc"}, "screen");
    EXPECT_THAT(Rows("001:"), ElementsAre("►  RIPRODUZIONE IN CORSO 001:002   SUONI\\MUSICA.VOC"));
    Play({"suoni\\altra", "suoni\\musica"}, "screen");
    EXPECT_TRUE(Shows("Il file SUONI\\ALTRA.WAV non è stato trovato."));
}

TEST_F(CommandLine, TheListHoldsAtMost999Files)
{
    for (int i = 0; i < 1200; ++i)
        machine.Write("C:\\" + std::to_string(1001 + i) + ".CMF", Cmf(Note()));
    // Going back from the first file leads to the last one kept: number 999, which is 1001 + 998 =
    // 1999.
    Play({"*.CMF"}, "key <\nscreen");
    EXPECT_TRUE(Shows("►  999:999  1999.CMF")) << transcript;
}

} // namespace
} // namespace zelto::test
