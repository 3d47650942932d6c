// Starting, interrupting, resuming and leaving the course.

#include "tests/redazi/course.h"

namespace zelto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A key during the reading brings a rebuke and the same sentence again, and Esc then ends the run.
// The progress is written, still marked as a beginner's, but no settings file appears.
TEST_F(Course, LeavingTheUntouchedWelcomeWritesNoSettings)
{
    machine_.Remove(settingsFile);
    Run("during Questo progràmma\nkey a\nexpect Aspètta! Non prèmere tasti méntre sto parlàndo. Questo progràmma\n"
        "key Esc\nexpect Fine programma. Ritòrno al DOS.");
    EXPECT_EQ(Saved(), Progress(1, 0, 0));
    EXPECT_FALSE(machine_.Exists(settingsFile));
}

TEST_F(Course, TheWelcomeLeadsStraightToTheMainMenuOnRequest)
{
    // The request may come during the welcome itself or after Space has moved on to the choice.
    // Both files are removed on each pass, because the pass before has written them.
    for (const std::string keys : {"Ctrl+Esc", "Space Ctrl+Esc"}) {
        machine_.Remove(settingsFile);
        machine_.Remove(progressFile);
        Run("key " + keys + "\nexpect menù principàle");
        // Going to the main menu clears the beginner mark, the first of the three numbers.
        EXPECT_EQ(Saved(), Progress(0, 0, 0));
        EXPECT_TRUE(machine_.Exists(settingsFile));
    }
    // Nothing was done that could be resumed.
    EXPECT_THAT(Run("expect Completa per principianti", fromMainMenu).Said(), Not(HasSubstr("Riprèsa")));
}

// The last words only repeat what the choice has said: a key over them is the answer that they ask for.
TEST_F(Course, AKeyOverTheLastWordsOfTheChoiceMakesIt)
{
    // `during` sends the key while the words are still being spoken. Space must then start the
    // first exercise and Ctrl+Esc open the main menu, without a second press.
    for (const auto& [key, heard] :
         {std::pair{"Space", "Prova a prémere il tasto: Alt."}, std::pair{"Ctrl+Esc", "menù principàle"}}) {
        SCOPED_TRACE(key);
        machine_.Remove(settingsFile);
        machine_.Remove(progressFile);
        Run("key Space\nduring Decìdi e premi.\nkey " + std::string(key) + "\nexpect " + heard);
    }
}

// A refusal resumes by what was cut. After the choice has been read out, n starts the welcome
// again; after an Esc in the middle of a sentence, it repeats that sentence. Only s ends the run,
// and still no settings are written.
TEST_F(Course, EscAloneAtTheFirstChoiceAsksBeforeItEndsTheRun)
{
    machine_.Remove(settingsFile);
    Run("key Space\nexpect Decìdi e premi.\nkey Esc\nexpect Conférmi di voler uscire dal programma?\nkey n\n"
        "expect Di nuòvo, benvenùto.\nduring Prima possibilità\nkey Esc\nexpect Conférmi\nkey n\n"
        "expect no. Prima possibilità\nkey Esc\nkey s\nexpect Fine programma. Ritòrno al DOS.");
    EXPECT_EQ(Saved(), Progress(1, 0, 0));
    EXPECT_FALSE(machine_.Exists(settingsFile));
}

TEST_F(Course, TheScreenShowsNoAccentThatOnlySteersTheVoice)
{
    machine_.Remove(settingsFile);
    // The voice gets "progràmma", the screen "programma". Accents that belong to the spelling, as
    // in "possibilità" and "avrò", must stay on the screen.
    const std::vector<std::string> welcome =
        Run("screen\nkey Space\nexpect Decìdi e premi.\nscreen\nkey Esc\nkey s").Lines("row");
    for (const std::string_view row :
         {"Benvenuto.", "Questo programma si chiama: ZELTO.",
          "Hai due possibilità:", "Se vuoi andare al programma, premerai, quando avrò finito di parlare"})
        EXPECT_THAT(welcome, Contains(HasSubstr(std::string(row))));

    EXPECT_THAT(RunStep(4, "screen").Lines("row"),
                Contains(HasSubstr("Un altro tasto da conoscere subito è il tasto: Esc.")));
}

TEST_F(Course, SettingsThatNoProgramCouldStartOnAreWrittenAnew)
{
    // Such as the settings loaded and converted as a text.
    machine_.Write(settingsFile, " 2 \r\n 1 \r\n 9 \r\n");
    // The file had three lines; after the start it must begin with the same three and go on with a
    // fourth, 10.
    Run("key Ctrl+Esc\nexpect menù principàle");
    EXPECT_THAT(machine_.Read(settingsFile), StartsWith(" 2 \r\n 1 \r\n 9 \r\n 10 \r\n"));
}

