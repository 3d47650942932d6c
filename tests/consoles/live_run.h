// The real launcher running KEYLOG in real time, for the tests of the terminal and the window.
#pragma once

#include "tests/support/eventually.h"
#include "tests/support/host.h"

#include <functional>

namespace zelto::test {

class LiveRun {
public:
    // `prefix` is the command that the launcher is started through.
    LiveRun(std::vector<std::string> prefix, const std::string& consoleOption);

    // What KEYLOG has read since the last call, once that is as long as what is expected.
    std::string Read(std::string_view expected);

    HostProcess& Launcher() { return launcher_; }

private:
    ScratchFolder root_;
    HostProcess launcher_;
    std::size_t seen_ = 0;
};

} // namespace zelto::test
