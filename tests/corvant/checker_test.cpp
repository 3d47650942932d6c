/*
 * Sends short texts through a spelling check and compares the text that comes back, what was
 * spoken and the files left on the machine. A small dictionary is written before each test, and a
 * script answers the dialogs, its expected speech and its keys in the order in which the suspect
 * words come up. The machine keeps its files between the checks of one test, so a second check
 * meets the corrections and ignored words of the first.
 */
#include "tests/corvant/fixture.h"

namespace zelto::corvant {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view corrections = "C:\\ZELTO\\DATI\\CORREZ.DAT";

// One record of the corrections file: two fields of 20, a flag and a line end, 43 bytes in all. S
// marks a correction applied without asking, a blank one that is only offered.
std::string Correction(std::string_view wrong, std::string_view right, char automatic = 'S')
{
    return Adatta(wrong, 20) + Adatta(right, 20) + automatic + "\r\n";
}

class Checker : public Corvant {
protected:
    // The entries are stems with a number, so casa is known through "cas 5". The word tam is there
    // only as part of "tam tam", which the tests of expressions rely on.
    Checker()
    {
        machine.Write(
            dictionaryPath,
            Dictionary("la 85,l' 84,e 80,è 80,cas 5,bell 10,roma 16,ecc 81,tam 99,tam tam 0,km/h 80,"
                       "finestr 5,po' 80")
                .Contenuto());
    }

