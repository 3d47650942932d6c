// From the bytes of a terminal to what a program reads. ␛ is Esc, and ␋ is Ctrl+K.

#include "launcher/console/terminal_input.h"
#include "platform/code_page.h"
#include "tests/consoles/course_keys.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

using namespace launcher;

std::string WithControlBytes(std::string_view signs)
{
    std::string bytes;
    while (!signs.empty()) {
        const char32_t sign = platform::TakeCharacter(signs);
        // The pictures of the control characters stand in Unicode in the order of the characters
        // themselves, so the distance from ␀ is the byte: ␛ is U+241B, and 241Bh - 2400h = 1Bh.
        // Other signs go through as UTF-8.
        platform::AppendUtf8(bytes, sign >= U'␀' && sign <= U'␟' ? sign - U'␀' : sign);
    }
    return bytes;
}

// The bytes arrive one by one, as they may over a slow line; the pause comes after the last.
std::string Typed(std::string_view signs)
{
    // One input takes all the bytes, because a sequence or a letter such as è is spread over
    // several calls of Add.
    TerminalInput input;
    std::vector<ConsoleEvent> events;
    for (const char byte : WithControlBytes(signs)) {
        input.Add({&byte, 1});
        std::ranges::copy(input.Take(false), std::back_inserter(events));
    }
    // Until a pause is reported, an Esc at the end may still be the start of a sequence.
    // Take(true) settles it, and without this call a lone Esc could be missing from the result.
    std::ranges::copy(input.Take(true), std::back_inserter(events));

    Keyboard keyboard;
    for (const ConsoleEvent& event : events) {
        // A quit hides whatever was typed before it, as the keyboard is not read at all.
        if (std::holds_alternative<QuitRequest>(event))
            return "quit";
        keyboard.Feed(std::get<KeyEvent>(event));
    }
    return ReadAll(keyboard);
}

void ExpectTyped(std::initializer_list<std::pair<std::string_view, std::string_view>> cases)
{
    for (const auto& [signs, expected] : cases)
        EXPECT_EQ(Typed(signs), expected) << signs;
}

TEST(TerminalKeys, PlainTerminal)
{
    // The number after the semicolon is 1 plus the modifiers, with Shift 1, Alt 2 and Ctrl 4:
    // "15;6~" is 5, Ctrl and Shift with F5, and "1;7F" is 6, Ctrl and Alt with End, which quits.
    // Signs outside the code page, such as €, leave no key. In the last case a terminal's reply,
    // an endless number and a sequence broken off by a new Esc are dropped, and the Down and the a
    // after them still count.
    ExpectTyped({
        {"aaÈ@§", "1E61 1E61 00D4 2740 2B15"},
        {"€😀a", "1E61"},
        {"\r\t\x7F\b", "1C0D 0F09 0E08 0E08"},
        {"␃␚", "[C] 2E03[C] [] [C] 2C1A[C] []"},
        {"\n", "[C] 240A[C] []"},
        {"␛␛", "011B 011B"},
        {"␛è", "[A] 1A00[A] []"},
        {"␛O", "[S] [SA] 1800[SA] [S] []"},
        {"␛[A␛OA␛[1~␛[F␛[3~", "48E0 48E0 47E0 4FE0 53E0"},
        {"␛OP␛[[E␛[17~␛[24~", "3B00 3F00 4000 8600"},
        {"␛[Z", "[S] 0F00[S] []"},
        {"␛[25~", "[S] 5400[S] []"},
        {"␛[1;5R", "[C] 6000[C] []"},
        {"␛[15;6~", "[C] [SC] 6200[SC] [C] []"},
        {"␛[1;7F", "quit"},
        {"␛[?1;2c␛[99999999999999~␛[1;␛[Ba", "50E0 1E61"},
    });
}

