/*
 * Drives LeggiComando with scripted keys and checks what is said, which keys reach the dialog and
 * which programs are run. Start makes the test the running program, Script lines up the steps, and
 * LeggiComando works through them until a key is due to its caller. Some commands are served
 * inside that call and the dialog goes on waiting, others are served and also returned. Heard then
 * takes the speech since its last call and refreshes last, where runs and tones are looked up.
 */
#include "lib/frame/chain.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/help_context.h"
#include "lib/input/macro.h"
#include "lib/input/time_signals.h"
#include "tests/lib/input/listener.h"
#include "tests/support/host.h"

namespace zelto::test {
namespace {

using enum CodiceTasto;
using testing::ElementsAre;
using testing::HasSubstr;

class Commands : public Listener {
protected:
    // What is heard up to a last key that no command takes.
    std::string HeardAfter(const std::string& steps)
    {
        // The x ends the wait. Getting exactly x back also proves that none of the earlier keys
        // reached the caller.
        machine.Script(steps + "\nkey x");
        EXPECT_EQ(LeggiComando(), TastoCarattere('x'));
        return Heard();
    }

    // The date never changes, so going from 23:54 to 0:02 sets the clock back within one day.
    static void SetTime(int hour, int minute) { platform::SetLocalTime({2024, 3, 5, hour, minute, 0}); }
};

TEST_F(Commands, ThoseOfTheVoiceKeepTheDialogWaiting)
{
    Start();
    EXPECT_EQ(HeardAfter("key Ctrl+F6 Ctrl+Shift+F5 Alt+F8 Ctrl+F10"),
              "Velocità: 10.|Volùme: 9.|Ore: 10, e 20.|Effètti sonòri attivàti.");

    config = {};
    // Set to false so that the true found after loading must come from the file, which shows that
    // Ctrl+F10 saved its change.
    config.effettiSonori = false;
    CaricaConfig();
    EXPECT_TRUE(config.effettiSonori);
}

TEST_F(Commands, AKeyThatWasReadAlreadyComesBackAfterItsCommand)
{
    Start();
    // In this mode the volume key is served and then returned. Ctrl+F10 is returned too but not
    // served, so nothing is said about sound effects.
    machine.Script("key Ctrl+Shift+F6 Ctrl+F10");
    EXPECT_EQ(LeggiComando(*AttendiTasto(), Comandi::SoloVelocita), CtrlMaiuscF6);
    EXPECT_EQ(LeggiComando(*AttendiTasto(), Comandi::SoloVelocita), CtrlF10);
    EXPECT_EQ(Heard(), "Volùme: 11.");
}

TEST_F(Commands, ServicesRunAsChildren)
{
    machine.Install("VUVOVED", StubPath("PROBE"));
    machine.Install("ZELTOMEN", StubPath("PROBE"));
    Start();
    // The context reaches only the services of Shift+F1 and Ctrl+F1. The others get a number alone
    // or, for ZELTOMEN, the name of the running program.
    const PilaContesto context("CAMPO");
    for (const std::string key : {"Shift+F1", "Ctrl+F1", "Ctrl+F3", "Ctrl+F4", "Ctrl+F11"}) {
        machine.Script("key " + key + " Esc");
        EXPECT_EQ(LeggiComando(), F1) << key;
    }
    // Called only to refresh last, which the next check reads.
    Heard();
    EXPECT_THAT(last.Lines("run"), ElementsAre("VUVOVED 162 CAMPO", "VUVOVED 161 CAMPO", "VUVOVED 151",
                                               "VUVOVED 13", "ZELTOMEN 1000 PROVA"));

    // These three leave the dialog waiting: neither they nor the Esc after each come back, only
    // the final x.
    HeardAfter("key Ctrl+F7 Esc Alt+F7 Esc Ctrl+F8 Esc");
    EXPECT_THAT(last.Lines("run"), ElementsAre("VUVOVED 15", "VUVOVED 131", "VUVOVED 703"));
}

TEST_F(Commands, OneInUseIsRefusedAndHandedBack)
{
    Start();
    {
        // The refusal lasts as long as this object, so the same key is served again after the
        // block.
        const ComandoInUso inUse(AltF8);
        machine.Script("key Alt+F8");
        EXPECT_EQ(LeggiComando(), AltF8);
        EXPECT_EQ(Heard(), "Già in uso.");
    }
    machine.Script("key x");
    EXPECT_EQ(LeggiComando(Tasto{AltF8}), TastoCarattere('x'));
    EXPECT_EQ(Heard(), "Ore: 10, e 20.");
}

TEST_F(Commands, ABeginnerHearsTheHelpKeysExceptInTheCourse)
{
    Start({.assistance = 1});
    machine.Script("key F2 F4 F2");
    LeggiComando();
    LeggiComando();
    // The first F2 is announced and F4 is not. Under this program name even F2 stays silent, so
    // one line is heard for three keys.
    programmaCorrente = "REDAZI";
    LeggiComando();
    EXPECT_EQ(Heard(), "Premùto F 2.");
}

TEST_F(Commands, ALessonSuppliesTheKeys)
{
    // No key is scripted, so Sotto can only come from the hook.
    Start({}, {.nucleo = {.ComandoEsercizio = [] { return Tasto{Sotto}; }}});
    indiceEsercizio = 1;
    EXPECT_EQ(LeggiComando(), Sotto);
}

TEST_F(Commands, LockKeysAreAnnouncedEvenWhenPressedDuringSpeech)
{
    Start();
    // Both later keys are pressed while the first message is being spoken. Neither is lost, and
    // their messages follow in order.
    EXPECT_EQ(HeardAfter("key CapsLock\nduring maiùscole\nkey ScrollLock CapsLock"),
              "Blocco maiùscole attivàto|Lettùra complessa attivàta|Blocco maiùscole disattivàto");
}

TEST_F(Commands, AMacroIsRecordedSavedAndPlayedBack)
{
    Start();
    // With nothing recorded yet, the play key comes back without a word: the next check hears all
    // speech since the start and finds no line for it.
    machine.Script("key Ctrl+Shift+F3");
    EXPECT_EQ(LeggiComando(), CtrlMaiuscF3);
    EXPECT_EQ(HeardAfter("key Ctrl+Shift+F4 Ctrl+Shift+F4 Ctrl+Shift+F4"),
              "Attivata registraziòne macro|Disattivata registraziòne macro|Attivata registraziòne macro");

    RegistraRisposta("4", Invio);
    // Bytes 1 and 2 separate answers and keys in the file, so inside an answer they become blanks.
    // Esc is stored as 15, while Invio is stored as no key and read back as nullopt.
    RegistraRisposta("a␁b␂c"_it, Esc);
    EXPECT_FALSE(ProssimaRisposta());
    EXPECT_EQ(HeardAfter("key Ctrl+Shift+F4"), "Macro registrata");
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\MACRO.DAT"), "4␁a b c␂15␁\r\n"_it);
    // Saving does not start playback. Answers come only after the play key, and stop after the
    // second.
    EXPECT_FALSE(ProssimaRisposta());

    machine.Script("key Ctrl+Shift+F3");
    EXPECT_EQ(LeggiComando(), CtrlMaiuscF3);
    EXPECT_EQ(Heard(), "Esecuziòne macro");
    EXPECT_THAT(*ProssimaRisposta(), testing::FieldsAre("4", std::nullopt, true));
    EXPECT_THAT(*ProssimaRisposta(), testing::FieldsAre("a b c", Esc, true));
    EXPECT_FALSE(ProssimaRisposta());
}

TEST_F(Commands, AMacroThatCannotBeSavedIsNotCalledRecorded)
{
    // A file below this path turns MACRO.DAT into a folder, so the macro cannot be written there.
    machine.Write("C:\\ZELTO\\DATI\\MACRO.DAT\\X", "a folder is in the way");
    Start();
    consegna.registrazioneMacro = true;
    RegistraRisposta("4", Invio);
    EXPECT_EQ(HeardAfter("key Ctrl+Shift+F4"), "Impossìbile salvare la macro.");
}

TEST_F(Commands, TheAlarmRingsUntilAKeyStopsIt)
{
    Start({.alarm = "10:22"});
    // The clock starts at 10:20 and waits count in seconds: 100 end before 10:22, and 300 more end
    // at 10:26.
    EXPECT_EQ(HeardAfter("wait 100"), "");
    EXPECT_EQ(HeardAfter("wait 300\nkey Space\nduring Ore\nkey Space"),
              "Ore: 10, e 22.|Ore: 10, e 22.|Ore: 10, e 22.|Ore: 10, e 22.|Ore: 10, e 22.|Ore: 10, e 26.");
    EXPECT_FALSE(last.Lines("tone").empty());

    // Reloading shows that the alarm was also cleared in the file, and that it sounded tones
    // although sound effects are off.
    CaricaConfig();
    EXPECT_EQ(config.oraSveglia, "");
    EXPECT_FALSE(config.effettiSonori);
}

TEST_F(Commands, AnAlarmThatTheClockPassedUnseenRingsAtTheNextLook)
{
    Start({.alarm = "23:55"});
    SetTime(23, 54);
    EXPECT_EQ(HeardAfter(""), "");
    // The clock jumps over 23:55 with no look in between, and the alarm still rings.
    SetTime(0, 2);
    EXPECT_EQ(HeardAfter("during Ore\nkey Space"), "Ore: 0, e 2.");
}

TEST_F(Commands, TheTimeIsToldOnScheduleAcrossMidnight)
{
    Start({.timeInterval = 30});
    SetTime(23, 50);
    // From 23:50, 4500 seconds lead to 1:05. After the first announcement the times fall on the
    // half hours, and the next one due, 01:30, is already in the file.
    EXPECT_EQ(HeardAfter("wait 4500"), "Ore: 23, e 50.|Ore: 0, e 0.|Ore: 0, e 30.|Ore: una, e 0.");
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\VARIAB.DAT"), HasSubstr("01:30:00"));
}

TEST_F(Commands, TheSpokenTimeCostsATypistNoKey)
{
    Start({.timeInterval = 15});
    AccodaTasti({'a', 0});
    EXPECT_EQ(LeggiComando(), TastoCarattere('a'));

    // Both keys are typed while the time is being spoken, and must arrive complete and in order.
    machine.Script("during Ore\nkey b c");
    EXPECT_EQ(LeggiComando(), TastoCarattere('b'));
    EXPECT_EQ(LeggiComando(), TastoCarattere('c'));
}

TEST_F(Commands, AnEscThatClosesTheTimesBoxIsReadAgain)
{
    // With speech off the time is shown in a box. The Esc that closes it must still reach the
    // dialog.
    Start({.speech = 0});
    machine.Script("key Esc");
    DiciOra(true);
    EXPECT_EQ(LeggiComando(), Esc);
}

} // namespace
} // namespace zelto::test
