// A launcher on a thread of the test's own process, which thereby becomes the running program.
#pragma once

#include "launcher/script/script_loop.h"
#include "launcher/server.h"
#include "tests/support/machine.h"

#include <sstream>
#include <thread>

namespace zelto::test {

// Every request is answered before the program goes on, so between two of them the test may touch the
// launcher's state without a lock.
class AttachedLauncher {
public:
    AttachedLauncher(const launcher::Options& options, std::string_view faults);
    ~AttachedLauncher();

    void MapDrive(char letter, const std::filesystem::path& folder) { hardware_.MapDrive(letter, folder); }
    void Script(std::string_view steps) { loop_.Add(launcher::ParseScript(steps)); }
    void DropScript() { loop_.DropSteps(); }
    Transcript TakeTranscript();

private:
    template <typename Work>
    void EndProcessIfRunEnds(Work work);

    std::ostringstream transcript_;
    std::ostringstream errors_;
    launcher::Root root_;
    launcher::Hardware hardware_;
    std::unique_ptr<launcher::SteppedAudio> audio_ = launcher::OpenSilentAudio();
    launcher::ScriptLoop loop_{hardware_, *audio_, root_, transcript_, errors_};
    launcher::Server server_;
    platform::host::Handle programEnd_;
    std::thread thread_;
};

std::vector<std::string> SplitLines(const std::string& text);

} // namespace zelto::test