TEST_F(Course, TheWelcomeLeadsOnAUserWhoDoesNothing)
{
    // A beginner with no step done is met by the welcome, even though a progress file exists.
    Save(1, 0, 0);
    const Transcript transcript = Run(
        "wait 13\nduring Per aumentàre la velocità\nkey Ctrl+F6\nexpect Velocità: 10. Per aumentàre la velocità\n"
        "key F2\nexpect Per diminuìre la velocità\nkey Ctrl+Shift+F5\nexpect Volùme: 9\n"
        "key Enter\nwait 150\nexpect anziché il secòndo. Di nuòvo, benvenùto.");
    // Lines spoken before the first "Decìdi e premi." do not count. In the 150 seconds without a
    // key after it, the help for those who have not understood must come at least four times.
    const std::vector<std::string> said = transcript.Lines("say");
    EXPECT_THAT(std::vector(std::ranges::find(said, "Decìdi e premi.") + 1, said.end()),
                Contains(StartsWith("Se non hai capìto")).Times(testing::Ge(4)));
}

// The run passes through child programs and their exit dialogs before it ends. OLD.TMP lies in the
// temporary folder and must go; MINE.TMP has the same extension but lies in the root and must
// stay.
TEST_F(Course, AFirstStartRunsChildrenAndTidiesOnlyTheTemporaryFolder)
{
    machine_.Remove(settingsFile);
    machine_.Write("C:\\TMP\\OLD.TMP", "x");
    machine_.Write("C:\\MINE.TMP", "x");
    RunStep(94, "expect Ti trovi in un menù\nkey Esc Esc\nexpect Conférmi di voler uscire dal programma?\n"
                "key Shift+F1\nexpect Uscita dal programma.\nkey Esc n\nexpect Rimbalzi\n"
                "key Esc Esc s\nexpect Fine programma. Ritorno al DOS.");
    EXPECT_EQ(Saved(), Progress(1, 94, 94));
    EXPECT_FALSE(machine_.Exists("C:\\TMP\\OLD.TMP"));
    EXPECT_TRUE(machine_.Exists("C:\\MINE.TMP"));
}

TEST_F(Course, ABeginnerWhoLeftIsWelcomedBackAtTheNextStart)
{
    // Each question about interrupting is answered in a different way: x returns to the lesson,
    // Alt brings the question again, and Esc at last ends the run. Step 30 is then the saved one,
    // where RunStep had saved 29.
    RunStep(30, "key Esc\nexpect Hai chiesto di interròmpere\nkey x\nexpect Il primo dei tre\n"
                "key Ctrl+Esc Enter\nexpect a destra di F 12\n"
                "key Space Esc\nduring Hai chiesto\nkey Alt\nexpect Hai chiesto\n"
                "during Hai chiesto\nkey Alt\nkey Esc\nexpect Fine programma. Ritòrno al DOS.");
    EXPECT_EQ(Saved(), Progress(1, 30, 30));

    // Nothing is saved in between, so this start resumes from what the run above has written.
    const Transcript next = machine_.Run(
        {.chain = "", .script = "expect Bentornàto\nkey Space\nexpect il tasto: Blocco Scorrimento"});
    EXPECT_TRUE(next.Ok()) << next;
}

// What Esc does depends on the step. In step 3 it brings the question about interrupting; in step
// 4, which teaches the key, it cuts the reading, and a second Esc moves on.
TEST_F(Course, EscCutsEveryKindOfLessonShort)
{
    RunStep(3, "during Cominciamo\nkey Esc\nexpect Hai chiesto");
    RunStep(9, "during 6 file\nkey Ctrl+Esc\nduring Hai chiesto\nkey Esc\nexpect Fine programma");
    RunStep(4, "during Un altro tasto\nkey Esc\nexpect fa interròmpere la lettùra. Un altro tasto\n"
               "key Esc\nexpect barra spaziatrice");
    RunStep(7,
            "key Esc Enter\nexpect Non hai fatto la manòvra giùsta.\nkey Esc Esc\nexpect era solo una pròva");
    RunStep(8, "key Ctrl+F9\nexpect regolare la velocità di lettura");
}

TEST_F(Course, ARunWithNoLessonKeepsTheResumePoint)
{
    // The highest and the current step stay 40 and 30 in every case; only the beginner mark may
    // change. Ctrl+Esc at the start and a start from the main menu clear it, while F5 leads to the
    // main menu and keeps it.
    const struct {
        std::string_view chain;
        std::string script;
        int beginner;
    } cases[] = {
        {"", "key Esc\nexpect Fine programma", 1},
        {"", "key Ctrl+Esc\nexpect Ricòrda che potrai riprèndere", 0},
        {"", "key F5\nexpect Ritòrno al menù principale\nkey Enter\nexpect menù principàle", 1},
        {fromMainMenu, "expect Riprèsa\nkey Esc\nexpect menù principàle", 0},
    };
    for (const auto& [chain, script, beginner] : cases) {
        Save(1, 40, 30);
        Run(script, chain);
        EXPECT_EQ(Saved(), Progress(beginner, 40, 30)) << script;
    }
}

