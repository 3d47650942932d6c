/*
 * Runs whole ZAVARO jobs (printing, formatting, conversion, editing options) against an emulated
 * machine and checks what they leave behind. A test loads a text, passes a job code and a script
 * of keys and expected messages, then reads back the files, the list of texts, the returned code
 * or the paper. Jobs run on one machine share its disk, so later steps of a test build on earlier
 * ones. The last two groups repeat jobs with failing writes and with damaged texts, where the old
 * text must survive or the new one be complete.
 */
#include "lib/text/wordstar.h"
#include "tests/support/eventually.h"
#include "tests/support/every_write.h"
#include "tests/zavaro/loaded_text.h"
#include "zavaro/store/formatter.h"

#include <random>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using namespace codice::zavaro;
using namespace std::literals;
using testing::AllOf;
using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int changed = codice::ritorno::testiCambiati;

// Positions count bytes from 1. The first paragraph fills 1 to 27 and the second starts at 28, so
// position 30 is the blank before "litri". The double blanks, the line that starts with a dot and
// the missing final line end are all used by tests below; a change here moves their numbers.
const Text letter{
    .paragraphs = {"Cara  ␂Anna␂,\r\ncome stai?\r\n"_it, ".5 litri  di tè.\r\n"_it, "Ciao  ciao."},
    .position = 30};

// The complete formatting, to 40 columns, justified, with no indent.
constexpr char formatAll[] = "key PgUp Enter Enter Enter Enter";
constexpr char reduceBlanks[] = "key Down Enter";
constexpr char reduceBlanksHere[] = "key Shift+F5 Down Enter Down Enter";
constexpr char toHtml[] = "key PgDn Enter";
// Where the first entry leads depends on the type of the loaded text: from plain text it is
// WordStar, from HTML or Word it is plain text again.
constexpr char toFirstType[] = "key Enter";
constexpr char print[] = "key Down Enter";

// FAIL returns from the enclosing function, so this works only in functions that return void. The
// transcript lives inside the if, which lets one test use the macro many times. Commas in a braced
// argument do no harm, as they stand within the parentheses of the call.
#define RUN(transcript)                                                                                      \
    if (const Transcript run = (transcript); !run.Ok())                                                      \
    FAIL() << run

TEST(Zavaro, LeavesTheCodeThatEachJobOwesItsCaller)
{
    // One machine serves all seven codes, so a job that is left with Esc must also leave the text
    // fit for the next one.
    LoadedText machine(letter);
    for (const auto& [code, result] : {std::pair{stampa, 310},
                                       {anteprima, 310},
                                       {stampaBlocco, changed},
                                       {formattaZona, changed},
                                       {menuConversione, changed},
                                       {proponiConversione, changed},
                                       {opzioniEditazione, changed}}) {
        RUN(machine.Zavaro(code, "key Esc"));
        EXPECT_EQ(machine.ReturnedCode(), result) << code;
    }
    // No job has this code. It must end like a job that was left, with the text untouched and no
    // preview written.
    RUN(machine.Zavaro(999));
    EXPECT_EQ(machine.ReturnedCode(), changed);
    EXPECT_EQ(machine.Read(textPath), letter.Bytes());
    EXPECT_FALSE(machine.Exists(previewPath));
}

TEST(Printing, ATroubledJobPrintsTheSameBytes)
{
    // The undisturbed run is the reference for the troubled ones. Its margins 19 and 59 enclose
    // the 40 columns of the text, and the double blanks stay, because plain printing does not
    // reformat.
    LoadedText calm(letter);
    RUN(calm.Zavaro(stampa, print + "\nexpect Stampa in corso"s));
    EXPECT_THAT(
        calm.Printed(),
        EndsWith("␛&a19L␛&a59MCara  ␛(s3BAnna␛(s0B,\r\ncome stai?\r\n.5 litri  di tè.\r\nCiao  ciao.\f"_it));

    // The first two faults are reported and need Enter to go on; the third is overcome without a
    // message, hence its empty answer. Comparing the whole paper shows that nothing is lost or
    // printed twice when the job resumes.
    for (const auto& [fault, answer] :
         {std::pair{"printer=20@120", "\nexpect Rifornire la stampante\nkey Enter"},
          {"printer=08@5", "\nexpect Stampante non attivata\nkey Enter"},
          {"printer=01@110*3", ""}}) {
        LoadedText troubled(letter);
        RUN(troubled.Zavaro(stampa, print + std::string(answer), fault));
        EXPECT_EQ(troubled.Printed(), calm.Printed()) << fault;
    }

    // The paper ends with the first paragraph: neither the next one nor a closing form feed
    // follows the interruption.
    LoadedText stopped(letter);
    RUN(stopped.Zavaro(stampa, print + "\nbusy 1\nkey Esc\nexpect Interruziòne stampa"s));
    EXPECT_THAT(stopped.Printed(), EndsWith("come stai?\r\n"));
}

