// Where the write failures of link/faults.h strike.
#pragma once

#include "platform/result.h"

#include <functional>
#include <string_view>

namespace zelto::platform::host {

// Counts a write to that DOS path, and gives the error that it is to fail with, if any. When the program is
// to be killed instead, `firstHalf` is the last thing that it does.
Status InjectedFault(std::string_view path, const std::function<void()>& firstHalf = {});

bool DiskIsMadeFull();

} // namespace zelto::platform::host
