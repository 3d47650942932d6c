// A virtual X server with an Italian keyboard, whose screen can be looked at and whose keys xdotool presses.
#pragma once

#include "tests/support/host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelto::test {

class VirtualDisplay {
public:
    static constexpr int width = 1280;
    static constexpr int height = 800;

    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // The variables that start the launcher's window on this display. They also keep the sanitizers from
    // reporting what is not ours: SDL 2.26 reads past a string when an accented key is let go, and D-Bus
    // keeps a buffer for ever.
    std::vector<std::string> Variables() const { return OnDriver("x11", folder_, display_); }
    static std::vector<std::string> OnDriver(const std::string& driver, const ScratchFolder& folder,
                                             const std::string& display = {});

    // A shell command, run on this display; it must succeed.
    void Run(const std::string& command) const;

    // Brings the launcher's window to the front, once it is there.
    void Focus() const { Run("xdotool search --sync --class zelto windowfocus --sync"); }

    // Whether the dot at x, y comes to have this colour, 0xRRGGBB, within half a minute.
    bool Shows(int x, int y, std::uint32_t colour) const;

private:
    ScratchFolder folder_;
    // Without auto-repeat, which a key would set off if the machine stalled while it is down.
    HostProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-r", "-screen", "0",
                         std::to_string(width) + 'x' + std::to_string(height) + "x24", "-fbdir",
                         folder_.Path()}};
    std::string display_;
};

// The xdotool actions that press the keys of "37+71" in order, and let them go in reverse.
std::string Chord(std::string_view keys);

} // namespace zelto::test
