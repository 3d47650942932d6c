/*
 * Checks how control and data pass between programs: returns along the chain of callers, calls,
 * child runs, commands and the batch after the exit. One relay program, installed under several
 * names, does what the code it receives tells it. Some tests launch it through the machine and
 * read the "run" lines. Others attach the test itself as the program PROVA and compare consegna,
 * settings and screen before and after. In a chain, SWAP marks the border that a child run may not
 * cross on its way back.
 */
#include "lib/frame/chain.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/voice.h"
#include "lib/text/paragraphs.h"
#include "tests/lib/frame/relay.h"
#include "tests/support/machine.h"
#include "tests/support/pty.h"

#include <gmock/gmock.h>

namespace zelto {
namespace {

namespace staffetta = test::staffetta;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Chain : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"STAFFETTA", "UNO", "DUE", "ZELTOMEN"})
            machine.Install(name, test::StubPath("STAFFETTA"));
    }

    void Attach(const std::string& faults = {})
    {
        machine.Attach({.code = 99, .argument = "mio", .chain = "UNO,SWAP,", .faults = faults});
        AvviaProgramma("PROVA");
    }

    // The programs that start, in order.
    std::string Road(const test::Launch& launch)
    {
        // Each "run" line starts with the program's name, and PrimaDi cuts it off at the first
        // blank. Every name is followed by a blank, the last one too.
        std::string road;
        for (const std::string& line : machine.Run(launch).Lines("run"))
            road += PrimaDi(line, ' ') + ' ';
        return road;
    }

    test::Machine machine;
};

TEST_F(Chain, AReturnGoesToTheNamedCallerButNeverPastTheBorderOfAChildRun)
{
    const auto returnTo = [&](const char* name, const char* chain) {
        return Road({.program = "STAFFETTA", .code = staffetta::tornaA, .argument = name, .chain = chain});
    };
    // With no name given, the nearest caller gets control, so UNO and then DUE run until SWAP ends
    // the road. A name skips the callers in between, but DUE behind SWAP is out of reach and stays
    // in the record for the program beyond the border.
    EXPECT_EQ(returnTo("", "UNO,DUE,SWAP,"), "STAFFETTA UNO DUE ");
    EXPECT_EQ(returnTo("DUE", "UNO,DUE,SWAP,"), "STAFFETTA DUE ");
    EXPECT_EQ(returnTo("DUE", "UNO,SWAP,DUE,"), "STAFFETTA ");
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\VARIAB.DAT"), HasSubstr("\r\nDUE,\r\n"));
    // A caller that is no longer installed is passed over in favour of the next one.
    EXPECT_EQ(returnTo("", "ASSENTE,UNO,SWAP,"), "STAFFETTA UNO ");

    machine.Uninstall("ZELTOMEN");
    // This chain has no SWAP to stop at and does not contain DUE, so the road leads to ZELTOMEN.
    // As that is missing too, it must be announced and the run must end rather than go on trying.
    const auto transcript =
        machine.Run({.program = "STAFFETTA", .code = staffetta::tornaA, .argument = "DUE", .chain = "UNO,"});
    EXPECT_EQ(transcript.Lines("run").size(), 2U);
    EXPECT_EQ(transcript.Said(), "Il programma: ZELTOMEN, non è installàto.");
}

TEST_F(Chain, ACallRemembersTheCallerUnlessTheProgramIsMissing)
{
    // The caller puts its own name at the front of the chain, before SWAP, so that the called
    // program can find the way back.
    EXPECT_EQ(machine.Run({.program = "STAFFETTA", .code = staffetta::chiama, .argument = "UNO"}).Said(),
              "catena STAFFETTA,SWAP,");

    Attach();
    const StatoConsegna prima = consegna;
    // The call returns here when the program is missing, and neither code 5 nor the new argument
    // may remain in consegna.
    ChiamaProgramma("ASSENTE", {.codice = 5, .argomento = "altro"});
    EXPECT_EQ(consegna, prima);
    EXPECT_THAT(machine.TakeTranscript().Lines("say"),
                ElementsAre("Il programma per questa funziòne, non è installàto."));
}

TEST_F(Chain, AChildAnswersAndLeavesTheCallerAsItWas)
{
    Attach();
    ScriviTesto("qui", {2, 3}, Colore::Inverso);
    Tono2();

    const EsitoFiglio esito = EseguiProgramma("STAFFETTA", staffetta::rispondi, "così"_it);
    EXPECT_TRUE(esito.eseguito);
    EXPECT_EQ(esito.codiceRitorno, staffetta::fatto);
    EXPECT_EQ(esito.risultatoConsegna, "fatto così"_it);
    EXPECT_EQ(consegna, (StatoConsegna{99, 7, "UNO,SWAP,", "mio"}));
    EXPECT_EQ(config.velocita, 15);
    EXPECT_EQ(TonoAttuale(), Tono::Lettura);
    // Row 2, column 3 is cell 80 + 2 = 82. It must hold the q of "qui" in inverse again once the
    // child has ended.
    EXPECT_EQ(platform::Page()[82], (platform::Cell{'q', 0x70}));
}

