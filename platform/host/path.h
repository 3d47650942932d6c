// A DOS path taken apart, with no look at any disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::platform::host {

struct Path {
    char drive = 'C';
    std::vector<std::string> names; // from the root down, in the case given; never "." or ".."
    bool namesFolder = false;       // it ended in a backslash, a colon, "." or ".."

    // In full and in upper case: C:\TESTI\LETTERA.TXT
    std::string Text() const;
};

// The drive that a path names, in upper case.
std::optional<char> DriveOf(std::string_view text);

// Nothing for a path that climbs above the root, holds a character that DOS forbids, or has wildcards
// before its last name. `currentFolder` is that of `drive`.
std::optional<Path> ParsePath(std::string_view text, char drive, std::string_view currentFolder);

} // namespace zelto::platform::host
