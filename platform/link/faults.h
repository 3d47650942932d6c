// Failures on demand, for tests. The launcher reads them from ZELTO_FAULTS, as in "write=3,path=LETTERA".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelto::platform::link {

struct Faults {
    // Writes are counted from 1 across all programs: every write, resize, commit and rename of a file whose
    // DOS path holds `path`. 0 is never.
    std::array<char, 128> path{}; // path=TEXT
    int failWrite = 0;            // write=N     that one write fails
    int diskFullFrom = 0;         // full=N      that write and all later ones find the disk full
    int killAtWrite = 0;          // kill=N      the program is killed half-way through that write
    int writesSoFar = 0;
    bool fired = false; // one of the three has happened: a test that tries every N stops when it has not

    // printer=STATUS@BYTE*TIMES: after BYTE bytes, the next TIMES requests get STATUS (hexadecimal).
    // Left out, BYTE is 0 and TIMES is 1. Both count down.
    std::uint8_t printerStatus = 0;
    int printerAfterBytes = 0;
    int printerTimes = 0;

    bool voiceAbsent = false; // novoice
    bool soundAbsent = false; // nosound
};

std::optional<Faults> ParseFaults(std::string_view text);

} // namespace zelto::platform::link
