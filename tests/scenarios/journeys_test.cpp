// What a user does with the whole system, through the real programs. The scripts beside this file check what
// is heard on the way; the tests check what is left behind.

#include "lib/frame/codes.h"
#include "platform/code_page.h"
#include "tests/scenarios/newcomer.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

MATCHER(WentWell, "")
{
    return arg.Ok();
}

class Journey : public testing::Test {
protected:
    Newcomer machine;
};

TEST_F(Journey, TheWelcomeTextIsResumedInTheNextRun)
{
    const std::string settings = machine.Read("C:\\ZELTO\\DATI\\CONFIG.DAT");
    std::filesystem::remove_all(machine.HostPath("C:\\"));

    const Transcript first = machine.Follow("first_reading");
    ASSERT_THAT(first, WentWell());
    EXPECT_THAT(first.lines, Contains("end 0"));
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\CONFIG.DAT"), settings) << "the other journeys start from these";

    const Transcript second = machine.Follow("resumed_reading");
    ASSERT_THAT(second, WentWell());
    EXPECT_THAT(second.Said(), AllOf(HasSubstr("ti eri fermato"), Not(HasSubstr("Puoi interrompere"))));
}

TEST_F(Journey, OfTwoTextsOneIsPrintedAndSavedAndTheOtherDiscarded)
{
    machine.Write("C:\\TESTI\\GITA.HTM", tripPage);
    machine.Write("C:\\TESTI\\LETTERA.WS", wordStarLetter);
    const ScratchFolder paper;

    const Transcript run = machine.Follow("two_texts", {"--lpt", "1=" + (paper.Path() / "job").string()});
    ASSERT_THAT(run, WentWell());
    // Their dates are the host's, and so later than the machine's clock.
    EXPECT_THAT(run.Said(), Not(HasSubstr("è stato modificato")));

    EXPECT_EQ(machine.Read("C:\\TESTI\\GITA.HTM"), tripPage);
    EXPECT_EQ(machine.Read("C:\\TESTI\\LETTERA.WS"),
              "Caro Luca, ti scrivo da ␂Roma␂, dove \r\npiove da tre giorni.\r\n\r\nA presto.\r\n"_it);
    EXPECT_THAT(ReadHostFile(paper.Path() / "job"),
                AllOf(StartsWith("\033E"), HasSubstr("ti scrivo da \033(s3BRoma\033(s0B, dove"),
                      EndsWith("A presto.\r\n\f")));
}

TEST_F(Journey, AWordIsCorrectedAndAnotherIsLearntForGood)
{
    ASSERT_THAT(machine.Follow("spelling"), WentWell());
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\APPUNTI.DAT"), EndsWith("\nquesto zorbo\r\n"));
    EXPECT_THAT(machine.Follow("spelling_again"), WentWell());
}

TEST_F(Journey, NamesAreImportedAndExported)
{
    machine.Write("C:\\TESTI\\NOMI.TXT", namesText);
    machine.AddDrive('A');

    ASSERT_THAT(machine.Follow("names"), WentWell());
    EXPECT_THAT(machine.Read("C:\\ZELTO\\RUBRICA\\RUBRICA.DAT"),
                AllOf(StartsWith("De Santis"), HasSubstr("Rossi")));
    EXPECT_THAT(machine.Read("A:\\RUBRICA.DAT"), AllOf(StartsWith("Rossi"), Not(HasSubstr("De Santis"))));
    EXPECT_THAT(machine.Read("A:\\RUBRICA1.DAT"), AllOf(HasSubstr("1234567"), Not(HasSubstr("7654321"))));
}

TEST_F(Journey, AStreetIsEnteredAndCompletesAnAddress)
{
    ASSERT_THAT(machine.Follow("street"), WentWell());

    // No menu leads here: the request comes from the address book's editor, which is an outside program.
    ASSERT_THAT(machine.Run({.program = "REZADIVA",
                             .code = codice::rezadiva::completaIndirizzo,
                             .argument = "via appia nuova 12"}),
                WentWell());
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\VARIAB.DAT"),
                HasSubstr("via appia nuova 12 - 00183 Roma\r\n"));
}

TEST_F(Journey, AMacroCrossesProgramsAndRuns)
{
    machine.Write("C:\\NOMI.TXT", namesText);

    ASSERT_THAT(machine.Follow("macro_recording"), WentWell());
    ASSERT_THAT(machine.Follow("macro_playback"), WentWell());
    EXPECT_THAT(machine.Read("C:\\ZELTO\\RUBRICA\\RUBRICA.DAT"), HasSubstr("Rossi"));
}

