/*
 * Checks the small services that other programs ask of CORVANT. A request consists of a code, an
 * argument and, for some services, a file in C:\TMP that the program overwrites with its answer;
 * the tests therefore write the request again before a further run. Serve starts the program and
 * leaves the returned codes in the members. The settings tests follow a binary file through
 * several runs, and a few tests call functions directly in the test process.
 */
#include "corvant/file_information.h"
#include "lib/frame/start_up.h"
#include "lib/input/command_loop.h"
#include "lib/menu/file_display.h"
#include "tests/corvant/fixture.h"

namespace zelto::corvant {
namespace {

using namespace std::string_literals;
namespace service = codice::corvant;
using testing::HasSubstr;
using testing::Not;

using Services = Corvant;

TEST_F(Services, AnUnknownCodeChangesNothing)
{
    EXPECT_EQ(Serve({.code = 77, .secondCode = 5, .argument = "così"}), "così");
    EXPECT_EQ(code, 77);
    EXPECT_EQ(secondCode, 5);
}

TEST_F(Services, EditsAFieldForAnotherProgram)
{
    constexpr std::string_view file = "C:\\TMP\\CAMPO.TMP";
    machine.Write(file, "  3N Copie\r\n 0 \r\n 1 \r\n200: Subito\r\n\r\n");
    // The typed 4 replaces the 1 that was offered, and the 200 that heads the answer is the number
    // of the request's line "200: Subito".
    EXPECT_EQ(Serve({.code = service::campo, .argument = "1", .script = "expect Copie\nkey 4 Ctrl+Enter"}),
              "4");
    EXPECT_EQ(machine.Read(file), " 200 \r\n\r\n 1 \r\n");

    // An empty request and numbers out of range are answered with 15 and without a question: the
    // run has no script, and the argument comes back unchanged.
    for (const char* request :
         {"", "  3N Copie\r\n 0 \r\n 32000 \r\n\r\n", "  3N Copie\r\n 0 \r\n-7 \r\n\r\n"}) {
        machine.Write(file, request);
        EXPECT_EQ(Serve({.code = service::campo, .argument = "1"}), "1");
        EXPECT_EQ(machine.Read(file), " 15 \r\n\r\n 0 \r\n");
    }
}

TEST_F(Services, AsksAQuestionForAnotherProgram)
{
    constexpr std::string_view file = "C:\\TMP\\DOMANDA.TMP";
    // No request file exists yet, so the answer is 15 and the argument comes back empty. With a
    // request the question is spoken, and the small t is returned as a capital.
    EXPECT_EQ(Serve({.code = service::domanda, .argument = "Cancello"}), "");
    EXPECT_EQ(machine.Read(file), " 15 \r\n\r\n");

    machine.Write(file, " 3 \r\n 0 \r\n");
    EXPECT_EQ(Serve({.code = service::domanda, .argument = "Cancello", .script = "expect Cancello?\nkey t"}),
              "T");
    EXPECT_EQ(machine.Read(file), " 0 \r\n\r\n");
}

TEST_F(Services, RunsAWordCommandOnABuffer)
{
    // Cutting at the line feeds leaves the carriage returns on the parts, hence "13\r" below.
    const auto answer = [&] { return Dividi(TogliSpazi(machine.Read("C:\\TMP\\AZFORMA.TMP")), '\n'); };
    // Six bytes stand before the text, low byte first: 6 in four bytes and 2 in two. Position 6
    // lies in casa, and the answer names its first and last letter, 5 and 8. The suffix s keeps
    // the zero bytes, at which a plain literal would end.
    machine.Write("C:\\TMP\\BUFFER.TMP", "\6\0\0\0\2\0una casa qui"s);
    EXPECT_EQ(Serve({.code = service::comandoParola, .argument = "^S", .script = "type villetta\nkey Enter"}),
              "villetta");
    EXPECT_THAT(answer(), testing::ElementsAre("13\r", "-10232\r", "5\r", "8\r", "-1\r", "0\r"));

    // A header cut short, a position of 99 in a text of three letters, and one with all bits set:
    // each must give 15 and no word.
    for (const std::string& request : {"\6\0\0"s, "\x63\0\0\0\2\0una"s, "\xFF\xFF\xFF\xFF\2\0una"s}) {
        machine.Write("C:\\TMP\\BUFFER.TMP", request);
        EXPECT_EQ(Serve({.code = service::comandoParola, .argument = "^S"}), "");
        EXPECT_EQ(answer().at(1), "15\r");
    }
}

TEST_F(Services, CopiesToTheClipboard)
{
    Serve({.code = service::copiaAppunti, .argument = "via Appia"});
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\APPUNTI.DAT"), HasSubstr("via Appia"));
}

TEST(FileInformation, OnlyTrailingNumbersAreFields)
{
    EXPECT_EQ(ScomponiRichiestaFile("C:\\A.TXT"), (RichiestaFile{"C:\\A.TXT", 0, 0}));
    EXPECT_EQ(ScomponiRichiestaFile("C:\\A.TXT, 3"), (RichiestaFile{"C:\\A.TXT", 3, 0}));
    EXPECT_EQ(ScomponiRichiestaFile("C:\\A,1\\B,C.123"), (RichiestaFile{"C:\\A,1\\B,C.123", 0, 0}));
    // At most two numbers are taken from the end, so the 1 stays in the name. 70,000 would not fit
    // in 16 bits.
    EXPECT_EQ(ScomponiRichiestaFile("C:\\A,1, 2, 70000"), (RichiestaFile{"C:\\A,1", 2, 70'000}));
}

TEST_F(Services, TellsWhatIsKnownOfAFile)
{
    // The two numbers after the name are the pages and the lines. With 1, 1 the lines are told,
    // with 4, 90 the pages, and without numbers the report ends at the format. The lengths include
    // CR LF: 9 + 2 = 11.
    const auto told = [&](const std::string& argument) {
        Serve({.code = service::informazioniFile, .argument = argument});
        return RiduciSpazi(transcript.Said());
    };
    machine.Write("C:\\UNO.TXT", "Una riga.\r\n");
    machine.Write("C:\\DOC\\Rossi, Mario.txt", "Caro Mario,\r\n");

    EXPECT_THAT(told("C:\\UNO.TXT"),
                testing::AllOf(HasSubstr("Disco: C. Radice."), HasSubstr("Lunghezza: 11 bàit"),
                               testing::EndsWith("in formàto ASCII.")));
    EXPECT_THAT(told("C:\\UNO.TXT, 1, 1"),
                testing::EndsWith("non è suddiviso in pagine. Contiene una riga."));
    EXPECT_THAT(told("C:\\DOC\\Rossi, Mario.txt, 4, 90"),
                testing::AllOf(HasSubstr("Cartèlla: DOC."), HasSubstr("Lunghezza: 13"),
                               testing::EndsWith("è suddiviso in 4 pagine.")));
    EXPECT_THAT(told("C:\\DUE.TXT"), HasSubstr("non trovàto"));
}

class ReadingSettings : public Corvant {
protected:
    static constexpr std::string_view file = "C:\\ZELTO\\DATI\\LETTCNF.DAT";

    // Gives the file afterwards.
    std::string Configure(const std::string& selection, const std::string& script)
    {
        Serve({.code = service::configuraLettura, .argument = selection, .script = script});
        return machine.Read(file);
    }
};

TEST_F(ReadingSettings, TheLastPartDecidesWhetherAllIsSaved)
{
    const std::string before = "\2\0\x45\0"s;
    machine.Write(file, before);
    // The two letters s select two parts. Esc in the second of them discards the change made in
    // the first and gives code 1.
    EXPECT_EQ(Configure("s s", "expect Scègli il modo\nkey Down Enter Esc"), before);
    EXPECT_EQ(code, 1);
    // Esc in the first part only leaves that setting alone, and the second still saves. The old
    // file has four bytes; the new one has eight, with zeros for the settings that were missing.
    EXPECT_EQ(Configure("s s", "key Down Esc Down Enter"), "\2\0\x55\0\0\0\0\0"s);
    EXPECT_EQ(code, 0);

    // Esc in a part leads back to the menu, and no kind of brackets need stay selected.
    EXPECT_EQ(Configure("", "key Down Enter Esc\nexpect Parti tra parèntesi\nkey Enter Space Enter"),
              "\2\0\x51\0\0\0\0\0"s);
}

TEST_F(ReadingSettings, DurationsOutOfRangeAreAskedAgain)
{
    // Durations are stored in tenths in 16 bits, low byte first: 1.5 becomes 15, 0x0F, and 20
    // whole seconds of the second field become 0x14 unscaled. The limit follows from the tenths:
    // 3276 gives 32,760, 0x7FF8, while 3277 would pass 32,767.
    EXPECT_EQ(Configure("   ss",
                        "type 3277\nkey Enter\nexpect non maggiòre di 3276\nkey Ctrl+Y\ntype -1\nkey Enter\n"
                        "expect nùmero positìvo\nkey Ctrl+Y\ntype 1.5\nkey Enter Enter\n"
                        "expect maggiòre di zero\ntype 20\nkey Enter"),
              "\0\0\0\0\x0F\0\x14\0"s);
    // Goes on from the file of the first run: the stored 1.5 is spoken as the old value, and the
    // 20 must survive.
    EXPECT_EQ(Configure("   s", "expect 1 virgola 5\ntype 3276\nkey Enter"), "\0\0\0\0\xF8\x7F\x14\0"s);
}

using Display = Corvant;

TEST_F(Display, ReadsAFileWithTheReadingKeys)
{
    Serve({.code = service::mostraAppunti});
    EXPECT_EQ(transcript.Said(), "");

    // The first key comes half-way through the text, which is within its first line.
    machine.Write("C:\\ZELTO\\DATI\\ZELTOAPP.TXT", "Una prima riga che si dilunga molto.\r\nFine.\r\n");
    Serve({.code = service::mostraAppunti,
           .script = "during prima\nkey Home\nkey F1\nexpect Stai ascoltando\nscreen\nkey Left\n"
                     "expect Inìzio testo\nexpect Fine."});
    EXPECT_THAT(transcript.Lines("row"), testing::Contains("2 Fine."));
}

TEST_F(Display, AKeyStopsTheLinesAndIsLeftForTheCaller)
{
    machine.Attach({.script = "during Due\nkey F5"});
    AvviaProgramma("PROVA");
    MostraRighe(std::array{"Uno"s, "Due"s, "Tre"s});
    // The key that broke off the lines must still be waiting, so that the caller can act on it.
    EXPECT_EQ(LeggiComando(), CodiceTasto::F5);
    EXPECT_THAT(machine.TakeTranscript().Said(), testing::AllOf(HasSubstr("Due"), Not(HasSubstr("Tre"))));
}

} // namespace
} // namespace zelto::corvant
