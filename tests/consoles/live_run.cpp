/*
 * Starts the launcher on a scratch folder with KEYLOG as its program, and hands out what KEYS.LOG
 * gains piece by piece, each read beginning where the last one ended.
 */
#include "tests/consoles/live_run.h"

#include <thread>

namespace zelto::test {

namespace {

std::vector<std::string> Command(std::vector<std::string> prefix, const std::string& consoleOption,
                                 const std::filesystem::path& root)
{
    prefix.insert(prefix.end(), {LauncherPath(), consoleOption, "--root", root, "--programs",
                                 StubPath("KEYLOG").parent_path(), "KEYLOG"});
    return prefix;
}

} // namespace

LiveRun::LiveRun(std::vector<std::string> prefix, const std::string& consoleOption)
    : launcher_(Command(std::move(prefix), consoleOption, root_.Path()), {"SDL_AUDIODRIVER=dummy"})
{
}

std::string LiveRun::Read(std::string_view expected)
{
    std::string notes;
    Eventually([&] {
        notes = ReadHostFile(root_.Path() / "KEYS.LOG").substr(seen_);
        // The notes end with one character more than is expected, so "ready" waits for at least 6;
        // that last character is cut off below.
        return notes.size() > expected.size();
    });
    seen_ += notes.size();
    // With nothing read, size() - 1 wraps round to the largest value, and substr still gives an
    // empty string.
    return notes.substr(0, notes.size() - 1);
}

} // namespace zelto::test
