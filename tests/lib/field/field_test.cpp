/*
 * Edits fields with scripted keys and checks the value, the key that ended the edit and what was
 * said, shown or played. Edit is the common path: it hands the script to the machine, runs
 * EditaCampo and leaves the transcript in heard; Check repeats that for a table of cases. Programs
 * that a field calls for help are replaced by one stub, whose reply is prepared with Answer. Tests
 * steer the field further through the shared config, consegna and agganciDialoghi, and several
 * depend on the order of their edits.
 */
#include "lib/field/field.h"
#include "lib/field/field_request.h"
#include "lib/field/word_commands.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

constexpr char pieno[] = "Campo pieno, impossibile inserire.";

// One row of a table for Check. The text in said need only occur somewhere in the speech, and a
// row that leaves it out makes no demand on speech.
struct Case {
    std::string value;
    std::string script; // Enter follows it
    std::string result;
    std::string said = {};
};

class Field : public testing::Test {
protected:
    void SetUp() override
    {
        // The same stub answers under all three names, so the "run" lines tell which program the
        // field asked for and with what request.
        for (const char* name : {"RARURED", "VUVOVED", "CORVANT"})
            machine.Install(name, StubPath("FIELDAID"));
        machine.Attach();
        AvviaProgramma("PROVA");
    }

    EsitoCampo Edit(const Campo& campo, std::string_view script)
    {
        // The script must be in place before EditaCampo, which returns only when a key or a macro
        // ends the field. Taking the transcript after every edit means that heard covers the
        // latest one alone, also after a whole table.
        machine.Script(script);
        EsitoCampo esito = EditaCampo(campo);
        heard = machine.TakeTranscript();
        return esito;
    }

    void Check(const DescrittoreCampo& descrittore, const std::vector<Case>& cases)
    {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.script);
            const EsitoCampo esito = Edit({descrittore, each.value}, each.script + "\nkey Enter");
            EXPECT_EQ(esito.valore, each.result) << heard;
            // What counts is the difference between the first and the last value, not whether keys
            // were typed: "casa" with Del and Ctrl+Z ends as "casa" and must be reported as
            // unchanged.
            EXPECT_EQ(esito.modificato, each.value != each.result);
            EXPECT_THAT(heard.Said(), HasSubstr(each.said));
        }
    }

    // The stub reads this file without deleting it, so one answer serves every edit until the next
    // call replaces it.
    void Answer(std::string_view text) { machine.Write("C:\\TMP\\RISPOSTA.TMP", text); }

    Machine machine;
    Transcript heard;
};

TEST_F(Field, TellsABeginnerWhatToDo)
{
    config.livelloAssistenza = LivelloAssistenza::Principiante;
    // The part of the label before ␂ is what the prompts say; the rest appears only in the full
    // name handed on for help.
    const DescrittoreCampo nome{10, tipoCampo::libero, "Nome␂di battesimo"_it};

    EXPECT_TRUE(Edit({nome}, "key Esc").tasto.Annullato());
    EXPECT_EQ(heard.Said(), "Immétti Nome:");
    Edit({nome, "Anna"}, "key Esc");
    EXPECT_EQ(heard.Said(), "Modìfica Nome: Anna.");
    // Position 9 lies beyond the four letters of "Anna", which turns the request to modify into
    // one to complete.
    Edit({.descrittore = nome, .valore = "Anna", .posizione = 9}, "key Esc");
    EXPECT_EQ(heard.Said(), "Complèta Nome: Anna. Fine parte scritta. Spazio disponìbile per scrìvere.");
}

