/*
 * Checks how presses, releases and clicks become the Tasto values that dialogs receive. Steps are
 * scripted on the machine and read back mostly through Press, which turns commands off so that a
 * key such as Ctrl+F5 arrives as itself. Several tests put speech or a flush between press and
 * read, because modifiers that are held down or tapped must keep their meaning across both.
 */
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {
namespace {

using enum CodiceTasto;

class Keys : public Listener {
protected:
    Tasto Press(const std::string& steps)
    {
        machine.Script(steps);
        return LeggiComando(Comandi::Nessuno);
    }
};

TEST_F(Keys, EachHasItsCode)
{
    struct Case {
        std::string key;
        int code;
        std::string text;
    };
    // From zero up, the hundreds tell the modifiers: 100 Shift, 200 Ctrl, 300 Alt, 600 Ctrl+Shift,
    // 700 Alt+Shift, so Alt+Shift+Left is 700 + 22. Shift+Tab and Ctrl+Shift+Esc depart from this.
    // Characters have negative codes and carry text, with ^ for Ctrl and * for Alt. Ctrl+m must
    // stay apart from Enter, although both are a carriage return in ASCII.
    const std::vector<Case> cases = {
        {"Enter", 0},
        {"Shift+Enter", 100},
        {"Ctrl+Enter", 200},
        {"Alt+Enter", 300},
        {"Ctrl+Shift+Enter", 600},
        {"F10", 10},
        {"F12", 12},
        {"Shift+F11", 111},
        {"Ctrl+F5", 205},
        {"Alt+F12", 312},
        {"Ctrl+Shift+F3", 603},
        {"Esc", 15},
        {"Ctrl+Esc", 215},
        {"Ctrl+Shift+Esc", 215},
        {"Alt+Esc", 315},
        {"Tab", 31},
        {"Shift+Tab", 21},
        {"Ctrl+Tab", 231},
        {"Home", 20},
        {"Shift+Left", 22},
        {"Alt+Shift+Left", 722},
        {"Ctrl+PgUp", 224},
        {"Alt+PgDn", 334},
        {"Del", 41},
        {"Shift+Del", 141},
        {"Backspace", 42},
        {"Ctrl+Backspace", 242},
        {"Ctrl+PrintScreen", 243},
        {"Win", 90},
        {"Ctrl+Win", 290},
        {"a", -1, "a"},
        {"è", -1, "è"_it},
        {"@", -1, "@"},
        {"§", -1, "␕"_it},
        {"Ó", -1, "Ó"_it},
        {"Ctrl+a", -2, "^A"},
        {"Ctrl+j", -2, "^J"},
        {"Ctrl+m", -2, "^M"},
        {"Ctrl+u", -2, "^U"},
        {"Ctrl+è", -2, "^è"_it},
        {"Ctrl+2", -2, "^2"},
        {"Ctrl+6", -2, "^6"},
        {"Ctrl+KpPlus", -2, "^+"},
        {"Alt+q", -3, "*Q"},
        {"Alt+9", -3, "*9"},
        {"Alt+ù", -3, "*ù"_it},
        {"Alt+KpStar", -3, "**"},
        {"Ctrl+Shift+b", -6, "^B"},
        {"Alt+Shift+t", -7, "*T"},
        {"Ctrl", 1},
        {"Ctrl+Shift", 102},
        {"Shift+Ctrl", 102},
        {"Alt", -3, "*"},
    };
    Start();
    for (const Case& each : cases)
        EXPECT_EQ(Press("key " + each.key), (Tasto{static_cast<CodiceTasto>(each.code), each.text}))
            << each.key;
}

TEST_F(Keys, ATapThatInterruptsSpeechReachesTheDialog)
{
    Start();
    // Ctrl is tapped while the word "lunga" is being said. The tap cuts the speech and is still
    // there for the dialog, as F1.
    machine.Script("during lunga\nkey Ctrl");
    Parla("Una frase lunga abbastanza da essere interrotta.");
    EXPECT_TRUE(ParlatoInterrotto());
    EXPECT_EQ(LeggiComando(), F1);
}

TEST_F(Keys, AKeyThatInterruptsSpeechKeepsItsModifiers)
{
    Start();
    machine.Script("during lunga\nkey Alt+Shift+t");
    Parla("Una frase lunga abbastanza da essere interrotta.");
    // A second sentence before the read must neither use up the waiting key nor strip its
    // modifiers.
    Parla("E una seconda.");
    EXPECT_EQ(LeggiComando(), (Tasto{AltMaiuscCarattere, "*T"}));
}

TEST_F(Keys, EmptyingTheKeyboardSparesATapThatHasBegunButMakesUpNone)
{
    Start();
    // Ctrl goes down before the flush and up after it, and still counts as a tap.
    machine.Script("down Ctrl");
    platform::Wait();
    SvuotaTastiera();
    EXPECT_EQ(Press("up Ctrl"), F1);

    // Here c is pressed while Ctrl is down, so the release is no tap, even though the flush has
    // thrown c away. The queued x goes too, which leaves z as the first key.
    machine.Script("down Ctrl\nkey c");
    platform::Wait();
    // A modifier that is merely held down is not yet a key.
    EXPECT_FALSE(TastoPronto());
    platform::Wait();
    AccodaTasti({'x', 0});
    SvuotaTastiera();
    EXPECT_EQ(Press("up Ctrl\nkey z"), TastoCarattere('z'));
}

TEST_F(Keys, BlockedTapsAreNoKeysToAPoll)
{
    Start();
    // AttendiTasto passes over both taps and returns q. The block is never lifted here, yet
    // LeggiComando still takes a tap as F1.
    BloccaTastiIsolati(true);
    machine.Script("key Ctrl Alt q");
    EXPECT_EQ(AttendiTasto()->character, 'q');
    EXPECT_EQ(Press("key Ctrl"), F1);
}

TEST_F(Keys, AClickIsAPressAndAReleaseEvenAcrossAFlush)
{
    Start();
    EXPECT_EQ(Press("click 12 30"), MousePremuto);
    EXPECT_EQ(std::pair(rigaMouse, colonnaMouse), std::pair(12, 30));
    // The flush must keep the release, or a dialog that saw the press would wait for its end in
    // vain.
    SvuotaTastiera();
    EXPECT_EQ(LeggiComando(), MouseRilasciato);
}

TEST_F(Keys, CharactersTypedUnderCtrlAndAltComeAsOneKey)
{
    Start();
    // Letting go of Alt is enough to end the sequence, although Ctrl is still down. The letters
    // come as capitals, and each is spoken as it is typed.
    EXPECT_EQ(Press("down Ctrl\ndown Alt\nkey a b\nup Alt"), (Tasto{Sequenza, "AB"}));
    EXPECT_EQ(Heard(), "A|B");

    // Here the modifiers are let go while the character is still being echoed.
    EXPECT_EQ(Press("up Ctrl\nkey Ctrl+Alt+Shift+c"), (Tasto{SequenzaMaiusc, "C"}));
    // An ordinary key follows, which shows that releasing the modifiers left no stray tap behind.
    EXPECT_EQ(Press("key d"), TastoCarattere('d'));
}

TEST_F(Keys, ShiftEscLeavesEveryDialog)
{
    Start();
    EXPECT_EQ(Press("key Shift+Esc"), Esc);
    EXPECT_TRUE(consegna.uscitaTotale);
    // No key is scripted any more: once uscitaTotale is set each read gives Esc, even when F5 is
    // handed in, so nested dialogs close one after another.
    EXPECT_EQ(LeggiComando(), Esc);
    EXPECT_EQ(LeggiComando(Tasto{F5}), Esc);
}

TEST_F(Keys, ActiveArrowsStandForEscAndEnter)
{
    Start();
    // In this mode plain Left and Right mean Esc and Enter, and Alt gives the real arrows back.
    config.modoTastiera = ModoTastiera::FrecceAttive;
    EXPECT_EQ(Press("key Left"), Esc);
    EXPECT_EQ(Press("key Right"), Invio);
    EXPECT_EQ(Press("key Alt+Left"), Sinistra);
    EXPECT_EQ(Press("key Alt+Right"), Destra);
}

TEST(KeyNames, BecomeCodes)
{
    // With the flag, 105 is split into F5 and the word for Shift. Without it, the same number is
    // one code.
    EXPECT_EQ(CodiceDaNomeTasto("105", true), (Tasto{F5, "Maius"}));
    EXPECT_EQ(CodiceDaNomeTasto("105"), Tasto{MaiuscF5});
    // A single character stands for itself, so code 0, Enter, has to be written "00".
    EXPECT_EQ(CodiceDaNomeTasto("0"), TastoCarattere('0'));
    EXPECT_EQ(CodiceDaNomeTasto("00"), Invio);
    EXPECT_EQ(CodiceDaNomeTasto("*"), TastoCarattere('*'));
    EXPECT_EQ(CodiceDaNomeTasto("^B"), TastoCtrl('B'));
    EXPECT_EQ(CodiceDaNomeTasto("*Q"), TastoAlt('Q'));
    EXPECT_EQ(CodiceDaNomeTasto("-3"), AltDaSolo());
}

} // namespace
} // namespace zelto::test
