// The key exercise and the sounds, called directly.

#include "lib/frame/start_up.h"
#include "platform/link/connection.h"
#include "redazi/effects.h"
#include "redazi/exercise.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using namespace redazi;
using testing::IsEmpty;
using testing::SizeIs;

class Exercise : public testing::Test {
protected:
    void SetUp() override
    {
        // The machine is attached to the test process before the start-up, so that the start-up
        // and the functions called later already work on it.
        machine_.Attach();
        AvviaProgramma("REDAZI");
    }

    Machine machine_;
};

TEST_F(Exercise, HintsComeFromTheSecondKeyInAWrongRow)
{
    // The first wrong key gets no hint; from the second in a row on, the hint counts rows from the
    // key pressed to the one wanted. For q, the second z is two rows below it, a one below, 1 one
    // above and F1 two above. A key of the right row breaks the series, so "z w z" brings no hint.
    // Ctrl and Alt both lie in the bottom row, five below Pause.
    const struct {
        Atteso expected;
        std::string keys;
        std::vector<std::string> hints;
    } cases[] = {
        {'q',
         "z z a 1 F1 q",
         {"Cércalo 2 file sòpra", "Cércalo nella fila sòpra", "Cércalo nella fila sòtto",
          "Cércalo 2 file sòtto"}},
        {'q', "z w z q", {}},
        {CodiceTasto::F5, "F8 F8 PrintScreen F5", {}},
        {pausa, "Ctrl Alt Pause", {"Cércalo 5 file sòpra"}},
        // Keys that are in no row.
        {'q', "z ã ã q", {}},
        {'@', "z z @", {}},
    };
    for (const auto& [expected, keys, hints] : cases) {
        machine_.Script("key " + keys);
        // Every case ends with the right key, so the result is confirmed, and it must still
        // remember the mistakes.
        const EsitoEsercizio outcome = EsercizioTasto({expected});
        EXPECT_TRUE(outcome.tasto.Confermato() && outcome.errore) << keys;

        std::vector<std::string> said = machine_.TakeTranscript().Lines("say");
        // The exercise says more than hints, so other lines are dropped before the comparison.
        std::erase_if(said, [](const std::string& line) { return !line.starts_with("Cércalo"); });
        EXPECT_EQ(said, hints) << keys;
    }
}

// Pressing Ctrl, Alt, Shift or AltGr alone is the natural start of a combination, so it must not
// count as an error. The table also holds that a whole row accepts any of its keys, and that a
// capital letter accepts the small one.
TEST_F(Exercise, HeldModifiersAreNoMistakeWhereTheyAreNeeded)
{
    const std::pair<Atteso, std::string> cases[] = {
        {CodiceTasto::CtrlF7, "Ctrl Ctrl+F7"},
        {CodiceTasto::AltF2, "Alt Alt+F2"},
        {'!', "Shift !"},
        {'#', "AltGr #"},
        {CodiceTasto::Ins, "Ins"},
        {Fila{1}, "Pause"},
        {'N', "n"},
    };
    for (const auto& [expected, keys] : cases) {
        machine_.Script("key " + keys);
        const EsitoEsercizio outcome = EsercizioTasto({expected});
        EXPECT_TRUE(outcome.tasto.Confermato() && !outcome.errore) << keys;
    }
}

TEST_F(Exercise, CtrlEscGetsThroughTheComplaintAboutCtrl)
{
    // Ctrl is never released, so the Esc sent during the complaint arrives as Ctrl+Esc. It must
    // end the exercise and not be lost with the speech that it cuts.
    machine_.Script("down Ctrl\nduring Hai premùto: Còntrol\nkey Esc");
    EXPECT_EQ(EsercizioTasto({'a'}).tasto, CodiceTasto::CtrlEsc);
}

TEST_F(Exercise, APlainTerminalIsToldWhatStandsForAMissingKey)
{
    // An empty substitute means that nothing has to be explained for that key, even on a plain
    // terminal.
    const struct {
        Atteso expected;
        std::string key;
        std::string substitute;
    } cases[] = {
        {Modifier::Alt, "Alt", "e premi: a."},
        {pausa, "Pause", "e premi: pi."},
        {CodiceTasto::AltF2, "Alt+F2", "e premi: 3, e poi: F"},
        {CodiceTasto::Ins, "Ins", ""},
        {'a', "a", ""},
    };
    for (const bool plain : {false, true}) {
        platform::link::SharedState().plainTerminal = plain;
        for (const auto& [expected, key, substitute] : cases) {
            machine_.Script("key " + key);
            // Without praise a right answer is silent, so whatever is said here must be the
            // explanation of the substitute.
            EsercizioTasto({.atteso = expected, .lode = false});
            const std::string said = machine_.TakeTranscript().Said();
            if (plain && !substitute.empty())
                EXPECT_THAT(said, testing::HasSubstr("Còntrol, cappa. Làsciali, " + substitute));
            else
                EXPECT_THAT(said, IsEmpty()) << key;
        }
    }

    // Again after a wrong key, for whoever missed it.
    machine_.Script("key x\nexpect Devi prèmere: Alt.\nexpect Làsciali, e premi: a.\nkey Alt");
    // This runs with plainTerminal still true from the last pass of the loop, and it would fail
    // without it.
    EXPECT_TRUE(EsercizioTasto({Modifier::Alt}).tasto.Confermato());
}

// Shift and CapsLock pressed alone come back as modifiers. The Ctrl of Ctrl+F9 must not be
// reported by itself: one call has to return the whole combination, or the calls after it would be
// out of step.
TEST_F(Exercise, WaitingForAnyKeyTellsATapFromACombination)
{
    machine_.Script("key Shift CapsLock PrintScreen Ctrl+F9");
    for (const Pressione& pressed : {Pressione(Modifier::RightShift), Pressione(Modifier::CapsLock),
                                     Pressione(Tasto{stampaSchermo}), Pressione(Tasto{CodiceTasto::CtrlF9})})
        EXPECT_EQ(AttendiQualsiasiTasto(), pressed);
}

TEST_F(Exercise, TheMarksShapeTheTone)
{
    // The position of the marks counts, not just their number: "s s " has them in places 0 and 2
    // and gives one high tone, " s s" in 1 and 3 and gives ten low ones.
    SuonaTipo(MarcheMenu::DaTesto("s s "));
    EXPECT_THAT(machine_.TakeTranscript().Lines("tone"), testing::Contains("1500 1099").Times(1));
    SuonaTipo(MarcheMenu::DaTesto(" s s"));
    EXPECT_THAT(machine_.TakeTranscript().Lines("tone"), testing::Contains("300 110").Times(10));
    SuonaEffetto(Effetto::Proseguire);
    // Each TakeTranscript starts the record anew, so the tones from above do not show here.
    EXPECT_THAT(machine_.TakeTranscript().Lines("tone"), IsEmpty());
}

TEST_F(Exercise, AKeyStopsTheHornAndIsUsedUp)
{
    machine_.Script("busy 2\nkey a");
    SuonaEffetto(Effetto::Claxon);
    EXPECT_THAT(machine_.TakeTranscript().Lines("tone"), SizeIs(4));
    // The key that stopped the sound must not wait for the next reader, which would take it for an
    // answer.
    EXPECT_FALSE(TastoPronto());
}

} // namespace
} // namespace zelto::test
