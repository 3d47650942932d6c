/*
 * Runs Xvfb for the length of a test, sends it shell commands and reads its picture from the file
 * it keeps in the scratch folder. The constructor waits for the number of the display, which
 * everything that follows needs in its environment. OnDriver needs no server, so it also serves a
 * launcher that is to have no display.
 */
#include "tests/consoles/virtual_display.h"

#include "tests/support/eventually.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace zelto::test {

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display, and tells which once it is ready.
    if (!Eventually([&] { return server_.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb: " + server_.Errors());
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.Output()));
    Run("setxkbmap it");
}

VirtualDisplay::~VirtualDisplay()
{
    // The server is ended and awaited here, while the folder with its screen file still exists.
    kill(server_.Id(), SIGTERM);
    server_.Finish();
}

std::vector<std::string> VirtualDisplay::OnDriver(const std::string& driver, const ScratchFolder& folder,
                                                  const std::string& display)
{
    // The sanitizers take their suppressions from files, so the folder has to outlive the launcher
    // that gets these variables.
    const std::string reads = folder.Path() / "reads";
    const std::string leaks = folder.Path() / "leaks";
    WriteHostFile(reads, "interceptor_via_lib:libSDL2\n");
    WriteHostFile(leaks, "leak:libdbus\n");
    std::vector<std::string> variables{"SDL_VIDEODRIVER=" + driver,
                                       "ASAN_OPTIONS=abort_on_error=1:suppressions=" + reads,
                                       "LSAN_OPTIONS=suppressions=" + leaks};
    if (!display.empty())
        variables.push_back(display);
    return variables;
}

void VirtualDisplay::Run(const std::string& command) const
{
    HostProcess process({"sh", "-c", command}, {display_});
    EXPECT_EQ(process.Finish(), 0) << command << ": " << process.Errors();
}

// The server's screen is a file that ends with the dots, four bytes each, blue first.
bool VirtualDisplay::Shows(int x, int y, std::uint32_t colour) const
{
    return Eventually([&] {
        std::ifstream screen(folder_.Path() / "Xvfb_screen0", std::ios::binary);
        // Counted back from the end, so the length of the header does not matter. For the dot at
        // 2, 2 this is ((2 - 800) * 1280 + 2) * 4 = -4085752.
        screen.seekg(((y - height) * width + x) * 4, std::ios::end);
        std::uint32_t dot = 0;
        // Three of the four bytes, so the unused one stays 0. On a little-endian machine blue
        // lands lowest, which gives 0xRRGGBB.
        screen.read(reinterpret_cast<char*>(&dot), 3);
        return screen && dot == colour;
    });
}

std::string Chord(std::string_view keys)
{
    const std::size_t joint = keys.find('+');
    if (joint == std::string_view::npos)
        return "key " + std::string(keys);
    const std::string held(keys.substr(0, joint));
    // The rest of the chord is nested between press and release: "37+50+71" becomes "keydown 37
    // keydown 50 key 71 keyup 50 keyup 37".
    return "keydown " + held + ' ' + Chord(keys.substr(joint + 1)) + " keyup " + held;
}

} // namespace zelto::test
