// What the bytes from a terminal mean: UTF-8, control bytes, the sequences of xterm and of the Linux console,
// the kitty keyboard protocol, and mouse reports.
#pragma once

#include "launcher/console/host_keyboard.h"

namespace zelto::launcher {

struct Decoded {
    std::size_t length = 0; // of the bytes used; 0 if they are only the start of something
    std::variant<std::monostate, Stroke, platform::MouseState> meaning;
};

// Decodes the first key or report in bytes that are not empty. Esc also begins every sequence, so it counts
// as a key only after the terminal has `paused`.
Decoded DecodeTerminalBytes(std::string_view bytes, bool paused);

} // namespace zelto::launcher
