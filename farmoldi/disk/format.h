// Formatting a floppy, which is left to two outside programs: FORMAT, and BRUSCAL to speak for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::farmoldi {

// The paths at which a program may be, in the order in which DOS would try them.
std::vector<std::string> CercaNelPath(std::string_view programma);

// True only when the disk was formatted.
[[nodiscard]] bool FormattaDisco(char unita, std::string_view formato = {});

} // namespace zelto::farmoldi