TEST_F(Field, EditsText)
{
    // The cursor starts on the first letter and typing overwrites until Ins is pressed, so r makes
    // "rasa" of "casa". In twelve places the thirteenth letter is refused, and Backspace then
    // removes the l. Ctrl+Z brings back what was deleted but does not take away a typed letter. A
    // capital È is written as E followed by an apostrophe.
    Check({12, tipoCampo::libero, "Testo"},
          {{"casa", "type r", "rasa", "rasa"},
           {"casa", "key Ins\ntype la ", "la casa", "Inserimento"},
           {"casa", "key End\ntype le", "casale", "Fine scrìtto."},
           {"casa", "key Left\ntype b", "basa", "Inìzio campo"},
           {"casa", "key Del Del", "sa", "c, a, s,"},
           {"casa", "key End Backspace Backspace", "ca", "a, s, a,"},
           {"casa", "key Backspace", "casa", "Inizio campo"},
           {"la casa", "key Ctrl+Right Ctrl+Backspace", "casa"},
           {"la casa", "key Right Right Ctrl+Del", "la"},
           {"casa", "key Ctrl+Y", "", "Campo cancellato"},
           {"casa", "key Del Ctrl+Z", "casa"},
           {"", "key a Ctrl+Z", "a"},
           {"a   b  c", "key Ctrl+Right Ctrl+F x", "a x c"},
           {"la casa", "key Ctrl+Alt+S F9", "la casa", "Posiziòne: 6."},
           {"", "key CapsLock è CapsLock", "E'"},
           {"", "type abcdefghijklm\nkey Backspace", "abcdefghijk", "Fine campo"},
           {"abcdefghijkl", "key Ins x", "abcdefghijkl", pieno},
           {"casa", "key F1", "casa", "Campo: Testo, 12 caràtteri"}});
}

TEST_F(Field, TellsAboutItselfAndItsValue)
{
    // The frame takes the first column, so a click in column 4 lands on the third letter and r
    // turns "casa" into "cara". The two F10 rows must keep their order: the echo switched off in
    // one edit is still off in the next, where F10 switches it on again.
    Check({12, tipoCampo::libero, "Testo"}, {{"ab c", "key F5", "ab c", "a, b, Spazio c,"},
                                             {"", "key Alt", "", "Campo vuoto"},
                                             {"casa", "click 3 4\nkey F9 r", "cara", "Posiziòne: 3."},
                                             {"", "key F10 a b", "ab", "Disattivàto eco tastiera ab"},
                                             {"", "key F10 a", "a", "Attivàto eco tastiera a,"}});

    config.livelloAssistenza = LivelloAssistenza::Principiante;
    Edit({{0, tipoCampo::libero, "Nome␂di battesimo"_it}}, "key F1 Esc");
    // A length of 0 sets no limit of its own and is passed on as 32767.
    EXPECT_THAT(heard.Lines("run"), ElementsAre("VUVOVED 1000  32767,Nome di battesimo"));
}

TEST_F(Field, TakesACharacterOrASpellingFromAnotherProgram)
{
    // The answer is a character code: 133 is à in the DOS code page. The request carries the a
    // under the cursor, and the answer takes its place.
    Answer("133");
    Check({12, tipoCampo::libero, "Testo"}, {{"citta", "key End Left Ctrl+A", "città"_it}});
    EXPECT_THAT(heard.Lines("run"), ElementsAre("VUVOVED 111 a"));

    // Here the whole word at the cursor goes out, "caza", and the answer replaces just that word.
    Answer("casa");
    Check({12, tipoCampo::libero, "Testo"}, {{"la caza mia", "key Ctrl+Right Ctrl+O", "la casa mia"}});
    EXPECT_THAT(heard.Lines("run"), ElementsAre("CORVANT 1003 caza"));
}

TEST_F(Field, StillMarksCapitalsAfterOneOfItsMenus)
{
    config.effettiSonori = true;
    // The menu is opened and left before the capital B is typed; its tone must still sound, so the
    // menu may not leave the marking of capitals switched off.
    Edit({{12, tipoCampo::libero, "Testo"}, "a"}, "key Ctrl+X Esc B Esc");
    EXPECT_THAT(heard.Lines("tone"), Contains(StartsWith("6000")));
}

TEST_F(Field, ActsOnTheWordAtTheCursor)
{
    // Ctrl+T deletes from the cursor to the end of the word: "la mia casa" loses "ia", and the x
    // typed next falls on the c of "casa". On blanks it removes the whole run. Ctrl+R counts the
    // shortest repeating part, here "ab": 3 gives "ababab", while 7 would need 14 places out of
    // 12.
    Check({12, tipoCampo::libero, "Testo"},
          {{"la mia casa", "key Ctrl+Right Right Ctrl+T x", "la m xasa", "Cancellàto: ia"},
           {"la   casa", "key Right Right Ctrl+T", "lacasa", "Cancellati 3 spazi"},
           {"casa", "key End Ctrl+T", "casa", "Fine riga"},
           {"abab", "key Ctrl+R 0 Enter 3 Enter", "ababab", "maggiore di zero"},
           {"abab", "key Ctrl+R 7 Enter", "abab", pieno},
           {"la casa", "key Ctrl+S Shift+F9 m Enter", "ma casa"},
           {"via roma", "key End Ctrl+X Enter", "via ROMA", "Trasformare: roma, in:"},
           {"roma", "key Ctrl+X Esc", "roma"}});
}

