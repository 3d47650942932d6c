// The whole way from a terminal's bytes, in whatever pieces they arrive, to a console's events.
#pragma once

#include "launcher/console/substitutes.h"

#include <string>

namespace zelto::launcher {

class TerminalInput {
public:
    void Add(std::string_view bytes) { unread_ += bytes; }

    // The events that are complete. `paused` is as in DecodeTerminalBytes.
    std::vector<ConsoleEvent> Take(bool paused);

    bool Incomplete() const { return !unread_.empty(); }
    bool NeedsSubstitutes() const { return substitutes_.Needed(); }

private:
    std::string unread_;
    Substitutes substitutes_;
    HostKeyboard keyboard_;
};

} // namespace zelto::launcher