    std::string Check(const std::string& text, const std::string& script = {}, const std::string& faults = {})
    {
        return Serve(
            {.code = codice::corvant::correggiTesto, .argument = text, .script = script, .faults = faults});
    }
};

TEST_F(Checker, LeavesACorrectTextAloneAndSilent)
{
    // Holds what could be flagged by mistake: e' written for è, an abbreviation, an expression
    // with two blanks inside, and a unit with a slash.
    const std::string text = "La càsa e' bella, ecc. Tam  tam: 120 km/h.";
    EXPECT_EQ(Check(text), text);
    EXPECT_EQ(transcript.Said(), "");
}

TEST_F(Checker, GivesCorrectionsTheCapitalsOfTheirPlace)
{
    // Eight suspect words, eight Enters. The same cssa becomes Casa after a full stop, Casa for
    // Cssa and CASA for CSSA, and lacasa is parted in two.
    EXPECT_EQ(Check("cssa bekla. cssa e Cssa e CSSA e Rpma- casà lacasa",
                    "expect paròla sospètta: cssa Corrèggere con: casa\n"
                    "key Enter Enter Enter Enter Enter Enter Enter Enter"),
              "casa bella. Casa e Casa e CASA e Roma- casa la casa");
    // Taking an offered correction stores nothing; only typed ones are remembered.
    EXPECT_FALSE(machine.Exists(corrections));
}

TEST_F(Checker, FlagsTheElisionsAndAccentsThatAdultsGetWrong)
{
    machine.Write(dictionaryPath,
                  Dictionary("e 80,è 80,perché 80,un 82,un' 85,nessun 82,nessun' 85,altr 10,amic 10,amic 21,"
                             "automobil 3,error 3,qual 80,qual' 80,l' 84,documentazion 7,ambient 3")
                      .Contenuto());
    // "amico" reads first as a verb, and the dictionary takes "automobile" for a masculine noun in -e.
    const std::string text =
        "e un'altro, un'amica, un'amico, un'automobile, un'errore, Un'altro, nessun'altro, qual'è perchè";
    // The third answer has two Enters, the second for the capital Un'altro. There is none for
    // un'amica and un'automobile, which must pass without a question.
    EXPECT_EQ(
        Check(text, "expect Corrèggere con: un, Spazio, altro\nkey Enter\n"
                    "expect Corrèggere con: un, Spazio, amico\nkey Enter\n"
                    "expect Corrèggere con: un, Spazio, errore\nkey Enter Enter\n"
                    "expect Corrèggere con: nessun, Spazio, altro\nkey Enter\n"
                    "expect Corrèggere con: qual, Spazio, è\nkey Enter\n"
                    "expect sospètta: perchè Corrèggere con: perché\nkey Enter"),
        "e un altro, un'amica, un amico, un'automobile, un errore, Un altro, nessun altro, qual è perché");
    EXPECT_EQ(Check("e documentazione.L'ambiente", "key Enter"), "e documentazione. L'ambiente");
}

TEST_F(Checker, EscKeepsWhatWasCorrectedAndEndsTheCheck)
{
    // Enter mends the first cssa; Esc at bekla leaves that word and also the second cssa, which is
    // not asked about.
    EXPECT_EQ(Check("la cssa bekla cssa", "key Enter Esc"), "la casa bekla cssa");
}

TEST_F(Checker, RemembersTypedCorrectionsAndAppliesTheAutomaticOnes)
{
    // Ctrl+Enter makes a typed correction automatic and fits its capitals to the place, so CAsa
    // gives casa and the second zzz is replaced unasked. Shift+Enter keeps BELla as typed and
    // stores it without the flag, so the second yyy is asked about, with bella on offer.
    EXPECT_EQ(Check("la zzz. e yyy e zzz e yyy", "key Enter\ntype CAsa\nkey Ctrl+Enter Enter\ntype BELla\n"
                                                 "key Shift+Enter\nexpect Corrèggere con: bella\nkey Enter"),
              "la casa. e BELla e casa e bella");
    EXPECT_EQ(machine.Read(corrections), Correction("zzz", "CAsa") + Correction("yyy", "BELla", ' '));

    // The stored correction is offered first, so Down leads to typing. An empty text means
    // deletion and has to be confirmed; the blanks on both sides of the word stay.
    EXPECT_EQ(Check("la yyy e yyy", "key Down Enter Enter\nexpect Vuoi cancellàre yyy?\nkey s\n"
                                    "expect Cancellàre\nkey Ctrl+Enter"),
              "la  e ");
    // The new correction of yyy takes the place of the old record instead of following it.
    EXPECT_EQ(machine.Read(corrections), Correction("zzz", "CAsa") + Correction("yyy", ""));
}

TEST_F(Checker, KeepsTheApostropheOfATypedTruncation)
{
    EXPECT_EQ(Check("e pò", "expect Corrèggere con: po, Apòstrofo\nkey Down Enter\ntype po'\nkey Enter"),
              "e po'");
}

TEST_F(Checker, AppliesButDoesNotStoreACorrectionThatWouldBeCut)
{
    // The typed text has 22 characters, two more than a field of the record holds. It still goes
    // into the text.
    EXPECT_EQ(
        Check("la zzzzzzzz", "key Enter\ntype casa e la bella casa e\nkey Ctrl+Enter\nexpect troppo lunga"),
        "la casa e la bella casa e");
    EXPECT_FALSE(machine.Exists(corrections));
}

TEST_F(Checker, AutomaticCorrectionsDoNotGoRoundForEver)
{
    // Three ways to loop: a correction that differs only in capitals, two that lead to each other,
    // and one that contains its own wrong word. Each has to stop and ask, so the script accepts
    // four words.
    machine.Write(corrections, Correction("rossi", "Rossi") + Correction("xx", "yy") +
                                   Correction("yy", "xx") + Correction("zz", "la zz"));
    EXPECT_EQ(
        Check("Rossi e Rossi xx zz", "key a Enter a Enter a Enter\nexpect paròla sospètta: zz\nkey a Enter"),
        "Rossi e Rossi xx la zz");
}

TEST_F(Checker, MovesDamagedCorrectionsAside)
{
    // A single byte after a whole record is enough to make the file count as damaged.
    const std::string damaged = Correction("zzz", "casa") + "\x1A";
    machine.Write(corrections, damaged);
    machine.Write("C:\\ZELTO\\DATI\\CORREZ.001", "older");
    // The file held casa for zzz, but it is not used: the word is asked about and a new file
    // starts with this answer alone.
    EXPECT_EQ(Check("la zzz", "key Enter\ntype bella\nkey Enter"), "la bella");
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\CORREZ.001"), "older");
    // Number 001 is taken, so the damaged file goes to 002 and the older one is left as it was.
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\CORREZ.002"), damaged);
    EXPECT_EQ(machine.Read(corrections), Correction("zzz", "bella", ' '));
}

TEST_F(Checker, IgnoresWordsInThisRunAndTheNext)
{
    Check("Zzz yyy zzz", "key i Enter i Enter");
    // The words are kept in small letters and in alphabetical order, though Zzz was ignored before
    // yyy.
    EXPECT_EQ(machine.Read("C:\\TMP\\IGNORA.TMP"), Adatta("yyy", 22) + "\r\n" + Adatta("zzz", 22) + "\r\n");
    // With no script there are no keys to answer a dialog, so both words must pass unasked,
    // whatever their capitals.
    EXPECT_EQ(Check("yyy ZZZ"), "yyy ZZZ");
}

TEST_F(Checker, JoinsAWordWithTheNeighbourThatCompletesIt)
{
    // Joined to the right, the word takes in "ra" and the blank between them ends up after it,
    // hence the blank at the end.
    EXPECT_EQ(Check("la finest ra", "key u Enter\nexpect A destra: finestra\nkey Enter"), "la finestra ");
    EXPECT_EQ(Check("e bella mente, casa", "key u Enter\nexpect A sinìstra: bellamente\nkey Enter"),
              "e bellamente, casa");
}

TEST_F(Checker, AddsAWordToTheDictionaryAndGoesOn)
{
    // Once Zucca is entered as a feminine common noun, its plural zucche is known as well, and the
    // next question is about cssa.
    EXPECT_EQ(Check("la Zucca e zucche cssa",
                    "key a a Enter\nexpect Nome comune\nkey Enter\nexpect Femminile\n"
                    "key Enter\nexpect cssa\nkey Enter"),
              "la Zucca e zucche casa");

    // In capitals an apostrophe stands for the accent.
    EXPECT_EQ(Check("ZULU' e zulù", "key a a Enter Up Enter"), "ZULU' e zulù");
}

TEST_F(Checker, ReadsAroundTheWordAndComesBackToTheMenu)
{
    // Only the speech counts here. Esc leaves the reading for the menu, where c can still be
    // chosen and spells the word.
    Check("la casa, e zzz bella, casa",
          "key l Enter\nexpect zzz bella,\nkey F1\nexpect la parola sospetta: zzz\nkey PgUp Left\n"
          "expect Inizio paragrafo\nkey Esc c Enter\nexpect z, z, z,\nkey Esc");
}

TEST_F(Checker, JudgesTheFirstWordOfABrokenExpressionAndAGluedWordWhole)
{
    Check("tam casa qq/zz", "expect sospètta: tam\nkey a Enter\nexpect sospètta: qq\nkey Esc");
    // The dialog names qq, but the part after the slash has to be spoken too.
    EXPECT_THAT(transcript.Said(), HasSubstr("zz"));
}

TEST_F(Checker, AKeyDuringTheSearchReachesTheMenu)
{
    // The key moves the menu to the entry that accepts the word, so Enter leaves cssa as it is and
    // no suggestion is spoken.
    EXPECT_EQ(Check("la cssa", "busy 1\nkey a\nexpect Accettàre\nkey Enter"), "la cssa");
    EXPECT_THAT(transcript.Said(), Not(HasSubstr("Corrèggere con")));
}

TEST_F(Checker, AKeyDuringTheAnnouncementEndsTheDialogs)
{
    machine.Write(corrections, Correction("zzz", "casa"));
    // After the key no further word is asked about, but automatic corrections go on: bekla stays,
    // and zzz still becomes casa.
    EXPECT_EQ(Check("la cssa bekla zzz", "during sospètta\nkey x"), "la cssa bekla casa");
}

TEST_F(Checker, AMissingMenuIsReportedAndActsAsEsc)
{
    machine.Remove("C:\\ZELTO\\MENU\\PAROSOSP.MNU");
    EXPECT_EQ(Check("cssa bekla", "expect Manca il menù"), "cssa bekla");
    // As after Esc, the check stops at the first word, so the second is not announced.
    EXPECT_THAT(transcript.Said(), Not(HasSubstr("bekla")));
}

TEST_F(Checker, InsideAFieldEscAcceptsTheWordAndNoCapitalIsAdded)
{
    machine.Write("C:\\TMP\\CAMPO.TMP", " 40O Testo\r\n 0 \r\n 0 \r\n\r\n");
    // Space ends a word and starts its check. Enter takes casa, without a capital though it opens
    // the field; Esc in the second dialog keeps bekla, and the e typed next goes into the field
    // again.
    EXPECT_EQ(Serve({.code = codice::corvant::campo,
                     .script = "type cssa\nkey Space Enter\ntype bekla\nkey Space Up\nexpect Compitàre con\n"
                               "key Esc e Enter"}),
              "casa bekla e");
}

} // namespace
} // namespace zelto::corvant
