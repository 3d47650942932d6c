/*
 * Drives the waiting, speaking, tone, serial, clock and input calls against a scripted machine. A
 * script step such as "key", "wait" or "during" decides when input arrives, and the test's own
 * Wait, Sleep and Poll calls move the script on. Times can be compared exactly because the clock
 * is simulated, except while a serial port is awaited.
 */
#include "platform/keyboard.h"
#include "platform/serial.h"
#include "platform/speaker.h"
#include "platform/voice.h"
#include "platform/wait.h"
#include "tests/support/machine.h"
#include "tests/support/pty.h"

#include <gmock/gmock.h>

namespace zelto::platform {
namespace {

using test::Machine;
using testing::ElementsAre;

// The tests compare this with absolute sums such as 6.1, so they count on the clock standing at
// zero when the machine is attached.
double Elapsed()
{
    return Now().time_since_epoch().count();
}

// Polls before it waits, so a key already pending is returned without letting time pass.
char ReadCharacter()
{
    for (;; Wait())
        if (const auto key = PollKey())
            return static_cast<char>(key->character);
}

TEST(Wait, ShortWaitsElapseAndLongerOnesTakeTheNextKey)
{
    Machine machine;
    machine.Attach({.script = "key a"});

    Sleep(Seconds(0.1));
    EXPECT_EQ(Wait({.deadline = Now() + Seconds(1)}), Wake::Deadline);
    Sleep(Seconds(5));
    EXPECT_FALSE(InputPending());
    // The key comes at the very start of this longer wait: 0.1 + 1 + 5 = 6.1 seconds, with nothing
    // added.
    EXPECT_EQ(Wait({.deadline = Now() + Seconds(1.5)}), Wake::Input);
    EXPECT_DOUBLE_EQ(Elapsed(), 6.1);
    EXPECT_EQ(ReadCharacter(), 'a');
}

TEST(Wait, AKeyComesOnlyWhenTheVoiceIsSilent)
{
    Machine machine;
    machine.Attach({.script = "expect uno due\nkey a"});

    Say("uno");
    Say("due");
    EXPECT_EQ(Wait({.speechEnd = true}), Wake::SpeechEnd);
    Say("tre");
    // Without speechEnd the wait runs through the end of "tre" and returns for the key.
    EXPECT_EQ(Wait(), Wake::Input);
    EXPECT_FALSE(SpeechPosition());
    EXPECT_THAT(machine.TakeTranscript().lines, ElementsAre("say uno", "say due", "say tre", "key a"));
}

TEST(Wait, AWaitStepSpansSeveralWaitsOfTheProgram)
{
    Machine machine;
    machine.Attach({.script = "wait 5\nkey a"});

    EXPECT_EQ(Wait({.deadline = Now() + Seconds(2)}), Wake::Deadline);
    Say("Premi un tasto.");
    EXPECT_EQ(Wait({.deadline = Now() + Seconds(2)}), Wake::Deadline);
    // The step has 5 - 2 - 2 = 1 second left, so the key beats this deadline.
    EXPECT_EQ(Wait({.deadline = Now() + Seconds(2)}), Wake::Input);
    EXPECT_DOUBLE_EQ(Elapsed(), 5);
}

TEST(Wait, DuringBringsTheKeyInTheMiddleOfItsOwnStretch)
{
    Machine machine;
    machine.Attach({.script = "during sei\nkey Esc"});

    Say("una frase che viene prima e passa tutta");
    Say("quattro cinque sei sette otto");
    EXPECT_EQ(Wait({.speechEnd = true}), Wake::Input);
    // Position 8 is the start of "cinque", while the awaited "sei" starts at 15.
    EXPECT_EQ(SpeechPosition(), std::string_view("quattro ").size());
    StopSpeech();
    EXPECT_FALSE(SpeechPosition());
}

TEST(Wait, BusyCountsGlancesFromThePreviousKey)
{
    Machine machine;
    machine.Attach({.script = "key a\nbusy 3\nkey b"});

    // These five glances precede the reading of a, so none of them counts towards the three that b
    // needs.
    for (int glance = 0; glance < 5; ++glance)
        NoteGlance();
    EXPECT_EQ(ReadCharacter(), 'a');
    NoteGlance();
    NoteGlance();
    EXPECT_FALSE(InputPending());
    NoteGlance();
    EXPECT_EQ(PollKey().value_or(Key{}).character, 'b');
}

TEST(Wait, TonesSoundOneAfterTheOtherWhileTheProgramGoesOn)
{
    Machine machine;
    machine.Attach();

    // The length 9.1 is logged as 500 ms; with the 250 of Beep that makes 0.75 seconds, which pass
    // in WaitForTones and not here.
    Tone(440, 9.1);
    Beep();
    EXPECT_EQ(Elapsed(), 0);
    WaitForTones();
    EXPECT_NEAR(Elapsed(), 0.75, 0.001);
    EXPECT_THAT(machine.TakeTranscript().Lines("tone"), ElementsAre("440 500", "800 250"));
}

TEST(Wait, TimeIsRealWhileAPortIsAwaited)
{
    test::Pty line;
    line.Answer("?", "!");
    Machine machine;
    machine.Attach({.options = {"--com", line.AsPort(1)}});
    auto port = SerialPort::Open(1, 9600);
    ASSERT_TRUE(port);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wait({.port = &*port, .deadline = Now() + Seconds(0.05)}), Wake::Deadline);
    EXPECT_GE(std::chrono::steady_clock::now() - start, Seconds(0.05));

