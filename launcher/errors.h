// The ways in which a run ends early. Messages are Italian, in UTF-8.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string_view>

namespace zelto::launcher {

inline constexpr int failedStepStatus = 1;
inline constexpr int wrongUseStatus = 2;
inline constexpr int signalStatusBase = 128;

// A wrong option, root or script line: nothing has run yet.
struct WrongUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown out of any wait; the programs that are still running end as it passes them.
struct RunEnded {
    int status = 0;
};

inline constexpr std::string_view complaintPrefix = "zelto: ";

inline void Complain(std::ostream& errors, std::string_view message)
{
    errors << complaintPrefix << message << std::endl;
}

} // namespace zelto::launcher
