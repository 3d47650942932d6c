// What the names of a large folder stood for a moment ago. An alias or a lower-case name is found only by
// reading its whole folder, which a job that goes through thousands of files cannot do for each of them.
#pragma once

#include "platform/host/handle.h"

#include <optional>
#include <string>

namespace zelto::platform::host {

// A smaller folder is read again faster than it is remembered.
inline constexpr std::size_t largeFolder = 200;

void RememberNames(const Handle& folder);

// The one host name that had this 8.3 name. The file may have gone since, and one that is not remembered may
// have come.
std::optional<std::string> RecallName(const Handle& folder, const std::string& dosName);

} // namespace zelto::platform::host