// Far more than a pipe holds, for a command that never reads: the printer is not ready, and the command ends
// with the run.
TEST(Printing, APrinterThatTakesNothingIsNotReady)
{
    // 3000 lines of 23 bytes make 69,000 bytes, more than the 65,536 that a Linux pipe holds by
    // default. With a shorter text all the output could fit in the pipe and the job would end
    // without noticing anything.
    LoadedText machine({.paragraphs = std::vector<std::string>(3000, "Una riga da stampare.\r\n")});
    const std::filesystem::path command = machine.HostPath("C:\\COMANDO");
    // The shell writes its own process number and then becomes sleep through exec, which keeps
    // that number. The file therefore names the very process that has to be gone afterwards.
    const Transcript run =
        machine.Run({.program = "ZAVARO",
                     .code = stampa,
                     .script = print + "\nexpect Stampante non attivata\nkey Esc"s,
                     .options = {"--lpt", "1=|echo $$ >'" + command.string() + "'; exec sleep 300"}});
    EXPECT_EQ(run.Lines("end"), std::vector<std::string>{"0"}) << run;
    EXPECT_THAT(run.Said(), HasSubstr("il comando di stampa non aveva finito"));

    const std::string id = ReadHostFile(command);
    // Without a number the path below would turn into /proc//stat, which describes the system and
    // not the command.
    ASSERT_FALSE(id.empty());
    // The command may take a moment to die, so this polls. An ended process has no stat file, or
    // shows state Z after its bracketed name as long as nobody has collected it.
    EXPECT_TRUE(Eventually([&] {
        const std::string state = ReadHostFile("/proc/" + id.substr(0, id.find('\n')) + "/stat");
        return state.empty() || state.find(") Z") != std::string::npos;
    }));
}

TEST(Printing, ABlockStartsWithTheAttributesInForce)
{
    // Position 10 is the second n of "Anna", after the mark at 7 that switched bold on, so the job
    // has to send the bold sequence before "na". Position 35 is the last letter of "litri" and is
    // still printed: the end is inclusive.
    Text text = letter;
    text.blockStart = 10;
    text.blockEnd = 35;
    LoadedText machine(text);
    RUN(machine.Zavaro(stampaBlocco, print));
    EXPECT_THAT(machine.Printed(), EndsWith("M␛(s3Bna␛(s0B,\r\ncome stai?\r\n.5 litri\f"_it));
}

TEST(Printing, OnStampedPaperRefillsTheLinesAndLeavesTheTextItsWidth)
{
    // 99 is refused and 52 taken, which gives the margins 8 and 60. At 52 columns the first
    // paragraph fits on one line, so its line break goes and its double blank shrinks. The listed
    // width must remain 40, since the refill is meant for the paper alone.
    LoadedText machine(letter);
    RUN(machine.Zavaro(stampa, "key PgDn Enter\ntype 99\nkey Enter\nexpect non può superàre\ntype 52\n"
                               "key Enter Enter Enter"));
    EXPECT_THAT(machine.Printed(), HasSubstr("␛&a8L␛&a60MCara ␛(s3BAnna␛(s0B, come stai?\r\n"_it));
    EXPECT_EQ(machine.Listed().larghezzaRiga, letter.width);
}

