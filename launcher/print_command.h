// The command of a '|command' printer, at work on one job. It may outlive the launcher, to finish that job.
#pragma once

#include "platform/clock.h"

#include <future>
#include <optional>
#include <string>

namespace zelto::launcher {

class PrintCommand {
public:
    enum class Progress { Working, Done, Failed };

    // The command is the user's own option; what is printed only reaches its standard input, from `job`.
    static std::optional<PrintCommand> Start(std::string command, int job);

    // Gives it that long to end.
    Progress Await(platform::Seconds patience) const;

private:
    explicit PrintCommand(std::shared_future<bool> succeeded) : succeeded_(std::move(succeeded)) {}

    std::shared_future<bool> succeeded_;
};

} // namespace zelto::launcher
