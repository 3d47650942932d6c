// The launcher's command line.
#pragma once

#include "platform/clock.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelto::launcher {

enum class ConsoleKind { Automatic, Window, Terminal, Script };

// Paths are absolute. The argument and the chain are in code page 850, like the record they go into.
struct Options {
    bool help = false;
    bool version = false;

    std::filesystem::path root;
    std::map<char, std::filesystem::path> drives;
    std::map<int, std::filesystem::path> serialPorts;
    std::map<int, std::string> printers;
    std::optional<std::filesystem::path> cd;

    ConsoleKind console = ConsoleKind::Automatic;
    std::filesystem::path script;
    std::optional<std::filesystem::path> recording;
    std::optional<platform::DateTime> clock;
    std::vector<std::filesystem::path> programFolders;

    std::string program; // empty: the launcher chooses
    std::vector<std::string> arguments;
    int code = 0;
    int secondCode = 0;
    std::string argument;
    std::optional<std::string> chain;
};

// Throws WrongUse.
Options ParseOptions(std::span<const std::string> words);

std::string_view HelpText();

} // namespace zelto::launcher
