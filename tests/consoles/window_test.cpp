// The launcher's window on a virtual X server with an Italian keyboard, driven by real key events.

#include "tests/consoles/course_keys.h"
#include "tests/consoles/live_run.h"
#include "tests/consoles/virtual_display.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

// Written 0xRRGGBB, as VirtualDisplay::Shows compares them.
constexpr std::uint32_t red = 0xAA0000;
constexpr std::uint32_t blue = 0x0000AA;
constexpr std::uint32_t yellow = 0xFFFF55;

class Window : public testing::Test {
protected:
    void SetUp() override
    {
        run_.emplace(display_.Variables(), "--window");
        // The order matters: KEYLOG must be running and its picture drawn before the window gets
        // the focus, since xdotool's keys go to whichever window has it.
        ASSERT_EQ(run_->Read("ready"), "ready");
        ASSERT_TRUE(display_.Shows(2, 2, red));
        display_.Focus();
    }

    void TearDown() override { run_.reset(); }

    void Run(const std::string& command) const { display_.Run(command); }

    void ExpectRead(const std::string& actions, std::string_view expected)
    {
        Run("xdotool " + actions);
        EXPECT_EQ(run_->Read(expected), expected) << actions;
    }

    bool Shows(int x, int y, std::uint32_t colour) const { return display_.Shows(x, y, colour); }

    // Declared before run_, because the launcher needs the display's variables to start and the
    // server for as long as it runs.
    VirtualDisplay display_;
    std::optional<LiveRun> run_;
};

// Numbers are X key codes: 16 is the 7, 34 è, 38 a, 47 ò, 62 the right Shift, 70 F4, 87 the keypad's 1, 107
// Print Screen and 108 AltGr.
TEST_F(Window, RealKeysReachTheProgram)
{
    ExpectRead("key a egrave space Return Escape Up", "1E61 1A8A 3920 1C0D 011B 48E0");
    ExpectRead("key Alt_L Control_L", "[A] [] [C] []");
    ExpectRead("keydown 62 key 34 keyup 62", "[R] 1A82[R] []");
    // AltGr reads as A until a sign takes it: the @ comes without [A], and the release after it
    // leaves no note.
    ExpectRead("keydown 108 key 47 keyup 108", "[A] 2740");
    ExpectRead("keydown 108 key 16 keyup 108", "[A] 087B");
    ExpectRead("keydown Alt_L key 70 Tab q keyup Alt_L", "[A] 6B00[A] A500[A] 1000[A] []");
    ExpectRead("keydown Control_L key Return 34 c 107 keyup Control_L",
               "[C] 1C0A[C] 1A1B[C] 2E03[C] 7200[C] []");
    ExpectRead("key 107 Pause Super_L", "PrintScreen Pause B600");
    // The locks are pressed a second time here and in the next line, or they would change all the
    // keys that follow.
    ExpectRead("key Caps_Lock 38 Caps_Lock", "[c] 1E41[c] []");
    ExpectRead("key 87 Num_Lock 87 Num_Lock", "4F00 [n] 4F31[n] []");
    // With no delay between the letters, both pairs of s must still arrive as separate keys.
    ExpectRead("type --delay 0 assassina", "1E61 1F73 1F73 1E61 1F73 1F73 1769 316E 1E61");

    Run("xdotool key F10");
    EXPECT_EQ(run_->Launcher().Finish(), 0) << run_->Launcher().Errors();
}

TEST_F(Window, TheCourseCanBeDoneInIt)
{
    // One keyboard for the whole course, as the window too keeps its modifiers and locks from key
    // to key.
    launcher::Keyboard scripted;
    // F10 ends KEYLOG, so it is kept back from the loop and pressed at the end. The course has to
    // contain it, as the result of find is used unchecked.
    const CourseKey& last = *std::ranges::find(courseKeys, "F10", &CourseKey::name);
    for (const CourseKey& key : courseKeys) {
        if (&key != &last)
            ExpectRead(Chord(key.window), ReadFromScript(scripted, key.name));
    }
    Run("xdotool " + Chord(last.window));
    EXPECT_EQ(run_->Launcher().Finish(), 0) << run_->Launcher().Errors();
}

TEST_F(Window, ThePictureAndTheMouseFollowItsSize)
{
    // The last cell is a lower half block, yellow on blue.
    EXPECT_TRUE(Shows(1270, 775, blue));
    // At 1280 by 800, 80 columns and 25 rows make cells of 16 by 32 dots. The last one covers y
    // 768 to 799, and its lower half starts at 784. The click at 490, 400 falls in column 490 / 16
    // = 30 and row 400 / 32 = 12.
    EXPECT_TRUE(Shows(1270, 790, yellow));
    ExpectRead("mousemove 490 400 click 1", "down:12,30 up:12,30");

    Run("xdotool search --class zelto windowsize --sync %1 640 400");
    // Cells are now 8 by 16, so the last lower half starts at y 392.
    EXPECT_TRUE(Shows(635, 396, yellow));
    ExpectRead("key F9", "4300");
    // After F9 the numbers fit 40 columns and 50 rows, cells of 16 by 8: the last covers x 624 to
    // 639 and y 392 to 399, with its lower half from 396. The click gives row 300 / 8 = 37 and
    // column 490 / 16 = 30.
    EXPECT_TRUE(Shows(626, 393, blue));
    EXPECT_TRUE(Shows(626, 398, yellow));
    ExpectRead("mousemove 490 300 click 1", "down:37,30 up:37,30");

    Run("xdotool key ctrl+alt+End");
    EXPECT_EQ(run_->Launcher().Finish(), 0) << run_->Launcher().Errors();
}

TEST(NoWindow, WithoutADisplayTheLauncherRefusesToStart)
{
    // Declared before the run, so the suppression files are there until the launcher has ended.
    const ScratchFolder folder;
    LiveRun run(VirtualDisplay::OnDriver("offscreen", folder), "--window");
    EXPECT_EQ(run.Launcher().Finish(), 2);
}

} // namespace
} // namespace zelto::test
