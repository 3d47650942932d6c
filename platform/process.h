// Starting and ending programs. A program is named as in "VUVOVED" or "SCAN.EXE"; only the launcher's
// program folders are searched, and no shell ever sees a name or an argument.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::platform {

struct RunResult {
    enum class Outcome { Ended, NotInstalled, DidNotStart, Crashed };

    Outcome outcome = Outcome::Ended;
    int exitCode = 0; // only when it ended

    bool Ended() const { return outcome == Outcome::Ended; }
};

bool IsInstalled(std::string_view program);

// Runs a program, and those that it is replaced by, to the end. The launcher speaks a crash.
RunResult Run(std::string_view program, const std::vector<std::string>& arguments = {});

// Becomes another program. Returns only when that one cannot be started.
void ReplaceWith(std::string_view program);

[[noreturn]] void Exit(int exitCode = 0);

// Ends with a run-time message, which the launcher shows and speaks. To a parent this is a crash.
[[noreturn]] void Stop(std::string_view message);

// A variable of the programs' own environment; empty when it is not set.
std::string Environment(std::string_view name);

// A program's arguments, without its own name, as texts of the system.
std::vector<std::string> Arguments(int argc, char** argv);

// The figures that programs size their work blocks by.
inline constexpr int freeStringMemory = 40'000;
inline constexpr int freeFarMemory = 256'000;

} // namespace zelto::platform
