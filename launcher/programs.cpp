/*
 * Finds the file behind a program's name and builds the environment that it starts with.
 * FindProgram brings the name to its plain form through PlainName before it looks in the folders.
 */
#include "launcher/programs.h"

#include "launcher/text.h"

#include <cstdlib>

#include <unistd.h>

namespace zelto::launcher {

namespace fs = std::filesystem;

std::string PlainName(std::string_view name)
{
    std::string plain = UpperCase(std::string(name));
    if (plain.ends_with(".EXE") || plain.ends_with(".COM"))
        plain.resize(plain.rfind('.'));
    return plain;
}

std::optional<Program> FindProgram(const std::vector<fs::path>& folders, std::string_view name)
{
    const std::string plain = PlainName(name);
    // No dot or slash gets through, so the name cannot lead out of the folders. A bare ".exe" is
    // empty by now.
    if (plain.empty() ||
        plain.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos)
        return std::nullopt;

    for (const fs::path& folder : folders) {
        const fs::path file = folder / plain;
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            continue;
        if (access(file.c_str(), X_OK) != 0)
            break;
        return Program{plain, file};
    }
    return std::nullopt;
}

std::vector<std::string> ProgramEnvironment()
{
    std::vector<std::string> entries = {"ZELTODRIVE=C:", "ZELTOPATH=\\ZELTO", "TEMP=C:\\TMP"};
    if (!std::getenv("BLASTER"))
        entries.emplace_back("BLASTER=A220 I5 D1 H5 P330 T6");

    for (char** host = environ; *host; ++host) {
        const std::string_view entry = *host;
        const std::string_view name = entry.substr(0, entry.find('='));
        // The first three are set above and must not come twice; the host's TMP is left out with
        // no replacement.
        if (name != "ZELTODRIVE" && name != "ZELTOPATH" && name != "TEMP" && name != "TMP")
            entries.emplace_back(entry);
    }
    return entries;
}

} // namespace zelto::launcher