TEST_F(Journey, ShiftEscLeavesEveryProgramAndLosesNothing)
{
    machine.Write("C:\\NOMI.TXT", namesText);

    ASSERT_THAT(machine.Follow("leaving_everything"), WentWell());
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\APPUNTI.DAT"), HasSubstr("zorbo"));
    EXPECT_EQ(machine.Read("C:\\ZELTO\\RUBRICA\\RUBRICA.DAT"), "");
}

// Within one program such a key would wait for the next menu, whose introduction comes from another.
TEST_F(Journey, AKeyTypedAsAProgramEndsActsInTheNextOneOnce)
{
    const Transcript run = machine.Start("key Enter\nduring Hai scèlto\nkey 3\nexpect 3, Lista testi.");
    ASSERT_THAT(run, WentWell());
    EXPECT_THAT(run.Said(), Not(HasSubstr("Scèlta guidata")));
}

// The question throws away what was typed before it; the menu reads the key that comes as it confirms the
// answer, and hands it back as it ends.
TEST_F(Journey, AKeyTypedAsTheSystemEndsIsHeardOfAsUnused)
{
    const Transcript run =
        machine.Start("key Up\nkey Enter\nduring Hai scèlto: Uscita.\nkey z\nkey s\nduring si.\nkey x");
    EXPECT_THAT(run.lines, AllOf(Contains("key z"), Contains("end 0"))) << run;
    EXPECT_THAT(run.Lines("unused"), ElementsAre("x")) << run;
}

TEST_F(Journey, KeysTypedAheadReachTheMenusOfThreePrograms)
{
    machine.Write("C:\\TESTI\\GITA.HTM", tripPage);

    const Transcript run = machine.Follow("typing_ahead");
    ASSERT_THAT(run, WentWell());
    EXPECT_THAT(run.Lines("run"), Contains(StartsWith("ZAVARO")));
}

// A service that VUVOVED does not know returns at once, as every program does in the end.
TEST_F(Journey, WithNoRoomForTheHandOverTheUserIsBackInATalkingMainMenu)
{
    const Transcript run =
        machine.Run({.program = "VUVOVED",
                     .code = 121,
                     .chain = "MUSSARDI,FARMOLDI,",
                     .script = "expect Ritorno al menù principàle.\nkey Down\nexpect Importaziòne",
                     .faults = "full=1"});
    ASSERT_THAT(run, WentWell());
    const auto menu = std::ranges::find(run.lines, "run ZELTOMEN 0");
    ASSERT_NE(menu, run.lines.end());
    EXPECT_EQ(std::count_if(
                  run.lines.begin(), menu,
                  [](const std::string& line) { return line.find("Non è possìbile scrìvere") != line.npos; }),
              1);
}

// Within a child run the way back leads to the parent, which learns from the stop that no answer came.
TEST_F(Journey, WithNoRoomForTheHandOverAChildSaysWhyOnceAndEnds)
{
    const Transcript run = machine.Run({.program = "VUVOVED",
                                        .code = 121,
                                        .chain = "MUSSARDI,SWAP,FARMOLDI,",
                                        .script = "expect Non è possìbile scrìvere sul disco",
                                        .faults = "full=1"});
    EXPECT_THAT(run.Lines("say"), Contains(HasSubstr("Non è possìbile scrìvere")).Times(1));
    EXPECT_THAT(run.Lines("run"), ElementsAre(StartsWith("VUVOVED")));
    EXPECT_THAT(run.Lines("end"), ElementsAre(Not("0")));
}

// A text of TESTI, chosen by its initial and converted to HTML. Its original then waits in TEMP for the
// question of leaving, which this run never reaches: it just stops, as after a power cut.
std::string Conversion(char initial)
{
    return "expect disco: C, cartèlla TESTI.\nkey m Enter\nkey " + std::string(1, initial) +
           " Enter\nkey 9 Enter Up\nexpect ad àcca ti èmme èlle.\nkey Enter\nexpect Conversiòne effettuàta.\n";
}

const std::string fromTheMainMenu = "key Enter Enter Enter\n";
const std::string leavingWithoutSaving =
    "key Shift+Esc\nexpect Salvàre le modìfiche al testo?\nkey n\nexpect menù principàle\n";

constexpr std::string_view firstText = "Prima riga.\r\nSeconda riga.\r\n";
constexpr std::string_view secondText = "Un'altra lettera.\r\n";