TEST_F(Field, TakesOnlyNumbersInANumberField)
{
    // A typed comma is stored as a decimal point, and a letter is refused with a message.
    Check({4, tipoCampo::numero, "Cifra"}, {{"", "type -1,5", "-1.5"},
                                            {"", "type +", "", "operatore aritmètico"},
                                            {"", "type 1*x", "1", "solo nùmeri"},
                                            {"1234", "key Ins 5", "1234", pieno}});
    // A value that starts out untidy is put right on Enter, without any digit being typed.
    EXPECT_EQ(Edit({{4, tipoCampo::numero, "Cifra"}, " .5"}, "key Enter").valore, "0.5");
}

TEST_F(Field, FitsTheCalculatorsAnswerOrRefusesIt)
{
    const DescrittoreCampo cifra{5, tipoCampo::numero, "Cifra"};
    // Answers are rounded to the five places of the field: 3.14159 becomes 3.142, and .666666 gets
    // its zero and becomes 0.667. 99999.7 would round to 100000, six digits, so the answer is
    // refused and the 123 typed before stays, as it does for an exponent.
    for (const auto& [answer, value] : {std::pair{"3.14159", "3.142"},
                                        {".666666", "0.667"},
                                        {"12345.6", "12346"},
                                        {"99999.7", "123"},
                                        {"1.5E+20", "123"},
                                        {"123456", "123"}}) {
        Answer(answer);
        EXPECT_EQ(Edit({cifra}, "type 123+\nkey Enter").valore, value) << answer;
    }
    // One run is listed although six answers were tried, since heard holds the last edit. The
    // request gives the width and the typed text; the number 5 has a column for its sign, hence
    // the two blanks.
    EXPECT_THAT(heard.Lines("run"), ElementsAre("RARURED 601  5,123+"));

    Answer("4200");
    // In a number field the answer replaces the value, while Ctrl+N in a text field inserts it at
    // the cursor.
    Check(cifra, {{"42", "key F7", "4200"}});
    Check({12, tipoCampo::libero, "Testo"}, {{"n.", "key End Ctrl+N", "n.4200"}});

    // Without the calculator the plus sign is dropped and the number typed so far remains.
    machine.Uninstall("RARURED");
    Check(cifra, {{"", "type 123+", "123"}});
}

TEST_F(Field, TidiesTheValueAndObeysTheValidation)
{
    EXPECT_EQ(Edit({{0, tipoCampo::nomeProprio, "Nome"}, "mARIO   rossi"}, "key Enter").valore,
              "Mario Rossi");
    EXPECT_EQ(InizialiMaiuscole("ditta S.p.A. è"_it), "Ditta S.p.A. E'");
    // An exact field keeps its blanks, both the leading one and the double one, which other kinds
    // reduce.
    EXPECT_EQ(Edit({{0, tipoCampo::esatto, "Nome"}, " a  b"}, "key Enter").valore, " a  b");

    // The hook accepts only "b". The first Enter therefore leaves the field open, b overwrites the
    // a, and the second Enter gets through.
    agganciDialoghi.ValidaCampo = [](std::string& valore, std::string_view, int&) { return valore == "b"; };
    EXPECT_EQ(Edit({{1, tipoCampo::libero, "Nome"}, "a"}, "key Enter b Enter").valore, "b");
}

