// The host's modification times as DOS stamps, and back.
#pragma once

#include "platform/file.h"

#include <ctime>

namespace zelto::platform::host {

FileStamp StampOf(std::time_t time);
Status SetModified(int descriptor, const DateTime& time);

// Dates a file that has just changed by the machine's clock, which need not be the host's.
void Touch(int descriptor);

} // namespace zelto::platform::host
