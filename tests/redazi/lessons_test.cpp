// What the exercises answer to a pupil who goes wrong.

#include "tests/redazi/course.h"

namespace zelto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Esc belongs to the first row, so at the first question it is a right answer; at the end, after
// Enter, it asks to interrupt. Enter stretches over two rows and is named with both when it is
// wrong.
TEST_F(Course, RowsAreJudgedByAnyOfTheirKeys)
{
    RunStep(
        10,
        "key Esc\nexpect della secònda fila\n"
        "key Pause\nexpect No. Hai premùto: un tasto della prìma fila. Devi prèmere: un tasto della secònda\n"
        "key Enter\nexpect un tasto che occupa la terza e la quarta fila.\n"
        "key NumLock\nexpect Bene, hai premùto un tasto della secònda fila.\n"
        "key Enter Esc\nexpect Hai chiesto");
}

TEST_F(Course, DictationGoesOnUntilThereIsNoMistake)
{
    // The x in the first word is a mistake, so another word follows before the exercise moves on
    // to a sentence. F1 leads on from there to the numbers.
    RunStep(14, "key a Space Space Shift Space Space Tab Space Space b Space Space\nexpect Spazio\n"
                "key Space\nexpect alfabeto.\n"
                "type alxfabeto\nexpect del tutto sicùro\nexpect calcolatore.\n"
                "type calcolatore\nexpect una fràse\nkey F1\nexpect 74930");
    // After a mistake the pupil must get a new number, so the last line spoken has to be a number
    // of four or five digits other than the one mistyped.
    EXPECT_THAT(RunStep(17, "type 749x30").Lines("say").back(),
                testing::AllOf(testing::MatchesRegex("Ripèto: [0-9]{4,5}\\."), Not(HasSubstr("74930"))));
}

TEST_F(Course, FreeWritingNeedsATextAndACorrection)
{
    // Enter on an empty text is refused. With one letter typed, Tab repeats the instruction and
    // keeps the text, so the following Enter reads back "a".
    RunStep(22, "key Enter\nexpect Non hai scritto niente!\nkey Tab\nexpect alfanumèrico.\n"
                "key a Tab\nexpect alfanumèrico, oppure invìo.\nkey Enter\nexpect Hai scritto: a.");
    // Backspace on an empty text does not count as a correction, so "ab" is refused later for
    // never having used the key. The text stays after the refusal: one Backspace removes b, the
    // next removes a, and the empty text is now accepted.
    RunStep(50, "key Backspace Enter\nexpect Non hai scritto niente!\n"
                "key a b Enter\nexpect Hai scritto: ab. Però non hai mai usato\n"
                "key Backspace\nexpect Cancellato b\nkey Backspace Enter\nexpect Hai cancellato tutto. 7,");
}

TEST_F(Course, TheGridsWantEveryKeyTried)
{
    // The grid starts at 1; 1, where Left and Up lead nowhere and so do not count as tried. Enter
    // is refused until all four arrows have moved, and names the missing key once a single one is
    // left: Right, Down and Left leave Up. F1 goes back to 1; 1 and forgets what was tried.
    RunStep(
        38,
        "key Left Up Enter\nexpect Non hai provàto niente!\nkey Home\nexpect Non è un tasto freccia.\n"
        "key Right Enter\nexpect solo il tasto: Destra.\nkey Down Enter\nexpect Non hai ancora provàto tutti\n"
        "key Left Enter\nexpect Non hai mai provàto il tasto: Sopra.\n"
        "key F1\nexpect 1; 1.\nkey Enter\nexpect Non hai provàto niente!");
    // Down moves to 2; 1 but is not among the keys wanted here, so Home alone counts as tried.
    RunStep(44, "key Down Home Enter\nexpect solo il tasto: Inìzio.\nexpect 2; 1.\n"
                "key F2\nexpect Control, Esc:\nkey Ctrl+Esc\nexpect Hai chiesto");
}

