// One running program. It never outlives this object.
#pragma once

#include "platform/host/handle.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zelto::launcher {

struct Ending {
    int status = 0; // as a shell would report it
    bool killed = false;
};

Ending EndingOf(int waitStatus);

// The texts as an argument or environment list.
std::vector<char*> Pointers(std::vector<std::string>& texts);

class Process {
public:
    // The program inherits a connection of its own and the mapping.
    Process(const std::filesystem::path& file, std::vector<std::string> arguments,
            std::vector<std::string> environment, int mapping);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool Running() const { return id_ > 0; }
    int Connection() const { return connection_.Get(); }

    // Waits for its end.
    Ending Reap();

private:
    pid_t id_ = 0;
    platform::host::Handle connection_;
};

// The launcher's end and the program's.
std::pair<platform::host::Handle, platform::host::Handle> MakeConnection();

} // namespace zelto::launcher