TEST_F(Chain, AChildThatFailsIsAnnouncedOnceAndLeavesNoBorderBehind)
{
    // The fault spoils the first write of the record, so the first run fails before the child can
    // receive its request. The two others fail because the program is missing and because it dies.
    // After each one the request comes back untouched as the result.
    Attach("write=1,path=VARIAB");
    const StatoConsegna prima = consegna;
    const std::pair<const char*, int> failures[] = {
        {"STAFFETTA", staffetta::rispondi}, {"ASSENTE", 1}, {"STAFFETTA", staffetta::muori}};
    for (const auto& [name, code] : failures) {
        const EsitoFiglio esito = EseguiProgramma(name, code, "richiesta");
        EXPECT_FALSE(esito.eseguito);
        EXPECT_EQ(esito.risultatoConsegna, "richiesta");
        EXPECT_EQ(consegna, prima);
        EXPECT_EQ(machine.TakeTranscript().Lines("say").size(), 1U);
    }

    // A child that simply exits counts as run, unlike the one that dies, and consegna is restored
    // all the same.
    EXPECT_TRUE(EseguiProgramma("STAFFETTA", staffetta::esci).eseguito);
    EXPECT_EQ(consegna, prima);
}

TEST_F(Chain, AViewOfTheArgumentOutlivesAChildRun)
{
    Attach();
    consegna.argomentoConsegna = std::string(40, 'a');
    consegna.argomentoConsegna.reserve(5000); // so that a copy cannot land in the same place by chance
    const std::string_view view = consegna.argomentoConsegna;
    EXPECT_TRUE(EseguiProgramma("STAFFETTA", staffetta::rispondi, std::string(80, 'b')).eseguito);
    // Comparing addresses rather than text is the point: an equal string in a new buffer would
    // leave the view pointing at freed memory.
    EXPECT_EQ(consegna.argomentoConsegna.data(), view.data());
}

TEST_F(Chain, AChildThatDoesNotStartIsAnnouncedOnASerialDeviceToo)
{
    test::Pty line;
    machine.Configure({.device = static_cast<int>(TipoSintesi::Seriale)});
    // The file may be executed but its contents are no program, so it is found as installed and
    // fails only at the start.
    machine.Write("C:\\ROTTO", "not a program");
    std::filesystem::permissions(machine.HostPath("C:\\ROTTO"), std::filesystem::perms::owner_all);
    machine.Install("ROTTO", machine.HostPath("C:\\ROTTO"));
    // The options carry the pseudo-terminal as the second serial port, which the fixture's own
    // Attach has no way to pass.
    machine.Attach({.options = {"--com", line.AsPort(2)}});
    AvviaProgramma("PROVA");

    EXPECT_FALSE(EseguiProgramma("ROTTO", 1).eseguito);
    EXPECT_TRUE(line.WaitFor("il programma")) << line.Received();
}

TEST_F(Chain, AChildsCodeTellsHowMuchOfTheLoadedTextsToTakeBack)
{
    Attach();
    RidimensionaTesti(1);
    testi.testoCorrente = 1;
    testi.Corrente().nomeFile = "C:\\A.TXT";
    // Each call sets the code that tells what to take back, lets the child change title and
    // bookmark to the given name, and returns both as the caller now sees them. After "due" only
    // the bookmark follows, giving "uno|due", and with code 0 the name "tre" does not appear at
    // all.
    const auto after = [](int code, const char* name) {
        consegna.codiceSecondario = code;
        EXPECT_TRUE(EseguiERicarica("STAFFETTA", staffetta::cambiaTesti, name).eseguito);
        // The text must be open again in the caller after every run, whatever was reloaded.
        EXPECT_TRUE(aperto.canaleTesto.IsOpen());
        return testi.Corrente().titoloTesto + '|' + testi.segnalibri[0].nome;
    };
    EXPECT_EQ(after(codice::ritorno::testiCambiati, "uno"), "uno|uno");
    EXPECT_EQ(after(codice::ritorno::segnaliCambiati, "due"), "uno|due");
    EXPECT_EQ(after(0, "tre"), "uno|due");
}

TEST_F(Chain, ACommandThatDidNotRunHasNoExitCode)
{
    Attach();
    // UNO is the relay, which takes its orders from the record on disk. The code therefore has to
    // be saved before the command is started.
    consegna.codiceConsegna = staffetta::esci;
    ASSERT_TRUE(SalvaVariabili());
    EXPECT_EQ(EseguiComando("C:\\UNO.EXE", {std::string(104, 'x')}), 3);
    EXPECT_THAT(machine.TakeTranscript().Said(), IsEmpty());

    // One character more no longer fits the command line. The result must then be empty instead of
    // repeating the 3 of the command before.
    EXPECT_EQ(EseguiComando("C:\\UNO.EXE", {std::string(105, 'x')}), std::nullopt);
    EXPECT_EQ(CodiceUscitaFiglio(), std::nullopt);
    EXPECT_THAT(machine.TakeTranscript().Said(), HasSubstr("Non è stato possìbile avviàre"));
}

TEST_F(Chain, TheAfterExitBatchOnlyNamesTheNextProgram)
{
    // The CALL line must not be carried out, since UNO is installed and would show up on the road.
    // The name after the equals sign counts without its blanks and in either case.
    machine.Write("C:\\ZELTO\\DOPOZELT.BAT", "CALL UNO\r\nset zeltoprog= due \r\n");
    // A DUE that ends at once keeps the relay from running a second time under that name.
    machine.Install("DUE", "/bin/true");
    EXPECT_EQ(Road({.program = "STAFFETTA", .code = staffetta::termina}), "STAFFETTA DUE ");
    EXPECT_FALSE(machine.Exists("C:\\ZELTO\\DOPOZELT.BAT"));
    // The batch was used up by the run before, so this one finds none and has to say so.
    EXPECT_THAT(machine.Run({.program = "STAFFETTA", .code = staffetta::termina}).Said(),
                HasSubstr("DOPOZELT.BAT"));
}

TEST(Guard, AProgramStartedByItselfOnlySaysHowToStartIt)
{
    test::HostProcess program({test::StubPath("STAFFETTA")});
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_THAT(program.Output(), HasSubstr("Questo programma non può essere eseguito direttamente."));
}

} // namespace
} // namespace zelto
