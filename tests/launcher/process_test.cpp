/*
 * Checks how the launcher starts, replaces, outlives and cleans up after programs, using real
 * processes. The probe is installed under several names and obeys the orders in its arguments;
 * commas separate the orders passed on to a child. What a parent learns of its child comes back as
 * spoken lines, so the tests mostly compare the transcript's say lines, in order, with the exit
 * status.
 */
#include "tests/launcher/probe_machine.h"
#include "tests/support/eventually.h"

#include <csignal>

namespace zelto::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using Processes = ProbeMachine;

bool Alive(const std::string& id)
{
    // In this file the state letter follows the bracket that closes the process name. Z marks a
    // process that has ended but was not yet collected, which counts as dead here, as does an
    // empty text.
    const std::string state = ReadHostFile("/proc/" + id + "/stat");
    return !state.empty() && state.find(") Z") == std::string::npos;
}

TEST_F(Processes, AParentCanTellEveryOutcomeOfAChildRun)
{
    const ScratchFolder folder;
    WriteHostFile(folder.Path() / "garbage", "not a program");
    // With the execute permission set, the start fails because of the contents and not for lack of
    // permission.
    fs::permissions(folder.Path() / "garbage", fs::perms::owner_all);
    machine.Install("GARBAGE", folder.Path() / "garbage");
    machine.Uninstall("ZELTOMEN");

    // Seven runs give ten lines: the last three are each announced to the user before the parent
    // says "crashed". The name child.com still finds CHILD, while /bin/true is refused although
    // the host has such a file.
    const Transcript t =
        Probe({"run:child.com,exit:3", "run:ZELTOMEN", "run:/bin/true", "run:GARBAGE", "run:CHILD,crash",
               "run:CHILD,stop:Errore già visto.", "run:CHILD,become:GARBAGE"});
    EXPECT_THAT(t.Lines("say"), ElementsAre("ended 3", "not installed", "not installed", "did not start",
                                            "Il programma CHILD si è interrotto per un errore.", "crashed",
                                            "Errore già visto.", "crashed",
                                            "Impossibile avviare il programma GARBAGE.", "crashed"));
    EXPECT_EQ(t.exitStatus, 0);
    EXPECT_FALSE(t.Ok());
}

TEST_F(Processes, AProgramThatDiesGivesWayToTheMainMenuOnceIfThatDiesAtOnce)
{
    const Launch dying{
        .program = "PROBE", .arguments = {"say:a", "crash"}, .chain = "", .script = "key b Esc"};
    const std::string died = "Il programma PROBE si è interrotto per un errore.";
    const std::string menu = "Ritorno al menù principàle.";
    // ZELTOMEN is the probe here, started without orders, so it takes the script's keys: it says b
    // and ends at Esc.
    const Transcript recovered = machine.Run(dying);
    EXPECT_THAT(recovered.Lines("say"), ElementsAre("a", died, menu, "b"));
    EXPECT_THAT(recovered.Lines("run"), ElementsAre("PROBE 0 say:a crash", "ZELTOMEN 0"));
    EXPECT_EQ(recovered.exitStatus, 0);

    const ScratchFolder folder;
    // The shell kills itself with signal 9, so the menu dies too. No second return to the menu
    // follows, and the run ends with 128 + 9 = 137.
    WriteHostFile(folder.Path() / "dying", "#!/bin/sh\nkill -9 $$\n");
    fs::permissions(folder.Path() / "dying", fs::perms::owner_all);
    machine.Install("ZELTOMEN", folder.Path() / "dying");
    const Transcript ended = machine.Run(dying);
    EXPECT_THAT(ended.Lines("say"),
                ElementsAre("a", died, menu, "Il programma ZELTOMEN si è interrotto per un errore."));
    EXPECT_EQ(ended.exitStatus, 128 + SIGKILL);
}

TEST_F(Processes, AProgramOfAnotherBuildIsRefusedAloud)
{
    // Each greets, and then waits to be answered, as a program does: one with a word that no build uses,
    // one with the right word and the number of a build that is not this one.
    const ScratchFolder folder;
    const std::string refused =
        "Impossibile avviare il programma VECCHIO: viene da un'altra versiòne di ZELTO.";
    for (const char* greeting : {"ZELTO1.0 e altro ancora", R"(ZELTOBIN\001\002\003\004\005\006\007\010)"}) {
        SCOPED_TRACE(greeting);
        // Descriptor 3 is the program's connection to the launcher. The shell's printf turns the
        // octal escapes into the bytes 1 to 8, and cat then keeps the process waiting until the
        // connection closes.
        WriteHostFile(folder.Path() / "old",
                      "#!/bin/sh\nprintf '" + std::string(greeting) + "' >&3\ncat <&3 >/dev/null\n");
        fs::permissions(folder.Path() / "old", fs::perms::owner_all);
        machine.Install("VECCHIO", folder.Path() / "old");

        // As a child its refusal is also reported to the parent, which says "crashed"; as the
        // first program it must show in the errors and the exit status.
        const Transcript child = Probe({"run:VECCHIO"});
        EXPECT_THAT(child.Lines("say"), ElementsAre(refused, "crashed"));

        const Transcript first = machine.Run({.program = "VECCHIO"});
        EXPECT_THAT(first.Lines("say"), ElementsAre(refused));
        EXPECT_THAT(first.errors, HasSubstr(refused));
        EXPECT_NE(first.exitStatus, 0);
    }
}