TEST_F(Journey, AConversionCutShortIsAskedForAtTheNextStart)
{
    for (const bool saved : {false, true}) {
        machine.Write("C:\\TESTI\\A.TXT", firstText);
        machine.Write("C:\\TESTI\\B.TXT", secondText);
        ASSERT_THAT(machine.Start(fromTheMainMenu + Conversion('a')), WentWell());
        const std::string converted = machine.Read("C:\\TESTI\\A.TXT");
        ASSERT_THAT(converted, StartsWith("<HTML>"));

        const std::string answer = saved ? "s" : "n";
        const Transcript next = machine.Start("expect Salvàre le modìfiche al testo: C, TESTI, A,TXT?\nkey " +
                                              answer + "\nexpect menù principàle\n" + fromTheMainMenu +
                                              Conversion('b') + leavingWithoutSaving);
        ASSERT_THAT(next, WentWell()) << (saved ? "saved" : "dropped");
        EXPECT_EQ(machine.Read("C:\\TESTI\\A.TXT"), saved ? converted : std::string(firstText));
        EXPECT_EQ(machine.Read("C:\\TESTI\\B.TXT"), secondText);
        EXPECT_THAT(machine.Start("").Said(), Not(HasSubstr("Salvàre")));
    }
}

// A text that has become read-only can be given neither its original nor its conversion: the user hears why
// and goes on to the main menu, and the original keeps waiting for a later start.
TEST_F(Journey, AConversionThatCannotBeAnsweredForAtTheStartLetsTheUserGoOn)
{
    machine.Write("C:\\TESTI\\A.TXT", firstText);
    ASSERT_THAT(machine.Start(fromTheMainMenu + Conversion('a')), WentWell());
    const std::string converted = machine.Read("C:\\TESTI\\A.TXT");
    std::filesystem::permissions(machine.HostPath("C:\\TESTI\\A.TXT"), std::filesystem::perms::owner_read);

    for (const std::string_view answer : {"n", "s"}) {
        const Transcript next = machine.Start("expect Salvàre le modìfiche al testo: C, TESTI, A,TXT?\nkey " +
                                              std::string(answer) + "\nexpect menù principàle\n");
        ASSERT_THAT(next, WentWell()) << answer;
        EXPECT_EQ(machine.Read("C:\\TESTI\\A.TXT"), converted);
        EXPECT_EQ(machine.Read("C:\\ZELTO\\TEMP\\EDITZELT.001"), firstText);
    }
    std::filesystem::permissions(machine.HostPath("C:\\TESTI\\A.TXT"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const Transcript last = machine.Start("expect Salvàre le modìfiche al testo: C, TESTI, A,TXT?\nkey n\n"
                                          "expect menù principàle\n");
    ASSERT_THAT(last, WentWell());
    EXPECT_EQ(machine.Read("C:\\TESTI\\A.TXT"), firstText);
}

// Started by name, FARMOLDI has no main menu before it: the text whose edits wait stays loaded beside the new
// one, and keeps its own work files.
TEST_F(Journey, TextsLoadedAnewKeepTheOriginalsThatWaitForAnAnswer)
{
    machine.Write("C:\\TESTI\\A.TXT", firstText);
    machine.Write("C:\\TESTI\\B.TXT", secondText);
    ASSERT_THAT(machine.Start(fromTheMainMenu + Conversion('a')), WentWell());

    const Transcript next = machine.Run(
        {.program = "FARMOLDI",
         .code = codice::farmoldi::scegliTesti,
         .argument = "C:\\TESTI\\",
         .script = "key Enter Enter\n" + Conversion('b') +
                   "key Shift+Esc\nexpect Salvàre le modìfiche al testo: C, TESTI, B,TXT?\nkey n\n"
                   "expect Salvàre le modìfiche al testo: C, TESTI, A,TXT?\nkey n\n"});
    ASSERT_THAT(next, WentWell());
    EXPECT_EQ(machine.Read("C:\\TESTI\\A.TXT"), firstText);
    EXPECT_EQ(machine.Read("C:\\TESTI\\B.TXT"), secondText);
}

// The keys are those that the help of "Voce o schermo" gives.
TEST_F(Journey, AVoiceSwitchedOffByMistakeComesBack)
{
    ASSERT_THAT(machine.Start("key v Enter Down Enter"), WentWell());
    EXPECT_EQ(machine.Start("").Said(), "");
    EXPECT_THAT(machine.Start("key v Enter 1 Enter\nexpect menù principàle"), WentWell());
}

} // namespace
} // namespace zelto::test
