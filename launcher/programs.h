// Which programs there are, and the environment that they get.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelto::launcher {

struct Program {
    std::string name;
    std::filesystem::path file;
};

// The name of a program's file: upper case, without .EXE or .COM.
std::string PlainName(std::string_view name);

// The first folder that has the name decides: a file there that is not executable hides the program.
// Anything but a plain name finds nothing.
std::optional<Program> FindProgram(const std::vector<std::filesystem::path>& folders, std::string_view name);

// "NAME=value" entries: the system's own variables, and the host's others.
std::vector<std::string> ProgramEnvironment();

} // namespace zelto::launcher
