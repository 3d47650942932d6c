/*
 * Feeds key events to a launcher::Keyboard and checks what a program then reads from it:
 * characters, scan codes, modifiers and locks. Strike turns chord names into presses and releases,
 * Feed passes them on, and ReadAll empties the queue into a text to compare. Since the keyboard
 * queues what it is fed, a test can lay down a whole series of keys before it reads the first.
 */
#include "platform/code_page.h"
#include "tests/consoles/reading.h"

#include <sstream>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

using namespace launcher;

void Feed(Keyboard& keyboard, const std::vector<KeyEvent>& events)
{
    for (const KeyEvent& event : events)
        keyboard.Feed(event);
}

// Chords are split at white space, so a blank has to be written as Space. Each chord goes down and
// comes up before the next one starts, and an unknown name throws from value().
void Strike(Keyboard& keyboard, const std::string& chords)
{
    std::istringstream names(chords);
    for (std::string chord; names >> chord;) {
        const auto presses = Presses(chord).value();
        Feed(keyboard, presses);
        Feed(keyboard, Releases(presses));
    }
}

TEST(Keyboard, ChordsGiveTheCodesOfAnItalianPc)
{
    // A key is noted as scan code and character in hexadecimal, then its modifiers; a change of
    // modifiers alone stands in brackets. Ctrl+Enter gives [C] as Ctrl goes down, 1C0A[C] for scan
    // code 1C with character 0A, and [] once Ctrl is up.
    const std::pair<std::string, std::string> cases[] = {
        {"a è ù <", "1E61 1A8A 2B97 563C"},
        {"A", "[S] 1E41[S] []"},
        {"§", "[S] 2B15[S] []"},
        {"Plus + KpPlus KpMinus KpStar KpSlash", "1B2B 1B2B 4E2B 4A2D 372A E02F"},
        {"Enter Esc Tab Backspace Space", "1C0D 011B 0F09 0E08 3920"},
        {"Home Up Del F1 F10 F11 Win", "47E0 48E0 53E0 3B00 4400 8500 B600"},
        {"Shift+Tab", "[S] 0F00[S] []"},
        {"Shift+F12", "[S] 8800[S] []"},
        {"Ctrl+Enter", "[C] 1C0A[C] []"},
        {"Ctrl+J", "[C] 240A[C] []"},
        {"Ctrl+Esc", "[C] 011B[C] []"},
        {"Ctrl+è", "[C] 1A1B[C] []"},
        {"Ctrl++", "[C] 1B1D[C] []"},
        {"Ctrl+2", "[C] 0300[C] []"},
        {"Ctrl+1", "[C] []"},
        {"Ctrl+Backspace", "[C] 0E7F[C] []"},
        {"Ctrl+Up", "[C] 8DE0[C] []"},
        {"Ctrl+Win", "[C] CE00[C] []"},
        {"Ctrl+PrintScreen", "[C] 7200[C] []"},
        {"Ctrl+Shift+F5", "[C] [SC] 6200[SC] [C] []"},
        {"Ctrl+Alt+b", "[C] [CA] 3000[CA] [C] []"},
        {"Alt+ì", "[A] 8300[A] []"},
        {"Alt+Left", "[A] 9B00[A] []"},
        {"Alt+F11", "[A] 8B00[A] []"},
        {"Alt Ctrl", "[A] [] [C] []"},
        {"@", "[A] 2740"},
        {"AltGr+q AltGr", "[A] 1000[A] [] [A] []"},
        {"PrintScreen Pause", "PrintScreen Pause"},
        {"Ins Ins Ctrl+Ins", "52E0[i] 52E0 [C] 92E0[C] []"},
        {"CapsLock a è 1 Shift+a", "[c] 1E41[c] 1A8A[c] 0231[c] [Sc] 1E61[Sc] [c]"},
        {"NumLock ScrollLock Home NumLock", "[n] [ln] 47E0[ln] [l]"},
    };
    for (const auto& [chords, expected] : cases) {
        // A fresh keyboard for each case, or a lock left on by one, such as CapsLock, would show
        // in the next.
        Keyboard keyboard;
        Strike(keyboard, chords);
        EXPECT_EQ(ReadAll(keyboard), expected) << chords;
    }
    for (const char* wrong : {"", "F13", "ab", "Ctrl+", "enter", "€"})
        EXPECT_FALSE(Presses(wrong)) << wrong;
}