TEST(Printing, SelectsTheSymbolSetThatTheTextsBytesAreIn)
{
    // These accented capitals exist in PC-850, which PCL selects with 12U, but not in PC-8,
    // selected with 10U. The bytes must reach the printer unaltered, on either path through the
    // menu.
    const Text capitals{.paragraphs = {"È già così: Ù, À, Ì, Ò.\r\n"_it}, .width = 52};
    for (const std::string script : {print, "key PgDn Enter"}) {
        LoadedText machine(capitals);
        RUN(machine.Zavaro(stampa, script));
        EXPECT_THAT(machine.Printed(), AllOf(HasSubstr("␛(12U"_it), Not(HasSubstr("␛(10U"_it)),
                                             HasSubstr(capitals.paragraphs[0])))
            << script;
    }
}

TEST(Printing, TheSettingsRefuseWhatCannotBePrinted)
{
    // Every refused value is followed by one that passes, and only the latter may reach the file:
    // 3 copies after 0, 2.54 after 40 for the top margin, 2.0 after 29.0 for the bottom one. 2.54
    // is stored as 48 but 2.0 as 2, so the two margins are not kept in the same unit.
    LoadedText machine(letter);
    RUN(machine.Zavaro(
        stampa, "key Enter Enter\ntype 0\nkey Enter\nexpect maggiore di zero\ntype 3\nkey Enter\n"
                "key Down Enter Down Down Enter\ntype 40\nkey Enter\nexpect deve èssere inferiòre\n"
                "type 2.54\nkey Enter\ntype 29.0\nkey Enter\nexpect non resta spàzio\ntype 2.0\nkey Enter\n"
                "key Enter Enter Esc Esc Esc"));
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\ZAVARO.CFG"),
              " 3  1  64  6  1  1  1  1  0 \r\n 48  2  19  59 \r\n 0             1 \r\n");
}

TEST(Formatting, AZoneBecomesAPendingEditAndTheWholeTextARewrite)
{
    // The first job changes only what the index leads to; the file keeps its bytes. The third
    // paragraph lies past the cursor's and keeps its double blank.
    LoadedText machine(letter);
    RUN(machine.Zavaro(formattaZona, reduceBlanksHere));
    EXPECT_EQ(machine.Read(textPath), letter.Bytes());
    EXPECT_THAT(machine.Indexed(), EndsWith("stai?\r\n.5 litri di tè.\r\nCiao  ciao."_it));
    EXPECT_EQ(machine.Listed().modifichePendenti, 2);

    // The second job writes the file anew, with the pending edit in it. At width 20 "Cara Anna,
    // come" takes 15 columns and " stai?" would make it 21, so the line breaks there and the rest
    // gets the indent of 2. An indent of 20 is refused, as it would leave no room. The last line
    // gains the line end that it lacked.
    RUN(machine.Zavaro(
        formattaZona,
        "key PgUp Enter\ntype 00\nkey Enter\nexpect maggiore di zero\ntype 20\nkey Enter\n"
        "key Down Enter PgDn Enter\ntype 20\nkey Enter\nexpect Il riéntro deve\ntype 2\nkey Enter"));
    EXPECT_EQ(machine.Read(textPath), "Cara ␂Anna␂, come\r\n  stai?\r\n.5 litri di tè.\r\nCiao ciao.\r\n"_it);
    EXPECT_EQ(machine.Indexed(), machine.Read(textPath));
    EXPECT_EQ(machine.Read(backupPath), letter.Bytes());
    EXPECT_EQ(machine.Listed().modifichePendenti, 4);
}

TEST(Formatting, ChangesTheAlignmentOfHtmlOnlyWhenItAsksForOne)
{
    // Reducing blanks is no request for an alignment, so CENTER has to survive the first job. The
    // complete formatting justifies and may replace it.
    LoadedText machine({.paragraphs = {"<P ALIGN=\"CENTER\">Titolo</P>"}, .type = TipoTesto::Html});
    RUN(machine.Zavaro(formattaZona, reduceBlanks));
    EXPECT_THAT(machine.Read(textPath), HasSubstr("<P ALIGN=\"CENTER\">Titolo</P>"));
    RUN(machine.Zavaro(formattaZona, formatAll));
    EXPECT_THAT(machine.Read(textPath), HasSubstr("<P ALIGN=\"JUSTIFY\">Titolo</P>"));
}

