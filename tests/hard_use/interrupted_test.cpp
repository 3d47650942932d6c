// The jobs that replace a user's file, through the real programs, with a fault at every write of any of them.
#include "lib/frame/codes.h"
#include "lib/text/loaded_texts.h"
#include "tests/hard_use/stock.h"
#include "tests/support/every_write.h"

#include <csignal>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

constexpr char otherPath[] = "A:\\UNO.TXT";
constexpr char dictionaryPath[] = "C:\\ZELTO\\PAROLE.DAT";

// Starts FARMOLDI directly on one text, with the path as its argument.
Launch OnText(const std::string& path, const std::string& script)
{
    return {
        .program = "FARMOLDI", .code = codice::farmoldi::testiIndicati, .argument = path, .script = script};
}

// One replacement to be interrupted: what to run, which files it must change, and what to start
// afterwards on the same machine.
struct Job {
    const char* name;
    Launch launch;
    std::vector<std::string> files; // change together

    // The next start, which finds whatever was left half done.
    Launch next;
};

const std::string reduceBlanks = "key a Enter Enter Down Enter\n";
// Goes as far as confirming the new name on drive A. The two jobs that use it differ in the keys
// they add after that.
const std::string saveAs = "key s Enter 2 Enter Ctrl+Y\ntype " + std::string(otherPath) + "\nkey Enter\n";
const std::string readToEnd = "key l Enter\nexpect ciao";

// The next start has to use the files: it reads the saved text until it hears "ciao", corrects a
// phrase with the dictionary or opens the address book. A file left in pieces would show there,
// too.
const Job jobs[] = {
    {"Save", OnText(letterPath, reduceBlanks + "key Esc s"), {letterPath}, OnText(letterPath, readToEnd)},
    {"Conversion",
     OnText(letterPath, "key c c Enter PgDn Enter Esc s"),
     {letterPath},
     OnText(letterPath, readToEnd)},
    {"SaveOverAnother",
     OnText(letterPath, saveAs + "key 2 Enter"),
     {otherPath, letterPath},
     OnText(otherPath, readToEnd)},
    {"SaveAfterAnother",
     OnText(letterPath, saveAs + "key Enter"),
     {otherPath, letterPath},
     OnText(otherPath, readToEnd)},
    {"NewWord",
     {.program = "CORVANT",
      .code = codice::corvant::nuovaParola,
      .argument = "zeltere",
      .script = "key v Enter s\ntype zeltetti\nkey Enter\ntype zeltuto\nkey Enter"},
     {dictionaryPath},
     {.program = "CORVANT", .code = codice::corvant::correggiTesto, .argument = "una casa senza zucchero"}},
    {"ImportOfNames",
     {.program = "ZELTOMEN",
      .chain = "",
      .script = "key Down Enter Down Enter Down Enter\ntype " + std::string(namesPath) +
                "\nkey Enter Enter Down Enter"},
     {std::string(bookFolder) + "RUBRICA.DAT", std::string(bookFolder) + "RUBRICA1.DAT"},
     {.program = "TOLVERNA", .argument = bookFolder, .script = "key Esc"}},
};

class Interrupted : public testing::TestWithParam<Job> {
protected:
    // The contents are returned as one list so that they are compared together: a new first file
    // beside an old second one equals neither the state before nor the state after.
    static std::vector<std::string> Files(const Machine& machine)
    {
        std::vector<std::string> contents;
        for (const std::string& file : GetParam().files)
            contents.push_back(machine.Read(file));
        return contents;
    }
};

TEST_P(Interrupted, LeavesTheOldFileOrTheNewAndTheNextStartWorks)
{
    const Job& job = GetParam();
    // A run without faults gives the three things that the interrupted runs are measured against:
    // the files before, the files after and what is said.
    Machine sound;
    Stock(sound);
    const auto before = Files(sound);
    const Transcript whole = sound.Run(job.launch);
    const auto after = Files(sound);
    // If the job changed nothing, before and after would be the same and the checks below would
    // prove little.
    ASSERT_TRUE(whole.Ok() && before != after) << whole;

    const int writes = AtEveryWrite(
        [&](const std::string& faults) {
            // Each fault gets a newly stocked machine, so nothing left by the previous one can
            // help or harm.
            Machine machine;
            Stock(machine);
            Launch launch = job.launch;
            launch.faults = faults;
            const Transcript broken = machine.Run(launch);
            // The next start runs before the files are read, as it may still complete or undo what
            // was left half done.
            const Transcript next = machine.Run(job.next);

            EXPECT_TRUE(next.Ok()) << broken << next;
            // Not with matchers, which would print a whole dictionary.
            const auto left = Files(machine);
            EXPECT_TRUE(left == before || left == after) << broken << next;
            // Old files are accepted only if the user heard something other than in the sound run.
            // With the new files in place, the words may be the same.
            EXPECT_TRUE(left == after || broken.Said() != whole.Said())
                << "The failure is not told." << broken;
            return broken;
        },
        {.failures = {"full"}});
    // Guards against a run in which hardly any write was met, and which would pass without testing
    // the job.
    EXPECT_GT(writes, 2);
}

