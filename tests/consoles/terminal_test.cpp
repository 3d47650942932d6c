// The launcher in a pseudo-terminal.

#include "tests/consoles/live_run.h"

#include <array>
#include <csignal>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace zelto::test {
namespace {

// The status a shell gives a process ended by SIGKILL, 128 + 9 = 137. The tests below accept other
// ends, but not this one.
constexpr int killedForLingering = 128 + SIGKILL;

class Terminal : public testing::Test {
protected:
    void SetUp() override
    {
        const winsize size{.ws_row = 25, .ws_col = 80};
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
        // Shows reads until nothing is left; on a blocking descriptor that last read would hang
        // instead of letting Eventually try again.
        fcntl(master_, F_SETFL, O_NONBLOCK);
        // Were the launcher to inherit the master, closing it in HangUp would not close the last
        // copy, and the terminal would not hang up.
        fcntl(master_, F_SETFD, FD_CLOEXEC);
        // Taken before the launcher starts, as ExpectRestored compares with these.
        settings_ = Settings();
        // The tty's name comes right after the script and so is "$0"; the launcher's command,
        // added by LiveRun, is "$@". setsid makes the tty the controlling terminal, which a
        // hang-up and a resize need to send their signals. No core files are left by the tests
        // that crash the launcher.
        const std::string onTerminal = R"(ulimit -c 0; TERM=xterm exec setsid --ctty "$@" <>"$0" >&0)";
        run_.emplace(std::vector<std::string>{"sh", "-c", onTerminal, ttyname(slave_)}, "--terminal");
        ASSERT_EQ(run_->Read("ready"), "ready");
        // Pushes the flags of the kitty keyboard protocol; ExpectRestored looks for the matching
        // pop.
        ASSERT_TRUE(Shows("\x1B[>27u")) << output_;
        ASSERT_TRUE(Shows("┌─ perché ─┐")) << output_;
    }

    void TearDown() override
    {
        // Hanging up first gives a launcher that is still running a reason to end before run_ is
        // destroyed.
        HangUp();
        run_.reset();
        close(slave_);
    }

    // Leaves -1 behind, so the second call, from TearDown after a test that hung up itself, cannot
    // close a descriptor that has since been given to something else.
    void HangUp() { close(std::exchange(master_, -1)); }

    void Type(std::string_view bytes) const
    {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    void ExpectRead(std::string_view bytes, std::string_view expected)
    {
        Type(bytes);
        EXPECT_EQ(run_->Read(expected), expected);
    }

    bool Shows(std::string_view bytes)
    {
        // What was read stays in output_, so a text shown long ago is found as well.
        return Eventually([&] {
            std::array<char, 4096> buffer;
            for (ssize_t count = 0; (count = read(master_, buffer.data(), buffer.size())) > 0;)
                output_.append(buffer.data(), count);
            return output_.find(bytes) != std::string::npos;
        });
    }

    std::array<tcflag_t, 3> Settings() const
    {
        // Asked of the slave, which the test keeps open, so it works after the launcher has ended.
        termios settings{};
        tcgetattr(slave_, &settings);
        return {settings.c_iflag, settings.c_oflag, settings.c_lflag};
    }

    void ExpectRestored()
    {
        EXPECT_EQ(Settings(), settings_);
        EXPECT_TRUE(Shows("\x1B[<u")) << "the keyboard protocol";
        EXPECT_TRUE(Shows("\x1B[?1000l")) << "the mouse";
        EXPECT_TRUE(Shows("\x1B[?1049l")) << "the screen";
    }

    int master_ = -1;
    int slave_ = -1;
    std::array<tcflag_t, 3> settings_{};
    std::string output_;
    std::optional<LiveRun> run_;
};

TEST_F(Terminal, KeysAndClicksReachTheProgram)
{
    ExpectRead("è\r", "1A8A 1C0D");
    ExpectRead("\x1B", "011B");
    ExpectRead("\x03\x13\x19\x1A", "[C] 2E03[C] [] [C] 1F13[C] [] [C] 1519[C] [] [C] 2C1A[C] []");
    // Octal, because an escape of three octal digits ends there, while \x0Ba would take the a as a
    // digit.
    ExpectRead("\013a", "[A] []");
    // The terminal counts from 1 and column first: 31;13 becomes row 12, column 30. Column 200 is
    // held to the last one, 79, and the wheel, button 64, is not read.
    ExpectRead("\x1B[<64;1;1M\x1B[<0;31;13M\x1B[<0;200;13m", "down:12,30 up:12,79");

    std::string burst = "1E61";
    for (int count = 1; count < 500; ++count)
        burst += " 1E61";
    ExpectRead(std::string(500, 'a'), burst);

    Type("\x1B[21~");
    EXPECT_EQ(run_->Launcher().Finish(), 0);
    ExpectRestored();
}

TEST_F(Terminal, IsDrawnAgainWhenResized)
{
    // Without this, the word from the first drawing would satisfy Shows at once.
    output_.clear();
    const winsize size{.ws_row = 10, .ws_col = 30};
    ioctl(master_, TIOCSWINSZ, &size);
    EXPECT_TRUE(Shows("perché"));
}

TEST_F(Terminal, TheEmergencyKeyEndsTheRun)
{
    Type("\013q");
    EXPECT_EQ(run_->Launcher().Finish(), 0);
    ExpectRestored();
}

TEST_F(Terminal, AHangUpEndsTheRun)
{
    HangUp();
    EXPECT_NE(run_->Launcher().Finish(), killedForLingering);
}

class SignalledTerminal : public Terminal, public testing::WithParamInterface<int> {};

TEST_P(SignalledTerminal, IsRestored)
{
    kill(run_->Launcher().Id(), GetParam());
    EXPECT_NE(run_->Launcher().Finish(), killedForLingering);
    ExpectRestored();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledTerminal, testing::Values(SIGTERM, SIGUSR1, SIGSEGV, SIGABRT));

} // namespace
} // namespace zelto::test