TEST_F(Course, AFinishedOrImpossibleStepIsNothingToResume)
{
    // The course saves 161 when it has come to its end; 162 and -3 lie outside it. None of them
    // may offer to resume.
    for (const int step : {161, 162, -3}) {
        Save(0, 57, step);
        EXPECT_THAT(Run("expect Completa per principianti", fromMainMenu).Said(), Not(HasSubstr("Riprèsa")));
    }
}

// The resumed lesson, the list of exercises and the keyboard part are visited in turn, with Esc
// leading back up. The lesson chosen last lies beyond the highest step reached, so both numbers
// rise to 66.
TEST_F(Course, TheCourseMenuLeadsToEachPart)
{
    Save(0, 40, 30);
    Run("key Enter\nexpect Il primo dei tre\nkey Esc Esc\nexpect Scègliere il tipo di esercitaziòne\n"
        "key Shift+F5 3 Shift+F5 Esc\nexpect Tastièra\nkey Shift+F5 PgDn Enter\nexpect dei tasti di stato\n"
        "key Esc Esc Esc\nexpect dei tasti di stato\nkey Esc Esc Ctrl+Esc\nexpect menù principàle",
        fromMainMenu);
    EXPECT_EQ(Saved(), Progress(0, 66, 66));
}

TEST_F(Course, ShiftEscSavesAndLeavesFromAnyStep)
{
    // The steps that take a plain Esc for an answer, and one for each way of reading keys.
    for (const int step : {4, 7, 9, 10, 14, 15, 23, 38, 77, 82, 84, 88, 91, 94, 101}) {
        // Enter at the resume entry takes up the saved step itself, where the Space of RunStep
        // goes on to the one after it. The number saved here is therefore the step under test, and
        // it must come back unchanged.
        Save(1, 101, step);
        Run("key Enter Shift+Esc\nexpect menù principàle", fromMainMenu);
        EXPECT_EQ(Saved(), Progress(0, 101, step));
    }
    // Started without the main menu, the same key ends at DOS and the beginner mark survives.
    RunStep(30, "key Shift+Esc\nexpect Fine programma");
    EXPECT_EQ(Saved(), Progress(1, 30, 30));
}

// With no field lesson program installed, the course says so a single time, ends, and saves itself
// as finished.
TEST_F(Course, AbsentFieldLessonsAreAnnouncedOnce)
{
    const Transcript transcript = RunStep(134, "expect si conclùdono qui\nexpect menù principàle");
    EXPECT_THAT(transcript.Lines("say"), Contains(HasSubstr("install")).Times(1));
    EXPECT_EQ(Saved(), Progress(0, 0, 161));
}

TEST_F(Course, TheFieldLessonsHandBackAStepAndAKey)
{
    machine_.Install("GORMASTE", StubPath("FIELD_LESSONS"));
    // Each launch uses up one line. The first is given step 140 and key -1, heard as "140-1", and
    // hands back 150 with no key, so the next launch gets 151. That one hands back 153 and key 15,
    // which brings the question about interrupting; Enter there leads to the launch with 152.
    machine_.Write("C:\\FIELDS.TXT", "150 0\r\n153 15\r\n999 15\r\n");
    RunStep(140,
            "expect Campi 140-1 Campi 151 0 Hai chiesto\nkey Enter\nexpect Campi 152 0 Provvisoriaménte");
}

TEST_F(Course, TheExitDialogOfAChildTakesItselfOffTheList)
{
    // Writes the list of callers, runs the course as a child that is left through its dialog, and
    // returns the list as it then stands. The first name goes; when it was the last one, an empty
    // line remains.
    const auto leave = [&](std::string_view list) {
        machine_.Write("C:\\ZELTO\\STACKSWP.TMP", list);
        Save(0, 100, 93);
        // An entry with no name is no caller.
        EXPECT_THAT(Run("key Space Esc Esc", ",SWAP,").Said(), Not(HasSubstr("Conférmi")));
        return machine_.Read("C:\\ZELTO\\STACKSWP.TMP");
    };
    EXPECT_EQ(leave("A,B,C\r\n"), "B,C\r\n");
    EXPECT_EQ(leave("A\r\n"), "\r\n");
}

} // namespace
} // namespace zelto::test