TEST_F(Processes, APrintCommandThatFailsIsAnnouncedWhenItsJobEnds)
{
    const auto said = [&](const std::string& command) {
        // PROBE runs CHILD, which prints "uno" and runs REDAZI, which prints " due". The first
        // "ended 0" is therefore CHILD speaking of REDAZI, the second PROBE speaking of CHILD.
        return machine
            .Run({.program = "PROBE",
                  .arguments = {"run:CHILD,lpt:uno,run:REDAZI,lpt: due"},
                  .script = "key Esc",
                  .options = {"--lpt", "1=|" + command}})
            .Lines("say");
    };
    EXPECT_THAT(said("echo fatto; cat >'" + machine.HostPath("C:\\CARTA").string() + "'"),
                ElementsAre("ended 0", "ended 0"));
    // The command's cat truncates the file, so two separate jobs would have left only " due".
    EXPECT_EQ(machine.Read("C:\\CARTA"), "uno due");
    // The failure is heard between the two endings: the job lasts until CHILD ends, not REDAZI.
    EXPECT_THAT(said("cat; exit 1"), ElementsAre("ended 0", HasSubstr("stampa non è riuscita"), "ended 0"));
}

TEST_F(Processes, AProgramFolderCanHideWhatALaterOneHas)
{
    const Launch launch{.program = "PROBE", .arguments = {"exit:5"}, .options = {"--programs", StubPath("")}};
    machine.Uninstall("PROBE");
    // The folder given with --programs does hold PROBE, yet the name uninstalled on this machine
    // stays missing. A fresh Machine, where nothing was uninstalled, finds it and exits with 5.
    EXPECT_EQ(machine.Run(launch).exitStatus, 2);
    EXPECT_EQ(Machine().Run(launch).exitStatus, 5);
}

TEST_F(Processes, AChildRunLastsThroughTransfersAndTheScreenOutlivesThem)
{
    // The transfer to NESSUNO fails and CHILD goes on to its next order; the one to REDAZI
    // succeeds, so "never" is not printed. The row abcd then comes from PROBE, CHILD, REDAZI's key
    // and PROBE again.
    const Transcript t =
        Probe({"print:a", "run:CHILD,print:b,become:NESSUNO,become:REDAZI,print:never", "print:d"},
              "key c Esc\nscreen");
    EXPECT_TRUE(t.Ok()) << t;
    EXPECT_EQ(t.Lines("run").back(), "REDAZI 0");
    EXPECT_EQ(t.Said(), "c ended 0");
    EXPECT_EQ(t.Lines("row").at(0), "1 abcd");
}

TEST_F(Processes, TheLastProgramsRunTimeMessageIsShownSpokenAndAFailure)
{
    const Transcript t = Probe({"stop:File non trovato."}, "expect File non trovato.\nscreen");
    // Above 2, to differ from the status that the launcher gives when it cannot start a run.
    EXPECT_GT(t.exitStatus, 2);
    EXPECT_EQ(t.Lines("row").at(1), "2 File non trovato.");
    EXPECT_THAT(t.errors, HasSubstr("File non trovato."));
}

TEST_F(Processes, ARootHasOneLauncherAndNoProgramOutlivesIt)
{
    // SIGTERM can be caught, but SIGKILL leaves the launcher no chance to clean up, and the
    // programs must still end.
    for (const int signal : {SIGTERM, SIGKILL}) {
        HostProcess launcher(Command({"PROBE", "say:a", "tell-id", "run:CHILD,say:b,tell-id,hang"}));
        // Two line ends mean that both ids are complete. The parent tells its own before it runs
        // the child, so it is read first.
        ASSERT_TRUE(Eventually([&] { return std::ranges::count(launcher.Errors(), '\n') == 2; }));
        std::string parent;
        std::string child;
        std::istringstream(launcher.Errors()) >> parent >> child;
        ASSERT_TRUE(Alive(parent) && Alive(child));

        const Transcript second = Probe({"exit:0"});
        EXPECT_EQ(second.exitStatus, 2);
        EXPECT_THAT(second.errors, HasSubstr("già in esecuzione"));
        EXPECT_THAT(second.lines,
                    testing::ElementsAre(testing::StartsWith("say ZELTO non può partire: ZELTO è già")));

        kill(launcher.Id(), signal);
        EXPECT_EQ(launcher.Finish(), 128 + signal);
        // Polled, because the programs may end slightly later than the launcher.
        EXPECT_TRUE(Eventually([&] { return !Alive(parent) && !Alive(child); }));
    }
}

} // namespace
} // namespace zelto::test
