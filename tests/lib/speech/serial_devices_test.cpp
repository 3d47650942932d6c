// What the serial synthesisers receive, byte for byte, and what happens when a device is not there.

#include "lib/screen/screen_stack.h"
#include "lib/speech/device.h"
#include "tests/lib/speech/voice_fixture.h"
#include "tests/support/host.h"
#include "tests/support/pty.h"

namespace zelto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// These numbers go into Settings::device and are also the first line of the stored settings.
constexpr int merux = 4;
constexpr int cantaluce = 5;
constexpr int orbanto = 6;
constexpr int generic = 7;

// Adds a pseudo-terminal to the voice fixture, to be plugged in as a serial port. TakeReceived
// empties what has arrived, so a check sees the bytes sent since the last one.
class SerialDevice : public VoiceFixture {
protected:
    // Gives the bytes of the start-up.
    std::string StartOnLine(const Settings& settings)
    {
        Start(settings, {.options = {"--com", line.AsPort(1)}});
        return line.TakeReceived();
    }

    std::string FiveTones(int speed)
    {
        // The speed is written straight into config, which sends nothing; it takes effect as the
        // tones are set. The replies in the tests follow the order of this list.
        config.velocita = speed;
        for (const Tono tone : {Tono::Normale, Tono::Lettura, Tono::Avviso, Tono::Etichetta, Tono::Enfasi})
            ImpostaTono(tone);
        return line.TakeReceived();
    }

    // Gives the bytes sent for a text while a key waits.
    std::string Interrupted(std::string_view text, int position)
    {
        AccodaTasti(keyX);
        EXPECT_EQ(ReadAll(text), position);
        EXPECT_TRUE(ParlatoInterrotto());
        EXPECT_EQ(TastoPronto(), keyX);
        return line.TakeReceived();
    }

    void InstallExiting(std::string_view name, int exitCode)
    {
        machine.Install(name, StubPath("USCITA"));
        // The stub reads its exit code from this one file when it runs, so a later call changes
        // the code for tools installed earlier too.
        machine.Write("C:\\USCITA.TXT", std::to_string(exitCode));
    }

    std::string StoredSettings() const { return machine.Read("C:\\ZELTO\\DATI\\CONFIG.DAT"); }
    // Takes the whole transcript, so anything spoken before must be checked first.
    std::vector<std::string> Runs() { return machine.TakeTranscript().Lines("run"); }

    Pty line;
};

TEST_F(SerialDevice, Merux)
{
    // ░ is the framing byte B0h.
    EXPECT_EQ(StartOnLine({.device = merux}), "░2░\r\n░=----░\r\n"_it);
    // Enfasi, the last of the five, has no codes here and sends an empty frame.
    EXPECT_EQ(FiveTones(7), "░<<=----░\r\n░<<=>>░\r\n░<<=>░\r\n░<<=----░\r\n░░\r\n"_it);
    EXPECT_THAT(FiveTones(20), StartsWith("░>>>>>>>>>>>=----░"_it));

    config.velocita = 10;
    EXPECT_NEAR(SecondsTaken([] { Parla("sì \r\n 12"_it); }), 8.0 / 21 + 5.0 / 20 + 5.0 / 50 + 5.0 / 100,
                1e-3);
    // The run of blanks and the line end shrink to a single space.
    EXPECT_EQ(line.TakeReceived(), "sì 12\n\r\n"_it);
    // Text goes out by the character, so just the c has left before the stop byte 1Ah.
    EXPECT_EQ(Interrupted("ciao", 2), "c\x1A\n\r\n");

    CambiaVolume(1);
    // This device has no volume of its own: the setting stays at 10 and nothing is sent.
    EXPECT_EQ(config.volume, 10);
    EXPECT_EQ(line.TakeReceived(), "");
}

TEST_F(SerialDevice, Cantaluce)
{
    EXPECT_EQ(StartOnLine({.device = cantaluce, .volume = 1}),
              "<* E GM-26 *>\r\n<* E AM-3 VM16 AP4 AA1 *>\r\n");
    EXPECT_EQ(FiveTones(1), "<* E AM-3 VM-46 AP4 AA1 *>\r\n<* E AM0 VM-90 AP6 AA6 VP6 *>\r\n"
                            "<* E AM+8 VM-3 AP6 AA1 *>\r\n<* E AM13 VM-65 AP3 AA0 VP0 *>\r\n\r\n");
    EXPECT_EQ(FiveTones(20), "<* E AM-3 VM100 AP4 AA1 *>\r\n<* E AM0 VM100 AP6 AA6 VP6 *>\r\n"
                             "<* E AM+8 VM102 AP6 AA1 *>\r\n<* E AM13 VM87 AP3 AA0 VP0 *>\r\n\r\n");

    ModoInterruzione(Interruzione::OgniTasto); // not for this device
    CambiaVolume(19);
    // The step from 1 to 20 first sends the new general volume, then speaks the announcement.
    EXPECT_THAT(line.TakeReceived(), StartsWith("<* E GM20 *>\r\nVolùme: 20.\n\r\n"_it));
    // The whole word has gone out when the key is seen, so byte 18h follows to silence it, yet the
    // position is still 2.
    EXPECT_EQ(Interrupted("ciao", 2), "ciao\n\r\n\x18\n\r\n");
}