constexpr char convertedPath[] = "C:\\TESTI\\A.TXT";
constexpr char original[] = "Primo documento.\r\nRiga due.\r\n";
constexpr char question[] = "Salvàre le modìfiche al testo";

// From the text's menu to WordStar, and to the main menu when it is over.
Launch Conversion(const std::string& faults = {})
{
    // The chain names ZELTOMEN as the program to go back to. Without an argument no fault is set
    // and the conversion runs to its end.
    return {.program = "FARMOLDI",
            .code = codice::farmoldi::testiIndicati,
            .argument = convertedPath,
            .chain = "ZELTOMEN,",
            .script = "key Down Down Down Down Down Down\nkey Enter\nkey Enter",
            .faults = faults};
}

// The converted text replaces the original, which waits aside for the user's answer: a start after a cut at
// any write finds the original in place, or offers it back.
TEST(InterruptedConversion, LeavesTheOriginalOrOffersItBack)
{
    const Launch start{.program = "ZELTOMEN", .chain = ""};
    const int writes = AtEveryWrite([&](const std::string& faults) {
        Machine machine;
        machine.Write(convertedPath, original);
        const Transcript broken = machine.Run(Conversion(faults));
        // The original is still in place, so the conversion must count as not done: no question at
        // the next start, and a list that is unreadable, empty or still says Ascii.
        if (machine.Read(convertedPath) == original) {
            EXPECT_THAT(machine.Run(start).Said(), Not(HasSubstr(question))) << broken;
            // Read after the start above, so this is the list as that start leaves it.
            auto list = DecodificaLista(machine.Read("C:\\ZELTO\\TEMP\\LETFVAR.TMP"));
            EXPECT_TRUE(!list || list->NumeroTesti() == 0 || list->Slot(1).tipoTesto == TipoTesto::Ascii);
            return broken;
        }

        // From here on the file is no longer the original, so the question has to come, and the
        // answer n must bring the original back.
        Launch answer = start;
        answer.script = "expect " + std::string(question) + "\nkey n";
        const Transcript next = machine.Run(answer);
        EXPECT_EQ(machine.Read(convertedPath), original) << broken << next;
        // The user must not be told both that it failed and that it was done; either message alone
        // is accepted.
        EXPECT_THAT(broken.Said(), Not(AllOf(HasSubstr("Non è stato possìbile"), HasSubstr("effettuàta"))));
        // The answer settles the matter: a further start must not ask again.
        EXPECT_THAT(machine.Run(start).Said(), Not(HasSubstr(question)));
        return broken;
    });
    EXPECT_GT(writes, 30);
}

// Whatever is left of the path and the numbers of its text, an original that waits aside is offered back.
TEST(DamagedList, StillOffersTheOriginalBack)
{
    const std::string list = "C:\\ZELTO\\TEMP\\LETFVAR.TMP";
    Machine converted;
    converted.Write(convertedPath, original);
    // A first conversion only provides a whole list, from which the damaged ones are made.
    ASSERT_TRUE(converted.Run(Conversion()).Ok());
    const std::string whole = converted.Read(list);
    const std::size_t numbers = whole.find(" 2 ");
    // Without this check a failed search would go unnoticed: npos + 10 wraps round to 9, and the
    // cuts below would fall in the wrong place.
    ASSERT_NE(numbers, std::string::npos);

    // A copy whose lines end in a line feed alone. It is joined from 6 where the whole list is cut
    // at 7, which fits when one carriage return has gone from the first seven bytes.
    std::string lineFeeds = whole;
    std::erase(lineFeeds, '\r');
    // Lists cut short, pairs of bytes overwritten near the start, an x put before a number,
    // changed line ends and an inserted byte. The strings with a zero byte are given their length,
    // since a plain literal would end at the zero.
    for (const std::string& damaged :
         {whole.substr(0, numbers + 10), whole.substr(0, 30),
          whole.substr(0, 3) + std::string("\x05\0", 2) + whole.substr(5),
          whole.substr(0, 3) + std::string(2, '\0') + whole.substr(5),
          whole.substr(0, 3) + "\xFF\xFF" + whole.substr(5),
          whole.substr(0, numbers) + " 2 x" + whole.substr(numbers + 3),
          whole.substr(0, 7) + lineFeeds.substr(6), whole.substr(0, 7) + "\x1A" + whole.substr(7),
          whole.substr(0, 1) + std::string("\x09\0", 2) + whole.substr(3)}) {
        // Printed in escaped form, so that a failure shows which damage caused it even when the
        // bytes are not readable.
        SCOPED_TRACE(testing::PrintToString(damaged));
        Machine machine;
        machine.Write(convertedPath, original);
        ASSERT_TRUE(machine.Run(Conversion()).Ok());
        // The damage comes after the conversion, which writes the list itself and would replace an
        // earlier one.
        machine.Write(list, damaged);
        const Transcript next = machine.Run(
            {.program = "ZELTOMEN", .chain = "", .script = "expect " + std::string(question) + "\nkey n"});
        EXPECT_EQ(machine.Read(convertedPath), original) << next;
    }
}

