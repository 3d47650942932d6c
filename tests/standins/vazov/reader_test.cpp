/*
 * Runs the reader on a loaded text and checks both what is heard and the reading position it
 * leaves behind. The position belongs to the machine, so a second run on the same LoadedText
 * resumes where the first stopped. It counts from 1, and 0 is left once the text has been read to
 * its end.
 */
#include "lib/text/uses.h"
#include "tests/zavaro/loaded_text.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const Text story{.paragraphs = {"Prima riga\r\ndel racconto.\r\n", "Poi viene la sera, e dopo la notte.\r\n",
                                "Ultima frase.\r\n"}};

Transcript Read(LoadedText& machine, std::string_view script = {}, int action = 1)
{
    // The action travels as the second code, and whatever it is, the reader must hand back the
    // code of the use menu.
    Transcript run = machine.Run({.program = "VAZOV", .secondCode = action, .script = std::string(script)});
    EXPECT_TRUE(run.Ok()) << run;
    EXPECT_EQ(machine.ReturnedCode(), codice::mussardi::menuUso);
    return run;
}

TEST(Reader, StopsWhereItIsToldAndResumesThereToTheEnd)
{
    LoadedText machine(story);
    EXPECT_THAT(Read(machine, "during notte\nkey Esc").Said(), HasSubstr("del racconto"));
    const std::size_t position = machine.Listed().posizioneLettura;
    // The first paragraph takes 27 bytes, so find gives 27 for Poi while its position is 28. Being
    // greater than 28 proves that the reading stopped inside the paragraph, not at its start.
    EXPECT_GT(position, story.Bytes().find("Poi") + 1);
    EXPECT_LT(position, story.Bytes().find("Ultima"));

    const std::string rest = Read(machine).Said();
    // Resuming inside the paragraph means its first word is not heard again.
    EXPECT_THAT(rest, Not(HasSubstr("Poi")));
    EXPECT_THAT(rest, testing::ContainsRegex("notte.*Ultima frase.*Fine testo"));
    EXPECT_EQ(machine.Listed().posizioneLettura, 0);
}

TEST(Reader, MovesByLinesAcrossParagraphsAndListsItsKeys)
{
    LoadedText machine(story);
    // The third Up is pressed on the first line, with nothing above it, and the Down after it must
    // still lead to the second line. The blank line of keys, F1 and F2, must not lose the place
    // either: Down after F1 goes on to the last line.
    Read(machine,
         "during sera\nkey Up\nexpect del racconto\nkey Up\nexpect Prima riga\nkey Up\nkey Down\n"
         "expect del racconto\nkey Down\nexpect Poi viene\nkey F1\nexpect Esc, per uscìre\nkey Down\n"
         "expect Ultima frase\nkey F2\nexpect Legge la riga successiva\nexpect Conclude la lettura\n"
         "key Esc");
    // No 1 is added here, so a position exactly at the start of the last line passes too.
    EXPECT_GT(machine.Listed().posizioneLettura, story.Bytes().find("Ultima"));
}

TEST(Reader, LeftInTheMiddleOfItsKeysSaysThatTheReadingIsThere)
{
    LoadedText machine(story);
    // The first Esc leaves only the list of keys, and the second one leaves the reading.
    Read(machine, "during notte\nkey F2\nduring successiva\nkey Esc\nexpect Invìo, per continuàre a lèggere\n"
                  "key Esc");
}

TEST(Reader, GoesBackToTheStartAsItsKeysSay)
{
    LoadedText machine(story);
    for (const std::string key : {"PgUp", "Ctrl+Home"}) {
        const Transcript run =
            Read(machine, "during notte\nkey Enter\nkey " + key +
                              "\nexpect Inizio testo\nkey Alt+Y\nexpect Prima riga\nkey Esc");
        EXPECT_THAT(run.Said(), Not(HasSubstr("per continuàre"))) << run;
        // Stopped on the first character, the position is 1, not the 0 of a finished reading. The
        // second key is then tried from there.
        EXPECT_EQ(machine.Listed().posizioneLettura, 1);
    }
}

TEST(Reader, KeepsTheParagraphsStartInAnEncodedTextAndDoesNotEdit)
{
    LoadedText machine(
        {.paragraphs = {"<P>Uno</P>", "<OL>", "<P>Due <B>parole</B> ancora</P>"}, .type = TipoTesto::Html});
    Read(machine, "during Due\nkey Esc");
    // The first two paragraphs take 10 and 4 bytes, so the third starts at position 15. The
    // reading stops at Due, three bytes further on, but the position kept is that of the opening
    // tag.
    EXPECT_EQ(machine.Listed().posizioneLettura, 15);
    EXPECT_THAT(Read(machine, {}, 3).Said(), HasSubstr("non è installàto"));
}

TEST(Reader, HearsTheNoBreakSpaceOfAPageAsABlank)
{
    LoadedText machine(
        {.paragraphs = {"<P>Capitolo\xA0primo.\xA0Il\xA0labirinto</P>"}, .type = TipoTesto::Html});
    EXPECT_THAT(Read(machine).Said(), HasSubstr("Capitolo primo. Il labirinto"));
}

TEST(Reader, ReadsForTheReadingActionsAndSaysThatTheOthersAreNotInstalled)
{
    LoadedText machine(story);
    using enum Azione;
    // Each reading runs to the end and so leaves the position at 0, which lets the next action
    // start from the first line on the same machine.
    for (const Impiego impiego : {Impiego{Lettura}, Impiego{LetturaGuidata}, Impiego{LetturaATempo},
                                  Impiego{Lettura, true}, Impiego{LetturaGuidata, true}}) {
        const std::string said = Read(machine, {}, Numero(impiego)).Said();
        EXPECT_THAT(said, testing::ContainsRegex("Prima riga.*Ultima frase.*Fine testo")) << Numero(impiego);
    }
    for (const Impiego impiego :
         {Impiego{Ripresa}, Impiego{Editazione}, Impiego{Revisione}, Impiego{Editazione, true},
          Impiego{Ricerca}, Impiego{RipetiRicerca}, Impiego{AltroProgramma}}) {
        const std::string said = Read(machine, {}, Numero(impiego)).Said();
        EXPECT_THAT(said, AllOf(HasSubstr("non è installàto"), Not(HasSubstr("Prima riga"))))
            << Numero(impiego);
    }
}

} // namespace
} // namespace zelto::test