// Each key of a chord, as the record of what was heard names the keys that go down.
TEST(Keyboard, KeysAreNamedAsAScriptNamesThem)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Ctrl+Shift+F5", {"Ctrl", "Shift", "F5"}},
        {"F11", {"F11"}},
        {"è", {"è"}},
        {"@", {"AltGr", "ò"}},
        {"Plus", {"+"}},
        {"KpStar", {"KpStar"}},
    };
    for (const auto& [chord, names] : cases) {
        std::vector<std::string> named;
        const std::vector<KeyEvent> presses = Presses(chord).value();
        for (const KeyEvent& event : presses)
            named.push_back(NameOf(event));
        EXPECT_EQ(named, names) << chord;
    }
    EXPECT_EQ(NameOf({.place = KeyPlace::RightCtrl}), "E01Dh");
    EXPECT_EQ(NameOf({.place = KeyPlace::Keypad7}), "0047h");
}

TEST(Keyboard, EveryCharacterOfTheCodePageCanBeTypedAheadTwice)
{
    Keyboard keyboard;
    std::string expected;
    for (int code = '!'; code < 256; ++code) {
        const std::string character(1, static_cast<char>(code));
        Strike(keyboard, platform::ToUtf8(character) + ' ' + platform::ToUtf8(character));
        // The key for § gives character 15h, as 2B15 in the table of chords shows.
        expected.append(2, character[0] == "§"_car ? '\x15' : character[0]);
    }
    std::string typed;
    // Poll also gives nothing when it merely passes a change of modifiers, so Pending has to tell
    // when the queue is empty.
    while (keyboard.Pending()) {
        if (const auto key = keyboard.Poll())
            typed += static_cast<char>(key->character);
    }
    EXPECT_EQ(typed, expected);
}

TEST(Keyboard, NumLockAndShiftTurnTheKeypadIntoDigits)
{
    const std::vector<KeyEvent> zero{{KeyPlace::Keypad0}, {KeyPlace::Keypad0, false}};
    Keyboard keyboard;
    Strike(keyboard, "NumLock");
    Feed(keyboard, zero);
    keyboard.Feed({KeyPlace::RightShift});
    Feed(keyboard, zero);
    // Shift reverses NumLock: with the lock alone the key gives 30h, the digit 0, and with the
    // right Shift held too it gives 00 and toggles Insert.
    EXPECT_EQ(ReadAll(keyboard), "[n] 5230[n] [Rn] 5200[Rni]");
}

TEST(Keyboard, AutoRepeatNeitherPilesUpNorToggles)
{
    Keyboard keyboard;
    // With no release between them, the 50 presses count as one key held down. Four wait in the
    // queue and the others are dropped until a program reads.
    Feed(keyboard, std::vector<KeyEvent>(50, {KeyPlace::Down}));
    EXPECT_EQ(ReadAll(keyboard), "50E0 50E0 50E0 50E0");
    keyboard.Feed({KeyPlace::Down});
    EXPECT_EQ(ReadAll(keyboard), "50E0");

    for (const KeyPlace place : {KeyPlace::CapsLock, KeyPlace::Insert, KeyPlace::LeftCtrl})
        Feed(keyboard, {{place}, {place}});
    EXPECT_EQ(ReadAll(keyboard), "[c] 52E0[ci] [Cci]");
}

TEST(Keyboard, OnlyPollingAndFlushingMoveAlongTheQueue)
{
    Keyboard keyboard;
    Strike(keyboard, "CapsLock Pause x");
    keyboard.Feed({KeyPlace::Alt});
    // Peek looks past CapsLock and Pause to the x, already a capital, though neither has reached
    // the program yet. Flush then applies the locks and modifiers it passes, but drops the x and
    // the Pause.
    EXPECT_EQ(keyboard.Peek(), (platform::Key{'X', 0x2D}));
    EXPECT_EQ(keyboard.CurrentModifiers(), platform::Modifiers{});
    EXPECT_FALSE(keyboard.TakePause());

    keyboard.Flush();
    EXPECT_FALSE(keyboard.Pending());
    EXPECT_EQ(Noted({}, keyboard.CurrentModifiers(), false, keyboard.TakePause()), "[Ac]");
}

TEST(Keyboard, AKeyGivenBackBringsItsModifiersEvenAfterAFlush)
{
    Keyboard keyboard;
    keyboard.GiveBack();
    EXPECT_FALSE(keyboard.Pending());

    Strike(keyboard, "Shift+Esc CapsLock a");
    while (!keyboard.Poll()) {
    }
    keyboard.Flush();
    Strike(keyboard, "F1");
    keyboard.GiveBack();
    keyboard.GiveBack();
    // Esc returns with the Shift it was read with, beside the CapsLock that the flush has applied
    // since. The second GiveBack adds nothing, as no key was polled in between.
    EXPECT_EQ(ReadAll(keyboard), "011B[Sc] [c] 3B00[c]");
}

} // namespace
} // namespace zelto::test