// Once the converted text is saved, its original is no longer kept: a list damaged later has nothing to put
// back over what the user saved.
TEST(DamagedList, PutsNoOldCopyBackOverASavedText)
{
    const std::string list = "C:\\ZELTO\\TEMP\\LETFVAR.TMP";
    Machine machine;
    machine.Write(convertedPath, original);
    ASSERT_TRUE(machine.Run(Conversion()).Ok());
    // The answer s keeps the converted text, where the tests above answer n.
    const Transcript saved = machine.Run(
        {.program = "ZELTOMEN", .chain = "", .script = "expect " + std::string(question) + "\nkey s"});
    const std::string converted = machine.Read(convertedPath);
    // If the converted text equalled the original, the last comparison could not tell an old copy
    // put back from the saved text.
    ASSERT_NE(converted, original) << saved;

    const std::string whole = machine.Read(list);
    const std::size_t numbers = whole.find(" 2 ");
    ASSERT_NE(numbers, std::string::npos);
    // The same x before a number is among the damages of the previous test, where the question
    // must still come. Here it must not.
    machine.Write(list, whole.substr(0, numbers) + " 2 x" + whole.substr(numbers + 3));
    // The n is pressed without expecting the question: if the old copy were offered after all,
    // this would put it back and the file would show it.
    const Transcript next = machine.Run({.program = "ZELTOMEN", .chain = "", .script = "key n"});
    EXPECT_THAT(next.Said(), Not(HasSubstr(question)));
    EXPECT_EQ(machine.Read(convertedPath), converted) << next;
}

// A paragraph formatted and not yet saved is taken into the conversion; cut before its commit, it still waits
// to be saved.
TEST(InterruptedConversion, KeepsTheEditsThatItTookIn)
{
    const std::string unformatted = "Primo   documento.\r\n\r\nRiga   due.\r\n";
    // With s the formatted first paragraph is kept, while the second keeps its three blanks; with
    // n the file stays as it was. Neither outcome contains anything of the conversion.
    for (const auto& [answer, kept] :
         {std::pair{"s", "Primo documento.\r\n\r\nRiga   due.\r\n"}, std::pair{"n", unformatted.c_str()}}) {
        Machine machine;
        machine.Write(convertedPath, unformatted);
        Launch conversion = Conversion("kill=1,path=A.TXT");
        // Replaces the script of Conversion: one paragraph is formatted first, and the conversion
        // then starts with that edit still unsaved.
        conversion.script =
            "key a Enter Enter Shift+F5 Down Enter Down Enter\nkey c c Enter\nkey Enter\nexpect " +
            std::string(question) + "\nkey " + answer;
        const Transcript next = machine.Run(conversion);
        EXPECT_EQ(machine.Read(convertedPath), kept) << next;
        // The list must still call the text Ascii, or the next start would take the unconverted
        // file for a converted one.
        EXPECT_EQ(DecodificaLista(machine.Read("C:\\ZELTO\\TEMP\\LETFVAR.TMP"))->Slot(1).tipoTesto,
                  TipoTesto::Ascii);
        // The question was answered in the run before, so nothing is left to ask.
        EXPECT_THAT(machine.Run({.program = "ZELTOMEN", .chain = ""}).Said(), Not(HasSubstr(question)));
    }
}

// Killed once the converted text is in place: the main menu asks at once, in the same run.
TEST(KilledProgram, LeadsToTheMainMenuUnlessItWasStartedByNameAlone)
{
    const std::string killed = "kill=3,path=PARAG1";
    Machine machine;
    machine.Write(convertedPath, original);
    // This conversion has ZELTOMEN in its chain, so the kill leads there, and the script goes on
    // with the answer in the same run.
    Launch goingOn = Conversion(killed);
    goingOn.script +=
        "\nexpect Il programma PASTURNE si è interrotto per un errore. Ritorno al menù principàle."
        "\nexpect " +
        std::string(question) + "\nkey n\nexpect menù principàle";
    const Transcript recovered = machine.Run(goingOn);
    EXPECT_EQ(recovered.exitStatus, 0) << recovered;
    EXPECT_THAT(recovered.Lines("run"), testing::Contains("ZELTOMEN 0"));
    // The menu is still running and waits for keys, rather than having ended after the recovery.
    EXPECT_EQ(recovered.lines.back(), "waiting");
    EXPECT_EQ(machine.Read(convertedPath), original);

    Machine alone;
    alone.Write(convertedPath, original);
    Launch byName = Conversion(killed);
    // With SWAP in place of ZELTOMEN there is no menu to go back to, so the run ends with the
    // killed program.
    byName.chain = "SWAP,";
    const Transcript ended = alone.Run(byName);
    // A process ended by a signal is reported as 128 plus its number, 137 for SIGKILL.
    EXPECT_EQ(ended.exitStatus, 128 + SIGKILL) << ended;
    EXPECT_EQ(ended.Lines("run").back(), "PASTURNE 31 C:\\TESTI\\A.TXT");
}

// The names of the jobs become parts of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Job, Interrupted, testing::ValuesIn(jobs),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace zelto::test
