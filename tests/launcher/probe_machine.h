// A machine on which the probe program (tests/support/probe.cpp) is installed under the names that tests
// need.
#pragma once

#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {

class ProbeMachine : public testing::Test {
protected:
    ProbeMachine()
    {
        for (const char* name : {"PROBE", "CHILD", "REDAZI", "ZELTOMEN"})
            machine.Install(name, StubPath("PROBE"));
    }

    Transcript Probe(std::vector<std::string> orders, std::string script = {})
    {
        return machine.Run({.program = "PROBE", .arguments = std::move(orders), .script = std::move(script)});
    }

    // The launcher's command line, with an empty script.
    std::vector<std::string> Command(const std::vector<std::string>& words) const
    {
        std::vector<std::string> command = machine.Command();
        command.insert(command.end(), {"--script", "/dev/null"});
        command.insert(command.end(), words.begin(), words.end());
        return command;
    }

    Machine machine;
};

} // namespace zelto::test