TEST_F(Field, EndsOnTheCallersKeys)
{
    Campo campo{.descrittore = {9, tipoCampo::libero, "Nome"},
                .valore = "ab",
                .funzioniLocali = {{{CodiceTasto::F5, "Cinque"}, {TastoCarattere('?'), "Aiuto"}}}};
    // Tab and Shift+F6 do not end this field, as neither is among its functions. Shift+F5 does,
    // and is reported as plain F5.
    EXPECT_EQ(Edit(campo, "key Tab Shift+F6 Shift+F5").tasto, CodiceTasto::F5);
    EXPECT_EQ(Edit(campo, "key ! ?").tasto, TastoCarattere('?'));
    // Shift+F2 offers the local functions, and Enter takes the first of them, so the caller sees
    // F5 as if it had been pressed.
    EXPECT_EQ(Edit(campo, "key Shift+F2 Enter").tasto, CodiceTasto::F5);
    EXPECT_EQ(Edit(campo, "click 22 75").tasto, TastoCarattere('?'));

    campo.opzione = OpzioneCampo::InModulo;
    EXPECT_EQ(Edit(campo, "key Tab").tasto, CodiceTasto::Tab);
    // Inside a form, Left ends the field only from the first letter: the first Left undoes the
    // step to the right, the second leaves.
    EXPECT_EQ(Edit(campo, "key Right Left Left").tasto, CodiceTasto::Sinistra);
}

TEST_F(Field, ScrollsALongValueUnderTheCursor)
{
    // The value has 94 characters. With the cursor after the last one, the 77 from index 17 are
    // shown plus a blank for the cursor, which fill the 78 columns between the two sides of the
    // frame.
    const std::string valore = std::string(90, 'a') + "fine";
    Edit({{0, tipoCampo::libero, "Lungo"}, valore}, "key End\nscreen\nkey Esc");
    EXPECT_THAT(heard.Lines("row"), Contains("3 │" + valore.substr(17) + " │"));
}

TEST_F(Field, BrowsesItsHistory)
{
    // The s suffix matters: without it the string would stop at the first zero byte. The opening
    // line with the two zeros is a header and must not turn up as an entry.
    const std::string storico = "\0\0\r\nuno\r\ntroppo lunga\r\ntre\r\n"s;
    const Campo campo{.descrittore = {5, tipoCampo::libero, "Nome"}, .storico = "PROVA"};
    // Up starts from the newest entry. The second Up meets "troppo lunga", which does not fit in
    // five places, and leaves "tre" standing; the third reaches "uno" and the fourth comes round
    // to "tre". Going back down restores the x that was typed.
    for (const auto& [keys, value] : {std::pair{"Up", "tre"},
                                      {"Up Up", "tre"},
                                      {"Up Up Up", "uno"},
                                      {"Up Up Up Up", "tre"},
                                      {"x PgUp PgDn", "x"},
                                      {"x Up Down Down", "x"}}) {
        machine.Write(FileStorico("PROVA"), storico);
        EXPECT_EQ(Edit(campo, "key "s + keys + " Enter").valore, value) << keys;
    }
    // The file is rewritten before each row, so only the x of the last one has been added.
    EXPECT_EQ(machine.Read(FileStorico("PROVA")), storico + "x\r\n");
}

TEST_F(Field, HistoryKeepsTheLastTwentyDifferentValues)
{
    const std::string file = FileStorico("PROVA");
    machine.Write(file, "\r\0\r\n"s);
    for (int i = 1; i <= 21; ++i) {
        // The two values of a pair differ in a carriage return and a leading blank, and must count
        // as the same entry. The 21 pairs thus make 21 entries, of which number 1 is pushed out.
        // Index 1999 is the last a, so the oldest entry left ends in "a 2".
        AggiungiStorico(file, std::string(2000, 'a') + '\r' + std::to_string(i));
        AggiungiStorico(file, ' ' + std::string(2000, 'a') + ' ' + std::to_string(i));
    }
    const std::vector<std::string> voci = IndiceStorico(file);
    ASSERT_EQ(voci.size(), 20);
    EXPECT_EQ(voci.front().substr(1999), "a 2");
    EXPECT_EQ(voci.back().substr(1999), "a 21");
    // The header contains a carriage return of its own and has to survive the rewriting unchanged.
    EXPECT_THAT(machine.Read(file), StartsWith("\r\0\r\na"s));
}

