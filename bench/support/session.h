// The real launcher in real time, on a terminal that nobody watches, with a sound card that nobody hears.
#pragma once

#include "tests/support/host.h"
#include "tests/support/machine.h"
#include "tests/support/pty.h"

namespace zelto::bench {

class Session {
public:
    // Further options of the launcher, then the program and its arguments. The stubs are installed.
    explicit Session(const std::vector<std::string>& words);

    test::HostProcess& Launcher() { return launcher_; }
    test::Pty& Terminal() { return terminal_; }

    // The share of a core that the launcher and its programs take, over some seconds after their start.
    double ProcessorPercent() const;

private:
    std::vector<std::string> Command(const std::vector<std::string>& words) const;

    test::Machine machine_;
    test::Pty terminal_;
    test::HostProcess launcher_;
};

// The most memory that any running program of a launcher has held; 0 when none runs.
double PeakMegabytes(const test::HostProcess& launcher);

} // namespace zelto::bench
