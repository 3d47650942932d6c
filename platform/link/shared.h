// The mapping that the launcher shares with every program: what outlives a program, and what is read too
// often to be asked for. Private to platform/ and launcher/.
#pragma once

#include "platform/keyboard.h"
#include "platform/link/devices.h"
#include "platform/link/machine_clock.h"
#include "platform/screen.h"
#include "platform/voice.h"

#include <atomic>

namespace zelto::platform::link {

// Written by the running program.
struct Video {
    ScreenSize size;
    Cursor cursor;
    bool mouseVisible = false;
    int mouseRows = 50;
    std::array<std::array<Cell, maxPageCells>, pageCount> pages{};

    std::span<Cell> Page(int number) { return std::span(pages[number]).first(size.columns * size.rows); }
};

// Written by the launcher. Only the two flags can change while the program runs; the rest waits for a
// request.
struct InputSummary {
    std::atomic<bool> keyboardPending = false;
    std::atomic<bool> mousePending = false;
    Modifiers modifiers;
    Key lastKey;
    MouseState mouse;
};

struct Shared {
    MachineClock clock;
    InputSummary input;
    std::atomic<bool> plainTerminal = false;
    int glancesLeft = 0; // before a script's `busy` step is due; 0 when there is none
    VoiceSettings voice;
    Video video;
    Devices devices;
};

} // namespace zelto::platform::link