TEST_F(Field, ExchangesTextWithTheClipboard)
{
    // The rows build on each other through the clipboard: "uno" is copied, "due" is added, and the
    // later rows paste from those two. In the last one "uno" goes before "abcd", and the seven
    // letters are cut to the six that fit.
    Check({6, tipoCampo::libero, "Testo"},
          {{"", "key Ctrl+B", "", "entrambi vuoti"},
           {"uno", "key Ctrl+B Enter", "uno", "Còpia il campo"},
           {"due", "key Ctrl+B Home Enter", "due", "Aggiùngi il campo"},
           {"", "key Ctrl+B Home Enter Enter", "due"},
           {"abcd", "key Ctrl+B 4 Enter Enter Up Enter", "unoabc", "Troncamento"}});
    EXPECT_THAT(IndiceStorico(FileStorico(storicoAppunti)), ElementsAre("uno", "due"));
}

TEST_F(Field, RecordsAndReplaysMacros)
{
    const Campo campo{.descrittore = {3, tipoCampo::libero, "Nome"}};
    consegna.registrazioneMacro = true;
    Edit(campo, "key a Enter");
    Edit(campo, "key b Esc");
    // A value accepted with Enter is followed by ␁ alone; the one left with Esc has ␂ and a number
    // in between.
    EXPECT_EQ(consegna.bufferMacro, "a␁b␂15␁"_it);

    consegna.registrazioneMacro = false;
    // Of the two entries added, "lunga" is too long for three places. Replay must stop there and
    // drop the "c" behind it as well, so the third edit is typed by hand.
    consegna.bufferMacro += "lunga␁c␁"_it;
    EXPECT_EQ(Edit(campo, "").valore, "a");
    EXPECT_TRUE(Edit(campo, "").tasto.Annullato());
    EXPECT_THAT(heard.Said(), Not(HasSubstr("Nome")));
    EXPECT_EQ(Edit(campo, "key x Enter").valore, "x");
    EXPECT_EQ(consegna.bufferMacro, "");

    consegna.registrazioneMacro = true;
    Edit(campo, "key a Ctrl+B Enter Enter");
    EXPECT_EQ(consegna.bufferMacro, "a␁"_it) << "the menu of the clipboard serves the field alone";
}

TEST_F(Field, ReplaysTheKeyThatEndedIt)
{
    const Campo campo{.descrittore = {3, tipoCampo::libero, "Nome"},
                      .funzioniLocali = {{{CodiceTasto::F5, "Cinque"}, {TastoCarattere('?'), "Aiuto"}}},
                      .opzione = OpzioneCampo::InModulo};
    consegna.registrazioneMacro = true;
    for (const char* script : {"key a Shift+F5", "key a b Right", "key c ?", "key d Enter"})
        Edit(campo, script);

    consegna.registrazioneMacro = false;
    EXPECT_EQ(Edit(campo, "").tasto, CodiceTasto::F5);
    EXPECT_EQ(Edit(campo, "").tasto, CodiceTasto::Destra);
    // The third recording ended on the character ?, so its value comes back but the field stays
    // open for a key. Giving up the replay there also discards the recorded "d".
    EXPECT_EQ(Edit(campo, "expect Nome: c\nkey Enter").valore, "c")
        << "a macro does not keep which character";
    EXPECT_EQ(consegna.bufferMacro, "");
}

TEST_F(Field, IsEditedByAnotherProgramOnRequest)
{
    const Campo campo{.descrittore = {3, tipoCampo::numero, "Copie"},
                      .valore = "12",
                      .funzioniLocali = {{{CodiceTasto::F5, "Cinque"}}}};
    // The 7 overwrites the 1 of "12" and the x is refused by the number field, giving "72". The
    // edit runs in the other program, and its value, ending key and changed flag must all come
    // back.
    machine.Script("expect Copie:\nkey 7 x Shift+F5");
    const EsitoCampo esito = ChiediCampoACorvant(campo);
    EXPECT_EQ(esito.tasto, CodiceTasto::F5);
    EXPECT_EQ(esito.valore, "72");
    EXPECT_TRUE(esito.modificato);

    machine.Uninstall("CORVANT");
    // With no program to answer, the result is the same as a cancelled field. The request written
    // for it can then be read: the width in three columns, the kind N, the label, and the function
    // key with its name.
    EXPECT_TRUE(ChiediCampoACorvant(campo).tasto.Annullato());
    EXPECT_EQ(machine.Read("C:\\TMP\\CAMPO.TMP"), "  3N Copie\r\n 0 \r\n 1 \r\n5: Cinque\r\n\r\n");
}

} // namespace
} // namespace zelto::test