TEST_F(SerialDevice, Orbanto)
{
    EXPECT_EQ(StartOnLine({.device = orbanto}), "@S0@P0\r\n@$0@W4@V1\r\n");
    EXPECT_EQ(FiveTones(1), "@$0@W1@V1\r\n@$0@W1@V3\r\n@$2@V3@W3\r\n@$0@W1@V6\r\n@$0@V2@W1\r\n");
    EXPECT_EQ(FiveTones(18), "@$0@W8@V1\r\n@$0@W8@V3\r\n@$2@V3@W9\r\n@$0@W8@V6\r\n@$0@V2@W7\r\n");

    Parla("1234 e 7 e 012");
    // Numbers are sent as words, but a single digit and a leading zero stay digits: 012 becomes
    // "0dodici".
    EXPECT_EQ(line.TakeReceived(), "milleduecentotrentaquattro e 7 e 0dodici\n\r\n");
    EXPECT_EQ(Interrupted("ciao", 1), "ciao\n\r\n\x18\n\r\n");
    // The position counts in the text as given: 3 is the start of 20, although "a venti" has been
    // sent. The last word never leaves.
    EXPECT_EQ(Interrupted("a 20 anni", 3), "a venti\x18\n\r\n");

    // The pace rises in steps, so neighbouring speeds may share one: 7 and 9 both give 12
    // characters a second, and the ten of "buongiorno" take 10/12 of a second.
    const std::pair<int, double> paces[] = {{2, 7.4},   {3, 8.5},   {6, 9.7},   {7, 12},
                                            {9, 12},    {11, 13.2}, {12, 17.3}, {14, 17.3},
                                            {15, 20.2}, {18, 23.4}, {19, 25}};
    for (const auto& [speed, perSecond] : paces) {
        config.velocita = speed;
        EXPECT_NEAR(SecondsTaken([] { Parla("buongiorno"); }), 10 / perSecond, 1e-3) << speed;
    }
}

TEST_F(SerialDevice, GenericTakesTextAloneOnItsOwnPort)
{
    // The seventh line serves device 7, and the number before the colon puts it on port 3, where
    // the line is plugged in.
    machine.Write("C:\\ZELTO\\DIVOR.DAT", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3:2400\r\n");
    Start({.device = generic}, {.options = {"--com", line.AsPort(3)}});
    EXPECT_EQ(FiveTones(9), "");
    // No stop byte follows here, unlike on the three devices above.
    EXPECT_EQ(Interrupted("a  b", 2), "a b\n\r\n");
    EXPECT_EQ(StatoSintesi(), "\7\0\0"_it);
}

TEST_F(SerialDevice, AWriteErrorRestartsTheDeviceAndRepeatsTheStretch)
{
    StartOnLine({.device = orbanto});
    // With the port closed the first write fails. The start-up bytes are then sent again, before
    // the text that was lost.
    ChiudiPortaSintesi();
    Parla("ciao");
    EXPECT_EQ(line.TakeReceived(), "@S0@P0\r\n@$0@W4@V1\r\nciao\n\r\n");
}

TEST_F(SerialDevice, ALineThatTakesNothingLeavesTheResidentVoiceToSpeakForThisRun)
{
    StartOnLine({.device = generic});
    // The line stalls after a good start, so the failure comes in the middle of speaking. The
    // reading still reaches its end, 5, through the resident voice.
    line.Stall();
    EXPECT_EQ(ReadAll("ciao"), 5);
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("Il sintetizzatóre di voce non rispónde"), "ciao"));
    SalvaConfig();
    EXPECT_THAT(StoredSettings(), StartsWith(" 7 \r\n 1 \r\n"));
}

TEST_F(SerialDevice, ALineThatTakesNothingIsGivenUpWhenThereIsNoVoiceEither)
{
    Start({.device = generic}, {.faults = "novoice", .options = {"--com", line.AsPort(1)}});
    line.Stall();
    EXPECT_EQ(ReadAll("ciao"), 5);
    EXPECT_FALSE(VoceAccesa());
    SalvaConfig();
    // The voice is off in memory, but the stored speech setting stays 1.
    EXPECT_THAT(StoredSettings(), StartsWith(" 7 \r\n 1 \r\n"));
}

TEST_F(SerialDevice, ADeviceThatRefusesItsTestIsReportedByName)
{
    InstallExiting("GRULME", 0);
    // Stalled before the start, so that the device fails its first test. GRULME ends with 0, which
    // leaves speech stored as 0.
    line.Stall();
    StartOnLine({.device = merux});
    EXPECT_THAT(Runs(), ElementsAre("GRULME 0 Merux 2"));
    EXPECT_THAT(StoredSettings(), StartsWith(" 4 \r\n 0 \r\n"));
}