    ASSERT_EQ(port->Write("?"), PortError::None);
    // The 30 seconds are just a limit, since the answer from the line ends the wait.
    EXPECT_EQ(Wait({.input = false, .port = &*port, .deadline = Now() + Seconds(30)}), Wake::Port);
    EXPECT_EQ(port->Read(), "!");
}

TEST(Clock, RunsOnFromWhereItIsSetWithoutDisturbingDeadlines)
{
    Machine machine;
    machine.Attach();
    EXPECT_EQ(LocalTime(), (DateTime{2024, 3, 5, 10, 20, 0}));

    Sleep(Seconds(0.3));
    SetLocalTime({2000, 2, 28, 23, 59, 59});
    EXPECT_DOUBLE_EQ(Elapsed(), 0.3);
    Sleep(Seconds(1));
    // 2000 is a leap year, so one second after 23:59:59 on 28 February comes the 29th.
    EXPECT_EQ(LocalTime(), (DateTime{2000, 2, 29, 0, 0, 0}));
}

TEST(Input, AKeyIsReadWithItsModifiersAndCanBeGivenBackAfterAFlush)
{
    Machine machine;
    machine.Attach({.script = "key Ctrl+c"});

    // Ctrl+c gives character 3, c being the third letter.
    EXPECT_EQ(ReadCharacter(), 3);
    EXPECT_TRUE(CurrentModifiers().Ctrl());
    FlushKeys();
    EXPECT_FALSE(CurrentModifiers().Ctrl());
    EXPECT_FALSE(InputPending());
    // The flush cleared the modifiers too; giving the key back restores both.
    GiveBackKey();
    EXPECT_EQ(PollKey(), LastKey());
    EXPECT_TRUE(CurrentModifiers().Ctrl());
}

TEST(Input, AClickIsAPressAndThenARelease)
{
    Machine machine;
    machine.Attach({.script = "click 12 30"});

    EXPECT_EQ(Wait(), Wake::Input);
    const MouseState press = PollMouse();
    EXPECT_TRUE(press.pressed);
    // The script counts rows and columns from 1, the mouse state from 0.
    EXPECT_EQ(std::pair(press.row, press.column), std::pair(11, 29));
    EXPECT_FALSE(PollMouse().pressed);
    EXPECT_FALSE(InputPending());
}

} // namespace
} // namespace zelto::platform
