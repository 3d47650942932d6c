/*
 * Runs a command in a tmux session and works it from outside, each step a tmux process of its own.
 * The socket lies in the object's scratch folder, so these calls reach a server of their own and
 * kill-server ends no other. The result of a tmux command is not checked; a failure shows when the
 * expected text does not appear.
 */
#include "tests/consoles/tmux_terminal.h"

#include <algorithm>
#include <thread>

namespace zelto::test {

namespace {

// Taken from both sides of the comparison, this lets a text match across the end of a line. It
// also makes "a b" match "ab".
std::string WithoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

} // namespace

TmuxTerminal::TmuxTerminal(const std::string& command, const std::vector<std::string>& arguments)
{
    // The first of the arguments becomes the command's "$0", the next "$1", and so on.
    std::vector<std::string> session{"new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", command};
    session.insert(session.end(), arguments.begin(), arguments.end());
    Tmux(std::move(session));
}

void TmuxTerminal::Send(std::vector<std::string> keys) const
{
    keys.insert(keys.begin(), "send-keys");
    Tmux(std::move(keys));
}

std::string TmuxTerminal::Screen() const
{
    HostProcess capture({"tmux", "-S", folder_.Path() / "tmux", "capture-pane", "-p"});
    capture.Finish();
    return capture.Output();
}

bool TmuxTerminal::Shows(const std::string& text, std::chrono::milliseconds within) const
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + within;
    // The screen is read before the clock, so even a wait of zero looks once.
    while (WithoutBlanks(Screen()).find(WithoutBlanks(text)) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

void TmuxTerminal::Tmux(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), {"tmux", "-S", folder_.Path() / "tmux"});
    HostProcess tmux(arguments);
    tmux.Finish();
}

} // namespace zelto::test