TEST_F(SerialDevice, TheUserMayLeaveInstead)
{
    InstallExiting("GRULME", 1);
    machine.Install("PROVA", StubPath("SALUTO"));
    machine.Configure({.device = orbanto});
    // GRULME ends with 1 and the program leaves inside its start-up: it ends with 0, not the 3
    // that the stub returns once past it. The stored settings are untouched.
    EXPECT_THAT(machine.Run({.program = "PROVA"}).lines,
                ElementsAre("run PROVA 0", "run GRULME 0 Orbanto", "end 0"));
    EXPECT_THAT(StoredSettings(), StartsWith(" 6 \r\n 1 \r\n"));
}

TEST_F(SerialDevice, WithoutGrulmeTheResidentVoiceStandsInAndTheSettingsKeepTheDevice)
{
    machine.Uninstall("GRULME");
    Start({.device = cantaluce, .speech = 2});
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("pòrta seriàle 1. Intànto parlo con la voce del computer")));
    Parla("ciao");
    EXPECT_THAT(Heard(), ElementsAre("ciao"));
    // A changed speed shows that the file was really written, 10 in its third line, while device
    // and speech keep their values.
    ++config.velocita;
    SalvaConfig();
    EXPECT_THAT(StoredSettings(), StartsWith(" 5 \r\n 2 \r\n 10 \r\n"));

    // Said once in a run, and the device is tried again at every start.
    InizializzaSintesi();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SerialDevice, WithoutGrulmeOrAVoiceTheSilenceIsNotSaved)
{
    machine.Uninstall("GRULME");
    Start({.device = cantaluce, .speech = 2}, {.faults = "novoice"});
    EXPECT_FALSE(VoceAccesa());
    // The state tells of no device, although the file goes on naming Cantaluce with speech 2.
    EXPECT_EQ(StatoSintesi().front(), 0);
    ++config.velocita;
    SalvaConfig();
    EXPECT_THAT(StoredSettings(), StartsWith(" 5 \r\n 2 \r\n 10 \r\n"));
}

TEST_F(SerialDevice, TheSecondPortStandsInAndTheSetUpIsOffered)
{
    InstallExiting("DIVOR", 0);
    // Just port 2 is plugged in, so the device is not found on port 1. The text must still arrive,
    // after DIVOR has run.
    Start({.device = generic}, {.options = {"--com", line.AsPort(2)}});
    EXPECT_THAT(Runs(), ElementsAre("DIVOR 0"));
    Parla("ciao");
    EXPECT_EQ(line.TakeReceived(), "ciao\n\r\n");
}

TEST_F(SerialDevice, AMissingDriverFallsBackOnAMerux)
{
    Start({}, {.faults = "novoice", .options = {"--com", line.AsPort(1)}});
    // The port is first asked whether a modem is there. No answer comes, so the Merux start-up
    // follows; the file keeps device 2.
    EXPECT_EQ(line.TakeReceived(), "AT&FE1\r\n░2░\r\n░=----░\r\n"_it);
    EXPECT_EQ(righeSchermo, 25);
    EXPECT_THAT(StoredSettings(), StartsWith(" 2 \r\n"));
}

TEST_F(SerialDevice, AModemIsNotTakenForASynthesiser)
{
    Pty second;
    line.AnswerLikeModem();
    second.Answer("AT&FE1", "ok\r\n");
    Start({.device = 1},
          {.faults = "novoice", .options = {"--com", line.AsPort(1), "--com", second.AsPort(2)}});
    // Both ports answer the query, one of them in small letters, and neither gets anything more.
    EXPECT_EQ(line.Received() + second.Received(), "AT&FE1\r\nAT&FE1\r\n");
    EXPECT_THAT(Runs(), IsEmpty());
    EXPECT_EQ(righeSchermo, 24);
    EXPECT_THAT(StoredSettings(), StartsWith(" 3 \r\n 1 \r\n"));
}

TEST_F(SerialDevice, PortsThatDoNotOpenLeaveTheScreenToSpeak)
{
    InstallExiting("GRULME", 1);
    InstallExiting("DIVOR", 0);
    Start({}, {.faults = "novoice"});
    EXPECT_THAT(Runs(), IsEmpty());
    EXPECT_EQ(righeSchermo, 24);
    EXPECT_THAT(StoredSettings(), StartsWith(" 3 \r\n 1 \r\n"));
    Parla("ciao");
    EXPECT_EQ(line.Received(), "");
}

TEST_F(SerialDevice, ADriverThatLeftAnErrorIsNotReplaced)
{
    InstallExiting("GRULME", 2);
    machine.Write("C:\\ZELTO\\ERRMSG.TMP", "errore");
    Start({}, {.faults = "novoice", .options = {"--com", line.AsPort(1)}});
    EXPECT_THAT(Runs(), ElementsAre("GRULME 0"));
    EXPECT_EQ(line.Received(), "");
    EXPECT_THAT(StoredSettings(), StartsWith(" 2 \r\n 0 \r\n"));
}

} // namespace
} // namespace zelto::test