TEST_F(Course, LessonsThatWaitForOneKeyRefuseTheOthers)
{
    RunStep(33, "key Up\nexpect Non è un tasto del gruppo.\nkey Ins\nexpect Bene.");
    // Enter does not move the lesson on until Ctrl+F7 has been used at least once.
    RunStep(72, "key Enter\nexpect Non hai mai usato Control F 7.\nkey Ctrl+F7\nexpect Blocco maiuscole");
    // The two presses of Ctrl+F5 really change the speed while the lesson listens; a plain letter
    // afterwards is answered with the key that is wanted.
    RunStep(77,
            "key Enter\nexpect Errore. Il tasto che hai premuto è: Invìo.\nkey Alt\nexpect La prima cosa\n"
            "key Ctrl+F5 Ctrl+F5\nexpect Velocità: 7\nkey x\nexpect Devi prèmere Control, F 5");
    RunStep(80, "key s\nexpect Devi prèmere: F 1.\nkey F1\nexpect Come hai sentito");
    // A Ctrl+Esc at the question does not spoil it: the n that follows still counts as the answer.
    RunStep(
        82,
        "key s\nexpect No. Hai premùto\nkey F1\nexpect Domanda:\nkey Ctrl+Esc n\nexpect Bene, hai risposto");
}

TEST_F(Course, TheAnswersSteerTheLessonsOnQuestions)
{
    // Both runs answer n until the lesson offers to start again, and s takes the offer. The second
    // goes through the questions once more and gets past them with n n s.
    RunStep(84, "key s n n n\nexpect Vuoi ricominciare l'esercitazione\nkey s\nexpect Iniziàmo a imparare");
    RunStep(84, "key n n n\nexpect da capo?\nkey s\nexpect ti sarà posta\nkey n n s\nexpect Può capitare");
    RunStep(
        89,
        "key s\nexpect ma vorrei farti provare\nkey Shift+F6\nexpect in due modi\nkey n\nexpect Riassumiamo");
    // Here Esc leads to the question whether everything is clear, and n repeats the explanation
    // from its beginning.
    RunStep(91, "key Esc\nexpect tutto chiaro\nkey n\nexpect Iniziàmo a imparare");
}

TEST_F(Course, AGuidedDialogGetsOnlyTheKeysOfItsScript)
{
    // A wrong key is refused with the names of both keys and does not reach the dialog. Esc still
    // interrupts the lesson, and after x the script wants its Down again before Enter.
    const Transcript menu = RunStep(97, "key Up\nexpect No. Hai premùto: Sopra. Devi prèmere: Sotto.\n"
                                        "key Down Esc\nexpect Hai chiesto\nkey x Down Enter\nexpect da solo");
    EXPECT_THAT(menu.Lines("say"), Not(Contains(StartsWith("Proseguire"))));
    // Of the keys sent, just one may sound this tone, so the refused Up must not cause a second.
    EXPECT_THAT(menu.Lines("tone"), Contains(StartsWith("2000 ")).Times(1));

    EXPECT_THAT(RunStep(103, "key F1\nexpect Le voci di un menù sono brevi").Lines("tone"),
                testing::IsEmpty());
    RunStep(
        88,
        "key F1\nexpect Rispòndere:\nexpect Premi: Alt, F 2.\nkey Alt+F2\nexpect Hai sentito le funzioni");
}

TEST_F(Course, ANameCanBeTypedFasterThanItsEcho)
{
    // a and u arrive while the M is still being echoed. They must be kept in order until Ctrl and
    // Alt are released, or the name would not be found.
    RunStep(119, "down Ctrl+Alt\nkey m\nduring M\nkey a\nkey u\nup Ctrl+Alt\nexpect Mauro");
}

// A wrong choice is answered with the right name, and the quiz goes on with another. In step 101
// the first right choice no longer counts after the mistake; the three that follow, 4, 3 and 1,
// finish it.
TEST_F(Course, TheQuizzesInsistOnTheRightChoice)
{
    // A mistake starts the count again.
    RunStep(101, "expect voce: Telefono\nkey 5 Enter\nexpect voce: Claxon\n"
                 "key 1 Enter\nexpect dovèvi scègliere era: Claxon. Prova ancòra. Scègli la voce: Sirena\n"
                 "key 4 Enter 3 Enter\nexpect voce: Rimbalzi\nkey PgDn\nexpect mun uìslers\n"
                 "key 1 Enter\nexpect Può capitare di distrarsi");
    RunStep(119, "key Enter\nexpect non è Mauro\nexpect la stessa iniziale");
    // Esc leaves the quiz without choosing, so it must not be judged as a wrong name.
    EXPECT_THAT(RunStep(119, "key Esc\nexpect Hai chiesto").Said(), Not(HasSubstr("non è Mauro")));
    RunStep(
        130,
        "key Down Enter\nexpect non era normale e acuto\nkey Ins 3 Ins Enter\nexpect Oltre a Inserimento");
}

} // namespace
} // namespace zelto::test
