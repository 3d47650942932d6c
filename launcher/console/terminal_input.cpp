/*
 * Turns buffered terminal bytes into console events: each decoded stroke passes through the
 * substitutes and then the keyboard, while mouse reports go straight out.
 */
#include "launcher/console/terminal_input.h"

#include "launcher/console/terminal_bytes.h"

namespace zelto::launcher {

std::vector<ConsoleEvent> TerminalInput::Take(bool paused)
{
    std::vector<ConsoleEvent> events;
    while (!unread_.empty()) {
        const auto [length, meaning] = DecodeTerminalBytes(unread_, paused);
        // An unfinished sequence stays in the buffer and is decoded again on the next call.
        if (length == 0)
            break;
        unread_.erase(0, length);

        if (const auto* typed = std::get_if<Stroke>(&meaning)) {
            for (const Stroke& stroke : substitutes_.Translate(*typed))
                keyboard_.Report(stroke, events);
        } else if (const auto* mouse = std::get_if<platform::MouseState>(&meaning)) {
            events.emplace_back(*mouse);
        }
    }
    return events;
}

} // namespace zelto::launcher
