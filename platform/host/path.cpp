/*
 * Splits a DOS path into the names that lead down from the root, without asking whether they
 * exist. ParsePath walks the current folder first, unless the text starts at the root, and then
 * the text itself. Both walks feed the same Path through Step, so ".." in the text can take back
 * names of the current folder.
 */
#include "platform/host/path.h"

#include "platform/host/names.h"

#include <algorithm>

namespace zelto::platform::host {
namespace {

constexpr std::string_view separators = "\\/";

// Without the cast, letters from the upper half of the code page could be negative and count as
// control characters.
bool IsForbidden(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' ||
           std::string_view("\":<>|").find(byte) != std::string_view::npos;
}

bool Step(Path& path, std::string_view name)
{
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    // Comes before all else, so that even "*.TXT\" and "*.TXT\.." are refused.
    if (!path.names.empty() && HasWildcards(path.names.back()))
        return false;

    // Set anew at each step, so the last piece decides.
    path.namesFolder = name.empty() || name == "." || name == "..";
    if (name == "..") {
        if (path.names.empty())
            return false;
        path.names.pop_back();
    }
    if (path.namesFolder)
        return true;

    // To DOS, "NOME." is "NOME" with an empty extension.
    if (name.ends_with('.'))
        name.remove_suffix(1);
    path.names.emplace_back(name);
    // Only one dot was removed, so "NOME.." is refused.
    return !name.ends_with('.') && std::ranges::none_of(name, IsForbidden);
}

bool Walk(Path& path, std::string_view text)
{
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        if (!Step(path, text.substr(0, end)))
            return false;
        if (end == std::string_view::npos)
            return true;
        text.remove_prefix(end + 1);
    }
}

} // namespace

std::string Path::Text() const
{
    std::string text{drive, ':'};
    for (const std::string& name : names)
        text.append("\\").append(UpperCase(name));
    return names.empty() ? text.append("\\") : text;
}

std::optional<char> DriveOf(std::string_view text)
{
    if (text.size() < 2 || text[1] != ':')
        return std::nullopt;
    return UpperCase(text[0]);
}

std::optional<Path> ParsePath(std::string_view text, char drive, std::string_view currentFolder)
{
    if (text.empty())
        return std::nullopt;
    if (DriveOf(text))
        text.remove_prefix(2);

    // With TESTI as the current folder, "C:NOTE.TXT" gives TESTI and NOTE.TXT, and "C:" alone
    // gives TESTI as a folder.
    Path path{.drive = drive};
    const bool fromRoot = text.find_first_of(separators) == 0;
    if ((!fromRoot && !Walk(path, currentFolder)) || !Walk(path, text))
        return std::nullopt;
    return path;
}

} // namespace zelto::platform::host
