// A plain terminal of 80 columns and 25 rows, as tmux is: it reports no key on its own, so a lone Ctrl or
// Alt is typed with the substitutes of docs/KEYS.md.
#pragma once

#include "tests/support/host.h"

#include <chrono>

namespace zelto::test {

class TmuxTerminal {
public:
    // Runs the command, a shell's, in a terminal of its own.
    TmuxTerminal(const std::string& command, const std::vector<std::string>& arguments);
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;
    ~TmuxTerminal() { Tmux({"kill-server"}); }

    // Keys by tmux's names, such as "C-k" and "Escape"; with "-H" first, bytes in hexadecimal.
    void Send(std::vector<std::string> keys) const;

    std::string Screen() const;

    // Lines are cut at the last column, where a blank may stand on either side of the cut.
    bool Shows(const std::string& text, std::chrono::milliseconds within = std::chrono::seconds(30)) const;

private:
    void Tmux(std::vector<std::string> arguments) const;

    ScratchFolder folder_;
};

} // namespace zelto::test
