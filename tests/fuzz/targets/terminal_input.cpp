// A terminal's bytes, in pieces of any size: whatever they begin, a few more keys get through.
#include "launcher/console/terminal_input.h"

#include "tests/fuzz/target.h"

namespace zelto::fuzz {
namespace {

void Attempt(Input input)
{
    const std::size_t piece = input.Number(1, 16);
    const std::string bytes = input.Rest();

    launcher::TerminalInput terminal;
    for (std::size_t start = 0; start < bytes.size(); start += piece) {
        terminal.Add(bytes.substr(start, piece));
        terminal.Take(false);
    }
    terminal.Take(true);
    terminal.Add("\r\r\r\r");
    Require(!terminal.Take(false).empty() && !terminal.Incomplete());
}

Seeds Examples()
{
    return {"0a\xC3\xA8\r\x01\x1B[1;5A\x1BOP\x1B[[A\x1B[15;2~\x1Bx\x1B",
            "7\x1B[97:65;2:3;65u\x1B[57442;5:1u\x1B[<0;12;5M\x1B[M !!\x1B[?1u"};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