TEST(TerminalKeys, Substitutes)
{
    // After Ctrl+K, 1, 2 and 6 hold modifiers for the next key only, so the second Enter of
    // "␋2\r\r" is plain. 4 holds Ctrl and Alt over several keys until Enter, which is itself not
    // read.
    ExpectTyped({
        {"␋a␋C␋m", "[A] [] [C] [] [S] []"},
        {"␋x", "[C] [SC] [C] []"},
        {"␋b␋n␋l␋ba", "[c] [nc] [lnc] [ln] 1E61[ln]"},
        {"␋s␋p␋w␋/", "PrintScreen Pause B600 E02F"},
        {"␋1␛", "[S] 011B[S] []"},
        {"␋2\r\r", "[C] 1C0A[C] [] 1C0D"},
        {"␋2è", "[C] 1A1B[C] []"},
        {"␋2␋s", "[C] 7200[C] []"},
        {"␋6␛[15~", "[C] [SC] 6200[SC] [C] []"},
        {"␋4ab\ra", "[C] [CA] 1E00[CA] 3000[CA] [C] [] 1E61"},
        {"␋␋", "[C] 250B[C] []"},
        {"␋8␋\ra", "1E61"},
        {"␋q", "quit"},
    });
}

TEST(TerminalKeys, TheCourseCanBeDoneInAPlainTerminal)
{
    for (const CourseKey& key : courseKeys) {
        // A fresh keyboard for each key, so that no modifier or lock of the key before colours the
        // expected reading.
        Keyboard scripted;
        // For the two signs below, only the key itself is compared: from a reading such as "[A]
        // 2740", the four characters after the first blank are 2740.
        const std::string expected = ReadFromScript(scripted, key.name);

        // A terminal keeps to itself the Shift or AltGr that a sign took.
        if (key.name == ";" || key.name == "@")
            EXPECT_EQ(Typed(key.terminal), expected.substr(expected.find(' ') + 1, 4));
        else
            EXPECT_EQ(Typed(key.terminal), expected) << key.name;
    }
}

TEST(TerminalKeys, ATerminalIsPlainUntilItReportsARelease)
{
    TerminalInput input;
    // Both strings go to the same input, so their order matters. Neither a substitute nor a key
    // with modifiers changes the verdict; the ":3" of a release does.
    for (const auto& [signs, plain] : {std::pair{"a␋a␛[15;5~", true}, std::pair{"␛[32;1:3u", false}}) {
        input.Add(WithControlBytes(signs));
        input.Take(true);
        EXPECT_EQ(input.NeedsSubstitutes(), plain) << signs;
    }
}

TEST(TerminalKeys, KittyProtocol)
{
    // After the colon, 2 is a repeat and 3 a release. The repeat of Insert neither adds a key nor
    // turns its lock back. The locks travel in the modifiers too: 129 - 1 = 128 is Num Lock, so
    // [n] appears though its key was never pressed.
    ExpectTyped({
        {"␛[97;;97u␛[97;1:3u␛[232;;232u", "1E61 1A8A"},
        {"␛[57443;3u␛[57443;1:3u", "[A] []"},
        {"␛[57447;2u␛[27;2u␛[27;2:3u␛[57447;1:3u", "[R] 011B[R] []"},
        {"␛[57442;5u␛[13;5u␛[107;5u␛[57442;1:3u", "[C] 1C0A[C] 250B[C] []"},
        {"␛[57453u␛[242;;64u␛[242;1:3u␛[57453;1:3u", "[A] 2740"},
        {"␛[2~␛[2;1:2~␛[2;1:3~␛[57361u␛[57362u", "52E0[i] PrintScreen[i] Pause[i]"},
        {"␛[57358u␛[57358;65:3u␛[97;65;65u", "[c] 1E41[c]"},
        // Num Lock was on from the start, and Alt was let go in another window.
        {"␛[57400;129;49u", "[n] 4F31[n]"},
        {"␛[57443;3u␛[97;;97u", "[A] [] 1E61"},
    });
}

} // namespace
} // namespace zelto::test
