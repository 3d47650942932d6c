// The command of a '|command' printer, at work on one job. It may outlive the program that printed, to finish
// that job, but not the launcher.
#pragma once

#include "platform/clock.h"

#include <future>
#include <optional>
#include <string>

#include <sys/types.h>

namespace zelto::launcher {

class PrintCommand {
public:
    enum class Progress { Working, Done, Failed };

    // The command is the user's own option; what is printed only reaches its standard input, from `job`.
    static std::optional<PrintCommand> Start(std::string command, int job);

    // Gives it that long to end.
    Progress Await(platform::Seconds patience) const;

    // Ends it, and whatever it has started, if it is still at work.
    void End() const;

private:
    PrintCommand(pid_t id, std::shared_future<bool> succeeded) : id_(id), succeeded_(std::move(succeeded)) {}

    pid_t id_;
    std::shared_future<bool> succeeded_;
};

} // namespace zelto::launcher