TEST(Formatting, RefusesAReadOnlyText)
{
    LoadedText machine(letter);
    // The permission is changed on the host, behind the machine's back, once the text is loaded.
    std::filesystem::permissions(machine.HostPath(textPath), std::filesystem::perms::owner_read);
    RUN(machine.Zavaro(formattaZona, reduceBlanks + "\nexpect è protetto"s));
    EXPECT_EQ(machine.Read(textPath), letter.Bytes());
}

TEST(Conversion, ToHtmlAndBackFollowsTheTargetAndKeepsTheFirstType)
{
    LoadedText machine(letter);
    RUN(machine.Zavaro(menuConversione, toHtml));
    EXPECT_THAT(machine.Read(textPath),
                testing::StartsWith("<HTML>\r\n<BODY>\r\n<P ALIGN=\"JUSTIFY\">Cara <B>Anna</B>,"));
    EXPECT_THAT(machine.Read(textPath), EndsWith("ciao.</P>\r\n</BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(machine.Listed().tipoTesto, TipoTesto::Html);
    EXPECT_EQ(machine.ReturnedCode(), changed);
    // The conversion inserts tags before the cursor, yet the cursor must stay on the same blank
    // before "litri" that it had at 30.
    EXPECT_EQ(machine.Read(textPath).substr(machine.Listed().posizioneLettura - 1, 6), " litri");

    const std::string plain = "Cara ␂Anna␂, come stai?\r\n.5 litri di tè.\r\nCiao ciao.\r\n"_it;
    // This job writes the plain text to a working file and returns its own code in place of the
    // one for changed texts. HTML keeps neither the line breaks nor the double blanks of the
    // letter, so both are gone from the expected text.
    RUN(machine.Zavaro(converti));
    EXPECT_EQ(machine.ReturnedCode(), converti);
    EXPECT_EQ(machine.Read("C:\\TMP\\AUSILIO.TMP"), plain);

    RUN(machine.Zavaro(proponiConversione, "key S"));
    EXPECT_EQ(machine.Read(textPath), plain);
    EXPECT_EQ(machine.Listed().ultimoImpiego, Impiego{Azione::Editazione});
    // The second conversion must not replace the backup: it still holds the bytes from before the
    // HTML, so going back returns to the real original.
    EXPECT_EQ(machine.Read(backupPath), letter.Bytes());
    EXPECT_EQ(machine.Read("C:\\ZELTO\\TEMP\\TIPOZELT.001"), " 1 \r\n");
}

TEST(Conversion, DiscardedBringsBackTheOldBytesAndType)
{
    LoadedText machine(letter);
    // Called through Run because Zavaro() passes no chain. After the conversion, Esc leads to the
    // question about saving, and N has to undo the type in the list as well as the bytes in the
    // file.
    RUN(machine.Run({.program = "ZAVARO",
                     .code = menuConversione,
                     .chain = "MUSSARDI,SWAP,",
                     .script = toHtml + "\nkey Esc\nexpect Salvàre le modìfiche\nkey N"s}));
    EXPECT_EQ(machine.Read(textPath), letter.Bytes());
    EXPECT_EQ(machine.Listed().tipoTesto, TipoTesto::Ascii);
}

TEST(Conversion, ToWordstarSetsMarginsAndHidesNoLine)
{
    LoadedText machine(letter);
    RUN(machine.Zavaro(menuConversione, toFirstType));
    // WordStar takes a line that starts with a dot for a command and does not print it. The line
    // ".5 litri" therefore gets a blank in front, while the margins at the top are meant as
    // commands. The right margin is the text's width.
    EXPECT_EQ(DecodificaWordstar(machine.Read(textPath)),
              ".LM1\r\n.RM40\r\nCara  ␂Anna␂,\r\ncome stai?\r\n .5 litri  di tè.\r\nCiao  ciao."_it);
}

TEST(Conversion, ToEveryTargetReadsBackWithItsAccentsOnceIndexedAgain)
{
    // Both lines of the first paragraph are exactly 15 columns long, the full width, so a refill
    // that miscounts an accented letter would break them elsewhere. The bare line feeds come back
    // as CR LF.
    const Text text{.paragraphs = {"Perché la città\nè più su, così.\n\n"_it, "Però no.\n"_it}, .width = 15};
    // The menu lists the targets in the order of the loop: the first lap presses Enter alone, and
    // one more Down is added for each following target.
    std::string choice = "key ";
    for (const TipoTesto type : {TipoTesto::Wordstar, TipoTesto::WordDos, TipoTesto::Write,
                                 TipoTesto::WordWindows2, TipoTesto::WordWindows6, TipoTesto::Html}) {
        LoadedText machine(text);
        RUN(machine.Zavaro(menuConversione, choice + "Enter"));
        choice += "Down ";
        // Indexing again must recognise the written format from the file itself and agree with the
        // type that the conversion listed.
        RUN(machine.Run({.program = "MUSSARDI", .code = codice::mussardi::soloIndice}));
        EXPECT_EQ(machine.Listed().tipoTesto, type);

        RUN(machine.Zavaro(converti));
        EXPECT_EQ(machine.Read("C:\\TMP\\AUSILIO.TMP"),
                  "Perché la città\r\nè più su, così.\r\n\r\nPerò no.\r\n"_it)
            << choice;
    }
}

TEST(Conversion, ToWriteIsStillReadWithItsAccentsWhenLoadedAgain)
{
    Machine machine;
    machine.Write(textPath, "Perché la città è così.\r\n"_it);
    // The machine outlives the loop: the first lap converts to Write and saves, the second loads
    // that file again. In both the file has à as E0, its Windows byte.
    for (const char* script :
         {"key 9 Enter Down Down Enter Esc S", "key 2 Enter\nexpect Perché la città è così"}) {
        RUN(machine.Run({.program = "FARMOLDI",
                         .code = codice::farmoldi::testiIndicati,
                         .argument = textPath,
                         .script = script}));
        EXPECT_THAT(machine.Read(textPath), HasSubstr("citt\xE0"));
    }
}

TEST(Conversion, FromHtmlLeavesNoLinkMarkAndNoAttributeHalfSwitched)
{
    // The heading is bold by itself and contains a bold tag too, but only one pair of marks may
    // come out. With two pairs, the inner ones would switch bold off and on again.
    LoadedText machine(
        {.paragraphs = {"<BODY><H1><B>Titolo</B></H1><P><A HREF=\"x\">Indice</A> del libro</P>"},
         .type = TipoTesto::Html});
    RUN(machine.Run({.program = "MUSSARDI", .code = codice::mussardi::soloIndice}));
    RUN(machine.Zavaro(menuConversione, toFirstType));
    EXPECT_EQ(machine.Read(textPath), "␂Titolo␂\r\nIndice del libro\r\n"_it);
}

TEST(Conversion, ToWordAndBackKeepsTheWordsTheBlanksAndTheIndents)
{
    // The page has what a refill would destroy: leading blanks of different depth, two blanks
    // after a comma, and a word divided at a hyphen.
    const std::string page = "       INTRO\r\n"
                             "       Prova \"cd .\", \"cd ..\" e \"find .\" ,  poi\r\n"
                             "         la Nord-\r\n"
                             "Est.\r\n";
    // Paragraphs are justified with an indent of their first line, as a user may have set them.
    LoadedText machine({.paragraphs = {page}, .width = 60});
    // The options file has 22 bytes. Those left at zero keep their first choice; the three set
    // here ask for justified paragraphs with a first line indent of 4, which must not touch the
    // page on its way out or back.
    std::string justified(22, '\0');
    justified[12] = static_cast<char>(zavaro::Allineamento::Giustificato);
    justified[14] = static_cast<char>(zavaro::Rientro::PrimaRiga);
    justified[16] = 4;
    machine.Write("C:\\ZELTO\\DATI\\EDITCNF.DAT", justified);

    RUN(machine.Zavaro(menuConversione, "key Down Enter"));
    EXPECT_EQ(machine.Listed().tipoTesto, TipoTesto::WordDos);
    EXPECT_EQ(machine.Read(textPath), page);
    RUN(machine.Run({.program = "MUSSARDI", .code = codice::mussardi::soloIndice}));
    RUN(machine.Zavaro(menuConversione, toFirstType));
    EXPECT_EQ(machine.Read(textPath), page);
}

TEST(Conversion, ToWordAsksTheWidthOnce)
{
    Text text = letter;
    // The text has no line width of its own, so the job has to ask for one. A single Esc follows
    // the choice of the target, and the conversion must still go through.
    text.width = maiACapo;
    LoadedText machine(text);
    RUN(machine.Zavaro(menuConversione, "key Down Down Enter Esc"));
    EXPECT_EQ(machine.Listed().tipoTesto, TipoTesto::Write);
    EXPECT_THAT(machine.Read(textPath), HasSubstr("t\xE8."));
}

TEST(Conversion, WithoutItsLoaderChangesNothing)
{
    LoadedText machine(letter);
    // The listing is compared as a whole, so a job that finds its helper program missing may not
    // even alter the type or the last use.
    const TestoCaricato before = machine.Listed();
    machine.Uninstall("PASTURNE");
    RUN(machine.Zavaro(proponiConversione, "key S\nexpect non è installàto"));
    EXPECT_EQ(machine.Listed(), before);
}

TEST(Conversion, FromWindowsKeepsBoldAndTheLettersThatAreRightAlready)
{
    // E9 and C8 are é and È in Windows-1252, and 85 is already à in the DOS code page. The first
    // is translated, È is spelled E', and 85 stays as it is. The bold marks around é must not be
    // taken for letters.
    LoadedText plain({.paragraphs = {"\x02\xE9\x02 \x85 \xC8\r\n"}});
    RUN(plain.Zavaro(convertiAnsi, "expect Conversiòne effettuàta"));
    EXPECT_EQ(plain.Read(textPath), "␂é␂ à E'\r\n"_it);

    // WordStar may set the high bit of a word's last letter: E1 is 61 + 80, the a of "una", and
    // must not become á. E9 stands between 9B, which is 1B with that bit, and 1C, so it is a real
    // accented letter.
    LoadedText wordstar({.paragraphs = {"un\xE1 \x9B\xE9\x1C\r\n"}, .type = TipoTesto::Wordstar});
    RUN(wordstar.Zavaro(convertiAnsi));
    EXPECT_EQ(DecodificaWordstar(wordstar.Read(textPath)), "una é\r\n"_it);
}

TEST(EditingOptions, AreSavedWithTheTextsWidth)
{
    // The width belongs to the text and goes to the list; the other choices go to the options
    // file, which has no 79 in it. Byte 12 of that file is the alignment, as in the Word test
    // above.
    LoadedText machine(letter);
    RUN(machine.Zavaro(opzioniEditazione, "key Down Enter Down Enter"));
    RUN(machine.Zavaro(opzioniEditazione, "key PgDn Enter Down Enter"));
    EXPECT_EQ(machine.Listed().larghezzaRiga, maiACapo);

    RUN(machine.Zavaro(opzioniEditazione, "key PgDn Enter Up Enter Esc S Enter PgDn Enter"));
    EXPECT_EQ(machine.Listed().larghezzaRiga, 79);
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\EDITCNF.DAT"), "␀␀␀␀␂␀␀␀␁␀␀␀␄␀␀␀␀␀␀␀␀␀"_it);
}

TEST(Zavaro, LosesNoWordOfARealText)
{
    const Text prose = ItalianProse();
    const std::vector<std::string> words = Words(prose.Bytes());
    ASSERT_GT(words.size(), 10'000);

    LoadedText machine(prose);
    // A finished preview returns a different code from one left with Esc, so the caller knows that
    // there is something to show.
    RUN(machine.Zavaro(anteprima, print));
    EXPECT_EQ(machine.ReturnedCode(), codice::mussardi::aggiungiAnteprima);
    // Comparing runs of ASCII letters and digits ignores blanks, line breaks and the encoding of
    // accents, which these jobs may change, but catches a word that is lost, doubled or cut.
    EXPECT_EQ(Words(machine.Read(previewPath)), words);

    RUN(machine.Zavaro(formattaZona, formatAll));
    EXPECT_EQ(Words(machine.Read(textPath)), words);
    for (const char* there : {toFirstType, toHtml}) {
        RUN(machine.Zavaro(menuConversione, there));
        // Going back to plain text after each target makes the next lap start from the same type,
        // on which the menu's first entry depends.
        RUN(machine.Zavaro(menuConversione, toFirstType));
        EXPECT_EQ(machine.Listed().tipoTesto, TipoTesto::Ascii);
        EXPECT_EQ(Words(machine.Read(textPath)), words) << there;
    }
}

struct Job {
    int code;
    const char* script;
};

class FailedWrite : public testing::TestWithParam<Job> {};

// Compares each faulty run with one that had no fault. Whatever fails, the file must equal the
// letter or the finished text, with no mixture of the two, and the index and the list must match
// the file.
TEST_P(FailedWrite, LeavesTheOldTextOrTheNewAndSaysWhich)
{
    LoadedText sound(letter);
    const TestoCaricato before = sound.Listed();
    RUN(sound.Zavaro(GetParam().code, GetParam().script));

    int refused = 0;
    const auto attempt = [&](const std::string& faults) {
        LoadedText machine(letter);
        const Transcript run = machine.Zavaro(GetParam().code, GetParam().script, faults);
        EXPECT_THAT(machine.Read(textPath), AnyOf(letter.Bytes(), sound.Read(textPath)));
        // A crashed run cannot clean up or give a message, so only the check of the text above
        // applies to it.
        if (Crashed(run))
            return run;

        // The file alone does not tell a refusal from a success: a zone left as a pending edit
        // never changes it. Only when the index leads to the old bytes too was the job refused,
        // and then it must say so, restore the list and leave no working file.
        if (machine.Read(textPath) == letter.Bytes() && machine.Indexed() == letter.Bytes()) {
            ++refused;
            EXPECT_EQ(machine.Listed(), before);
            EXPECT_THAT(run.Said(), HasSubstr("Attenziòne"));
            EXPECT_FALSE(machine.Exists("C:\\TMP\\AUSILIO.TMP"));
        } else if (machine.Listed().numeroRighe != 0) {
            // Otherwise the job took effect, and its index must lead to the complete new text. A
            // listing without lines is exempt from this.
            EXPECT_EQ(machine.Indexed(), sound.Indexed()) << run;
        }
        return run;
    };
    AtEveryWrite(attempt, {.failures = {"write"}});
    // Guards against a test that passes because no fault ever struck.
    EXPECT_GT(refused, 2);
}

INSTANTIATE_TEST_SUITE_P(Zavaro, FailedWrite,
                         testing::Values(Job{formattaZona, reduceBlanks}, Job{formattaZona, reduceBlanksHere},
                                         Job{menuConversione, toHtml}));

TEST(Zavaro, DamagedTextsGiveASpokenErrorAtWorst)
{
    // The seed is fixed and mt19937 is defined by the standard, so the same noise comes back on
    // every run.
    std::mt19937 random(1);
    // Walks through the types by number, which needs the enumerators from Ascii to Html to be
    // consecutive.
    for (int type = static_cast<int>(TipoTesto::Ascii); type <= static_cast<int>(TipoTesto::Html); ++type) {
        Text noise{
            .paragraphs = std::vector<std::string>(200), .type = static_cast<TipoTesto>(type), .width = 9};
        // Three bytes in four come from this set, so that the readers of the formats meet the
        // characters they react to far more often than in plain noise.
        constexpr std::string_view telling = " \r\n\f\t.-<>&;a\x13\x15\x1B\x1D\x7F";
        for (std::string& paragraph : noise.paragraphs) {
            for (unsigned length = random() % 40; length > 0; --length)
                paragraph +=
                    random() % 4 == 0 ? static_cast<char>(random()) : telling[random() % telling.size()];
        }
        LoadedText machine(noise);
        RUN(machine.Zavaro(formattaZona, formatAll));
        RUN(machine.Zavaro(menuConversione, toFirstType));

        LoadedText cut(noise);
        // The index still describes the full noise, about 3,900 bytes on average, so most
        // paragraphs now lie past the end of the file. The job has to report this and leave the
        // 1000 bytes alone.
        cut.Write(textPath, noise.Bytes().substr(0, 1000));
        RUN(cut.Zavaro(formattaZona, reduceBlanks + "\nexpect malfunzionamento\nkey Enter"s));
        EXPECT_EQ(cut.Read(textPath).size(), 1000);
    }
}

} // namespace
} // namespace zelto::test
